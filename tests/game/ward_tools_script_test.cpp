// The ward's tool script (scripts/ward_tools.script) played headless as the
// command line plays it: one patient treated with every tool that opens no
// colour picker, each to its done flag, with no picture missing.
#include <string>

#include "Script.h"
#include "ward_tools_support.h"

using namespace ward_tools_test;

namespace {

constexpr uint32_t kScriptSeed = 5;  // the seed the script is written for: the panda gets the ward

}  // namespace

TEST(WardToolScript, EveryToolWithoutAPickerTreatsThePandaToItsDoneFlag) {
    Script script;
    std::string error;
    ASSERT_TRUE(Script::load(std::string(BW_SOURCE_DIR) + "/scripts/ward_tools.script", script, error)) << error;

    shell::resetGlobals();
    SessionOptions options;
    options.seed = kScriptSeed;
    options.packDir = BW_ASSET_DIR;
    HeadlessSession session(options);
    session.launch();
    // The ward is kept from the moment it shows: the cuff at the end may cover it.
    H* view = nullptr;
    for (const ScriptCommand& command : script.commands()) {
        if (command.kind == ScriptCommand::Kind::Screenshot) continue;  // no drawing here
        session.play(command);
        if (!view) view = shell::running<H>();
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Patient_Selection_Global, 5);

    const int treated[] = {H::Done_XRay,     H::Done_Heartbeat, H::Done_BloodPressure, H::Done_Shock,
                           H::Done_Temperature, H::Done_Splinters, H::Done_BloodSample, H::Done_Cotton,
                           H::Done_Eyes,     H::Done_Tissue,    H::Done_Pills,         H::Done_Syrup};
    bool expected[H::kTreatments] = {};
    for (int done : treated) expected[done] = true;
    for (int done = 0; done < H::kTreatments; ++done) {
        EXPECT_EQ(view->Is_Done(done), expected[done]) << "done flag " << done;
    }
    EXPECT_EQ(view->Pills_Swallowed(), H::kPills);
    EXPECT_EQ(toolsInHand(*view), 0);
    EXPECT_EQ(shell::eventsStarting(session, "texture-missing"), std::vector<std::string>{});
}
