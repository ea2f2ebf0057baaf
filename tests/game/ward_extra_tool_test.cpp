// A seventeenth, made-up ward tool: one record with its steps, its prop and
// its hint, written here, and one row added to a copy of the ward's table.
// Nothing else of the ward is touched, yet the tool has its button on its
// page and its prop and marker in the ward, is taken into the hand, driven,
// put away, offered to automated players, and its done flag holds back the
// level's end like the sixteen others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "Hospital_View/WardTools.h"
#include "Patient.h"
#include "SceneGeometry.h"
#include "ward_tools_support.h"

using namespace ward_tools_test;
using ward_tools::WardTool;

namespace {

constexpr int kMagnifierSlot = H::kToolSlots;     // the first slot after the game's tools
constexpr int kMagnifierDone = H::kTreatments;    // the first done flag after the game's
constexpr eng::Vec2 kMagnifierAt{280, 230};       // design units, on page 1
constexpr eng::Vec2 kLensMarkerAt[] = {{300, 500}, {310, 500}, {320, 500}, {330, 500}, {340, 500}, {350, 500}};
int presses = 0, putAways = 0;
eng::Sprite* lensMarker = nullptr;  // the ward under test's, made by its hint step

// Its one prop, kept by the ward among the tool's props: a lens, parked.
constexpr ward::PropRow kLens[] = {
    {ward::Make::Sprite, nullptr, "Intersect_Point.png", true, ward::N, ward::C, 50, 1, false, 255, true},
};
eng::Sprite* lens(const H& ward) { return ward.Tool_Prop(kMagnifierSlot, 0); }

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
        if (ward.Tool_Take(kMagnifierSlot)) ward.Show_Target_Hint(lensMarker);
    },
    [](H& ward) {
        lens(ward)->setPosition(ward.Touch_Point());
        if (scene_geometry::boxHolds(ward.Patient().Body_Sprite(), ward.Touch_Point())) ward.Treatment_Mark(kMagnifierDone);
    },
    [](H& ward) {
        ++putAways;
        lens(ward)->setPosition(ward.parked());
        magnifierMenu(ward)->setVisible(true);
    },
    nullptr,
    ward_tools::Spot::Patient, {0, 0}, 0, kMagnifierDone, ward_tools::kNoTick,
    nullptr,
    ward::propsOf(kLens), 0, nullptr, nullptr, nullptr,
    {ward::kCircleHint.picture},
    [](H& ward) { lensMarker = ward.Make_Hint(ward::kCircleHint); },
    [](H& ward, int patient) { ward.Place_Marker(lensMarker, patientRow(kLensMarkerAt, patient), ward::Pulse::B); },
    nullptr,
};

class WardExtraTool : public ::testing::Test {
protected:
    void SetUp() override {
        presses = putAways = 0;
        lensMarker = nullptr;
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

TEST_F(WardExtraTool, ItsPropAndItsMarkerAreMadeWithTheWards) {
    ASSERT_NE(lens(*ward), nullptr);
    EXPECT_EQ(lens(*ward)->getParent(), ward);
    EXPECT_EQ(lens(*ward)->getPosition(), ward->parked());
    EXPECT_EQ(ward->Tool_Prop(kMagnifierSlot, 1), nullptr);
    EXPECT_EQ(ward->Tool_Prop(H::Tool_XRay, 0), ward->Props().XRay_Blend) << "the game's tools' props are kept by slot too";

    ASSERT_NE(lensMarker, nullptr);
    EXPECT_TRUE(near(designAt(lensMarker), kLensMarkerAt[0], 0.5f)) << "placed for the bear";
    EXPECT_EQ(lensMarker->getOpacity(), 0);
}

TEST_F(WardExtraTool, ItIsTakenDrivenAndPutAwayByTheWardsOwnSteps) {
    HeadlessSession& session = *session_;
    pressButton(session, magnifierMenu(*ward));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(ward->In_Hand(kMagnifierSlot));
    EXPECT_TRUE(lensMarker->isVisible());
    EXPECT_EQ(lensMarker->getOpacity(), 255);
    EXPECT_FALSE(magnifierMenu(*ward)->isVisible());
    EXPECT_FALSE(ward->Shelf().Tool_Menu(H::Tool_XRay)->isEnabled()) << "the shelf is locked while it is in the hand";

    dragTo(session, kMagnifierAt, designAt(ward->Patient().Body_Sprite()));
    EXPECT_TRUE(near(designAt(lens(*ward)), designAt(ward->Patient().Body_Sprite()), 1)) << "the lens follows the finger";
    EXPECT_TRUE(ward->Is_Done(kMagnifierDone));
    EXPECT_FALSE(ward->Is_Done(H::Done_XRay)) << "only the tool in the hand is driven";

    const eng::Vec2 body = designAt(ward->Patient().Body_Sprite());
    session.up(body.x, body.y);
    session.frame();
    EXPECT_EQ(putAways, 1);
    EXPECT_FALSE(ward->In_Hand(kMagnifierSlot));
    EXPECT_TRUE(magnifierMenu(*ward)->isVisible());
    EXPECT_TRUE(ward->Shelf().Tool_Menu(H::Tool_XRay)->isEnabled());

    // Another tool taken hides every hint, the made-up tool's with the others.
    pressButton(session, ward->Shelf().Tool_Menu(H::Tool_XRay));
    EXPECT_FALSE(lensMarker->isVisible());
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
