// A seventeenth, made-up ward tool: one record with its steps, written here,
// and one row added to a copy of the ward's table. Nothing else of the ward
// is touched, yet the tool has its button on its page, is taken into the
// hand, driven, put away, offered to automated players, and its done flag
// holds back the level's end like the sixteen others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Hospital_View/WardTool.h"
#include "Hospital_View/WardTools.h"
#include "SceneGeometry.h"
#include "ward_tools_support.h"

using namespace ward_tools_test;
using ward_tools::WardTool;

namespace {

constexpr int kMagnifierSlot = H::kToolSlots;     // the first slot after the game's tools
constexpr int kMagnifierDone = H::kTreatments;    // the first done flag after the game's
constexpr eng::Vec2 kMagnifierAt{280, 230};       // design units, on page 1
int presses = 0, putAways = 0;

eng::Menu* magnifierMenu(const H& ward) { return ward.Shelf().Menu_At(ward.Shelf().Button_Count() - 1); }

bool near(eng::Vec2 a, eng::Vec2 b, float tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

const WardTool kMagnifier = {
    "Magnifier", kMagnifierSlot,
    {"X-Ray_Btn.png", 0.5f, 1, {280, -200}, kMagnifierAt, 0.7f, {280, -200}},
    ward_tools::kNoSound, ward_tools::kNoSound, ward_tools::ToolGuard::None, false,
    [](H& ward) {
        ++presses;
        ward.Tool_Take(kMagnifierSlot);
    },
    [](H& ward) {
        if (scene_geometry::boxHolds(ward.Patient().Body_Sprite(), ward.Touch_Point)) ward.Treatment_Mark(kMagnifierDone);
    },
    [](H& ward) {
        ++putAways;
        magnifierMenu(ward)->setVisible(true);
    },
    nullptr,
    ward_tools::Spot::Patient, {0, 0}, 0, kMagnifierDone, ward_tools::kNoTick,
    nullptr,
};

class WardExtraTool : public ::testing::Test {
protected:
    void SetUp() override {
        presses = putAways = 0;
        session_ = shell::launchSession();
        ward_tools::WardToolList tools = ward_tools::wardTools();
        tools.push_back(&kMagnifier);
        Patient_Selection_Global = 1;
        eng::Random::instance().seed(3);
        shell::show(*session_, H::sceneWithTools(tools));
        session_->wait(kPageSettles);
        ward = shell::running<H>();
        ASSERT_NE(ward, nullptr);
    }

    std::unique_ptr<HeadlessSession> session_;
    H* ward = nullptr;
};

}  // namespace

TEST_F(WardExtraTool, ItsButtonStandsOnItsPageAndGoesWithIt) {
    HeadlessSession& session = *session_;
    ASSERT_EQ(ward->Shelf().Button_Count(), 17u);
    EXPECT_TRUE(near(designAt(magnifierMenu(*ward)), kMagnifierAt, 0.5f));
    turnTo(session, *ward, 2);
    EXPECT_FALSE(near(designAt(magnifierMenu(*ward)), kMagnifierAt, 0.5f));
    // The sixteen tools' buttons are where they always are.
    EXPECT_EQ(ward->Shelf().Menu_At(0), ward->Shelf().Tool_Menu(H::Tool_XRay));
    EXPECT_EQ(ward->Shelf().Menu_At(15), ward->Shelf().Tool_Menu(H::Tool_Tissue));
}

TEST_F(WardExtraTool, ItIsTakenDrivenAndPutAwayByTheWardsOwnSteps) {
    HeadlessSession& session = *session_;
    pressButton(session, magnifierMenu(*ward));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(ward->In_Hand(kMagnifierSlot));
    EXPECT_FALSE(magnifierMenu(*ward)->isVisible());
    EXPECT_FALSE(ward->Shelf().Tool_Menu(H::Tool_XRay)->isEnabled()) << "the shelf is locked while it is in the hand";

    dragTo(session, kMagnifierAt, designAt(ward->Patient().Body_Sprite()));
    EXPECT_TRUE(ward->Is_Done(kMagnifierDone));
    EXPECT_FALSE(ward->Is_Done(H::Done_XRay)) << "only the tool in the hand is driven";

    const eng::Vec2 body = designAt(ward->Patient().Body_Sprite());
    session.up(body.x, body.y);
    session.frame();
    EXPECT_EQ(putAways, 1);
    EXPECT_FALSE(ward->In_Hand(kMagnifierSlot));
    EXPECT_TRUE(magnifierMenu(*ward)->isVisible());
    EXPECT_TRUE(ward->Shelf().Tool_Menu(H::Tool_XRay)->isEnabled());
}

TEST_F(WardExtraTool, AutomatedPlayersAreOfferedIt) {
    const auto targets = ward->playTargets();
    EXPECT_NE(std::find_if(targets.begin(), targets.end(), [](const auto& t) { return t.name == "Magnifier"; }),
              targets.end());
    ward->Treatment_Mark(kMagnifierDone);
    const auto after = ward->playTargets();
    EXPECT_EQ(std::find_if(after.begin(), after.end(), [](const auto& t) { return t.name == "Magnifier"; }),
              after.end());
}

TEST_F(WardExtraTool, TheLevelEndsOnlyOnceItsFlagIsSetToo) {
    HeadlessSession& session = *session_;
    for (int i = 0; i < H::kTreatments; ++i) ward->Treatment_Mark(i);
    session.wait(1.5);
    EXPECT_FALSE(ward->Is_Level_Complete());
    EXPECT_EQ(ward->doneFlags(), (uint64_t{1} << H::kTreatments) - 1);
    ward->Treatment_Mark(kMagnifierDone);
    session.wait(1.5);
    EXPECT_TRUE(ward->Is_Level_Complete());
}
