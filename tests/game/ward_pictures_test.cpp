// The ward's pictures decoded ahead: the story's list for the ward and the
// ward's own list hold every picture the ward asks for as it opens, for every
// animal, so a prop or a shelf button added to the ward's tables is decoded
// ahead with the rest. The colour pickers' pictures are left out on purpose
// (many, small, and only one of each picker is ever shown); their sizes alone
// are read ahead, so the ward reads no file for them as it opens. The
// level-complete panel is planned only once the ward's end is near.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Blood_Pressure.h"
#include "Hospital_View/NoteData.h"
#include "ScenePictures.h"
#include "core/FrameStats.h"
#include "media/FileUtils.h"
#include "media/PictureLoader.h"
#include "ward_support.h"

using namespace ward_test;

namespace {

bool isPickerPicture(const std::string& picture) {
    for (const char* part : {"Thumb", "_Color.png", "Color_Selection.png", "_Rotate.png"}) {
        if (picture.find(part) != std::string::npos) return true;
    }
    return false;
}

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST(WardPictures, TheStorysListHoldsEveryPictureTheWardOpensWith) {
    for (int patient = 1; patient <= 6; ++patient) {
        HeadlessSession session(options());
        session.launch();
        const std::size_t from = session.trace().size();
        Department_Selection_Global = 2;
        ASSERT_NE(openWard(session, patient), nullptr);
        Patient_Selection_Global = patient;
        const std::vector<std::string> ahead = ScenePictures::ahead("Story_View");
        const std::vector<std::string> later = ScenePictures::ahead("Hospital_View");
        const std::vector<std::string> asked = traceOf(session, "texture", from);
        ASSERT_FALSE(asked.empty());
        for (const std::string& event : asked) {
            const std::string picture = event.substr(event.find(' ') + 1);
            if (isPickerPicture(picture)) continue;
            EXPECT_TRUE(holds(ahead, picture) || holds(later, picture)) << picture << " for patient " << patient;
        }
    }
}

// Every picture the ward opens with is decoded or sized ahead (the turn
// buttons apart), and every size read ahead is of a picture it opens with.
TEST(WardPictures, TheStorysSizesAheadAreThePickersPicturesTheWardOpensWith) {
    HeadlessSession session(options());
    session.launch();
    const std::size_t from = session.trace().size();
    Department_Selection_Global = 2;
    ASSERT_NE(openWard(session, 1), nullptr);
    const std::vector<std::string> sized = ScenePictures::sizedAhead("Story_View");
    const std::vector<std::string> ahead = ScenePictures::ahead("Story_View");
    const std::vector<std::string> later = ScenePictures::ahead("Hospital_View");
    std::vector<std::string> asked;
    for (const std::string& event : traceOf(session, "texture", from)) asked.push_back(event.substr(event.find(' ') + 1));
    for (const std::string& picture : asked) {
        // The bandage's turn buttons are two, and drawn as soon as it is picked.
        if (picture.find("_Rotate.png") != std::string::npos) continue;
        EXPECT_TRUE(holds(ahead, picture) || holds(later, picture) || holds(sized, picture)) << picture;
    }
    for (const std::string& picture : sized) EXPECT_TRUE(holds(asked, picture)) << picture << " is not made by the ward";
    for (int department : {1, 3}) {
        Department_Selection_Global = department;
        EXPECT_TRUE(ScenePictures::sizedAhead("Story_View").empty()) << department;
    }
}

// The panel the ward ends with is planned (and decoded ahead) only once few
// treatments are left, stays planned over the blood-pressure check and back,
// is drawn with no picture decoded late once decoded ahead, and a ward made
// anew plans it no more.
TEST(WardPictures, TheLevelPanelIsPlannedOnlyOnceTheWardsEndIsNear) {
    SessionOptions o = options();
    o.offscreenRendering = true;  // the loader runs only with a renderer that takes its pictures
    HeadlessSession session(o);
    session.launch();
    Department_Selection_Global = 2;
    Hospital_View* view = openWard(session, 1);
    ASSERT_NE(view, nullptr);
    eng::PictureLoader& loader = eng::PictureLoader::instance();
    const std::string panel = eng::FileUtils::instance().fullPathFor("LVL_Bg.png");
    ASSERT_FALSE(panel.empty());
    const int treatments = Hospital_View::kTreatments;
    for (int i = 0; i < treatments - 1; ++i) {
        view->Treatment_Mark(i);
        session.frame();
        const bool endNear = treatments - (i + 1) <= ward::kTreatmentsLeftWhenEndNear;
        EXPECT_EQ(holds(ScenePictures::ahead("Hospital_View"), "LVL_Bg.png"), endNear) << "after " << i + 1;
        if (loader.active()) {
            EXPECT_EQ(loader.wanted(panel), endNear) << "after " << i + 1;
        }
    }

    // Over the check and back, the ward is the same and still ends soon.
    eng::Director::instance().pushScene(Blood_Pressure::scene());
    session.frame();
    eng::Director::instance().popScene();
    session.frame();
    ASSERT_EQ(runningWard(), view);
    EXPECT_TRUE(holds(ScenePictures::ahead("Hospital_View"), "LVL_Bg.png"));
    if (loader.active()) {
        EXPECT_TRUE(loader.wanted(panel));
    }

    if (loader.active()) {
        loader.waitUntilIdle();
        session.frame();  // the panel's big pictures go up ahead
        int late = 0;
        eng::Director::instance().setFrameObserver([&late](const eng::FrameStats& stats) { late += stats.render.latePictures; });
        view->Treatment_Mark(treatments - 1);
        view->Injury_Remover_Counter();
        ASSERT_TRUE(view->Is_Level_Complete());
        for (int f = 0; f < 30; ++f) session.frame();
        eng::Director::instance().setFrameObserver(nullptr);
        EXPECT_EQ(late, 0);
    }

    ASSERT_NE(openWard(session, 2), nullptr);
    EXPECT_FALSE(holds(ScenePictures::ahead("Hospital_View"), "LVL_Bg.png"));
    if (loader.active()) {
        EXPECT_FALSE(loader.wanted(panel));
    }
}
