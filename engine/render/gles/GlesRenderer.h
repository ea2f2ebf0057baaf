// GlesRenderer: the OpenGL ES 2.0 back end. Draws each frame's queue into the
// current framebuffer with the logical window stretched over the frame (exact
// fit), one draw call per run of quads with the same GL texture and blend
// (small pictures share texture pages, so runs of them draw in one call).
#pragma once
#include <cstddef>
#include <string>

#include <GLES2/gl2.h>

#include "core/Renderer.h"
#include "render/gles/GlesQuadProgram.h"
#include "render/gles/GlesTextureStore.h"
#include "render/gles/QuadBatcher.h"

namespace eng::gles {

class GlesRenderer : public Renderer {
public:
    // Needs no context yet: GL objects are made on the first frame. Installs
    // the font library's text metrics, so labels measure what is drawn.
    // Pictures share pages of `pageSize` texels a side (smaller ones for tests).
    explicit GlesRenderer(int pageSize = GlesTextureStore::kPageSize);
    // Deletes its GL objects: destroy it while its context is still current.
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    void drawFrame(const RenderQueue& queue, Size designSize, int frameWidth, int frameHeight) override;
    // Makes the GL objects now (context current), ahead of the first frame;
    // touches nothing a texture's release does and writes no log line, so it
    // may run on another thread.
    bool prepare();
    void contextRecreated() override;
    // Big textures and pages are made, and released ones deleted, in
    // `context` (of this renderer's share group) on a thread of its own from
    // now on; null: here. Call it again after a new context.
    void startUploads(std::unique_ptr<SharedGlContext> context);
    // Reads the last frame back from the bound framebuffer, so call it before
    // a window's buffers are swapped.
    bool saveScreenshot(const std::string& path) override;

    int drawCallsLastFrame() const { return stats_.drawCalls; }
    const GlesTextureStore& textures() const { return textures_; }
    RenderStats lastFrameStats() const override { return stats_; }
    // Pictures and labels uploaded so far (each once per context).
    std::size_t textureUploads() const { return textures_.uploads(); }
    // Why the GL objects could not be made, or "".
    const std::string& error() const { return error_; }

private:
    // A failure is logged and final when `report`; else the next call tries again.
    bool ensureGlObjects(bool report = true);
    void destroyGlObjects();
    // Draws a few pixels with each common blend and picture kind and waits:
    // a driver that compiles its pixel code on first use does it here.
    void warmDriver();
    void uploadVertices();
    // Makes the straight program current, or the plain one.
    void useStraight(bool straight);
    // Makes `program` current with the window, where it is not already.
    void useProgram(GlesQuadProgram* program, float designWidth, float designHeight);
    void pointAttributesAt(std::size_t firstQuad);
    void drawChunk(std::size_t firstQuad, std::size_t endQuad, std::size_t& batch);

    GlesTextureStore textures_;
    GlesQuadProgram program_;
    GlesQuadProgram straightProgram_;  // made when a frame first needs it
    QuadBatcher batcher_;
    QuadBatcher::Resolve placeFor_;  // made once: a frame allocates nothing for it
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    // Quads the vertex buffer holds: it grows to the largest frame and is
    // then written in place, never re-specified.
    std::size_t vertexCapacity_ = 0;
    bool failed_ = false;
    std::string error_;
    RenderStats stats_;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool blendingOn_ = true;  // opaque runs are drawn with blending off
    float designWidth_ = 0, designHeight_ = 0;
    // The program this renderer last made current in its context (only it
    // draws there): a frame like the last one makes none current again.
    GlesQuadProgram* current_ = nullptr;
    // The vertex attributes stay on, and pointed at the chunk last drawn,
    // from frame to frame: each change has the driver work out its vertex
    // fetch again at the next draw.
    static constexpr std::size_t kNowhere = ~std::size_t(0);
    bool attributesOn_ = false;
    std::size_t attributesAt_ = kNowhere;  // the first quad of the chunk they point at
};

}  // namespace eng::gles
