// QuadBatcher: turns a frame's queue into one vertex array and the runs of
// consecutive quads that share a texture and a blend function (one draw call
// each). Runs never cross a chunk of kMaxQuadsPerChunk quads, the most that
// 16-bit indices can reach.
#pragma once
#include <cstddef>
#include <vector>

#include "core/RenderQueue.h"

namespace eng::gles {

struct QuadBatch {
    const Texture* texture;
    BlendFunc blend;
    std::size_t firstQuad;
    std::size_t quadCount;
};

class QuadBatcher {
public:
    static constexpr std::size_t kMaxQuadsPerChunk = 65536 / 4;

    void build(const RenderQueue& queue);
    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<QuadBatch>& batches() const { return batches_; }

private:
    std::vector<QuadVertex> vertices_;
    std::vector<QuadBatch> batches_;
};

}  // namespace eng::gles
