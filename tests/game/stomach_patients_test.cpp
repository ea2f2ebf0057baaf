// Every patient's stomach check played to its end: all eight cavities found,
// the panel cheering with that patient, and a picture of the final screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "media/Sprite.h"
#include "stomach_support.h"

using namespace stomach_test;

TEST(StomachCheck, EveryPatientCompletesTheCheck) {
    SessionOptions o = options();
    o.offscreenRendering = true;
    o.screenshotDir = (std::filesystem::path(testing::TempDir()) / "stomach_screens").string();
    HeadlessSession session(o);
    session.launch();
    session.frame();

    for (int patient = 1; patient <= 6; ++patient) {
        SCOPED_TRACE(patient);
        const std::size_t mark = session.trace().size();
        Stomuch_View* view = openStomach(session, patient, 100 + patient);
        ASSERT_NE(view, nullptr);
        session.wait(1.0);
        findAll(session, *view);

        EXPECT_EQ(traceOf(session, "sound play GoodJob.mp3", mark).size(), 1u);
        EXPECT_EQ(traceOf(session, "sound play Stomuch_Remove.mp3", mark).size(), 8u);
        ASSERT_NE(view->LVL_Char, nullptr);
        char picture[64];
        std::snprintf(picture, sizeof picture, "LVL_Char%d_Animation1.png", patient);
        EXPECT_EQ(view->LVL_Char->dumpName(), picture);
        EXPECT_FALSE(view->Black_Hider->isVisible());

        session.wait(2.5);  // the stars are in
        char name[32];
        std::snprintf(name, sizeof name, "stomach_patient_%d", patient);
        EXPECT_TRUE(session.screenshot(name));
    }
    EXPECT_TRUE(traceOf(session, "texture-missing").empty());
}
