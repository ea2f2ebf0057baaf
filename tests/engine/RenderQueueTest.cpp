// RenderQueue: quads that cannot change a pixel (wholly outside the visible
// area, of no area, or fully transparent under a blend that then keeps the frame) stay
// out; everything that may show stays in, in order.
#include <gtest/gtest.h>

#include "core/RenderQueue.h"

using namespace eng;

namespace {

// Corners run bottom-left, bottom-right, top-left, top-right: index 1 is (x1, y0) and index 2 is
// (x0, y1). Equal coordinates are allowed and give a quad without area.
Quad quadAt(float x0, float y0, float x1, float y1, uint8_t alpha = 255, BlendFunc blend = BlendFunc::alpha()) {
    Quad q{};
    q.texture = nullptr;
    q.blend = blend;
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) q.v[i] = QuadVertex{xs[i], ys[i], 0, 0, Color4B{255, 255, 255, alpha}};
    return q;
}

struct Case {
    const char* name;
    Quad quad;
    bool kept;
};

}  // namespace

TEST(RenderQueue, KeepsOnlyQuadsThatCanChangeAPixelOfTheWindow) {
    // Neither blend multiplies the source colour by its alpha, so an alpha of 0 does not prove
    // that the frame stays as it was. Such quads have to be kept.
    const BlendFunc premultiplied{blend::ONE, blend::ONE_MINUS_SRC_ALPHA};
    const BlendFunc multiply{blend::DST_COLOR, blend::ZERO};
    Quad turned = quadAt(0, 0, 0, 0);  // a diamond whose box pokes into the window's corner
    // The edge from (-10, 10) to (10, -10) only touches the window at (0, 0), so nothing of the
    // diamond shows. It is kept all the same, because the position test goes by the box, which
    // reaches to (10, 10).
    turned.v[0] = {-30, -10, 0, 0, {255, 255, 255, 255}};
    turned.v[1] = {-10, -30, 0, 0, {255, 255, 255, 255}};
    turned.v[2] = {-10, 10, 0, 0, {255, 255, 255, 255}};
    turned.v[3] = {10, -10, 0, 0, {255, 255, 255, 255}};
    Quad flatTurned = quadAt(0, 0, 0, 0);  // a turned node in the window, scaled to nothing along one axis
    // The box of these corners is 20 x 20 although the quad is just a line, so the area has to be
    // taken from the corners and not from the box.
    flatTurned.v[0] = flatTurned.v[2] = {10, 10, 0, 0, {255, 255, 255, 255}};
    flatTurned.v[1] = flatTurned.v[3] = {30, 30, 0, 0, {255, 255, 255, 255}};
    // Sharing only a border counts as outside: a quad starting at x = 320 covers nothing of an
    // area that ends there. The sliver covers about 0.01 x 40 = 0.4 square points and must survive
    // the area test.
    const Case cases[] = {
        {"inside", quadAt(10, 10, 50, 50), true},
        {"across the left edge", quadAt(-20, 10, 5, 50), true},
        {"covering the whole window", quadAt(-100, -100, 500, 600), true},
        {"parked left", quadAt(-2000, 10, -1900, 50), false},
        {"parked right", quadAt(330, 10, 400, 50), false},
        {"below", quadAt(10, -60, 50, -10), false},
        {"above", quadAt(10, 490, 50, 560), false},
        {"touching the right edge only", quadAt(320, 10, 360, 50), false},
        {"turned, its box in the window", turned, true},
        {"transparent", quadAt(10, 10, 50, 50, 0), false},
        {"transparent, additive", quadAt(10, 10, 50, 50, 0, BlendFunc::additive()), false},
        {"transparent, premultiplied (adds its colour)", quadAt(10, 10, 50, 50, 0, premultiplied), true},
        {"transparent, multiplying", quadAt(10, 10, 50, 50, 0, multiply), true},
        {"nearly transparent", quadAt(10, 10, 50, 50, 1), true},
        {"scaled to a point", quadAt(40, 40, 40, 40), false},
        {"scaled to nothing across", quadAt(40, 10, 40, 50), false},
        {"turned, scaled to a line", flatTurned, false},
        {"a sliver a hundredth of a point wide", quadAt(40, 10, 40.01f, 50), true},
    };
    for (const Case& c : cases) {
        // A fresh queue for each case keeps both counts at 0 or 1.
        RenderQueue queue;
        queue.setVisibleArea(Rect(0, 0, 320, 480));
        queue.add(c.quad);
        EXPECT_EQ(queue.size(), c.kept ? 1u : 0u) << c.name;
        EXPECT_EQ(queue.droppedCount(), c.kept ? 0u : 1u) << c.name;
    }
}

TEST(RenderQueue, WithoutAnAreaOnlyTransparencyDropsAndClearStartsAfresh) {
    RenderQueue queue;
    queue.add(quadAt(-5000, -5000, -4000, -4000));
    queue.add(quadAt(10, 10, 20, 20, 0));
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.droppedCount(), 1u);
    // Clearing resets the count of dropped quads along with the quads.
    queue.clear();
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_EQ(queue.droppedCount(), 0u);
}

TEST(RenderQueue, KeptQuadsStayInDrawingOrder) {
    RenderQueue queue;
    queue.setVisibleArea(Rect(0, 0, 320, 480));
    for (int i = 0; i < 6; ++i) {
        // i = 0, 2, 4 give x = 0, 20, 40 inside the window; i = 1, 3, 5 give 1001, 1003, 1005,
        // beyond its right edge at 320.
        float x = i % 2 ? 1000.0f + i : float(i) * 10;  // every other one parked
        queue.add(quadAt(x, 0, x + 5, 5));
    }
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue.quads()[0].v[0].x, 0);
    EXPECT_EQ(queue.quads()[1].v[0].x, 20);
    EXPECT_EQ(queue.quads()[2].v[0].x, 40);
}
