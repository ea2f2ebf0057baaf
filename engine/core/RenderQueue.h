// RenderQueue: what one frame draws, as textured quads in window points
// (the 320 x 480 logical window, origin bottom-left), in drawing order.
// Nodes fill it while they are visited; a renderer back end turns it into
// draw calls (consecutive quads of the same texture and blend in one call).
#pragma once
#include <cstdint>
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
    void clear() { quads_.clear(); }
    void add(const Quad& q) { quads_.push_back(q); }
    const std::vector<Quad>& quads() const { return quads_; }
    std::size_t size() const { return quads_.size(); }

private:
    std::vector<Quad> quads_;
};

}  // namespace eng
