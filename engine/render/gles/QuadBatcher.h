// QuadBatcher: turns a frame's queue into one vertex array and the runs of
// quads drawn from the same GL texture with the same blend (one draw call
// each). A quad joins the latest run of its texture and blend when no quad
// of the runs after that one overlaps it on the screen, so the pixels are
// those of drawing the queue in order; else it starts a run of its own.
// Quads whose picture is on a shared page get their texture coordinates
// moved into the page and, since the page holds premultiplied
// colours, their blend turned into the premultiplied one that gives the same
// pixels: alpha blending and additive blending (alpha 0 in the vertex colour
// adds) then share one blend, and so one run. Runs never cross a chunk of
// kMaxQuadsPerChunk quads, the most that 16-bit indices can reach.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/RenderQueue.h"
#include "render/gles/TexturePlace.h"

namespace eng::gles {

struct QuadBatch {
    unsigned texture;  // the GL texture
    BlendFunc blend;
    // The page's colours are to be divided by their alpha again: a blend
    // that has no premultiplied form, on a picture that is not opaque.
    bool straight;
    bool opaque;  // every texel and vertex at alpha 255
    std::size_t firstQuad;
    std::size_t quadCount;
};

class QuadBatcher {
public:
    static constexpr std::size_t kMaxQuadsPerChunk = 65536 / 4;
    using Resolve = std::function<const TexturePlace&(const Texture*)>;

    // `resolve` gives each quad's texture place (asked once per run of one texture).
    void build(const RenderQueue& queue, const Resolve& resolve);
    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<QuadBatch>& batches() const { return batches_; }

private:
    // A quad joins an earlier run of its texture and blend past at most
    // this many runs after it.
    static constexpr std::size_t kRunsLookedBack = 16;
    // Window points between quads that may be drawn in either order.
    static constexpr float kApart = 1.0f / 16;
    struct Box {
        float x0, y0, x1, y1;
    };
    struct Run {
        unsigned texture;
        BlendFunc blend;
        bool straight, opaque;
        Box box;  // around its quads
        std::size_t quads;
        std::size_t first, last;  // its first and last quads; nextInRun_ links them
    };
    static Box boxOf(const QuadVertex* v);
    static bool overlaps(const Box& a, const Box& b);
    bool overlapsRun(const Run& run, const Box& box) const;
    std::vector<QuadVertex> staged_;  // in the queue's order
    std::vector<Run> runs_;
    std::vector<uint32_t> runOf_;  // by quad
    std::vector<Box> boxes_;       // by quad
    std::vector<std::size_t> nextInRun_;  // by quad: the next quad of its run
    std::vector<QuadVertex> vertices_;
    std::vector<QuadBatch> batches_;
};

}  // namespace eng::gles
