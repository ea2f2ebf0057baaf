// ScriptPlayer: a script stepped frame by frame with ticks the test hands
// over (at 10 ticks a second, so the numbers read easily), as a host would.
#include <gtest/gtest.h>

#include "RecordingControls.h"
#include "ScriptPlayer.h"
#include "core/Director.h"

namespace {

// Steps scripts through a ScriptPlayer by calling update with chosen tick numbers, then checks
// which calls reached a RecordingControls and when. Each test parses its text here, builds a
// player at the fixture's tick rate, and hands it ticks that never go down. Script positions span
// 768 by 1024 with y upwards, while the recorded touches are in frame pixels with y downwards, so
// the expected numbers differ from those in the script. A script that does not parse fails the
// test without stopping it.
Script parsed(const std::string& text) {
    Script s;
    std::string error;
    EXPECT_TRUE(Script::parse(text, "rt.script", s, error)) << error;
    return s;
}

class ScriptPlayerTest : public ::testing::Test {
protected:
    // The Director is shared by the whole process, so each test resets it and sets its own sizes.
    // The expected pixels rest on the 640x960 frame: 384 of 768 across gives 320, and 512 of 1024
    // up gives 480.
    void SetUp() override {
        eng::Director::instance().reset();
        eng::Director::instance().setFrameSize(640, 960);
        eng::Director::instance().setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
    }
    RecordingControls controls;
    static constexpr int kFps = 10;  // ticks per second
};

TEST_F(ScriptPlayerTest, WaitHoldsTheScriptAndTapLiftsOneFrameLater) {
    Script s = parsed("back\nwait 1\ntap 384 512\nhost scale-view 91\n");
    ScriptPlayer player(s.commands(), kFps);
    player.update(0, controls);
    EXPECT_EQ(controls.calls, (std::vector<std::string>{"back"}));
    player.update(9, controls);
    // One second is 10 ticks counted from tick 0, so tick 9 is still inside the wait.
    EXPECT_EQ(controls.calls.size(), 1u);
    player.update(10, controls);  // the wait is over: the tap lands
    ASSERT_EQ(controls.touches.size(), 1u);
    EXPECT_EQ(controls.touches[0].phase, eng::TouchPhase::Began);
    EXPECT_FLOAT_EQ(controls.touches[0].pixels.x, 320);
    EXPECT_FLOAT_EQ(controls.touches[0].pixels.y, 480);
    EXPECT_FALSE(player.finished());
    player.update(11, controls);  // next frame: lifted, and the script goes on
    ASSERT_EQ(controls.touches.size(), 2u);
    EXPECT_EQ(controls.touches[1].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(controls.calls.back(), "scale-view 91");
    EXPECT_TRUE(player.finished());
}

// Four moves over one second at 10 ticks a second fall due 2.5, 5, 7.5 and 10 ticks after the
// touch goes down. The first update is at tick 100 to show that the times count from the drag's
// start, not from zero.
TEST_F(ScriptPlayerTest, DragMovesFollowTheClock) {
    Script s = parsed("drag 0 0 768 1024 1 4\ndump\n");
    ScriptPlayer player(s.commands(), kFps);
    player.update(100, controls);  // down
    player.update(103, controls);  // one move due (at 2.5 ticks)
    EXPECT_EQ(controls.touches.size(), 2u);
    player.update(112, controls);  // late frame: the other three at once
    ASSERT_EQ(controls.touches.size(), 5u);
    // The drag ends at the top right of the script's space. With y turned over, that is pixel
    // 640,0.
    EXPECT_FLOAT_EQ(controls.touches[4].pixels.x, 640);
    EXPECT_FLOAT_EQ(controls.touches[4].pixels.y, 0);
    // The last move went out in the frame before, so the lift comes one frame later even though
    // the drag's second had already passed.
    player.update(113, controls);  // lifted at the end, then the dump
    ASSERT_EQ(controls.touches.size(), 6u);
    EXPECT_EQ(controls.touches[5].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(controls.calls.back(), "dump");
    EXPECT_TRUE(player.finished());
}

// None of these commands takes time, so a single update runs them all in script order, including a
// touch's down, move and up.
TEST_F(ScriptPlayerTest, ImmediateCommandsRunInOneFrame) {
    Script s = parsed("down 0 1024 2\nmove 768 0 2\nup 768 0 2\nbackground\nforeground\nsurface-lost\n"
                      "host ad-available\nhost video-shown\nscreenshot x\n");
    ScriptPlayer player(s.commands(), kFps);
    player.update(0, controls);
    EXPECT_EQ(controls.calls, (std::vector<std::string>{"touch", "touch", "touch", "background", "foreground",
                                                        "surface-lost", "ad-available", "video-shown",
                                                        "screenshot x"}));
    EXPECT_EQ(controls.touches[0].id, 2);
    EXPECT_FLOAT_EQ(controls.touches[0].pixels.x, 0);
    EXPECT_FLOAT_EQ(controls.touches[0].pixels.y, 0);
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptPlayerTest, ShortWaitsHoldOneFrameAndZeroHoldsNone) {
    // A wait shorter than a tick still holds for one; `wait 0` holds nothing.
    Script s = parsed("wait 0.01\nback\nwait 0\nbackground\nwait 0.26\nforeground\n");
    ScriptPlayer player(s.commands(), kFps);
    player.update(0, controls);
    // 0.01 s is only a tenth of a tick, yet the wait holds through the frame it starts in.
    EXPECT_TRUE(controls.calls.empty());
    player.update(1, controls);
    EXPECT_EQ(controls.calls, (std::vector<std::string>{"back", "background"}));
    // 2.6 ticks round to 3, so the wait begun at tick 1 ends at tick 4; tick 3 is still too early.
    player.update(3, controls);  // 0.26 s is 3 ticks (rounded), counted from tick 1
    EXPECT_EQ(controls.calls.size(), 2u);
    player.update(4, controls);
    EXPECT_EQ(controls.calls.back(), "foreground");
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptPlayerTest, DragWithoutTimeMovesAtOnceThenRestsAFrame) {
    Script s = parsed("drag 0 0 768 1024 0 3\nback\n");
    ScriptPlayer player(s.commands(), kFps);
    // With a duration of 0 all the moves are due at once, but the lift still waits for the next
    // frame, so the player is not finished yet.
    player.update(0, controls);  // down and all three moves
    ASSERT_EQ(controls.touches.size(), 4u);
    EXPECT_EQ(controls.touches[3].phase, eng::TouchPhase::Moved);
    EXPECT_FALSE(player.finished());
    player.update(1, controls);
    ASSERT_EQ(controls.touches.size(), 5u);
    EXPECT_EQ(controls.touches[4].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(controls.calls.back(), "back");
}

// The second case fails inside the player, which finds no target to press, so only "back" is
// recorded. The first fails in the controls, which note the screenshot before refusing it.
TEST_F(ScriptPlayerTest, AFailedCommandStopsTheScriptThere) {
    struct Case {
        const char* script;
        const char* error;
        std::vector<std::string> calls;  // what ran before the script stopped
    };
    const Case cases[] = {
        {"back\nscreenshot fail\nbackground\n", "screenshot fail: cannot write", {"back", "screenshot fail"}},
        {"back\npress Cotton\nlift\n", "press Cotton: the scene offers no such target (it offers: none)", {"back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A fresh recorder for each case, so the calls of one do not show up in the next.
        RecordingControls recorded;
        Script s = parsed(c.script);
        ScriptPlayer player(s.commands(), kFps);
        player.update(0, recorded);
        // A second frame shows that the commands after the failed one stay unplayed.
        player.update(1, recorded);
        // A script stopped by a failure counts as finished too, so failedCommand() is what tells
        // the two ends apart.
        EXPECT_TRUE(player.finished());
        ASSERT_NE(player.failedCommand(), nullptr);
        EXPECT_EQ(player.failedCommand()->line, 2);
        EXPECT_EQ(player.error(), c.error);
        EXPECT_EQ(recorded.calls, c.calls);
    }
}

TEST_F(ScriptPlayerTest, LiftTakesTouchZeroUpWhereTheLastPressLeftIt) {
    Script s = parsed("lift\n");
    ScriptPlayer player(s.commands(), kFps);
    // The position is given in script units: 768,0 is the bottom right, which comes out as pixel
    // 640,960.
    player.setPressedAt({768, 0});  // carried over from an earlier player
    player.update(0, controls);
    ASSERT_EQ(controls.touches.size(), 1u);
    EXPECT_EQ(controls.touches[0].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(controls.touches[0].id, 0);
    EXPECT_FLOAT_EQ(controls.touches[0].pixels.x, 640);
    EXPECT_FLOAT_EQ(controls.touches[0].pixels.y, 960);
}

}  // namespace
