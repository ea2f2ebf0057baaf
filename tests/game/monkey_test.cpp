// The monkey over the whole game: a seeded run reaches every scene and tries
// every target the scenes offer with every check holding, and the same seed
// plays the same run again.
#include <gtest/gtest.h>

#include "Monkey.h"
#include "services/Log.h"
#include "shell_support.h"

namespace {

struct MonkeyRun {
    std::set<std::string> scenes;
    std::map<std::string, std::set<std::string>> offered, tried;
    std::string summary;
    bool held;
};

MonkeyRun play(uint32_t seed, long events) {
    shell::resetGlobals();
    eng::Log::setSink(nullptr);
    Monkey monkey(seed);
    SessionOptions options;
    options.seed = seed;
    options.packDir = BW_ASSET_DIR;
    options.traceLine = [&monkey](const std::string& line) { monkey.observeTraceLine(line); };
    {
        HeadlessSession session(options);
        monkey.run(session, events);
    }
    return {monkey.scenesReached(), monkey.targetsOffered(), monkey.targetsTried(), monkey.summary(), monkey.held()};
}

TEST(MonkeyOverTheGame, ReachesEverySceneAndTriesEveryTarget) {
    MonkeyRun run = play(1, 2500);
    EXPECT_TRUE(run.held) << run.summary;
    EXPECT_EQ(run.scenes, (std::set<std::string>{"SplashActivity", "HelloWorld", "Character_Selection", "Story_View",
                                                 "Hospital_View", "Dentist_View", "Stomuch_View"}))
        << run.summary;
    EXPECT_EQ(run.tried, run.offered) << run.summary;
    EXPECT_EQ(run.offered["Stomuch_View"].size(), 8u) << run.summary;

    // The same seed, the same run; another seed, another.
    EXPECT_EQ(play(1, 2500).summary, run.summary);
    EXPECT_NE(play(2, 2500).summary, run.summary);
}

}  // namespace
