// GlesBackend: an off-screen context with the renderer that draws into it, as
// one Renderer for hosts that have no window (headless runs, a phone host
// without a current context). The renderer goes before its context.
#pragma once
#include <memory>
#include <string>

#include "core/Renderer.h"
#include "render/gles/EglOffscreenContext.h"
#include "render/gles/GlesRenderer.h"

namespace eng::gles {

class GlesBackend : public Renderer {
public:
    // Null, with the reason in *error, when no context can be made.
    static std::unique_ptr<GlesBackend> createOffscreen(int width, int height, std::string* error);
    ~GlesBackend() override;

    // Each makes the off-screen context current first.
    void drawFrame(const RenderQueue& queue, Size designSize, int frameWidth, int frameHeight) override;
    bool saveScreenshot(const std::string& path) override;
    // A surface hand-over: as on a phone after a lost context, drawing goes on
    // in a new context and every texture is uploaded again.
    void contextRecreated() override;

    GlesRenderer& renderer() { return *renderer_; }
    EglOffscreenContext& context() { return *context_; }
    // False when there is no context (after a failed replacement).
    bool makeCurrent() { return context_ && context_->makeCurrent(); }
    // Drops the context and makes a new one of the same size; the renderer
    // re-creates its GL objects. After a failure nothing is drawn any more.
    bool replaceContext(std::string* error);

private:
    GlesBackend() = default;
    std::unique_ptr<EglOffscreenContext> context_;
    std::unique_ptr<GlesRenderer> renderer_;
};

}  // namespace eng::gles
