// The dentist patient's face: blink frames per patient and the change from a
// 3 s to a 5 s blink after the first touch, the eyeballs' angle mapping, the
// cry at the painful tools and its end, and the hints per tool.
#include <gtest/gtest.h>

#include <cmath>

#include "dentist_support.h"

namespace {

using dentist_test::designOf;
using dentist_test::lift;
using dentist_test::pick;
using V = Dentist_View;

std::string named(const char* format, int p, int n = 0) {
    char name[64];
    std::snprintf(name, sizeof name, format, p, n);
    return name;
}

// The eyelash pictures shown, one entry per change, over `seconds`.
std::vector<std::string> eyelashPictures(HeadlessSession& session, const V& view, double seconds) {
    std::vector<std::string> seen{view.Face().Eyelash_Sprite()->fileName()};
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int f = 0; f < frames; ++f) {
        session.frame();
        if (view.Face().Eyelash_Sprite()->fileName() != seen.back())
            seen.push_back(view.Face().Eyelash_Sprite()->fileName());
    }
    return seen;
}

TEST(DentistFace, BlinkFramesPerPatient) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        V* v = dentist_test::openDentist(session, p, 1, false);
        ASSERT_NE(v, nullptr);
        const std::string lash = named("Character%d_Eyelash.png", p);
        std::vector<std::string> expected{lash};
        const int last = p == 1 ? 4 : 5;  // the bear has no fifth eye picture
        for (int f = 2; f <= last; ++f) expected.push_back(named("Character%d_normal_eye%d_ipad.png", p, f));
        for (int f = last - 1; f >= 2; --f) expected.push_back(named("Character%d_normal_eye%d_ipad.png", p, f));
        expected.push_back(lash);
        // The first blink starts at 3 s; nothing before.
        EXPECT_EQ(eyelashPictures(session, *v, 2.95), std::vector<std::string>{lash});
        EXPECT_EQ(eyelashPictures(session, *v, 1.0), expected);
        EXPECT_EQ(expected.size() - 1, p == 1 ? 6u : 8u);  // frames after the open eye
    }
    EXPECT_EQ(dentist_test::traceOf(session, "texture-missing"), std::vector<std::string>{});
}

TEST(DentistFace, AfterTheFirstTouchTheBlinkComesEveryFiveSeconds) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    V* v = dentist_test::openDentist(session, 3, 1, false);
    session.wait(3.6);  // the first blink is over
    session.tap(600, 800);
    const std::string lash = named("Character%d_Eyelash.png", 3);
    EXPECT_EQ(eyelashPictures(session, *v, 4.95), std::vector<std::string>{lash});
    EXPECT_EQ(eyelashPictures(session, *v, 0.1).at(1), named("Character%d_normal_eye%d_ipad.png", 3, 2));
}

TEST(DentistFace, TheAngleMapping) {
    struct Case {
        float angle, mapped;
    };
    const Case cases[] = {
        {0, 0}, {90, 90}, {180, 180},             // 0 to 180: as it is
        {-0.5f, 359.5f}, {-45, 315}, {-90, 270},  // -90 to 0: once round
        {-90.5f, 269.5f}, {-135, 225}, {-180, 180},
        {200, 200}, {-200, -200},                 // outside: as it is
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(V::changingAngleAccordingToCoordinateSystem({1, 2}, {3, 4}, c.angle), c.mapped) << c.angle;
    }
}

TEST(DentistFace, TheEyeballsTurnTowardsTheFingerAndStraightenAtTheLift) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    V* v = dentist_test::openDentist(session, 4, 1);
    const eng::Vec2 eye = v->Face().Eyeball_Left()->getPosition();
    struct Case {
        eng::Vec2 offset;  // window points from the left eyeball
        float rotation;
    };
    const Case cases[] = {
        {{50, 0}, 10},     // right of it: angle 0
        {{0, 50}, -80},    // above: 90
        {{-50, 0}, -170},  // left: 180
        {{0, -50}, -260},  // below: -90 maps to 270 (the same direction as 100)
    };
    for (const Case& c : cases) {
        v->EyeMove_Animation_Start(eye + c.offset);
        EXPECT_NEAR(v->Face().Eyeball_Left()->getRotation(), c.rotation, 0.01);
        EXPECT_FLOAT_EQ(v->Face().Eyeball_Left()->getAnchorPoint().x, 0.35f);
    }
    // Through a real touch: a finger straight below gives -260.
    const eng::Vec2 below = designOf(v->Face().Eyeball_Left()) + eng::Vec2{0, -200};
    session.down(below.x, below.y);
    session.move(below.x, below.y);
    EXPECT_NEAR(v->Face().Eyeball_Left()->getRotation(), -260, 0.01);
    lift(session, below);
    EXPECT_FLOAT_EQ(v->Face().Eyeball_Left()->getRotation(), 0);
    EXPECT_FLOAT_EQ(v->Face().Eyeball_Left()->getAnchorPoint().x, 0.5f);
}

// The cutter, the drill and the joiner make the patient cry above y 300; the
// lift ends it. Other tools never do.
TEST(DentistFace, CryingAtThePainfulToolsUntilTheLift) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    for (int t = V::ToothBrush; t <= V::WaterSaver; ++t) {
        SCOPED_TRACE(t);
        V* v = dentist_test::openDentist(session, 5, 1);
        const bool painful = t == V::ToothCutter || t == V::BlackMarkDrill || t == V::ToothJoiner;
        pick(session, t);
        session.move(384, 300);  // on the line: not yet
        session.frame();
        EXPECT_EQ(v->Face().Cry_State(), 1);
        session.move(384, 301);
        session.wait(0.2);
        EXPECT_EQ(v->Face().Cry_State(), painful ? 2 : 1);
        const std::string lash = v->Face().Eyelash_Sprite()->fileName();
        if (painful) {
            EXPECT_TRUE(lash == "Character5_cry_eye1_ipad.png" || lash == "Character5_cry_eye2_ipad.png") << lash;
            for (eng::Sprite* piece : {v->Face().Eye_Sprite(), v->Face().Eyeball_Left(), v->Face().Eyeball_Right(),
                                       v->Face().Red_Eye_Left(), v->Face().Red_Eye_Right()}) {
                EXPECT_FALSE(piece->isVisible());
            }
        }
        lift(session, {384, 301});
        EXPECT_EQ(v->Face().Cry_State(), 1);
        EXPECT_EQ(v->Face().Eyelash_Sprite()->fileName(), "Character5_Eyelash.png");
        EXPECT_EQ(v->Face().Eyelash_Sprite()->numberOfRunningActions(), 0u);
        for (eng::Sprite* piece : {v->Face().Eye_Sprite(), v->Face().Eyeball_Left(), v->Face().Eyeball_Right(),
                                   v->Face().Red_Eye_Left(), v->Face().Red_Eye_Right()}) {
            EXPECT_TRUE(piece->isVisible());
        }
    }
}

// The blink that follows a cleared red eye does not stop a cry under way.
TEST(DentistFace, ARedEyeClearingDuringACryLeavesTheTears) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    V* v = dentist_test::openDentist(session, 2, 1);
    dentist_test::useTool(session, V::EyeDropBottle, {designOf(v->Face().Red_Eye_Left())}, 1);
    pick(session, V::ToothCutter);
    session.move(600, 700);
    session.wait(2.2);
    EXPECT_TRUE(dentist_test::isParked(v->Face().Red_Eye_Left()));
    EXPECT_EQ(v->Face().Cry_State(), 2);
    EXPECT_EQ(v->Face().Eyelash_Sprite()->fileName().rfind("Character2_cry_eye", 0), 0u)
        << v->Face().Eyelash_Sprite()->fileName();
    EXPECT_GT(v->Face().Eyelash_Sprite()->numberOfRunningActions(), 0u);
    lift(session, {600, 700});
}

TEST(DentistFace, HintsOnlyAboveTheirLineAndNeverForTheWaterOrAnEmptyHand) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    struct Case {
        int tool;
        const char* hint;  // nullptr: none
    };
    const Case cases[] = {
        {V::ToothBrush, "hint8.png"},         {V::GermsRemover, "Hint_Image7.png"},
        {V::GreenMarkBrush, "Hint_Image5.png"}, {V::ToothCutter, "Hint_Image2.png"},
        {V::YellowMarkRemover, "Hint_Image3.png"}, {V::BlackMarkDrill, "Hint_Image6.png"},
        {V::ToothJoiner, "Hint_Image8.png"},  {V::EyeDropBottle, "hint7.png"},
        {V::WaterShower, nullptr},            {V::WaterSaver, nullptr},
        {V::NoTool, nullptr},
    };
    V* v = dentist_test::openDentist(session, 6, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        if (c.tool == V::NoTool) {
            session.down(600, 900);
        } else {
            pick(session, c.tool);
        }
        session.move(300, 200);  // at the line: no hint
        session.frame();
        EXPECT_FALSE(v->Face().Hint_Sprite()->isVisible());
        EXPECT_TRUE(v->Face().Hint_Ready());
        session.move(300, 201);
        session.wait(0.35);
        EXPECT_EQ(v->Face().Hint_Sprite()->isVisible(), c.hint != nullptr);
        if (c.hint) {
            EXPECT_EQ(v->Face().Hint_Sprite()->fileName(), c.hint);
            EXPECT_EQ(v->Face().Hint_Sprite()->getOpacity(), 255);
            EXPECT_FALSE(v->Face().Hint_Ready());
            EXPECT_NEAR(designOf(v->Face().Hint_Sprite()).x, 672, 0.1);
        }
        lift(session, {300, 201});
        EXPECT_FALSE(v->Face().Hint_Sprite()->isVisible());
        EXPECT_TRUE(v->Face().Hint_Ready());
    }
}

}  // namespace
