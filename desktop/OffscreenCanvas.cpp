// OffscreenCanvas: a GlesBackend (EGL off-screen context + GlesRenderer).
#include "OffscreenCanvas.h"

#include "core/Director.h"
#include "core/Node.h"
#include "core/RenderQueue.h"
#include "core/Renderer.h"

#ifdef BW_HAVE_GLES
#include "render/gles/GlesBackend.h"
#endif

#ifndef BW_HAVE_GLES
namespace {

// Why a build without OpenGL ES draws nothing (it makes no canvas either).
bool noRenderer(std::string* error) {
    // Callers may pass a null error when they don't want the reason.
    if (error) *error = "this build has no OpenGL ES renderer";
    return false;
}

}  // namespace
#endif

struct OffscreenCanvas::Impl {
    int width = 0, height = 0;
#ifdef BW_HAVE_GLES
    // Shared because frameRenderer() hands out this same object: whoever holds it keeps the
    // backend and its context alive after the canvas is gone.
    std::shared_ptr<eng::gles::GlesBackend> backend;
#endif
};

// With OpenGL ES the result is never null and `error` stays untouched, even if the context later
// turns out not to work; ready() is where that shows. Without it the result is always null.
std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(int width, int height, std::string* error) {
#ifdef BW_HAVE_GLES
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas);
    canvas->impl_ = std::make_unique<Impl>();
    canvas->impl_->width = width;
    canvas->impl_->height = height;
    (void)error;
    canvas->impl_->backend = eng::gles::GlesBackend::startOffscreen(width, height);
    return canvas;
#else
    (void)width;
    (void)height;
    noRenderer(error);
    return nullptr;
#endif
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
OffscreenCanvas::~OffscreenCanvas() = default;

bool OffscreenCanvas::ready(std::string* error) {
#ifdef BW_HAVE_GLES
    return impl_->backend->ready(error);
#else
    (void)error;
    return false;
#endif
}

// Works in steps that each need the one before: make the context current, let the tree fill a
// render queue, draw the queue, then save the picture. The first step to fail sets the reason and
// ends the call.
bool OffscreenCanvas::drawAndSave(eng::Node* root, const std::string& pngPath, std::string* error) {
#ifdef BW_HAVE_GLES
    eng::gles::GlesBackend& backend = *impl_->backend;
    // GL calls act on whichever context is current on the calling thread, so this comes before any
    // drawing.
    if (!backend.makeCurrent()) {
        if (error) *error = "the off-screen GL context cannot be made current";
        return false;
    }
    eng::Size window = eng::Director::instance().getWinSize();
    eng::RenderQueue queue;
    // The visible area and the queue are in window points; the frame size given to create() goes
    // to drawFrame separately, so the two may differ.
    queue.setVisibleArea(eng::Rect(0, 0, window.width, window.height));
    if (root) root->visit(queue, eng::AffineTransform::identity());
    backend.drawFrame(queue, window, impl_->width, impl_->height);
    // Checked before saving, so a frame the renderer reports as failed leaves no new PNG behind.
    if (!backend.renderer().error().empty()) {
        if (error) *error = backend.renderer().error();
        return false;
    }
    if (!backend.saveScreenshot(pngPath)) {
        if (error) *error = "cannot write " + pngPath;
        return false;
    }
    return true;
#else
    (void)root;
    (void)pngPath;
    return noRenderer(error);
#endif
}

bool OffscreenCanvas::recreateContext(std::string* error) {
#ifdef BW_HAVE_GLES
    // The old context goes with everything in it, as when a phone's surface is
    // lost; the renderer then makes its objects again in the new one.
    return impl_->backend->replaceContext(error) && impl_->backend->context().makeCurrent();
#else
    (void)error;
    return false;
#endif
}

std::shared_ptr<eng::Renderer> OffscreenCanvas::frameRenderer() {
#ifdef BW_HAVE_GLES
    // The setting stays on the shared backend: nothing in this class turns it off, so later
    // drawAndSave() calls draw with it too.
    impl_->backend->setFinishEachFrame(true);
    return impl_->backend;
#else
    return nullptr;
#endif
}
