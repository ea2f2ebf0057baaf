// The host verbs through the one interface both hosts share: a script played
// by the ScriptPlayer into a HeadlessSession seen only as HostControls reaches
// the game as the phone's host calls would (the window runs the same HostVerbs
// and the same player, at ticks of its clock).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Globals.h"
#include "HeadlessSession.h"
#include "ScriptPlayer.h"
#include "TestApplication.h"
#include "TouchRecorderLayer.h"
#include "core/Director.h"
#include "services/Log.h"

namespace {

constexpr int kFps = 60;  // ticks per second

SessionOptions testOptions() {
    SessionOptions o;
    o.seed = 1;
    o.fps = kFps;
    o.packDir = ::testing::TempDir();  // nothing there: pictures are placeholders
    o.makeApplication = &TestApplication::make;
    o.effectsVolume = 0.5f;
    return o;
}

// Plays `text` into `controls` one tick a frame, as HeadlessSession::play does.
void playInto(HostControls& controls, HeadlessSession& frames, const std::string& text) {
    Script script;
    std::string error;
    ASSERT_TRUE(Script::parse(text, "verbs.script", script, error)) << error;
    ScriptPlayer player(script.commands(), kFps);
    long long tick = 0;
    player.update(tick, controls);
    while (!player.finished()) {
        frames.frame();
        player.update(++tick, controls);
    }
    EXPECT_EQ(player.failedCommand(), nullptr) << player.error();
}

std::vector<std::string> linesWith(const std::vector<std::string>& trace, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& line : trace)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

TEST(HostVerbs, EveryVerbOfAScriptReachesTheGameThroughTheSharedInterface) {
    eng::Log::setSink(nullptr);
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    ScalePixels = 0;
    HostControls& controls = session;
    playInto(controls, session,
             "tap 384 512\n"
             "back\nback\n"
             "background\nwait 0.5\nforeground\n"
             "host scale-view 91\nhost ad-available\nwait 0.1\n"
             "host video-shown\nsurface-lost\nwait 0.1\n"
             "dump\n");

    TouchRecorderLayer* layer = TestApplication::recorder();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->records.size(), 2u);
    EXPECT_EQ(layer->records[0].phase, "began");
    EXPECT_EQ(layer->records[1].phase, "ended");
    EXPECT_EQ(layer->backKeys, 2);
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_EQ(ScalePixels, 90);
    EXPECT_EQ(linesWith(session.trace(), " settings set isAdColonyAdAvailable="),
              (std::vector<std::string>{"0.533 settings set isAdColonyAdAvailable=1",
                                        "0.633 settings set isAdColonyAdAvailable=0"}));
    // The game turns the effects down on leaving; the host turns them up on return.
    const std::vector<std::string> volumes = linesWith(session.trace(), " sound effects-volume ");
    ASSERT_GE(volumes.size(), 2u);
    EXPECT_EQ(volumes[volumes.size() - 2], "0.033 sound effects-volume 0");
    EXPECT_EQ(volumes.back(), "0.533 sound effects-volume 0.5");
    EXPECT_EQ(linesWith(session.trace(), " node d=").size(), 3u);
}

}  // namespace
