// GlesBackend: make, replace and tear down the off-screen context and renderer.
#include "render/gles/GlesBackend.h"

#include <chrono>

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

std::unique_ptr<GlesBackend> GlesBackend::startOffscreen(int width, int height) {
    std::unique_ptr<GlesBackend> backend(new GlesBackend());
    backend->renderer_ = std::make_unique<GlesRenderer>();  // here: it signs up for texture releases
    GlesBackend* b = backend.get();
    b->uploadsOffThread_ = true;
    b->maker_ = std::thread([b, width, height] {
        std::unique_ptr<EglOffscreenContext> context = EglOffscreenContext::create(width, height, &b->makeError_);
        if (context && context->makeCurrent()) {
            // Compiling the program is a good part of the first frame's cost.
            b->renderer_->prepare();
            // Without a shared context the renderer makes its textures itself.
            b->renderer_->startUploads(context->makeShared());
            context->release();
        }
        b->context_ = std::move(context);
    });
    return backend;
}

bool GlesBackend::ready(std::string* error) {
    if (maker_.joinable()) maker_.join();
    if (context_) return true;
    if (error) *error = makeError_.empty() ? "no off-screen GL context" : makeError_;
    return false;
}

GlesBackend::~GlesBackend() {
    ready();
    if (context_) context_->makeCurrent();
    renderer_.reset();
    context_.reset();
}

void GlesBackend::drawFrame(const RenderQueue& queue, Size designSize, int frameWidth, int frameHeight) {
    if (!makeCurrent()) return;
    renderer_->drawFrame(queue, designSize, frameWidth, frameHeight);
    finishMs_ = 0;
    if (finishEachFrame_) {
        auto start = std::chrono::steady_clock::now();
        glFinish();
        finishMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    } else {
        // Nothing swaps or reads this surface every frame, so nothing would make
        // the driver run its queued commands: a software driver keeps every
        // frame's until then and grows without bound. One flush a frame keeps it
        // to about one frame's work.
        glFlush();
    }
}

RenderStats GlesBackend::lastFrameStats() const {
    RenderStats stats = renderer_->lastFrameStats();
    stats.finishMs = finishMs_;
    return stats;
}

bool GlesBackend::saveScreenshot(const std::string& path) {
    if (!makeCurrent()) return false;
    return renderer_->saveScreenshot(path);
}

void GlesBackend::contextRecreated() {
    std::string error;
    if (!replaceContext(&error)) eng::log("renderer: %s", error.c_str());
}

bool GlesBackend::replaceContext(std::string* error) {
    if (!ready(error)) return false;
    int width = context_->width(), height = context_->height();
    context_.reset();
    context_ = EglOffscreenContext::create(width, height, error);
    if (!context_) return false;
    renderer_->contextRecreated();
    if (uploadsOffThread_) renderer_->startUploads(context_->makeShared());
    return true;
}

bool GlesBackend::startUploadThread(std::string* error) {
    if (!ready(error)) return false;
    std::unique_ptr<SharedGlContext> shared = context_->makeShared(error);
    if (!shared) return false;
    renderer_->startUploads(std::move(shared));
    uploadsOffThread_ = true;
    return true;
}

}  // namespace eng::gles
