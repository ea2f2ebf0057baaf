// QuadBatcher: the renderer's CPU side of a frame, free of GL calls.
#include "render/gles/QuadBatcher.h"

#include <cstring>

namespace eng::gles {

// Copies each quad's four vertices in queue order and extends the last run while texture and blend
// match, so drawing order is kept.
static_assert(sizeof(QuadVertex) == 20, "QuadVertex goes to the GPU as it is: 4 floats and 4 bytes");

void QuadBatcher::build(const RenderQueue& queue) {
    const std::vector<Quad>& quads = queue.quads();
    vertices_.resize(quads.size() * 4);
    batches_.clear();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        std::memcpy(&vertices_[i * 4], quad.v, sizeof quad.v);
        // Index i % 16384 == 0 starts a new run: quad 16384 would need vertex 65536, one past what
        // 16 bits hold.
        bool continues = !batches_.empty() && batches_.back().texture == quad.texture &&
                         batches_.back().blend == quad.blend && i % kMaxQuadsPerChunk != 0;
        if (continues) {
            ++batches_.back().quadCount;
        } else {
            batches_.push_back({quad.texture, quad.blend, i, 1});
        }
    }
}

}  // namespace eng::gles
