// RenderQueue: the test that keeps quads which cannot be seen out of a frame.
#include "core/RenderQueue.h"

namespace eng {

namespace {

// Under these factors a fragment of alpha 0 adds nothing and keeps what is
// there, whatever its colour: the source term is scaled to zero and the
// destination term by one. The quad shader's alpha is the picture's alpha
// times the vertex alpha, so corners of alpha 0 give fragments of alpha 0.
bool transparentDrawsNothing(BlendFunc blend) {
    bool sourceVanishes = blend.src == blend::SRC_ALPHA || blend.src == blend::ZERO;
    bool destinationStays = blend.dst == blend::ONE || blend.dst == blend::ONE_MINUS_SRC_ALPHA;
    return sourceVanishes && destinationStays;
}

}  // namespace

bool RenderQueue::canChangeFrame(const Quad& q) const {
    if (q.v[0].color.a == 0 && q.v[1].color.a == 0 && q.v[2].color.a == 0 && q.v[3].color.a == 0 &&
        transparentDrawsNothing(q.blend))
        return false;
    float x0 = q.v[0].x, x1 = q.v[0].x, y0 = q.v[0].y, y1 = q.v[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q.v[i].x);
        x1 = std::max(x1, q.v[i].x);
        y0 = std::min(y0, q.v[i].y);
        y1 = std::max(y1, q.v[i].y);
    }
    bool outside = x1 <= area_.minX() || x0 >= area_.maxX() || y1 <= area_.minY() || y0 >= area_.maxY();
    return !outside;
}

}  // namespace eng
