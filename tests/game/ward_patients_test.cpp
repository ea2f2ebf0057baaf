// The ward built for every patient: a picture of each and of the level-complete
// panel, and no picture missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ward_support.h"

using namespace ward_test;

TEST(WardPatients, EveryPatientsWardIsDrawnWithNoPictureMissing) {
    SessionOptions o = options();
    o.offscreenRendering = true;
    o.screenshotDir = (std::filesystem::path(testing::TempDir()) / "ward_screens").string();
    HeadlessSession session(o);
    session.launch();
    session.frame();

    for (int patient = 1; patient <= 6; ++patient) {
        SCOPED_TRACE(patient);
        Hospital_View* view = openWard(session, patient, 100 + patient);
        ASSERT_NE(view, nullptr);
        session.wait(3.0);  // page 1 has jumped in
        char name[32];
        std::snprintf(name, sizeof name, "ward_patient_%d", patient);
        EXPECT_TRUE(session.screenshot(name));
    }
    // The last patient's level-complete panel over the ward.
    markAllDoneBut(*runningWard(), -1);
    session.wait(3.5);  // the stars have flown in
    EXPECT_TRUE(session.screenshot("ward_level_complete"));
    EXPECT_EQ(traceOf(session, "texture-missing"), std::vector<std::string>{});
    // Nothing is logged: the read-out fonts are in the pack, none falls back.
    EXPECT_EQ(traceOf(session, "log"), std::vector<std::string>{});
}
