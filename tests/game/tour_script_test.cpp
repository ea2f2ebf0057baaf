// The demo tour (scripts/tour.script) played headless with the seed
// scripts/play gives it: the panda's ward, the bear's stomach check, the cat's
// dentist, then the dog's ward played whole by touch, with the blood-pressure
// check, to its level-complete panel and back to patient selection by itself,
// with no picture missing.
#include <fstream>
#include <sstream>
#include <string>

#include "Script.h"
#include "ward_tools_support.h"

using namespace ward_tools_test;

namespace {

// The number after "--seed" in scripts/play, or 0 when there is none.
uint32_t playSeed() {
    std::ifstream in(std::string(BW_SOURCE_DIR) + "/scripts/play");
    std::stringstream text;
    text << in.rdbuf();
    const std::string play = text.str();
    const std::size_t at = play.find("--seed ");
    return at == std::string::npos ? 0 : static_cast<uint32_t>(std::stoul(play.substr(at + 7)));
}

}  // namespace

TEST(TourScript, EveryDepartmentIsVisitedAndTheDogsWholeWardVisitEndsInItsPanel) {
    Script script;
    std::string error;
    ASSERT_TRUE(Script::load(std::string(BW_SOURCE_DIR) + "/scripts/tour.script", script, error)) << error;
    const uint32_t seed = playSeed();
    ASSERT_NE(seed, 0u);

    shell::resetGlobals();
    SessionOptions options;
    options.seed = seed;
    options.packDir = BW_ASSET_DIR;
    HeadlessSession session(options);
    session.launch();
    eng::RefPtr<H> ward;  // the latest ward, kept past its scene's end
    for (const ScriptCommand& command : script.commands()) {
        if (command.kind == ScriptCommand::Kind::Screenshot) continue;  // no drawing here
        session.play(command);
        if (H* running = shell::running<H>()) ward = running;
    }
    ASSERT_TRUE(ward);
    EXPECT_EQ(Patient_Selection_Global, 4);
    for (int done = 0; done < H::kTreatments; ++done) EXPECT_TRUE(ward->Is_Done(done)) << "done flag " << done;
    EXPECT_NE(ward->LVL_GoodJob, nullptr);
    const std::vector<std::string> scenes = {
        "SplashActivity", "HelloWorld", "Character_Selection",
        "Story_View", "Hospital_View", "Character_Selection",  // the panda's ward
        "Story_View", "Stomuch_View", "Character_Selection",  // the bear's stomach check
        "Story_View", "Dentist_View", "Character_Selection",  // the cat's dentist
        "Story_View", "Character_Selection", "Story_View", "Character_Selection",  // two draws not the ward
        "Story_View", "Hospital_View", "Blood_Pressure", "Hospital_View", "Character_Selection",  // the dog's whole ward
        "HelloWorld",
    };
    std::vector<std::string> shown;
    for (const std::string& e : shell::eventsStarting(session, "scene ")) shown.push_back(e.substr(6));
    EXPECT_EQ(shown, scenes);
    EXPECT_EQ(shell::eventsStarting(session, "texture-missing"), std::vector<std::string>{});
}
