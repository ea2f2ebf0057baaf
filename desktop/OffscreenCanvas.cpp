// OffscreenCanvas: EglOffscreenContext + GlesRenderer; one frame drawn on demand.
#include "OffscreenCanvas.h"

#include "core/Director.h"
#include "core/Node.h"
#include "core/RenderQueue.h"

#ifdef BW_HAVE_GLES
#include "render/gles/EglOffscreenContext.h"
#include "render/gles/GlesRenderer.h"
#endif

struct OffscreenCanvas::Impl {
    int width = 0, height = 0;
#ifdef BW_HAVE_GLES
    std::unique_ptr<eng::gles::EglOffscreenContext> context;
    std::unique_ptr<eng::gles::GlesRenderer> renderer;
#endif
};

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(int width, int height, std::string* error) {
#ifdef BW_HAVE_GLES
    std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas);
    canvas->impl_ = std::make_unique<Impl>();
    canvas->impl_->width = width;
    canvas->impl_->height = height;
    canvas->impl_->context = eng::gles::EglOffscreenContext::create(width, height, error);
    if (!canvas->impl_->context) return nullptr;
    canvas->impl_->renderer = std::make_unique<eng::gles::GlesRenderer>();
    return canvas;
#else
    (void)width;
    (void)height;
    if (error) *error = "this build has no OpenGL ES renderer";
    return nullptr;
#endif
}

OffscreenCanvas::~OffscreenCanvas() {
#ifdef BW_HAVE_GLES
    // The renderer deletes its GL objects in its own context.
    if (impl_ && impl_->context && impl_->context->makeCurrent()) impl_->renderer.reset();
#endif
}

bool OffscreenCanvas::drawAndSave(eng::Node* root, const std::string& pngPath, std::string* error) {
#ifdef BW_HAVE_GLES
    if (!impl_->context || !impl_->context->makeCurrent()) {
        if (error) *error = "the off-screen GL context cannot be made current";
        return false;
    }
    eng::RenderQueue queue;
    if (root) root->visit(queue, eng::AffineTransform::identity());
    impl_->renderer->drawFrame(queue, eng::Director::instance().getWinSize(), impl_->width, impl_->height);
    if (!impl_->renderer->error().empty()) {
        if (error) *error = impl_->renderer->error();
        return false;
    }
    if (!impl_->renderer->saveScreenshot(pngPath)) {
        if (error) *error = "cannot write " + pngPath;
        return false;
    }
    return true;
#else
    (void)root;
    (void)pngPath;
    if (error) *error = "this build has no OpenGL ES renderer";
    return false;
#endif
}

bool OffscreenCanvas::recreateContext(std::string* error) {
#ifdef BW_HAVE_GLES
    // The old context goes with everything in it, as when a phone's surface is
    // lost; the renderer then makes its objects again in the new one.
    impl_->context.reset();
    impl_->context = eng::gles::EglOffscreenContext::create(impl_->width, impl_->height, error);
    if (!impl_->context || !impl_->context->makeCurrent()) return false;
    impl_->renderer->contextRecreated();
    return true;
#else
    (void)error;
    return false;
#endif
}
