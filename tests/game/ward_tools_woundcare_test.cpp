// The plucker, the cotton, the bandage pieces and the eye drop on the
// patient's injuries, and the read-outs that finish a while after their hit.
#include "media/ParticleSystem.h"
#include "ward_tools_support.h"

using namespace ward_tools_test;

namespace {

constexpr float kPluckerReach = 270;  // design units from the finger down to the plucker's tip

// The finger that puts the plucker's tip on a design point.
eng::Vec2 fingerForTip(eng::Vec2 tip) { return {tip.x, tip.y + kPluckerReach}; }

int childrenOfType(const eng::Node& view, const char* type, const std::string& name) {
    int n = 0;
    for (eng::Node* child : view.getChildren()) {
        if (std::string(child->typeName()) == type && child->dumpName() == name) ++n;
    }
    return n;
}

int nodeCount(const eng::Node& node) {
    int n = 1;
    for (const eng::Node* child : node.getChildren()) n += nodeCount(*child);
    return n;
}

}  // namespace

TEST(WardWoundCare, ThePluckerTakesTheLowerSplinterDropsItAndNeverTakesItAgain) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    turnTo(*session, *view, 3);

    // Splinters 3 and 5 (indexes 2 and 4) lie on one spot under the tip.
    const eng::Vec2 spot = designAt(view->Props().Splinter[2]);
    view->Props().Splinter[4]->setPosition(view->Props().Splinter[2]->getPosition());
    size_t mark = session->trace().size();
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Plucker));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Plucker)), fingerForTip(spot));
    EXPECT_EQ(view->Tool_State().Held_Splinter, 3);
    EXPECT_EQ(view->Tool_State().Picked_Splinter, 3);
    EXPECT_TRUE(view->Tool_State().Splinter_In_Plucker);
    EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::RemoveSplinters);
    EXPECT_EQ(view->Props().Plucker_Move->fileName(), "Plucker_Craker_Remover2.png");
    EXPECT_EQ(view->Props().Splinter[2]->getZOrder(), 50);
    EXPECT_EQ(soundsPlayed(*session, mark),
              (std::vector<std::string>{"Ouch.mp3 loop=0", "Crack_Plate_Drop.mp3 loop=0"}));

    // Into the plate, which has come in to (650, 300).
    session->wait(0.2);
    const eng::Vec2 plate{650, 300};
    dragTo(*session, fingerForTip(spot), fingerForTip(plate));
    EXPECT_EQ(view->Tool_State().Held_Splinter, 0);
    EXPECT_TRUE(view->Is_Splinter_Out(2));
    EXPECT_FALSE(view->Tool_State().Splinter_In_Plucker);
    EXPECT_EQ(view->Props().Plucker_Move->fileName(), "Plucker_Craker_Remover1.png");

    // The dropped splinter waits in the plate beside the tip: small moves there take nothing.
    mark = session->trace().size();
    for (int i = 0; i < 3; ++i) {
        session->move(plate.x + static_cast<float>(i) * 3, plate.y + kPluckerReach);
        session->frame();
    }
    EXPECT_EQ(view->Tool_State().Held_Splinter, 0);
    EXPECT_TRUE(soundsPlayed(*session, mark).empty());

    // Back to the spot: the other splinter comes now; lifting throws it away.
    dragTo(*session, fingerForTip(plate), fingerForTip(spot));
    EXPECT_EQ(view->Tool_State().Held_Splinter, 5);
    session->up(spot.x, spot.y + kPluckerReach);
    session->frame();
    EXPECT_TRUE(view->Is_Splinter_Out(4));
    EXPECT_EQ(view->Tool_State().Held_Splinter, 0);
    EXPECT_EQ(view->Tool_State().Picked_Splinter, 0);
    session->wait(1.1);
    EXPECT_NEAR(designAt(view->Props().Splinter[4]).x, 1000, 0.05);
    EXPECT_NEAR(designAt(view->Props().Splinter[2]).x, 1000, 0.05);
    EXPECT_TRUE(isParked(view->Props().Plucker_Move));
}

TEST(WardWoundCare, EveryCottonIsCleanAndItCleansAWoundDownToHalf) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    turnTo(*session, *view, 3);
    eng::Sprite* wound = view->Props().Wound[3];
    const eng::Vec2 at = designAt(wound);

    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Cotton));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Cotton)), at);
    const uint8_t afterFirst = view->Props().Cotton_Cleaner1->getOpacity();
    EXPECT_LT(afterFirst, 255);
    EXPECT_EQ(view->Props().Cotton_Cleaner1->getOpacity() + view->Props().Cotton_Cleaner2->getOpacity(), 255);
    EXPECT_TRUE(view->Is_Done(H::Done_Cotton));
    for (int rub = 0; rub < 100; ++rub) {
        session->move(at.x + static_cast<float>(rub % 2), at.y);
        session->frame();
    }
    EXPECT_EQ(view->Props().Cotton_Cleaner1->getOpacity(), 0) << "all dirty after 85 rubs";
    EXPECT_EQ(view->Props().Cotton_Cleaner2->getOpacity(), 255);
    EXPECT_EQ(wound->getOpacity(), 150) << "cotton alone stops at 150";
    session->up(at.x, at.y);
    session->frame();
    EXPECT_TRUE(isParked(view->Props().Cotton_Cleaner1));

    // The next press takes a fresh, clean ball from the jar.
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Cotton));
    EXPECT_EQ(view->Props().Cotton_Cleaner1->getOpacity(), 255);
    EXPECT_EQ(view->Props().Cotton_Cleaner2->getOpacity(), 0);
    session->up(100, 900);
    session->frame();
}

TEST(WardWoundCare, ABandagePieceOffAnOpenWoundIsTakenAwayAndItsTagComesBack) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    turnTo(*session, *view, 4);
    const eng::Vec2 healed = designAt(view->Props().Wound[3]);
    for (eng::Sprite* wound : view->Props().Wound) wound->setOpacity(0);

    for (eng::Vec2 spot : {healed, eng::Vec2{700, 800}}) {
        pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Bandages));
        EXPECT_EQ(view->Tool_State().Next_Bandage_Tag, H::kFirstBandageTag + 1);
        dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Bandages)), spot);
        session->up(spot.x, spot.y);
        session->frame();
        EXPECT_EQ(view->Tool_State().Next_Bandage_Tag, H::kFirstBandageTag);
        EXPECT_EQ(view->Tool_State().Placing_Bandage_Tag, H::kFirstBandageTag);
        EXPECT_EQ(view->getChildByTag(H::kFirstBandageTag), nullptr);
        EXPECT_EQ(view->Tool_State().Bandage_Move, nullptr);
    }
}

TEST(WardWoundCare, APlacedPieceIsSelectedTurnedAndSentAwayOnceHealed) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    turnTo(*session, *view, 4);
    const eng::Vec2 wound = designAt(view->Props().Wound[3]);
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Bandages));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Bandages)), {wound.x, wound.y + 300});
    EXPECT_NEAR(designAt(view->Tool_State().Bandage_Move).y, wound.y + 300, 0.05);
    session->move(wound.x, 150);  // the piece stays off the shelf
    session->frame();
    EXPECT_NEAR(designAt(view->Tool_State().Bandage_Move).y, wound.y + 300, 0.05);
    dragTo(*session, {wound.x, 150}, wound);
    session->up(wound.x, wound.y);
    session->frame();
    eng::Node* piece = view->getChildByTag(H::kFirstBandageTag);
    ASSERT_NE(piece, nullptr);
    session->wait(0.5);
    session->tap(600, 35);  // its colour picker closed with no choice
    session->frame();

    // A tap on the piece while its wound heals selects it; turning goes 2 degrees a step.
    session->tap(wound.x, wound.y);
    session->frame();
    EXPECT_EQ(view->Tool_State().Selected_Bandage_Tag, H::kFirstBandageTag);
    view->RightRotateAction();
    view->RightRotateAction();
    view->LeftRotateAction();
    EXPECT_FLOAT_EQ(piece->getRotation(), 2.0f);

    // A selection that names no piece turns nothing.
    view->Tool_State().Selected_Bandage_Tag = H::kFirstBandageTag + 5;
    view->RightRotateAction();
    view->Tool_State().Selected_Bandage_Tag = 0;
    view->LeftRotateAction();
    EXPECT_FLOAT_EQ(piece->getRotation(), 2.0f);

    // Once its wound count is past 19 (a second each under the piece), a tap sends the piece away.
    for (int second = 0; second < 30 && view->Wound_Rubs(3) <= 19; ++second) session->wait(1.0);
    ASSERT_GT(view->Wound_Rubs(3), 19);
    session->tap(wound.x, wound.y);
    session->wait(1.1);
    EXPECT_TRUE(isParked(piece));
    EXPECT_EQ(view->getChildByTag(H::kFirstBandageTag), piece) << "it stays a child of the ward";
}

TEST(WardWoundCare, TheEyeDropHealsBothEyesAndKeepsDropping) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    turnTo(*session, *view, 4);
    const eng::Vec2 eye1 = designAt(view->Props().Eye_Injury_1);
    const eng::Vec2 eye2 = designAt(view->Props().Eye_Injury_2);
    const eng::Vec2 over1{eye1.x + 65, eye1.y + 50};  // the drop's tip hangs (-65, -50) from the finger
    const eng::Vec2 over2{eye2.x + 65, eye2.y + 50};

    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_EyeDrop));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_EyeDrop)), over1);
    dragTo(*session, over1, over2);
    session->wait(1.1);
    EXPECT_EQ(view->Props().Eye_Injury_1->getOpacity(), 0);
    EXPECT_EQ(view->Props().Eye_Injury_2->getOpacity(), 0);
    EXPECT_FLOAT_EQ(view->Props().EyeDrop_Bottle->getRotation(), -30.0f);

    const size_t mark = session->trace().size();
    session->move(over1.x, over1.y);
    session->frame();
    EXPECT_TRUE(played(*session, "EyeDrops.mp3 loop=0", mark)) << "a healed eye still gets drops";
    session->up(over1.x, over1.y);
    session->wait(1.1);
    EXPECT_TRUE(view->Is_Done(H::Done_Eyes));
    EXPECT_TRUE(isParked(view->Props().EyeDrop_Bottle));
}

TEST(WardReadOuts, TheBloodSampleCompletesFiveSecondsAfterItsHit) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    // A temperature read first: its five runs leave one burst in the ward,
    // which has burst and gone by the sample's end.
    for (int run = 0; run < 5; ++run) view->Thermometer_Display(0);
    ASSERT_TRUE(view->Is_Done(H::Done_Temperature));
    const eng::ParticleSystem* firstBurst = view->Read_Outs().Result_Particle.get();
    turnTo(*session, *view, 3);
    const eng::Vec2 spot = designAt(view->Hints().TakeBlood_Target);
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_TakeBlood));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_TakeBlood)), spot);
    EXPECT_FALSE(view->In_Hand(H::Tool_TakeBlood));
    EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::RemoveSplinters);
    session->up(spot.x, spot.y);
    session->frame();
    EXPECT_FALSE(isParked(view->Props().TakeBlood_Move)) << "the syringe stays in the patient";

    session->wait(4.8);
    EXPECT_FALSE(view->Is_Done(H::Done_BloodSample));
    // The sample completes 5 s after the hit, a frame before the face's own
    // return to normal (5 s after the lift): the happy face shows at once.
    for (int frame = 0; frame < 18 && !view->Is_Done(H::Done_BloodSample); ++frame) session->frame();
    EXPECT_TRUE(view->Is_Done(H::Done_BloodSample));
    EXPECT_TRUE(noteTicked(*view, 12));
    EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::Happy);
    EXPECT_EQ(childrenOfType(*view, "Particles", "Thermometer_Particals.plist"), 1) << "the earlier burst has gone";
    EXPECT_NE(view->Read_Outs().Result_Particle.get(), firstBurst);
    session->wait(0.5);
    EXPECT_NEAR(designAt(view->Props().TakeBlood_Move).x, 1000, 0.05);
}

TEST(WardReadOuts, TheInjectionsCompletionStopsThePlungerAsItParksTheSyringe) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    turnTo(*session, *view, 4);
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Injection));
    dragTo(*session, designAt(view->Shelf().Tool_Menu(H::Tool_Injection)), designFrom(view->Hints().Injection_Target, 0, 150));
    session->up(100, 900);
    session->frame();

    // The plunger goes down for 3 s while the liquid empties; the completion
    // lands on the last stretch of that move.
    view->Props().Injection_Push->runAction(eng::MoveTo::create(3.0f, view->Hints().Injection_Target->getPosition()));
    session->wait(2.9);
    view->Injection_Complete(0);
    session->wait(0.5);
    EXPECT_TRUE(isParked(view->Props().Injection_Push));
    EXPECT_EQ(view->Props().Injection_Push->numberOfRunningActions(), 0u);
    EXPECT_TRUE(isParked(view->Props().Injection_Needle));
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_Injection)->isVisible());
    EXPECT_TRUE(view->Is_Done(H::Done_Injection));
    EXPECT_TRUE(noteTicked(*view, 4));
    EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::Happy);
    ASSERT_NE(view->Read_Outs().Result_Particle, nullptr);
    EXPECT_NEAR(designAt(view->Read_Outs().Result_Particle.get()).y, designAt(view->Hints().Injection_Target).y + 75, 0.05);
}

// Every completion bursts, and each burst leaves the ward when it is done:
// a child repeating the read-outs all visit long leaves no node behind.
TEST(WardReadOuts, FinishedBurstsLeaveTheWard) {
    auto session = shell::launchSession();
    H* view = openWard(*session);
    ASSERT_NE(view, nullptr);
    session->wait(1.0);
    const int nodes = nodeCount(*view);
    struct Completion {
        const char* name;
        void (H::*complete)(float);
        const char* burst;
    };
    const Completion completions[] = {
        {"heartbeat", &H::Display_Hearbeat_Count, "Heart_Beat_Check_Particals.plist"},
        {"temperature", &H::Thermometer_Display, "Thermometer_Particals.plist"},
        {"blood sample", &H::TakeBlood_Complete, "Thermometer_Particals.plist"},
        {"injection", &H::Injection_Complete, "Thermometer_Particals.plist"},
    };
    for (int round = 0; round < 25; ++round) {
        for (const Completion& c : completions) {
            SCOPED_TRACE(c.name);
            // The read-out run to its end: a reading a run, then the burst.
            for (int run = 0; run < 10 && childrenOfType(*view, "Particles", c.burst) == 0; ++run) {
                (view->*(c.complete))(0);
            }
            session->frame();
            ASSERT_EQ(childrenOfType(*view, "Particles", c.burst), 1);
            session->wait(3.0);  // the burst's 0.5 s and its particles' lives (up to 1.8 s)
            ASSERT_EQ(childrenOfType(*view, "Particles", c.burst), 0);
        }
    }
    EXPECT_EQ(nodeCount(*view), nodes);
    // The latest bursts are still at hand, out of the tree.
    ASSERT_TRUE(view->Read_Outs().Heartbeat_Particle);
    EXPECT_EQ(view->Read_Outs().Heartbeat_Particle->getParent(), nullptr);
    ASSERT_TRUE(view->Read_Outs().Result_Particle);
    EXPECT_EQ(view->Read_Outs().Result_Particle->getParent(), nullptr);
}
