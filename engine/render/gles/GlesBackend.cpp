// GlesBackend: make, replace and tear down the off-screen context and renderer.
#include "render/gles/GlesBackend.h"

#include <GLES2/gl2.h>

#include "services/Log.h"

namespace eng::gles {

std::unique_ptr<GlesBackend> GlesBackend::createOffscreen(int width, int height, std::string* error) {
    std::unique_ptr<EglOffscreenContext> context = EglOffscreenContext::create(width, height, error);
    if (!context) return nullptr;
    std::unique_ptr<GlesBackend> backend(new GlesBackend());
    backend->context_ = std::move(context);
    backend->renderer_ = std::make_unique<GlesRenderer>();
    return backend;
}

GlesBackend::~GlesBackend() {
    if (context_) context_->makeCurrent();
    renderer_.reset();
    context_.reset();
}

void GlesBackend::drawFrame(const RenderQueue& queue, Size designSize, int frameWidth, int frameHeight) {
    if (!context_ || !context_->makeCurrent()) return;
    renderer_->drawFrame(queue, designSize, frameWidth, frameHeight);
    // Nothing swaps or reads this surface every frame, so nothing would make
    // the driver run its queued commands: a software driver keeps every
    // frame's until then and grows without bound. One flush a frame keeps it
    // to about one frame's work.
    glFlush();
}

bool GlesBackend::saveScreenshot(const std::string& path) {
    if (!context_ || !context_->makeCurrent()) return false;
    return renderer_->saveScreenshot(path);
}

void GlesBackend::contextRecreated() {
    std::string error;
    if (!replaceContext(&error)) eng::log("renderer: %s", error.c_str());
}

bool GlesBackend::replaceContext(std::string* error) {
    if (!context_) return false;
    int width = context_->width(), height = context_->height();
    context_.reset();
    context_ = EglOffscreenContext::create(width, height, error);
    if (!context_) return false;
    renderer_->contextRecreated();
    return true;
}

}  // namespace eng::gles
