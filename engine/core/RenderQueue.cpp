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

// Twice the signed area of the triangle a, b, c.
float doubleArea(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

}  // namespace

bool RenderQueue::canChangeFrame(const Quad& q) const {
    if (q.v[0].color.a == 0 && q.v[1].color.a == 0 && q.v[2].color.a == 0 && q.v[3].color.a == 0 &&
        transparentDrawsNothing(q.blend))
        return false;
    // A node scaled to nothing: both triangles have no area, so GL makes no
    // fragment of them. Only an exact zero counts; a sliver may cover pixels.
    if (doubleArea(q.v[0], q.v[1], q.v[2]) == 0 && doubleArea(q.v[2], q.v[1], q.v[3]) == 0) return false;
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
