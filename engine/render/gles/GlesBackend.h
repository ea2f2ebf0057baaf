// GlesBackend: an off-screen context with the renderer that draws into it, as
// one Renderer for hosts that have no window (headless runs, a phone host
// without a current context). The renderer goes before its context.
#pragma once
#include <memory>
#include <string>
#include <thread>

#include "core/Renderer.h"
#include "render/gles/EglOffscreenContext.h"
#include "render/gles/GlesRenderer.h"

namespace eng::gles {

class GlesBackend : public Renderer {
public:
    // Null, with the reason in *error, when no context can be made.
    static std::unique_ptr<GlesBackend> createOffscreen(int width, int height, std::string* error);
    // Starts making the context and the renderer's GL objects on a thread of
    // their own, so the launch goes on meanwhile; whatever needs the context
    // waits for it. ready() tells whether it could be made.
    static std::unique_ptr<GlesBackend> startOffscreen(int width, int height);
    // Waits for the context; false with the reason when there is none.
    bool ready(std::string* error = nullptr);
    ~GlesBackend() override;

    // Each makes the off-screen context current first.
    void drawFrame(const RenderQueue& queue, Size designSize, int frameWidth, int frameHeight) override;
    bool saveScreenshot(const std::string& path) override;
    RenderStats lastFrameStats() const override;
    // With no window to swap, a measured run waits for the GPU at the end of
    // each drawFrame, so a frame's time holds all of its drawing.
    void setFinishEachFrame(bool finish) { finishEachFrame_ = finish; }
    // A surface hand-over: as on a phone after a lost context, drawing goes on
    // in a new context and every texture is uploaded again.
    void contextRecreated() override;

    GlesRenderer& renderer() { return *renderer_; }
    EglOffscreenContext& context() {
        ready();
        return *context_;
    }
    // False when there is no context (none made, or a failed replacement).
    bool makeCurrent() { return ready() && context_->makeCurrent(); }
    // Drops the context and makes a new one of the same size; the renderer
    // re-creates its GL objects. After a failure nothing is drawn any more.
    bool replaceContext(std::string* error);
    // Big textures and pages are made on a thread of their own in a context
    // sharing this one's textures (startOffscreen does this; each new
    // context gets one too). False when no such context can be made.
    bool startUploadThread(std::string* error = nullptr);

private:
    GlesBackend() = default;
    std::unique_ptr<EglOffscreenContext> context_;
    std::unique_ptr<GlesRenderer> renderer_;
    std::thread maker_;      // making context_, until ready() joins it
    std::string makeError_;  // why no context could be made
    bool finishEachFrame_ = false;
    bool uploadsOffThread_ = false;
    double finishMs_ = 0;
};

}  // namespace eng::gles
