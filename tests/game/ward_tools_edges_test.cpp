// The tools' edge cases that catch real faults: taps on buttons, releases
// off the spot, drags from the patient, the buttons' guards, the pills, the
// shock pad's and the drip needle's reach, the thermometer held still or not,
// and an early lift of the stethoscope.
#include <string>

#include "ward_tools_support.h"

using namespace ward_tools_test;

namespace {

int doneCount(const H& view) {
    int n = 0;
    n = view.Done_Count();
    return n;
}

struct TapCase {
    const char* name;
    int page;
    int button;  // the tool's slot
};

const TapCase kTaps[] = {
    {"stethoscope", 1, H::Tool_Stethoscope},
    {"cotton", 3, H::Tool_Cotton},
    {"bandages", 4, H::Tool_Bandages},
    {"pills", 5, H::Tool_Pills},
};

}  // namespace

TEST(WardToolEdges, ATapOnAToolButtonTakesTheToolAndPutsItAwayTreatingNothing) {
    auto session = shell::launchSession();
    for (const TapCase& c : kTaps) {
        SCOPED_TRACE(c.name);
        H* view = openWard(*session);
        ASSERT_NE(view, nullptr);
        turnTo(*session, *view, c.page);
        const eng::Menu* button = view->Shelf().Tool_Menu(c.button);
        const eng::Vec2 at = designAt(button);
        session->tap(at.x, at.y);
        session->frame();
        EXPECT_EQ(toolsInHand(*view), 0);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(doneCount(*view), 0);
        EXPECT_EQ(view->Tool_State().Next_Bandage_Tag, H::kFirstBandageTag) << "an unplaced piece is taken away";
        EXPECT_EQ(view->getChildByTag(H::kFirstBandageTag), nullptr);
        EXPECT_EQ(view->Pills_Swallowed(), 0);
    }
}

TEST(WardToolEdges, ADragThatStartsOnThePatientTreatsNothing) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    const eng::Vec2 body = designAt(view->Patient().Body_Sprite());
    session->down(body.x, body.y);
    dragTo(*session, body, designAt(view->Hints().Stethoscope_Target));
    dragTo(*session, designAt(view->Hints().Stethoscope_Target), designAt(view->Hints().Mouth_Target));
    session->up(body.x, body.y);
    session->wait(1.5);
    EXPECT_EQ(doneCount(*view), 0);
    EXPECT_TRUE(isParked(view->Props().Stethoscope_Move));
    EXPECT_TRUE(isParked(view->Props().Thermometer_Move));
}

TEST(WardToolEdges, ReleasesOffTheSpotPutTheToolsBack) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    const eng::Vec2 bare{100, 800};  // design units: wall; the way there from the shelf passes no spot

    // The blood-sample syringe and the injection go back off-screen, their buttons on the shelf.
    turnTo(*session, *view, 3);
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_TakeBlood));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_TakeBlood)), bare);
    session->up(bare.x, bare.y);
    session->frame();
    EXPECT_TRUE(isParked(view->Props().TakeBlood_Move));
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_TakeBlood)->isVisible());

    turnTo(*session, *view, 4);
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Injection));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Injection)), bare);
    session->up(bare.x, bare.y);
    session->frame();
    EXPECT_TRUE(isParked(view->Props().Injection_Push));
    EXPECT_TRUE(isParked(view->Props().Injection_Tip));
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_Injection)->isVisible());

    // A pill let go off the mouth returns to its place on the shelf.
    turnTo(*session, *view, 5);
    const eng::Vec2 pillHome = designAt(view->Shelf().Pill(0));
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Pills));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Pills)), bare);
    session->up(bare.x, bare.y);
    session->frame();
    EXPECT_NEAR(designAt(view->Shelf().Pill(0)).x, pillHome.x, 0.05);
    EXPECT_NEAR(designAt(view->Shelf().Pill(0)).y, pillHome.y, 0.05);
    EXPECT_EQ(view->Pills_Swallowed(), 0);
    EXPECT_EQ(doneCount(*view), 0);
}

TEST(WardToolEdges, SixPillsOnTheMouthTickTheNoteAndTheBoxStaysEmpty) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    turnTo(*session, *view, 5);
    const eng::Vec2 mouth = designAt(view->Hints().Mouth_Target);
    for (int pill = 0; pill < H::kPills; ++pill) {
        SCOPED_TRACE(pill);
        const size_t mark = session->trace().size();
        pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Pills));
        EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::Medicine);
        dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Pills)), mouth);
        session->up(mouth.x, mouth.y);
        session->frame();
        EXPECT_EQ(view->Pills_Swallowed(), pill + 1);
        EXPECT_TRUE(played(*session, "Medicine.mp3 loop=0", mark));
        EXPECT_EQ(view->Is_Done(H::Done_Pills), pill == H::kPills - 1);
        session->wait(0.6);
        EXPECT_EQ(view->Shelf().Pill(pill)->getScaleX(), 0.0f) << "swallowed";
    }
    EXPECT_TRUE(noteTicked(*view, 13));

    // With the box empty the button ticks again and nothing moves.
    view->Progress().Treatment_Done[H::Done_Pills] = false;  // set-up: the flag again as it was, to see it set again
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Pills));
    EXPECT_TRUE(view->Is_Done(H::Done_Pills));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Pills)), {600, 700});
    session->up(600, 700);
    session->frame();
    EXPECT_EQ(view->Pills_Swallowed(), H::kPills);
}

TEST(WardToolEdges, ButtonGuardsKeepTheHandEmpty) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);

    // A plaster already on the hand: the plaster button leaves everything as it is.
    turnTo(*session, *view, 5);
    view->Props().Hand_Plaster->setVisible(true);
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Plaster));
    EXPECT_EQ(toolsInHand(*view), 0);
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_Plaster)->isVisible());
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_Tissue)->isEnabled());
    session->up(100, 900);
    session->frame();
}

TEST(WardToolEdges, TheShockPadAndTheDripNeedleStopAtTheirReach) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    turnTo(*session, *view, 2);

    // The pad follows only right of x = 230 (design units).
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Shock));
    session->move(200, 500);
    session->frame();
    EXPECT_TRUE(isParked(view->Props().Shock_Move));
    session->move(300, 700);
    session->frame();
    EXPECT_NEAR(designAt(view->Props().Shock_Move).x, 300, 0.05);
    session->move(150, 600);
    session->frame();
    EXPECT_NEAR(designAt(view->Props().Shock_Move).x, 300, 0.05) << "stays where it was";
    session->up(150, 600);
    session->frame();

    // The needle follows only left of x = 480 and is still tested where it stopped.
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_EnergyBottle));
    session->move(470, 800);
    session->frame();
    EXPECT_NEAR(designAt(view->Props().Energy_Needle).x, 470, 0.05);
    session->move(600, 300);
    session->frame();
    EXPECT_NEAR(designAt(view->Props().Energy_Needle).x, 470, 0.05);
    EXPECT_NEAR(designAt(view->Props().Energy_Needle).y, 800, 0.05);
    session->up(600, 300);
    session->frame();
    EXPECT_TRUE(isParked(view->Props().Energy_Needle));
}

TEST(WardToolEdges, TheThermometerReadsOnlyWhenHeldStillOnTheMouth) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    turnTo(*session, *view, 2);
    const eng::Vec2 mouth = designAt(view->Hints().Mouth_Target);
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Thermometer));
    // Only the arrow shows: the mouth's marker is made opaque but stays hidden.
    EXPECT_FALSE(view->Hints().Mouth_Target->isVisible());
    EXPECT_EQ(view->Hints().Mouth_Target->getOpacity(), 255);
    EXPECT_TRUE(view->Hints().Thermometer_Arrow->isVisible());
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Thermometer)), mouth);
    EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::Thermometer);
    EXPECT_EQ(view->Props().Thermometer_Move->fileName(), "Thermometer_Move2.png");

    // Moving about on the mouth every 0.9 s keeps putting the first reading off.
    for (int i = 0; i < 4; ++i) {
        session->wait(0.9);
        session->move(mouth.x + static_cast<float>(i % 2) * 4, mouth.y);
        session->frame();
    }
    EXPECT_EQ(view->Temperatures_Shown(), 0);
    session->wait(0.5);

    // Held still: a reading each second from 1 s on, 100 to 119, the fifth run completes.
    for (int reading = 1; reading <= 4; ++reading) {
        session->wait(1.0);
        EXPECT_EQ(view->Temperatures_Shown(), reading);
        const int shown = std::stoi(view->Read_Outs().Thermometer_Label->getString());
        EXPECT_GE(shown, 100);
        EXPECT_LE(shown, 119);
    }
    EXPECT_FALSE(view->Is_Done(H::Done_Temperature));
    session->up(mouth.x, mouth.y);  // the read-out runs on without the finger
    session->wait(1.0);
    EXPECT_TRUE(view->Is_Done(H::Done_Temperature));
    EXPECT_EQ(view->Temperatures_Shown(), 0);
    EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::Happy);
    session->wait(1.2);
    EXPECT_TRUE(isParked(view->Props().Thermometer_Move));
    EXPECT_TRUE(isParked(view->Read_Outs().Thermometer_Label));
}

TEST(WardToolEdges, AnEarlyLiftOfTheStethoscopeStartsTheCountAgain) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    const eng::Vec2 heart = designAt(view->Hints().Stethoscope_Target);

    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Stethoscope));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Stethoscope)), heart);
    EXPECT_EQ(view->Pulses_Shown(), 1) << "the first pulse shows at the hit";
    session->wait(5.5);
    EXPECT_EQ(view->Pulses_Shown(), 6);
    session->up(heart.x, heart.y);
    session->frame();
    EXPECT_EQ(view->Pulses_Shown(), 0);
    EXPECT_FALSE(view->Is_Done(H::Done_Heartbeat));
    session->wait(1.0);

    // The next listening shows six pulses again, 70 to 74, and completes at 6 s.
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Stethoscope));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Stethoscope)), heart);
    EXPECT_EQ(view->Pulses_Shown(), 1);
    session->wait(0.5);
    for (int pulse = 2; pulse <= 6; ++pulse) {
        session->wait(1.0);
        EXPECT_EQ(view->Pulses_Shown(), pulse);
        const int shown = std::stoi(view->Read_Outs().Heartbeat_Label->getString());
        EXPECT_GE(shown, 70);
        EXPECT_LE(shown, 74);
    }
    EXPECT_FALSE(view->Is_Done(H::Done_Heartbeat));
    session->wait(1.0);
    EXPECT_TRUE(view->Is_Done(H::Done_Heartbeat));
    EXPECT_TRUE(noteTicked(*view, 0));
    EXPECT_NE(view->Read_Outs().Heartbeat_Particle, nullptr);
    session->up(heart.x, heart.y);
}
