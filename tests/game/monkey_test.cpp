// The monkey over the whole game: a seeded run reaches every scene and tries
// every target the scenes offer with every check holding, the same seed
// plays the same run again, and a longer run treats in the ward, answering
// its colour pickers by their own buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>

#include "Hospital_View.h"
#include "Monkey.h"
#include "services/Log.h"
#include "shell_support.h"

namespace {

// PREFIX N SUFFIX with N a whole number from 1 and no leading zero:
// "Bandaid_Color3.png" for ("Bandaid_Color", ".png").
bool isNumbered(const std::string& name, const std::string& prefix, const std::string& suffix) {
    if (name.size() <= prefix.size() + suffix.size()) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return number[0] != '0' && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The picture a colour picker's choice shows: a drink, bandage or injection colour.
bool isChosenColourPicture(const std::string& name) {
    return isNumbered(name, "EnergyBottle", "_Clipart.png") || isNumbered(name, "Bandaid_Color", ".png") ||
           isNumbered(name, "Injection", "_Imoji.png");
}

struct MonkeyRun {
    std::set<std::string> scenes;
    std::map<std::string, std::set<std::string>> offered, tried;
    std::map<std::string, uint64_t> flags;
    std::string summary;
    bool held;
    std::set<std::string> pictures;  // every picture the game asked for
};

MonkeyRun play(uint32_t seed, long events) {
    shell::resetGlobals();
    eng::Log::setSink(nullptr);
    Monkey monkey(seed);
    SessionOptions options;
    options.seed = seed;
    options.packDir = BW_ASSET_DIR;
    std::set<std::string> pictures;
    options.traceLine = [&monkey, &pictures](const std::string& line) {
        monkey.observeTraceLine(line);
        const std::size_t kind = line.find(" texture ");
        if (kind != std::string::npos) pictures.insert(line.substr(kind + 9));
    };
    {
        HeadlessSession session(options);
        monkey.run(session, events);
    }
    return {monkey.scenesReached(), monkey.targetsOffered(), monkey.targetsTried(), monkey.flagsReached(),
            monkey.summary(), monkey.held(), std::move(pictures)};
}

TEST(MonkeyOverTheGame, ReachesEverySceneAndTriesEveryTarget) {
    MonkeyRun run = play(1, 2500);
    EXPECT_TRUE(run.held) << run.summary;
    EXPECT_EQ(run.scenes, (std::set<std::string>{"SplashActivity", "HelloWorld", "Character_Selection", "Story_View",
                                                 "Hospital_View", "Blood_Pressure", "Dentist_View", "Stomuch_View"}))
        << run.summary;
    // The ward offers its tools page by page as its shelf turns, more than a
    // short run gets through; the longer run below follows them.
    std::map<std::string, std::set<std::string>> offered = run.offered, tried = run.tried;
    offered.erase("Hospital_View");
    tried.erase("Hospital_View");
    EXPECT_EQ(tried, offered) << run.summary;
    EXPECT_EQ(run.offered["Blood_Pressure"].size(), 2u) << run.summary;  // the play button, then the way back
    EXPECT_EQ(run.offered["Stomuch_View"].size(), 8u) << run.summary;

    // The same seed, the same run; another seed, another.
    EXPECT_EQ(play(1, 2500).summary, run.summary);
    EXPECT_NE(play(2, 2500).summary, run.summary);
}

// The ward's tools are used through the targets the ward offers: random
// touches alone set one to five of its sixteen done flags in runs like this;
// targets that wander over the shelf and taps on closed pickers' buttons
// eight; this seed now sets ten. The dentist's tools finish work too.
TEST(MonkeyOverTheGame, TreatsInTheWardThroughItsTargets) {
    MonkeyRun run = play(1, 20000);
    EXPECT_TRUE(run.held) << run.summary;
    const std::bitset<Hospital_View::kTreatments> ward(run.flags["Hospital_View"]);
    EXPECT_GE(ward.count(), 9u) << run.summary;
    EXPECT_GE(std::bitset<64>(run.flags["Dentist_View"]).count(), 5u) << run.summary;
    // Only a finger held on the spot through six pulses completes the heartbeat.
    EXPECT_TRUE(ward.test(Hospital_View::Done_Heartbeat)) << run.summary;
    // The colour pickers' choices are buttons the monkey finds by itself: a
    // drink, bandage or injection colour chosen shows its own picture.
    EXPECT_TRUE(std::any_of(run.pictures.begin(), run.pictures.end(), isChosenColourPicture)) << run.summary;
}

}  // namespace
