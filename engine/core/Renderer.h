// Renderer: the back-end contract. The director hands it each frame's queue;
// the null renderer (tests, headless runs without screenshots) ignores it.
#pragma once
#include <string>

#include "core/FrameStats.h"
#include "core/Geometry.h"
#include "core/RenderQueue.h"

namespace eng {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the queue over a frame of frameWidth x frameHeight pixels, with the
    // logical window (design resolution) stretched over it with exact fit.
    virtual void drawFrame(const RenderQueue& queue, Size designSize, int frameWidth, int frameHeight) = 0;
    // The graphics context was lost and a new one is current: re-create every
    // GPU object (textures are uploaded again on next use).
    virtual void contextRecreated() {}
    // Writes the last drawn frame as PNG. False if nothing can be read back.
    virtual bool saveScreenshot(const std::string&) { return false; }
    // What the last drawFrame sent, and the picture memory held after it.
    virtual RenderStats lastFrameStats() const { return {}; }
};

class NullRenderer : public Renderer {
public:
    void drawFrame(const RenderQueue& queue, Size, int, int) override {
        stats_.quads = queue.size();
        stats_.droppedQuads = queue.droppedCount();
    }
    RenderStats lastFrameStats() const override { return stats_; }

private:
    RenderStats stats_;
};

}  // namespace eng
