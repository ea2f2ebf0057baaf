// GlesBackend: make, replace and tear down the off-screen context and renderer.
#include "render/gles/GlesBackend.h"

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

bool GlesBackend::replaceContext(std::string* error) {
    int width = context_->width(), height = context_->height();
    context_.reset();
    context_ = EglOffscreenContext::create(width, height, error);
    if (!context_) return false;
    renderer_->contextRecreated();
    return true;
}

}  // namespace eng::gles
