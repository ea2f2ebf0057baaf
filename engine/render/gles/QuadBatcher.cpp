// QuadBatcher: the renderer's CPU side of a frame, free of GL calls.
#include "render/gles/QuadBatcher.h"

#include <cstring>

namespace eng::gles {

static_assert(sizeof(QuadVertex) == 20, "QuadVertex goes to the GPU as it is: 4 floats and 4 bytes");

namespace {

// c * a / 255, rounded to the nearest.
inline uint8_t times(uint8_t c, uint8_t a) {
    const unsigned p = unsigned(c) * a + 128;
    return static_cast<uint8_t>((p + (p >> 8)) >> 8);
}

constexpr BlendFunc kPremultiplied{blend::ONE, blend::ONE_MINUS_SRC_ALPHA};

// The quad's vertices for a premultiplied picture; its blend turned into
// the premultiplied one when there is one. False when there is none.
bool premultiply(QuadVertex* v, BlendFunc& blend) {
    if (blend.src != blend::SRC_ALPHA) return false;
    const bool additive = blend.dst == blend::ONE;
    if (!additive && blend.dst != blend::ONE_MINUS_SRC_ALPHA) return false;
    for (int i = 0; i < 4; ++i) {
        Color4B& c = v[i].color;
        c = {times(c.r, c.a), times(c.g, c.a), times(c.b, c.a), additive ? uint8_t(0) : c.a};
    }
    blend = kPremultiplied;
    return true;
}

}  // namespace

void QuadBatcher::build(const RenderQueue& queue, const Resolve& resolve) {
    const std::vector<Quad>& quads = queue.quads();
    vertices_.resize(quads.size() * 4);
    batches_.clear();
    const Texture* lastTexture = nullptr;
    const TexturePlace* place = nullptr;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        if (!place || quad.texture != lastTexture) {
            place = &resolve(quad.texture);
            lastTexture = quad.texture;
        }
        QuadVertex* v = &vertices_[i * 4];
        std::memcpy(v, quad.v, sizeof quad.v);
        BlendFunc blend = quad.blend;
        bool straight = false;
        if (place->premultiplied) {
            for (int k = 0; k < 4; ++k) {
                v[k].u = place->u0 + v[k].u * place->uSpan;
                v[k].v = place->v0 + v[k].v * place->vSpan;
            }
            // Premultiplying an opaque picture changed nothing.
            if (!premultiply(v, blend)) straight = !place->opaque;
        }
        const bool opaque = place->opaque && v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255 &&
                            v[3].color.a == 255;
        QuadBatch* last = batches_.empty() ? nullptr : &batches_.back();
        bool continues = last && last->texture == place->name && last->blend == blend && last->straight == straight &&
                         i % kMaxQuadsPerChunk != 0;
        if (continues) {
            ++last->quadCount;
            last->opaque = last->opaque && opaque;
        } else {
            batches_.push_back({place->name, blend, straight, opaque, i, 1});
        }
    }
}

}  // namespace eng::gles
