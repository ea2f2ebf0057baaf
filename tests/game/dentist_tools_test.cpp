// The dentist's tools by touch: each tool picked from the tray, worked on the
// mouth through moves and lifted, with what it leaves in the model and on
// screen; the water's bounds, the shower's and saver's regions, the cut and
// replaced tooth, the join, and a second tool picked while one is out.
#include <gtest/gtest.h>

#include "Dentist_View/DentistMouthTable.h"
#include "dentist_support.h"

namespace {

using dentist_test::designOf;
using dentist_test::isParked;
using dentist_test::lift;
using dentist_test::pick;
using dentist_test::useTool;
using dentist_test::workAt;
using V = Dentist_View;

class DentistTools : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = std::make_unique<HeadlessSession>(dentist_test::options());
        session_->launch();
        session_->frame();
    }
    Dentist_View* open(uint32_t seed = 3, int patient = 2) {
        view_ = dentist_test::openDentist(*session_, patient, seed);
        return view_;
    }
    // The first seed from 1 on whose mouth passes `wanted`.
    template <class Wanted>
    Dentist_View* openWhere(Wanted wanted) {
        for (uint32_t seed = 1; seed < 200; ++seed) {
            eng::Random::instance().seed(seed);
            if (wanted(DentistMouth::draw([] { return eng::Random::instance().next(); }))) return open(seed);
        }
        return nullptr;
    }
    HeadlessSession& s() { return *session_; }
    std::unique_ptr<HeadlessSession> session_;
    Dentist_View* view_ = nullptr;
};

TEST_F(DentistTools, TheBrushWhitensOneToothAFivePerMoveAndTheUpperRowWins) {
    V* v = open();
    ASSERT_NE(v, nullptr);
    for (int row = 0; row < 2; ++row) {
        for (int i = 1; i <= 9; ++i) v->Teeth().White_Tooth(row, i)->setOpacity(0);
    }
    pick(s(), V::ToothBrush);
    workAt(s(), V::ToothBrush, designOf(v->Teeth().White_Tooth(V::Lower, 5)), 50);
    EXPECT_EQ(v->Teeth().White_Tooth(V::Lower, 5)->getOpacity(), 250);
    workAt(s(), V::ToothBrush, designOf(v->Teeth().White_Tooth(V::Lower, 5)), 2);
    EXPECT_EQ(v->Teeth().White_Tooth(V::Lower, 5)->getOpacity(), 255);  // and it stays there
    EXPECT_EQ(v->Teeth().White_Tooth(V::Upper, 5)->getOpacity(), 0);
    // Between the rows at tooth 1 the tip touches both: only the upper one is brushed.
    workAt(s(), V::ToothBrush, {262, 460}, 3);
    EXPECT_EQ(v->Teeth().White_Tooth(V::Upper, 1)->getOpacity(), 15);
    EXPECT_EQ(v->Teeth().White_Tooth(V::Lower, 1)->getOpacity(), 0);
    // On screen: the brush follows the finger, its tray picture is hidden.
    EXPECT_TRUE(v->Tray().Tool_InUse(V::ToothBrush)->isVisible());
    EXPECT_FALSE(v->Tray().Tool_Icon(V::ToothBrush)->isVisible());
    lift(s());
    EXPECT_TRUE(v->Tray().Tool_Icon(V::ToothBrush)->isVisible());
    EXPECT_FALSE(v->Tray().Tool_InUse(V::ToothBrush)->isVisible());
    EXPECT_TRUE(isParked(v->Tray().Tool_InUse(V::ToothBrush)));
    EXPECT_EQ(v->Selected_Tool(), V::NoTool);
}

TEST_F(DentistTools, AToolDraggedAlongTheTrayStaysThereButItsTipWorks) {
    V* v = open();
    for (int i = 1; i <= 9; ++i) v->Teeth().White_Tooth(V::Lower, i)->setOpacity(0);
    // Finger at y 140: the brush's tip reaches y 340, below the teeth; at
    // y 150 exactly it still counts as on the tray.
    pick(s(), V::ToothBrush);
    s().move(300, 150);
    s().frame();
    EXPECT_TRUE(v->Tray().Tool_Icon(V::ToothBrush)->isVisible());
    EXPECT_TRUE(isParked(v->Tray().Tool_InUse(V::ToothBrush)));
    EXPECT_NEAR(designOf(v->Tray().Tool_Tip(V::ToothBrush)).x, 330, 0.1);
    EXPECT_NEAR(designOf(v->Tray().Tool_Tip(V::ToothBrush)).y, 350, 0.1);
    lift(s(), {300, 150});
}

TEST_F(DentistTools, GermsAndStainsFadeUnderTheirTools) {
    V* v = openWhere([](const DentistMouth& m) { return m.hasGreen(); });
    ASSERT_NE(v, nullptr);
    // Germs remover: two off per move, gone (still wriggling) at the 128th.
    eng::Sprite* germ = v->Teeth().Germ(1);
    pick(s(), V::GermsRemover);
    workAt(s(), V::GermsRemover, designOf(germ), 127);
    EXPECT_EQ(germ->getOpacity(), 1);
    workAt(s(), V::GermsRemover, designOf(germ), 1);
    EXPECT_EQ(germ->getOpacity(), 0);
    EXPECT_FALSE(isParked(germ));
    EXPECT_GT(germ->numberOfRunningActions(), 0u);
    lift(s());
    // Green brush: five off per move, gone at the 51st.
    eng::Sprite* stain = nullptr;
    for (int k = 1; k <= 5 && !stain; ++k) {
        if (!isParked(v->Teeth().Green_Mark(k))) stain = v->Teeth().Green_Mark(k);
    }
    ASSERT_NE(stain, nullptr);
    pick(s(), V::GreenMarkBrush);
    workAt(s(), V::GreenMarkBrush, designOf(stain), 50);
    EXPECT_EQ(stain->getOpacity(), 5);
    workAt(s(), V::GreenMarkBrush, designOf(stain), 1);
    EXPECT_EQ(stain->getOpacity(), 0);
    lift(s());
}

TEST_F(DentistTools, TheScraperBreaksAYellowStainAtThe54thHit) {
    V* v = openWhere([](const DentistMouth& m) { return m.hasYellow(); });
    ASSERT_NE(v, nullptr);
    eng::Sprite* stain = nullptr;
    for (int k = 1; k <= 4 && !stain; ++k) {
        if (!isParked(v->Teeth().Yellow_Mark(k))) stain = v->Teeth().Yellow_Mark(k);
    }
    ASSERT_NE(stain, nullptr);
    const eng::Vec2 at = designOf(stain);
    pick(s(), V::YellowMarkRemover);
    workAt(s(), V::YellowMarkRemover, at, 53);
    EXPECT_EQ(stain->getOpacity(), 149);
    EXPECT_FLOAT_EQ(v->Tray().Tool_InUse(V::YellowMarkRemover)->getRotation(), -45);
    workAt(s(), V::YellowMarkRemover, at, 1);
    EXPECT_TRUE(isParked(stain));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_GT(v->Teeth().Yellow_Debris(k)->numberOfRunningActions(), 0u);
        EXPECT_NEAR(designOf(v->Teeth().Yellow_Debris(k)).x, at.x, 30);  // they leave from the stain
    }
    lift(s());
    s().wait(1.6);
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(designOf(v->Teeth().Yellow_Debris(k)).y, -200, 0.5);
}

TEST_F(DentistTools, TheDrillFadesOneCavityOnAfterTheFingerLifts) {
    V* v = openWhere([](const DentistMouth& m) { return m.hasBlack(); });
    ASSERT_NE(v, nullptr);
    eng::Sprite* cavity = nullptr;
    for (int k = 1; k <= 6 && !cavity; ++k) {
        if (!isParked(v->Teeth().Black_Mark(k))) cavity = v->Teeth().Black_Mark(k);
    }
    ASSERT_NE(cavity, nullptr);
    pick(s(), V::BlackMarkDrill);
    workAt(s(), V::BlackMarkDrill, designOf(cavity), 1);
    EXPECT_FALSE(v->Tray().Drill_Ready());
    lift(s());
    EXPECT_TRUE(v->Tray().Drill_Ready());
    s().wait(2.45);  // 51 ticks of 0.05 s: 255 down to 0, the 52nd parks it
    EXPECT_FALSE(isParked(cavity));
    s().wait(0.2);
    EXPECT_TRUE(isParked(cavity));
    EXPECT_EQ(cavity->getOpacity(), 0);
}

// The cutter marks the tooth under its tip at the last move; the lift offers
// eight new teeth and the next touch on one replaces the tooth, clearing
// what lay on it.
TEST_F(DentistTools, ACutToothIsReplacedByTheChosenNewOneWithWhatLayOnItCleared) {
    V* v = open();
    const eng::Vec2 tooth = designOf(v->Teeth().White_Tooth(V::Upper, 5));
    v->Teeth().Yellow_Mark(1)->setPosition(v->Teeth().White_Tooth(V::Upper, 5)->getPosition());
    v->Teeth().Germ(2)->setPosition(v->Teeth().White_Tooth(V::Upper, 5)->getPosition());
    v->Teeth().Green_Mark(1)->setPosition(v->Teeth().White_Tooth(V::Upper, 2)->getPosition());  // another tooth

    // Over no tooth: nothing is offered.
    useTool(s(), V::ToothCutter, {{600, 700}}, 1);
    EXPECT_FALSE(v->Teeth().Replacement_Backdrop()->isVisible());

    useTool(s(), V::ToothCutter, {tooth}, 2);
    EXPECT_EQ(v->Teeth().Pending_Upper(), 5);
    EXPECT_EQ(v->Teeth().Pending_Lower(), 0);
    EXPECT_TRUE(v->Teeth().Replacement_Backdrop()->isVisible());
    for (int k = 1; k <= 8; ++k) {
        EXPECT_TRUE(v->Teeth().Replacement_Choice(k)->isVisible());
        EXPECT_NEAR(designOf(v->Teeth().Replacement_Choice(k)).x, dentist::kChoicePlaces[k - 1].x, 0.1);
        EXPECT_NEAR(designOf(v->Teeth().Replacement_Choice(k)).y, dentist::kChoicePlaces[k - 1].y, 0.1);
    }
    s().tap(463, 580);  // choice 4
    s().frame();
    const eng::Sprite* fresh = v->Teeth().Gray_Tooth(V::Upper, 5);
    EXPECT_EQ(fresh->fileName(), "Extra_Teeth4.png");
    EXPECT_EQ(fresh->getZOrder(), 10);
    EXPECT_NEAR(fresh->getScaleX(), v->mean(0.99f), 1e-5);
    EXPECT_FALSE(v->Teeth().White_Tooth(V::Upper, 5)->isVisible());
    EXPECT_FALSE(v->Teeth().Brown_Tooth(V::Upper, 5)->isVisible());
    EXPECT_EQ(v->Teeth().shownTooth(V::Upper, 5), fresh);
    EXPECT_TRUE(isParked(v->Teeth().Yellow_Mark(1)));
    EXPECT_TRUE(isParked(v->Teeth().Germ(2)));
    EXPECT_FALSE(isParked(v->Teeth().Green_Mark(1)));
    EXPECT_FALSE(v->Teeth().Replacement_Backdrop()->isVisible());
    EXPECT_TRUE(isParked(v->Teeth().Replacement_Choice(4)));
    EXPECT_EQ(v->Teeth().Pending_Upper(), 0);

    // A replaced tooth can be cut again; a lower one is mirrored.
    useTool(s(), V::ToothCutter, {tooth}, 1);
    EXPECT_TRUE(v->Teeth().Replacement_Backdrop()->isVisible());
    useTool(s(), V::ToothCutter, {designOf(v->Teeth().Tooth_Marker(V::Lower, 4))}, 1);
    EXPECT_EQ(v->Teeth().Pending_Lower(), 4);
    // A touch on the tray hides the offer, keeps the tooth pending and offers again at its end.
    pick(s(), V::ToothBrush);
    EXPECT_FALSE(v->Teeth().Replacement_Backdrop()->isVisible());
    EXPECT_TRUE(isParked(v->Teeth().Replacement_Choice(7)));
    lift(s(), dentist_test::pickPoint(V::ToothBrush));
    EXPECT_TRUE(v->Teeth().Replacement_Backdrop()->isVisible());
    s().tap(285, 340);  // choice 7
    EXPECT_EQ(v->Teeth().Gray_Tooth(V::Lower, 4)->fileName(), "Extra_Teeth7.png");
    EXPECT_TRUE(v->Teeth().Gray_Tooth(V::Lower, 4)->isFlipY());
    EXPECT_EQ(dentist_test::traceOf(s(), "texture-missing"), std::vector<std::string>{});
}

TEST_F(DentistTools, TheJoinerMendsTheBrokenToothPointByPoint) {
    V* v = open();
    const int row = v->Teeth().brokenRow(), i = v->Teeth().brokenIndex();
    pick(s(), V::ToothJoiner);
    for (int step = 1; step <= 6; ++step) {
        ASSERT_EQ(v->Teeth().Join_Step(), step);
        EXPECT_TRUE(v->Teeth().Join_Point(step)->isVisible());
        workAt(s(), V::ToothJoiner, designOf(v->Teeth().Join_Point(step)), 1);
        EXPECT_TRUE(isParked(v->Teeth().Join_Point(step)));
    }
    EXPECT_EQ(v->Teeth().Join_Step(), 6);
    EXPECT_EQ(v->Teeth().Brown_Tooth(row, i)->fileName(), "Brown_Teeth" + std::to_string(i) + ".png");
    EXPECT_EQ(v->Teeth().White_Tooth(row, i)->fileName(), "White_Teeth" + std::to_string(i) + ".png");
    EXPECT_EQ(v->Teeth().Gray_Tooth(row, i)->fileName(), "Grayscale_Teeth" + std::to_string(i) + ".png");
    lift(s());
}

// Replacing the broken tooth half-way through its join ends the join: the
// points still out leave, and the joiner can no longer turn the new tooth
// back into a decayed one.
TEST_F(DentistTools, ReplacingTheBrokenToothEndsItsJoin) {
    V* v = open();
    const int row = v->Teeth().brokenRow(), i = v->Teeth().brokenIndex();
    pick(s(), V::ToothJoiner);
    for (int step = 1; step <= 5; ++step) workAt(s(), V::ToothJoiner, designOf(v->Teeth().Join_Point(step)), 1);
    ASSERT_EQ(v->Teeth().Join_Step(), 6);
    const eng::Vec2 lastPoint = designOf(v->Teeth().Join_Point(6));
    lift(s());

    useTool(s(), V::ToothCutter, {designOf(v->Teeth().Tooth_Marker(row, i))}, 1);
    ASSERT_EQ(row == V::Upper ? v->Teeth().Pending_Upper() : v->Teeth().Pending_Lower(), i);
    s().tap(285, 699);  // choice 1
    for (int p = 1; p <= 6; ++p) EXPECT_TRUE(isParked(v->Teeth().Join_Point(p)));

    useTool(s(), V::ToothJoiner, {lastPoint}, 3);
    EXPECT_EQ(v->Teeth().Gray_Tooth(row, i)->fileName(), "Extra_Teeth1.png");
    EXPECT_EQ(v->Teeth().Gray_Tooth(row, i)->getColor(), (eng::Color3B{255, 255, 255}));
}

// A second finger on another tray picture while a tool is out takes the new
// tool and puts the first one back on the tray.
TEST_F(DentistTools, ANewToolPutsTheOneOutBack) {
    V* v = open();
    pick(s(), V::ToothBrush);
    workAt(s(), V::ToothBrush, {384, 460}, 1);
    ASSERT_TRUE(v->Tray().Tool_InUse(V::ToothBrush)->isVisible());
    const eng::Vec2 tray = dentist_test::pickPoint(V::GreenMarkBrush);
    s().down(tray.x, tray.y, 1);
    EXPECT_EQ(v->Selected_Tool(), V::GreenMarkBrush);
    EXPECT_TRUE(v->Tray().Tool_Icon(V::ToothBrush)->isVisible());
    EXPECT_FALSE(v->Tray().Tool_InUse(V::ToothBrush)->isVisible());
    EXPECT_TRUE(isParked(v->Tray().Tool_InUse(V::ToothBrush)));
    s().up(tray.x, tray.y, 1);
    lift(s());
}

TEST_F(DentistTools, TheEyeDropClearsARedEyeTwoSecondsLater) {
    V* v = open(3, 4);
    pick(s(), V::EyeDropBottle);
    workAt(s(), V::EyeDropBottle, designOf(v->Face().Red_Eye_Left()), 1);
    EXPECT_EQ(v->Tray().Tool_Icon(V::EyeDropBottle)->fileName(), "Blood_Bottle2.png");
    EXPECT_GT(v->Face().Eye_Drop_Sprite()->numberOfRunningActions(), 0u);
    lift(s());
    EXPECT_EQ(v->Tray().Tool_Icon(V::EyeDropBottle)->fileName(), "Blood_Bottle1.png");
    s().wait(1.9);
    EXPECT_FALSE(isParked(v->Face().Red_Eye_Left()));
    s().wait(0.2);
    EXPECT_TRUE(isParked(v->Face().Red_Eye_Left()));
    EXPECT_FALSE(isParked(v->Face().Red_Eye_Right()));
    EXPECT_TRUE(isParked(v->Face().Eye_Drop_Sprite()));
    // A blink follows the clearing.
    EXPECT_EQ(v->Face().Eyelash_Sprite()->fileName().rfind("Character4_normal_eye", 0), 0u)
        << v->Face().Eyelash_Sprite()->fileName();
}

// Where the shower sprays and fills and where the saver empties: strict
// bounds, each region with parts outside the other.
TEST_F(DentistTools, TheShowerAndSaverRegions) {
    V* v = open();
    struct Case {
        eng::Vec2 finger;
        bool follows, sprays, fills;
    };
    const Case shower[] = {
        {{200, 400}, true, true, true},    {{200, 320}, true, true, false},  {{50, 500}, true, false, true},
        {{123, 400}, true, false, true},   {{399, 469}, true, true, true},   {{400, 400}, true, false, false},
        {{500, 500}, true, false, false},  {{650, 300}, false, false, false}, {{300, 550}, false, false, false},
    };
    for (const Case& c : shower) {
        SCOPED_TRACE(testing::Message() << c.finger.x << "," << c.finger.y);
        const int before = v->Teeth().Water_Level();
        ASSERT_LT(before, dentist::kWaterLevels - 2);  // room to rise in the wait below
        pick(s(), V::WaterShower);
        ASSERT_EQ(v->Selected_Tool(), V::WaterShower);
        s().move(c.finger.x, c.finger.y);
        s().frame();
        EXPECT_EQ(designOf(v->Tray().Tool_InUse(V::WaterShower)).x == c.finger.x, c.follows);
        EXPECT_EQ(!isParked(v->Tray().Water_Spray()) && v->Tray().Water_Spray()->isVisible(), c.sprays);
        if (c.sprays) {
            EXPECT_NEAR(designOf(v->Tray().Water_Spray()).x, c.finger.x + 120, 0.1);
            EXPECT_NEAR(designOf(v->Tray().Water_Spray()).y, c.finger.y + 86, 0.1);
        }
        s().wait(0.5);
        EXPECT_EQ(v->Teeth().Water_Level() > before, c.fills);
        lift(s(), c.finger);
        EXPECT_TRUE(isParked(v->Tray().Water_Spray()));
    }
    const Case saver[] = {
        {{450, 500}, true, false, true}, {{374, 500}, true, false, false}, {{450, 456}, true, false, false},
        {{559, 549}, true, false, true}, {{350, 500}, true, false, false}, {{250, 500}, false, false, false},
    };
    // Set-up: the mouth filled to the brim, so every emptying case has water to take.
    pick(s(), V::WaterShower);
    s().move(200, 400);
    s().wait(dentist::kWaterLevels * dentist::kWaterStepTime + 0.5);
    lift(s(), {200, 400});
    ASSERT_EQ(v->Teeth().Water_Level(), dentist::kWaterLevels);
    for (const Case& c : saver) {
        SCOPED_TRACE(testing::Message() << c.finger.x << "," << c.finger.y);
        const int before = v->Teeth().Water_Level();
        ASSERT_GT(before, 3);  // room to fall in the wait below
        pick(s(), V::WaterSaver);
        ASSERT_EQ(v->Selected_Tool(), V::WaterSaver);
        s().move(c.finger.x, c.finger.y);
        s().frame();
        EXPECT_EQ(designOf(v->Tray().Tool_InUse(V::WaterSaver)).x == c.finger.x, c.follows);
        s().wait(0.5);
        EXPECT_EQ(v->Teeth().Water_Level() < before, c.fills);
        lift(s(), c.finger);
    }
}

TEST_F(DentistTools, TheWaterStaysBetweenItsFirstAndLastLevel) {
    V* v = open();
    ASSERT_EQ(v->Teeth().Water_Level(), 1);
    pick(s(), V::WaterShower);
    s().move(200, 450);
    s().wait(2.0);
    EXPECT_EQ(v->Teeth().Water_Level(), 11);  // one level each 0.2 s
    EXPECT_EQ(v->Teeth().Water_Sprite()->fileName(), "water_ani11.png");
    s().wait(6.0);
    EXPECT_EQ(v->Teeth().Water_Level(), 26);
    EXPECT_EQ(v->Teeth().Water_Sprite()->fileName(), "water_ani26.png");
    lift(s(), {200, 450});
    EXPECT_EQ(v->Teeth().Water_Level(), 26);  // it keeps its level between touches

    pick(s(), V::WaterSaver);
    s().move(450, 500);
    s().wait(8.0);
    EXPECT_EQ(v->Teeth().Water_Level(), 1);
    EXPECT_EQ(v->Teeth().Water_Sprite()->fileName(), "water_ani1.png");
    lift(s(), {450, 500});
}

TEST_F(DentistTools, TheXrayFollowsAboveItsLineAndGoesHomeAtTheLift) {
    V* v = open();
    s().down(620, 700);
    EXPECT_TRUE(v->Tray().Xray_Held());
    EXPECT_EQ(v->Selected_Tool(), V::NoTool);
    s().move(385, 460);
    s().frame();
    EXPECT_NEAR(designOf(v->Tray().Xray_Lens()).x, 385, 0.1);
    EXPECT_NEAR(designOf(v->Tray().Xray_Frame()).y, 460, 0.1);
    s().move(385, 400);  // at or below 410 it stays
    s().frame();
    EXPECT_NEAR(designOf(v->Tray().Xray_Lens()).y, 460, 0.1);
    lift(s(), {385, 400});
    EXPECT_FALSE(v->Tray().Xray_Held());
    s().wait(0.5);
    EXPECT_NEAR(designOf(v->Tray().Xray_Lens()).x, 620, 0.1);
    EXPECT_NEAR(designOf(v->Tray().Xray_Lens()).y, 700, 0.1);
}

}  // namespace
