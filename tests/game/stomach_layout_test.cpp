// The seven cavity layouts: each can be drawn, puts the eight cavities at its
// own positions inside the design space, and the cavities hop where they sit.
#include <gtest/gtest.h>

#include "media/Sprite.h"
#include "stomach_support.h"

using namespace stomach_test;

namespace {

// The layouts as the game describes them (design units), cavities 1 to 8.
constexpr eng::Vec2 kLayouts[7][8] = {
    {{242, 845}, {79, 610}, {711, 599}, {228, 365}, {156, 111}, {634, 252}, {342, 209}, {602, 85}},
    {{716, 660}, {359, 603}, {279, 844}, {20, 643}, {404, 257}, {212, 375}, {151, 108}, {730, 873}},
    {{164, 92}, {271, 486}, {451, 700}, {683, 467}, {396, 850}, {711, 718}, {612, 73}, {513, 254}},
    {{525, 555}, {274, 491}, {100, 625}, {703, 850}, {395, 102}, {730, 395}, {44, 422}, {381, 825}},
    {{699, 46}, {280, 494}, {578, 831}, {385, 700}, {716, 475}, {384, 100}, {51, 491}, {128, 262}},
    {{389, 718}, {431, 408}, {432, 123}, {683, 246}, {111, 247}, {190, 494}, {254, 857}, {700, 850}},
    {{390, 254}, {114, 258}, {700, 455}, {711, 664}, {404, 643}, {383, 850}, {140, 568}, {691, 68}},
};

constexpr float kHop = 10 * kWinH / 1024;  // window points

}  // namespace

TEST(StomachCheck, EveryLayoutIsReachableAndKeepsItsEightPositions) {
    HeadlessSession session(options());
    session.launch();
    session.frame();

    int seen = 0;
    bool drawn[7] = {};
    for (uint32_t seed = 0; seed < 1000 && seen < 7; ++seed) {
        Stomuch_View* view = openStomach(session, 1 + static_cast<int>(seed % 6), seed);
        ASSERT_NE(view, nullptr);
        const int k = view->Cavity_Layout_Index;
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 7);
        if (drawn[k]) continue;
        drawn[k] = true;
        ++seen;

        for (int i = 1; i <= 8; ++i) {
            const eng::Vec2 home = kLayouts[k][i - 1];
            EXPECT_GE(home.x, 0);
            EXPECT_LE(home.x, 768);
            EXPECT_GE(home.y, 0);
            EXPECT_LE(home.y, 1024);
            const eng::Vec2 at = view->Cavity_Sprite[i]->getPosition();
            const eng::Vec2 expected = toWindow(home);
            EXPECT_NEAR(at.x, expected.x, 0.01) << "layout " << k << " cavity " << i;
            EXPECT_GE(at.y, expected.y - 0.01) << "layout " << k << " cavity " << i;
            EXPECT_LE(at.y, expected.y + kHop + 0.01) << "layout " << k << " cavity " << i;
            EXPECT_FALSE(view->Cavity_Found[i]);
        }
    }
    EXPECT_EQ(seen, 7);

    // The hop: 10 design units up at the middle of every 2 s, back home at its end.
    Stomuch_View* view = runningStomach();
    ASSERT_NE(view, nullptr);
    // Checks allow one frame either way (a hop rises at most 0.16 points a frame).
    const double start = session.now();
    const eng::Vec2 home = toWindow(kLayouts[view->Cavity_Layout_Index][0]);
    waitUntil(session, start, 1.0);
    EXPECT_NEAR(view->Cavity_Sprite[1]->getPositionY(), home.y + kHop, 0.2);
    waitUntil(session, start, 3.0);
    EXPECT_NEAR(view->Cavity_Sprite[1]->getPositionY(), home.y + kHop, 0.2);
    waitUntil(session, start, 4.0);
    EXPECT_NEAR(view->Cavity_Sprite[1]->getPositionY(), home.y, 0.2);
    EXPECT_NEAR(view->Cavity_Sprite[1]->getPositionX(), home.x, 0.01);
}
