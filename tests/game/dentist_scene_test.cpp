// The dentist scene as built: the face placed per patient, the depths that
// give the drawing order, the tray sliding in tool by tool, the x-ray
// viewer's inverting blend and the spray kept for the scene's lifetime.
#include <gtest/gtest.h>

#include "Dentist_View/DentistPatientTable.h"
#include "dentist_support.h"
#include "core/Menu.h"

namespace {

using dentist_test::designOf;
using V = Dentist_View;

TEST(DentistScene, TheFaceSitsWhereEachPatientsTableSays) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        V* v = dentist_test::openDentist(session, p, 1, false);
        const dentist::FaceRow& face = *dentist::faceOf(p);
        const std::pair<const eng::Sprite*, eng::Vec2> places[] = {
            {v->Face().Eye_Sprite(), face.eye},           {v->Face().Eyelash_Sprite(), face.eyelash},
            {v->Face().Red_Eye_Left(), face.redEyeLeft},  {v->Face().Red_Eye_Right(), face.redEyeRight},
            {v->Face().Eyeball_Left(), face.eyeballLeft}, {v->Face().Eyeball_Right(), face.eyeballRight},
        };
        for (const auto& [sprite, at] : places) {
            EXPECT_NEAR(designOf(sprite).x, at.x, 0.1);
            EXPECT_NEAR(designOf(sprite).y, at.y, 0.1);
            EXPECT_EQ(sprite->getZOrder(), 3);
        }
        EXPECT_TRUE(v->Face().Red_Eye_Right()->isFlipX());
        EXPECT_EQ(v->Face().Body_Sprite()->fileName(), "Main_Character" + std::to_string(p) + ".png");
    }
    // Patient 6's eye and eyelash differ; the table is read, not assumed.
    EXPECT_NE(dentist::faceOf(6)->eye.y, dentist::faceOf(6)->eyelash.y);
    EXPECT_EQ(dentist::faceOf(0), nullptr);
    EXPECT_EQ(dentist::faceOf(7), nullptr);
}

TEST(DentistScene, DepthsTrayAndViewer) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    V* v = dentist_test::openDentist(session, 1, 1, false);
    struct Depth {
        const eng::Node* node;
        int z;
    };
    const Depth depths[] = {
        {v->Background_Sprite, 0},
        {v->Face().Body_Sprite(), 0},
        {v->Face().Tongue_Sprite(), 0},
        {v->Teeth().Water_Sprite(), 0},
        {v->Tray().Shelf_Sprite(), 0},
        {v->Teeth().White_Tooth(1, 9), 10},
        {v->Teeth().Green_Mark(1), 11},
        {v->Teeth().Black_Mark(1), 12},
        {v->Teeth().Join_Point(1), 12},
        {v->Teeth().Yellow_Mark(1), 13},
        {v->Teeth().Germ(1), 13},
        {v->Tray().Tool_Icon(1), 15},
        {v->Face().Hint_Sprite(), 15},
        {v->Tray().Xray_Lens(), 23},
        {v->Tray().Xray_Frame(), 23},
        {v->Tray().Tool_InUse(4), 25},
        {v->Face().Eye_Drop_Sprite(), 25},
        {v->Tray().Water_Spray(), 25},
        {v->Teeth().Replacement_Backdrop(), 28},
        {v->Teeth().Replacement_Choice(8), 30},
        {v->Tray().Tool_Tip(10), 50},
        {v->Teeth().Tooth_Marker(0, 1), 50},
        {v->Teeth().Yellow_Debris(5), 50},
        {v->Shower_Area(), 50},
        {v->Saver_Area(), 50},
        {v->Home_Menu, 50},
    };
    for (const Depth& d : depths) EXPECT_EQ(d.node->getZOrder(), d.z) << d.node->dumpName();

    // The lens inverts what lies beneath it.
    EXPECT_EQ(v->Tray().Xray_Lens()->getBlendFunc().src, eng::blend::ONE_MINUS_DST_COLOR);
    EXPECT_EQ(v->Tray().Xray_Lens()->getBlendFunc().dst, eng::blend::ZERO);
    EXPECT_NEAR(designOf(v->Tray().Xray_Lens()).x, 620, 0.1);
    EXPECT_FLOAT_EQ(v->Tray().Xray_Frame()->getAnchorPoint().y, 0.157f);

    // The spray: the galaxy kind with 2000 particles, parked until used.
    EXPECT_EQ(v->Tray().Water_Spray()->settings().totalParticles, 2000u);
    EXPECT_FLOAT_EQ(v->Tray().Water_Spray()->settings().life, 0.01f);
    EXPECT_TRUE(dentist_test::isParked(v->Tray().Water_Spray()));

    // The tray: tool t's picture starts below the screen and bounces in
    // after 0.5 s x t; the shower and saver stand fixed.
    for (int t = 1; t <= 8; ++t) EXPECT_NEAR(designOf(v->Tray().Tool_Icon(t)).y, -130, 0.1) << t;
    session.wait(2.0);  // tool 1 has arrived, 5 still waits
    EXPECT_NEAR(designOf(v->Tray().Tool_Icon(1)).y, 130, 0.1);
    EXPECT_NEAR(designOf(v->Tray().Tool_Icon(5)).y, -130, 0.1);
    session.wait(3.2);
    for (int t = 1; t <= 8; ++t) {
        EXPECT_NEAR(designOf(v->Tray().Tool_Icon(t)).x, dentist::rowOf(t)->tray.at.x, 0.1) << t;
        EXPECT_NEAR(designOf(v->Tray().Tool_Icon(t)).y, 130, 0.1) << t;
    }
    EXPECT_NEAR(designOf(v->Tray().Tool_Icon(9)).x, -20, 0.1);
    EXPECT_FLOAT_EQ(v->Tray().Tool_Icon(9)->getRotation(), 25);
    EXPECT_NEAR(designOf(v->Tray().Tool_Icon(10)).y, 82, 0.1);
}

// The tool table is read by key: each tool number has exactly one row, and a
// touch on each row's grip (tray picture or touch area) picks that tool and
// carries its in-use picture off the tray at the first move above the line.
TEST(DentistScene, EveryToolHasOneRowAndItsGripPicksIt) {
    const int tools = static_cast<int>(dentist::dentistTools().size());
    ASSERT_EQ(tools, 10);
    EXPECT_EQ(dentist::rowOf(V::NoTool), nullptr);
    EXPECT_EQ(dentist::rowOf(tools + 1), nullptr);
    for (int t = 1; t <= tools; ++t) {
        int rows = 0;
        for (const dentist::ToolRow* row : dentist::dentistTools()) rows += row->tool == t;
        EXPECT_EQ(rows, 1) << t;
        ASSERT_NE(dentist::rowOf(t), nullptr) << t;
        EXPECT_NE(dentist::rowOf(t)->step, nullptr) << t;
    }

    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    V* v = dentist_test::openDentist(session, 2, 1);
    for (int t = 1; t <= tools; ++t) {
        SCOPED_TRACE(t);
        dentist_test::pick(session, t);
        EXPECT_EQ(v->Selected_Tool(), t);
        session.move(384, 700);
        session.frame();
        EXPECT_TRUE(v->Tray().Tool_InUse(t)->isVisible());
        EXPECT_FALSE(v->Tray().Tool_Icon(t)->isVisible());
        dentist_test::lift(session);
        EXPECT_EQ(v->Selected_Tool(), V::NoTool);
        EXPECT_TRUE(v->Tray().Tool_Icon(t)->isVisible());
        EXPECT_TRUE(dentist_test::isParked(v->Tray().Tool_InUse(t)));
    }
}

}  // namespace
