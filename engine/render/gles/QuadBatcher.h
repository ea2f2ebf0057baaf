// QuadBatcher: turns a frame's queue into one vertex array and the runs of
// consecutive quads drawn from the same GL texture with the same blend (one
// draw call each). Quads whose picture is on a shared page get their texture
// coordinates moved into the page and, since the page holds premultiplied
// colours, their blend turned into the premultiplied one that gives the same
// pixels: alpha blending and additive blending (alpha 0 in the vertex colour
// adds) then share one blend, and so one run. Runs never cross a chunk of
// kMaxQuadsPerChunk quads, the most that 16-bit indices can reach.
#pragma once
#include <cstddef>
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
    std::vector<QuadVertex> vertices_;
    std::vector<QuadBatch> batches_;
};

}  // namespace eng::gles
