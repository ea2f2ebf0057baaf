// The stomach check played through the real touch path: the finder follows
// the finger, the find test runs only when the finger lifts, each cavity
// counts once, and the eighth find completes the level once.
#include <gtest/gtest.h>

#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "stomach_support.h"

using namespace stomach_test;

namespace {

const std::vector<std::string> kRemoveSound = {"sound stop-all", "sound play Stomuch_Remove.mp3 loop=0"};

// Where drags begin; a touch down moves nothing, so any point serves.
const eng::Vec2 kDragStart{384, 990};

}  // namespace

TEST(StomachCheck, FindsOnLiftOnlyCountsEachCavityOnceAndCompletesOnce) {
    HeadlessSession session(options());
    session.launch();
    session.frame();
    Stomuch_View* view = openStomach(session, 1, 7);
    ASSERT_NE(view, nullptr);
    session.wait(0.5);

    // Searching starts with the finder parked and the cover in the middle.
    EXPECT_TRUE(isParked(view->Cavity_Finder));
    EXPECT_EQ(view->Black_Hider->getPosition(), eng::Vec2(kWinW / 2, kWinH / 2));
    EXPECT_TRUE(view->Black_Hider->isVisible());
    EXPECT_EQ(foundCount(*view), 0);
    std::vector<eng::Vec2> homes;
    for (int i = 1; i <= 8; ++i) homes.push_back(cavityAt(*view, i));

    // A lift before any move tests the parked finder: nothing is found.
    std::size_t mark = session.trace().size();
    eng::Vec2 first = cavityAt(*view, 1);
    session.tap(first.x, first.y);
    session.frame();
    EXPECT_EQ(foundCount(*view), 0);
    EXPECT_TRUE(isParked(view->Cavity_Finder));
    EXPECT_TRUE(traceOf(session, "sound", mark).empty());

    // Dragging onto cavity 1 moves finder and cover under the finger but finds nothing...
    session.down(kDragStart.x, kDragStart.y);
    session.move(first.x, first.y);
    session.frame();
    const eng::Vec2 under = toWindow(first);
    EXPECT_NEAR(view->Cavity_Finder->getPositionX(), under.x, 0.01);
    EXPECT_NEAR(view->Cavity_Finder->getPositionY(), under.y, 0.01);
    EXPECT_EQ(view->Black_Hider->getPosition(), view->Cavity_Finder->getPosition());
    EXPECT_EQ(view->Touch_Point, view->Cavity_Finder->getPosition());
    session.wait(0.5);
    EXPECT_EQ(foundCount(*view), 0);
    EXPECT_TRUE(traceOf(session, "sound", mark).empty());

    // ...until the finger lifts: one burst where the cavity was, the cavity parked, still.
    const eng::Vec2 burstAt = view->Cavity_Sprite[1]->getPosition();
    mark = session.trace().size();
    session.up(first.x, first.y);
    session.frame();
    EXPECT_TRUE(view->Cavity_Found[1]);
    EXPECT_EQ(foundCount(*view), 1);
    EXPECT_TRUE(isParked(view->Cavity_Sprite[1]));
    EXPECT_EQ(view->Cavity_Sprite[1]->numberOfRunningActions(), 0u);
    EXPECT_EQ(childrenNamed(*view, "Particles", "Cavitiy_Find_Particals.plist", 50), 1);
    ASSERT_NE(view->Cavity_Find_Particle, nullptr);
    EXPECT_NEAR(view->Cavity_Find_Particle->getPositionX(), burstAt.x, 0.5);
    EXPECT_NEAR(view->Cavity_Find_Particle->getPositionY(), burstAt.y, 0.5);
    EXPECT_EQ(view->Cavity_Find_Particle->getScaleX(), view->Scale_X);
    EXPECT_EQ(traceOf(session, "sound", mark), kRemoveSound);

    // A found cavity never counts again: not by a tap, not by a new drag to its old place.
    mark = session.trace().size();
    session.tap(first.x, first.y);
    liftAt(session, first);
    EXPECT_EQ(foundCount(*view), 1);
    EXPECT_TRUE(traceOf(session, "sound", mark).empty());
    EXPECT_EQ(childrenNamed(*view, "Particles", "Cavitiy_Find_Particals.plist", 50), 1);

    // Cavities 2 to 7, one lift each; the level stays open.
    for (int i = 2; i <= 7; ++i) {
        mark = session.trace().size();
        liftAt(session, cavityAt(*view, i));
        EXPECT_TRUE(view->Cavity_Found[i]) << "cavity " << i;
        EXPECT_EQ(traceOf(session, "sound", mark), kRemoveSound) << "cavity " << i;
    }
    EXPECT_EQ(foundCount(*view), 7);
    EXPECT_TRUE(view->Black_Hider->isVisible());
    EXPECT_EQ(view->LVL_Bg, nullptr);
    EXPECT_EQ(view->Level_Complete_Particle, nullptr);

    // The eighth lift completes the level at once, in the same touch end.
    mark = session.trace().size();
    liftAt(session, cavityAt(*view, 8));
    const std::vector<std::string> sounds = traceOf(session, "sound", mark);
    const std::vector<std::string> expected = {"sound stop-all", "sound play Stomuch_Remove.mp3 loop=0",
                                               "sound stop-all", "sound play GoodJob.mp3 loop=0"};
    EXPECT_EQ(sounds, expected);
    std::vector<std::string> stamped;
    for (std::size_t i = mark; i < session.trace().size(); ++i) {
        const std::string& line = session.trace()[i];
        if (line.find(" sound play ") != std::string::npos) stamped.push_back(line);
    }
    ASSERT_EQ(stamped.size(), 2u);
    EXPECT_EQ(stampOf(stamped[0]), stampOf(stamped[1]));

    EXPECT_EQ(foundCount(*view), 0);  // the flags are cleared on completion
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(isParked(view->Cavity_Sprite[i])) << "cavity " << i;
    EXPECT_FALSE(view->Black_Hider->isVisible());
    ASSERT_NE(view->Level_Complete_Particle, nullptr);
    EXPECT_EQ(view->Level_Complete_Particle->dumpName(), "Stomuch_Level_Complete.plist");
    EXPECT_EQ(view->Level_Complete_Particle->getZOrder(), 100);
    EXPECT_NEAR(view->Level_Complete_Particle->getPositionX(), 384 * view->Scale_X, 0.01);
    EXPECT_NEAR(view->Level_Complete_Particle->getPositionY(), 544 * view->Scale_Y, 0.01);
    ASSERT_NE(view->LVL_Bg, nullptr);
    EXPECT_EQ(childrenNamed(*view, "Particles", "Cavitiy_Find_Particals.plist", 50), 8);

    // Afterwards a touch only moves the finder (and the hidden cover).
    const std::size_t children = view->getChildren().size();
    eng::Sprite* const panelBg = view->LVL_Bg;
    mark = session.trace().size();
    session.drag(100, 100, 600, 900, 0.5, 10);
    session.frame();
    for (const eng::Vec2& home : homes) liftAt(session, home);
    liftAt(session, {500, 300});
    session.wait(2.0);
    EXPECT_TRUE(traceOf(session, "sound", mark).empty());
    EXPECT_EQ(view->getChildren().size(), children);
    EXPECT_EQ(view->LVL_Bg, panelBg);
    EXPECT_EQ(foundCount(*view), 0);
    EXPECT_FALSE(view->Black_Hider->isVisible());
    const eng::Vec2 last = toWindow({500, 300});
    EXPECT_NEAR(view->Cavity_Finder->getPositionX(), last.x, 0.01);
    EXPECT_NEAR(view->Cavity_Finder->getPositionY(), last.y, 0.01);
    EXPECT_EQ(view->Black_Hider->getPosition(), view->Cavity_Finder->getPosition());

    // With the generated pack every picture of the check was found.
    EXPECT_FALSE(traceOf(session, "texture").empty());
    EXPECT_TRUE(traceOf(session, "texture-missing").empty());
}
