// QuadBatcher: the renderer's CPU side of a frame, free of GL calls.
#include "render/gles/QuadBatcher.h"

#include <algorithm>
#include <cstring>

namespace eng::gles {

// Copies each quad's four vertices in queue order and extends the last run while texture and blend
// match, so drawing order is kept.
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
    staged_.resize(quads.size() * 4);
    runOf_.resize(quads.size());
    boxes_.resize(quads.size());
    nextInRun_.resize(quads.size());
    runs_.clear();
    // Past a chunk's reach runs stay in the queue's order: no quad is moved.
    const bool reorder = quads.size() <= kMaxQuadsPerChunk;
    const Texture* lastTexture = nullptr;
    const TexturePlace* place = nullptr;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        if (!place || quad.texture != lastTexture) {
            place = &resolve(quad.texture);
            lastTexture = quad.texture;
        }
        QuadVertex* v = &staged_[i * 4];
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
        const Box box = boxOf(v);
        boxes_[i] = box;
        // The latest run of the same texture and blend whose quads after it
        // all lie apart from this one on the screen: joining it draws the
        // same pixels.
        std::size_t joined = runs_.size();
        for (std::size_t r = runs_.size(); r-- > 0 && runs_.size() - r <= kRunsLookedBack;) {
            const Run& run = runs_[r];
            if (run.texture == place->name && run.blend == blend && run.straight == straight &&
                (reorder || i % kMaxQuadsPerChunk != 0)) {
                joined = r;
                break;
            }
            if (!reorder || overlapsRun(run, box)) break;
        }
        if (joined == runs_.size()) runs_.push_back({place->name, blend, straight, true, box, 0, i, i});
        runOf_[i] = static_cast<uint32_t>(joined);
        Run* run = &runs_[joined];
        if (run->quads > 0) nextInRun_[run->last] = i;
        run->last = i;
        ++run->quads;
        run->opaque = run->opaque && opaque;
        run->box = {std::min(run->box.x0, box.x0), std::min(run->box.y0, box.y0), std::max(run->box.x1, box.x1),
                    std::max(run->box.y1, box.y1)};
    }
    // The vertices in the runs' order, each run's in the queue's.
    batches_.clear();
    std::size_t first = 0;
    for (const Run& run : runs_) {
        batches_.push_back({run.texture, run.blend, run.straight, run.opaque, first, 0});
        first += run.quads;
    }
    vertices_.resize(staged_.size());
    for (std::size_t i = 0; i < quads.size(); ++i) {
        QuadBatch& batch = batches_[runOf_[i]];
        std::memcpy(&vertices_[(batch.firstQuad + batch.quadCount++) * 4], &staged_[i * 4], 4 * sizeof(QuadVertex));
    }
}

QuadBatcher::Box QuadBatcher::boxOf(const QuadVertex* v) {
    Box box{v[0].x, v[0].y, v[0].x, v[0].y};
    for (int k = 1; k < 4; ++k) {
        box.x0 = std::min(box.x0, v[k].x);
        box.y0 = std::min(box.y0, v[k].y);
        box.x1 = std::max(box.x1, v[k].x);
        box.y1 = std::max(box.y1, v[k].y);
    }
    return box;
}

bool QuadBatcher::overlapsRun(const Run& run, const Box& box) const {
    if (!overlaps(run.box, box)) return false;
    std::size_t q = run.first;
    for (std::size_t n = 0; n < run.quads; ++n, q = nextInRun_[q]) {
        if (overlaps(boxes_[q], box)) return true;
    }
    return false;
}

bool QuadBatcher::overlaps(const Box& a, const Box& b) {
    // Boxes that touch, or all but touch, count as overlapping: pixels on
    // their shared edge are covered by one or the other.
    return a.x0 < b.x1 + kApart && b.x0 < a.x1 + kApart && a.y0 < b.y1 + kApart && b.y0 < a.y1 + kApart;
}

}  // namespace eng::gles
