// RenderQueue: what one frame draws, as textured quads in window points
// (the 320 x 480 logical window, origin bottom-left), in drawing order.
// Nodes fill it while they are visited; a renderer back end turns it into
// draw calls (consecutive quads of the same texture and blend in one call).
//
// Quads that cannot change a pixel never enter it: those wholly outside the
// visible area (parked nodes), those of no area (scaled to nothing), and
// those whose four corners are fully transparent under a blend that then
// leaves the frame as it was. Dropping them can only join runs that were
// split by nothing visible, so the drawn result stays the same.
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Geometry.h"

namespace eng {

class Texture;

struct QuadVertex {
    float x, y;  // window points
    float u, v;  // 0..1, v = 0 at the top of the picture
    Color4B color;
};

struct Quad {
    const Texture* texture;  // null draws a plain colour
    BlendFunc blend;
    QuadVertex v[4];  // bottom-left, bottom-right, top-left, top-right
};

class RenderQueue {
public:
    // Window points; a quad that only touches its edge covers no pixel.
    // Without one, nothing is dropped for its place.
    void setVisibleArea(const Rect& area) { area_ = area; }
    // Keeps the capacity, so a steady scene fills it without allocating.
    void clear() {
        quads_.clear();
        dropped_ = 0;
    }
    void add(const Quad& q) {
        if (canChangeFrame(q)) quads_.push_back(q);
        else ++dropped_;
    }
    const std::vector<Quad>& quads() const { return quads_; }
    std::size_t size() const { return quads_.size(); }
    // Quads refused since the last clear().
    std::size_t droppedCount() const { return dropped_; }

    // False when drawing `q` leaves every pixel of the area as it was.
    bool canChangeFrame(const Quad& q) const;

private:
    static constexpr float kUnbounded = std::numeric_limits<float>::max();
    std::vector<Quad> quads_;
    Rect area_{-kUnbounded / 2, -kUnbounded / 2, kUnbounded, kUnbounded};
    std::size_t dropped_ = 0;
};

}  // namespace eng
