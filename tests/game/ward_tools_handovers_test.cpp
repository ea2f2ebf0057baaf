// The five treatments that hand over to another screen: the energy bottle,
// the injection and the plaster open a colour picker when they reach their
// spot, a bandage piece opens one when it is laid on a wound, and the cuff
// opens the blood-pressure check. Each is checked at the point of the hand-
// over: what the hit has left on the patient and in the hand.
#include "core/Action.h"
#include "ward_tools_support.h"

using namespace ward_tools_test;

namespace {

void pressAndDrag(HeadlessSession& session, H& view, int page, int button, eng::Vec2 finger) {
    turnTo(session, view, page);
    const eng::Menu* menu = view.Shelf().Tool_Menu(button);
    const eng::Vec2 from = designAt(menu);
    pressButton(session, menu);
    dragTo(session, from, finger);
}

void expectNear(eng::Vec2 design, eng::Vec2 expected) {
    EXPECT_NEAR(design.x, expected.x, 0.05);
    EXPECT_NEAR(design.y, expected.y, 0.05);
}

}  // namespace

TEST(WardHandovers, EnergyBottleDocksItsNeedleAndStaysTwentyFiveSeconds) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    pressAndDrag(*session, *view, 2, H::Tool_EnergyBottle, designAt(view->Hints().Energy_Target));

    EXPECT_FALSE(view->Hints().Energy_Target->isVisible());
    EXPECT_TRUE(view->Is_Done(H::Done_EnergyBottle));
    EXPECT_TRUE(noteTicked(*view, 6));
    EXPECT_EQ(view->Props().Energy_Needle->fileName(), "Energy_Bottle_Needle1.png");
    expectNear(designAt(view->Props().Energy_Needle), designFrom(view->Hints().Energy_Target, 28, -40));
    expectNear(designAt(view->Props().Energy_Bottle), {62, 570});
    expectNear(designAt(view->Props().Energy_Bottle_Fill), {90, 523});

    // The lift leaves the drip in the patient; the button then only asks for its ouch.
    const eng::Vec2 at = designAt(view->Hints().Energy_Target);
    session->up(at.x, at.y);
    session->frame();
    expectNear(designAt(view->Props().Energy_Needle), designFrom(view->Hints().Energy_Target, 28, -40));
    session->wait(0.5);
    session->tap(720, 35);  // the drink's colour picker closed, the shelf back
    session->wait(kPageSettles);
    view->Sound_Effect_Play_Action();  // set-up: no sound waits
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_EnergyBottle));
    EXPECT_EQ(toolsInHand(*view), 0);
    EXPECT_TRUE(view->Is_Sound_Requested(H::Sound_FirstOuch));
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_EnergyBottle)->isVisible());
    session->up(at.x, at.y);

    // 25 s after the hit the set leaves to the left, the needle and pipe far away.
    session->wait(25.2);
    EXPECT_NEAR(designAt(view->Props().Energy_Bottle).x, -150, 0.05);
    EXPECT_NEAR(designAt(view->Props().Energy_Pipe_Fix).y, 365, 0.05);
    EXPECT_EQ(view->Props().Energy_Needle->getPosition(), eng::Vec2(-10000, -10000));
}

TEST(WardHandovers, InjectionDocksTheSyringeOnItsSpotAndTheLiftLeavesIt) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    pressAndDrag(*session, *view, 4, H::Tool_Injection, designFrom(view->Hints().Injection_Target, 0, 150));

    EXPECT_FALSE(view->Hints().Injection_Target->isVisible());
    EXPECT_FALSE(view->In_Hand(H::Tool_Injection));
    expectNear(designAt(view->Props().Injection_Push), designFrom(view->Hints().Injection_Target, 0, 75));
    expectNear(designAt(view->Props().Injection_Color), designFrom(view->Hints().Injection_Target, 0, 65));
    expectNear(designAt(view->Props().Injection_Needle), designAt(view->Hints().Injection_Target));
    EXPECT_EQ(view->Props().Injection_Color->getColor(), (eng::Color3B{70, 195, 205}));
    EXPECT_FALSE(view->Is_Done(H::Done_Injection)) << "given only when the picker closes";

    session->up(100, 900);
    session->frame();
    expectNear(designAt(view->Props().Injection_Needle), designAt(view->Hints().Injection_Target));
    EXPECT_FALSE(view->Shelf().Tool_Menu(H::Tool_Injection)->isVisible());
}

TEST(WardHandovers, PlasterReachingTheHurtHandLeavesTheHand) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    pressAndDrag(*session, *view, 5, H::Tool_Plaster, designAt(view->Props().Plaster_Problem));

    EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::Sad);
    EXPECT_FALSE(view->In_Hand(H::Tool_Plaster));
    EXPECT_FALSE(view->Props().Hand_Plaster->isVisible()) << "only a colour chosen in the picker lays the plaster";
    session->up(100, 900);
    session->wait(0.5);
    session->tap(600, 35);  // its colour picker closed with no colour
    session->frame();
    EXPECT_TRUE(isParked(view->Props().Plaster_Move));
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_Plaster)->isVisible());
}

TEST(WardHandovers, CuffOnItsSpotTicksTheNoteAndFreesTheShelf) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    pressAndDrag(*session, *view, 1, H::Tool_BloodPressure, designAt(view->Hints().BloodPressure_Target));

    EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::Sad);
    EXPECT_FALSE(view->Hints().BloodPressure_Target->isVisible());
    EXPECT_TRUE(isParked(view->Props().BloodPressor_Move));
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_BloodPressure)->isVisible());
    EXPECT_EQ(toolsInHand(*view), 0);
    EXPECT_TRUE(view->Is_Done(H::Done_BloodPressure));
    EXPECT_TRUE(noteTicked(*view, 1));
}

TEST(WardHandovers, BandagePieceLaidOnAWoundStaysWithItsTag) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    const eng::Vec2 wound = designAt(view->Props().Wound[2]);
    pressAndDrag(*session, *view, 4, H::Tool_Bandages, wound);
    ASSERT_NE(view->Tool_State().Bandage_Move, nullptr);
    EXPECT_EQ(view->Tool_State().Bandage_Move->getTag(), H::kFirstBandageTag);
    session->up(wound.x, wound.y);
    session->frame();

    EXPECT_EQ(view->Tool_State().Next_Bandage_Tag, H::kFirstBandageTag + 1);
    EXPECT_EQ(view->Tool_State().Placing_Bandage_Tag, view->Tool_State().Next_Bandage_Tag);
    eng::Node* piece = view->getChildByTag(H::kFirstBandageTag);
    ASSERT_NE(piece, nullptr);
    expectNear(designAt(piece), wound);
    EXPECT_EQ(static_cast<eng::Sprite*>(piece)->fileName(), "Bandaid_Color0.png");
    EXPECT_FALSE(view->Tool_State().Bandage_On_Wound);
}
