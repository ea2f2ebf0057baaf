// The demo tour (scripts/tour.script) played headless with the seed
// scripts/play gives it: the panda's ward played whole by touch, with the
// blood-pressure check, to its level-complete panel and back to patient
// selection by itself; then the bear's stomach check and the cat's dentist,
// with no picture missing.
#include <fstream>
#include <sstream>
#include <string>

#include "HeadlessRunner.h"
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

TEST(TourScript, ThePandasWholeWardVisitEndsInItsPanelAndTheOtherDepartmentsFollow) {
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
    eng::RefPtr<H> ward;  // the first ward, kept past its scene's end
    for (const ScriptCommand& command : script.commands()) {
        if (command.kind == ScriptCommand::Kind::Screenshot) continue;  // no drawing here
        bool ok = true;
        HeadlessRunner::runCommand(session, command, ok);
        if (!ward) ward = shell::running<H>();
    }
    ASSERT_TRUE(ward);
    for (int done = 0; done < H::kTreatments; ++done) EXPECT_TRUE(ward->Treatment_Done[done]) << "done flag " << done;
    EXPECT_NE(ward->LVL_GoodJob, nullptr);
    EXPECT_EQ(shell::eventsStarting(session, "scene "),
              (std::vector<std::string>{"scene SplashActivity", "scene HelloWorld", "scene Character_Selection",
                                        "scene Story_View", "scene Hospital_View", "scene Blood_Pressure",
                                        "scene Hospital_View", "scene Character_Selection", "scene Story_View",
                                        "scene Stomuch_View", "scene Character_Selection", "scene Story_View",
                                        "scene Dentist_View", "scene Character_Selection", "scene HelloWorld"}));
    EXPECT_EQ(shell::eventsStarting(session, "texture-missing"), std::vector<std::string>{});
}
