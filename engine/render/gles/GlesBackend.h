// GlesBackend: an off-screen context with the renderer that draws into it,
// for hosts that have no window (headless runs, a phone host without a
// current context). The renderer goes before its context.
#pragma once
#include <memory>
#include <string>

#include "render/gles/EglOffscreenContext.h"
#include "render/gles/GlesRenderer.h"

namespace eng::gles {

class GlesBackend {
public:
    // Null, with the reason in *error, when no context can be made.
    static std::unique_ptr<GlesBackend> createOffscreen(int width, int height, std::string* error);
    ~GlesBackend();

    GlesRenderer& renderer() { return *renderer_; }
    EglOffscreenContext& context() { return *context_; }
    // Drops the context and makes a new one of the same size, as after a lost
    // surface; the renderer re-creates its GL objects and uploads textures again.
    // After a failure only destruction is left.
    bool replaceContext(std::string* error);

private:
    GlesBackend() = default;
    std::unique_ptr<EglOffscreenContext> context_;
    std::unique_ptr<GlesRenderer> renderer_;
};

}  // namespace eng::gles
