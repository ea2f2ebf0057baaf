// Hospital_View: the twelve tools that treat by bringing one prop onto one
// spot. Each has a drag step, run on every move while it is in the hand, and
// a put-away step, run at every touch end. A hit changes the face, asks for a
// sound, ticks the note and sets the done flag, or hands over to a read-out
// (ReadOuts.cpp), a colour picker or the blood-pressure check.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/ToolReachData.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

// Displacements in design units from the finger or from a spot.
constexpr eng::Vec2 kStethoscopeDocked{-5, -65};
// Where the pad stands after the shock, measured from the first circle and scaled to the window by
// Offset_From.
constexpr eng::Vec2 kShockDocked{55, 0};
// Compared after scaling: at Scale_X 0.5 the limit lies at window x 115.
constexpr float kShockReachX = 230;          // design units: the pad does not follow left of this
constexpr float kNeedleReachX = 480;         // design units: the needle does not follow right of this
constexpr eng::Vec2 kNeedleDocked{28, -40};
constexpr float kDripStays = 25.0f;          // seconds the drip stays in the patient
constexpr float kDripLeaveTime = 0.1f;       // seconds
constexpr eng::Vec2 kThermometerDocked{25, -10};
constexpr eng::Vec2 kThermoLabelFromDocked{95, -95};
constexpr eng::Vec2 kThermoLabelFromFinger{103, -103};
constexpr eng::Vec2 kSampleDocked{130, -175};
constexpr float kWipeTime = 0.1f;            // seconds per stroke of the tissue
constexpr float kWipeReach = 25;             // window points either side of the nose
constexpr unsigned kWipeStrokes = 5;
constexpr float kPillSwallowTime = 0.5f;     // seconds
constexpr float kMonitorAwayTime = 0.5f;     // seconds
constexpr eng::Vec2 kMonitorAway{1000, 325}; // design units: just right of the screen
constexpr float kEnergyAwayTime = 0.5f;      // seconds
constexpr int kLastPill = Hospital_View::kPills - 1;  // the sixth pill

// Where the drip's needle and pipe go when the drip is over.
constexpr eng::Vec2 kFarLowerLeft{-10000, -10000};  // window points

}  // namespace

// --- X-ray ---

void Hospital_View::XRay_Drag() {
    // The frame's centre rides 150 design units left of the finger, so at Scale_X 2 it is 300
    // window points away. Frame and blend take the same point, which keeps the two pictures
    // aligned.
    const eng::Vec2 at = Offset_From(Touch_Point, kXRayFromFinger.x, kXRayFromFinger.y);
    XRay_Frame->setPosition(at);
    XRay_Blend->setPosition(at);
    // There is no spot to hit: the first move already marks the treatment, and later moves of the
    // drag mark it again.
    Treatment_Mark(Done_XRay);
}

void Hospital_View::XRay_Put_Away() {
    XRay_Frame->setPosition(parked());
    XRay_Blend->setPosition(parked());
    Show_Button(&Hospital_View::Btn_XRay_Menu);
}

// --- stethoscope ---

void Hospital_View::Stethoscope_Drag() {
    // The marker's visibility doubles as the state. While it shows, the stethoscope follows the
    // finger; the hit hides it, and from the next move on the stethoscope stays docked beside the
    // chest spot however the finger wanders.
    if (Stethoscope_Target->isVisible()) {
        Stethoscope_Move->setPosition(Touch_Point);
    } else {
        Stethoscope_Move->setPosition(Offset_From(Stethoscope_Target, kStethoscopeDocked.x, kStethoscopeDocked.y));
    }
    // A hit counts once per press: the marker must still show and no pulse may have been counted
    // yet.
    if (!Hits(Stethoscope_Move, Stethoscope_Target) || !Stethoscope_Target->isVisible() || Heartbeat_Count != 0)
        return;
    Sound_Request[Sound_Heartbeat] = true;
    Sound_Effect_Play_Action();
    Sad_Expression();
    Stethoscope_Target->setVisible(false);
    // The first reading is taken by hand at the moment of the hit, since the timer's first run
    // comes one interval later. Runs therefore fall at 0 s, 1 s, 2 s and so on. Unscheduling first
    // drops a timer left under the same key.
    Display_Hearbeat_Count(0);
    unschedule("Display_Hearbeat_Count");
    schedule("Display_Hearbeat_Count", [this](float dt) { Display_Hearbeat_Count(dt); }, kReadingInterval);
}

void Hospital_View::Stethoscope_Put_Away() {
    Stethoscope_Move->setPosition(parked());
    Show_Button(&Hospital_View::Btn_Stethoscope_Menu);
    // Lifting the finger ends the count, finished or not. The counter must return to zero, or the
    // test in Stethoscope_Drag would refuse the next hit.
    unschedule("Display_Hearbeat_Count");
    Heartbeat_Count = 0;
    // The casts give the list one element type, which a braced list in a range-for needs. Stopping
    // all actions ends the slide-in and the monitor's running picture before the slide out begins.
    for (eng::Node* monitor : {static_cast<eng::Node*>(Tv_Screen), static_cast<eng::Node*>(Heartbeat_Label)}) {
        monitor->stopAllActions();
        monitor->runAction(eng::MoveTo::create(kMonitorAwayTime, design(kMonitorAway)));
    }
}

// --- blood pressure ---

void Hospital_View::BloodPressor_Drag() {
    BloodPressor_Move->setPosition(Touch_Point);
    if (!Hits(BloodPressor_Move, BloodPressure_Target)) return;
    Sad_Expression();
    BloodPressure_Target->setVisible(false);
    // The cuff goes away at the hit instead of at the touch end. The hand is then emptied and the
    // shelf unlocked, undoing what Tool_Take set up, before the check opens.
    BloodPressor_Move->setPosition(parked());
    Show_Button(&Hospital_View::Btn_BloodPressor_Menu);
    Stop_All_Button_Action();
    Enable_Disable_Button(true);
    Treatment_Mark(Done_BloodPressure);
    Blood_Pressure_Open();
}

void Hospital_View::BloodPressor_Put_Away() {
    BloodPressor_Move->setPosition(parked());
    Show_Button(&Hospital_View::Btn_BloodPressor_Menu);
}

// --- shock ---

void Hospital_View::Shock_Drag() {
    // Left of the limit the whole step is skipped, so the pad keeps its last place and no hit is
    // tested.
    if (Touch_Point.x <= kShockReachX * Scale_X) return;
    Btn_Shock_Menu->setVisible(false);
    // The first circle stands for both here, as the hit hides them together: once it is hidden,
    // the pad stays docked.
    const eng::Vec2 at = Shock_Target[0]->isVisible()
                             ? Touch_Point
                             : Offset_From(Shock_Target[0], kShockDocked.x, kShockDocked.y);
    Shock_Move->setPosition(at);
    Shock_Light->setPosition(at);
    // Touching the circles one after the other is not enough; the pad's box must meet both in the
    // same move.
    const bool onBoth = Hits(Shock_Move, Shock_Target[0]) && Hits(Shock_Move, Shock_Target[1]);
    if (!onBoth || !Shock_Target[0]->isVisible() || !Shock_Target[1]->isVisible()) return;
    Sound_Request[Sound_Shock] = true;
    Sound_Effect_Play_Action();
    RemoveSplinters_Expression();
    // Hiding the circles keeps later moves of this drag from firing again. Btn_ShockAction shows
    // them for the next press.
    Shock_Target[0]->setVisible(false);
    Shock_Target[1]->setVisible(false);
    Shock_Light->stopAllActions();
    Shock_Light->runAction(Shock_Animate.get());
    // The action runs on the view itself, so the whole ward swells to 1.2 and shrinks back within
    // 0.2 seconds.
    runAction(eng::Sequence::create({eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f)}));
    Treatment_Mark(Done_Shock);
}

void Hospital_View::Shock_Put_Away() {
    Show_Button(&Hospital_View::Btn_Shock_Menu);
    Shock_Move->setPosition(parked());
    Shock_Light->setPosition(parked());
}

// --- energy bottle ---

void Hospital_View::EnergyBottle_Drag() {
    // Past the limit the needle waits at its last place, but the hit below is still tested there.
    // At Scale_X 1.5 the limit is window x 720.
    if (Touch_Point.x < kNeedleReachX * Scale_X) {
        Energy_Pipe_Move->setPosition(Touch_Point);
        Energy_Needle->setPosition(Touch_Point);
    }
    if (!Hits(Energy_Needle, Energy_Target)) return;
    Energy_Target->setVisible(false);
    // The bottle's pieces may still be sliding in from the button press. Stopping them and setting
    // their final places keeps that slide from running on beside the timed departure queued below.
    for (const EnergyPieceRow& row : kEnergyPieces) {
        eng::Sprite* piece = this->*(row.piece);
        piece->stopAllActions();
        piece->setPosition(design(row.shownAt));
    }
    const eng::Vec2 docked = Offset_From(Energy_Target, kNeedleDocked.x, kNeedleDocked.y);
    Energy_Pipe_Move->setPosition(docked);
    Energy_Needle->setPosition(docked);
    Energy_Needle->setTexture("Energy_Bottle_Needle1.png");
    // Each piece waits 25 seconds and then leaves sideways at its own height, gone after 25.1
    // seconds.
    for (const EnergyPieceRow& row : kEnergyPieces) {
        (this->*(row.piece))->runAction(eng::Sequence::create({
            eng::DelayTime::create(kDripStays),
            eng::MoveTo::create(kDripLeaveTime, design(kEnergyAwayX, row.shownAt.y)),
        }));
    }
    // Needle and pipe keep the same timing as the bottle, so the whole drip disappears together.
    // Their destination is given in window points and is not scaled.
    for (eng::Sprite* piece : {Energy_Pipe_Move, Energy_Needle}) {
        piece->stopAllActions();
        piece->runAction(eng::Sequence::create({
            eng::DelayTime::create(kDripStays),
            eng::MoveTo::create(kDripLeaveTime, kFarLowerLeft),
        }));
    }
    Treatment_Mark(Done_EnergyBottle);
    EnergyBottleColorDisplay();
}

void Hospital_View::EnergyBottle_Put_Away() {
    Show_Button(&Hospital_View::Btn_EnergyBottle_Menu);
    // A needle still on the target means the drip is running. Going on would stop the pieces'
    // actions, and with them the queued departure, and pull the drip out as soon as the finger
    // lifts.
    if (Hits(Energy_Needle, Energy_Target)) return;
    Energy_Pipe_Move->setPosition(parked());
    Energy_Needle->setPosition(parked());
    for (const EnergyPieceRow& row : kEnergyPieces) {
        eng::Sprite* piece = this->*(row.piece);
        piece->stopAllActions();
        piece->runAction(eng::MoveTo::create(kEnergyAwayTime, design(kEnergyAwayX, row.shownAt.y)));
    }
}

// --- thermometer ---

void Hospital_View::Thermometer_Drag() {
    // The test comes before the move and so judges the place reached by the previous one. Once the
    // thermometer meets the mouth it no longer follows the finger, and further moves take the
    // docking path below.
    if (!Hits(Thermometer_Move, Mouth_Target)) {
        Thermometer_Move->setPosition(Touch_Point);
        Thermometer_Label->setPosition(Offset_From(Touch_Point, kThermoLabelFromFinger.x, kThermoLabelFromFinger.y));
        return;
    }
    Sound_Request[Sound_Fever] = true;
    Sound_Effect_Play_Action();
    Thermometer_Expression();
    Thermometer_Move->setPosition(Offset_From(Mouth_Target, kThermometerDocked.x, kThermometerDocked.y));
    // Measured from the thermometer, so it must follow the docking above. Together the offsets put
    // the label 25 + 95 = 120 right of the mouth and 10 + 95 = 105 below it, in design units.
    Thermometer_Label->setPosition(
        Offset_From(Thermometer_Move, kThermoLabelFromDocked.x, kThermoLabelFromDocked.y));
    Thermometer_Move->setTexture("Thermometer_Move2.png");
    // Every move on the mouth starts the wait again: the first reading comes
    // one interval after the thermometer is held still.
    unschedule("Thermometer_Display");
    schedule("Thermometer_Display", [this](float dt) { Thermometer_Display(dt); }, kReadingInterval);
}

void Hospital_View::Thermometer_Put_Away() {
    // On the mouth the thermometer stays and its button remains hidden, so the readings can go on
    // without the finger.
    if (Hits(Thermometer_Move, Mouth_Target)) return;
    Show_Button(&Hospital_View::Btn_Thermometer_Menu);
    Thermometer_Move->setPosition(parked());
    Thermometer_Label->setPosition(parked());
}

// --- take blood ---

void Hospital_View::TakeBlood_Drag() {
    // As with the thermometer, the overlap is judged from the previous move, so the needle goes in
    // at the first move after it met the marker.
    if (!Hits(TakeBlood_Move, TakeBlood_Target) || !TakeBlood_Target->isVisible()) {
        TakeBlood_Move->setPosition(Touch_Point);
        return;
    }
    Sound_Request[Sound_FourthOuch] = true;
    Sound_Effect_Play_Action();
    RemoveSplinters_Expression();
    // With the flag cleared and the marker hidden, the rest of this touch can neither drag the
    // needle away nor start a second sample.
    Tool_Active[Tool_TakeBlood] = false;
    TakeBlood_Target->setVisible(false);
    TakeBlood_Move->setPosition(Offset_From(TakeBlood_Target, kSampleDocked.x, kSampleDocked.y));
    TakeBlood_Move->stopAllActions();
    TakeBlood_Move->runAction(TakeBlood_Animate.get());
    // The sample finishes by this timer, five seconds after the hit, and not by the end of the
    // animation.
    scheduleOnce("TakeBlood_Complete", [this](float dt) { TakeBlood_Complete(dt); }, kSampleTime);
}

void Hospital_View::TakeBlood_Put_Away() {
    // A touch that ends while the needle meets its target leaves the needle in place and the
    // button hidden.
    if (Hits(TakeBlood_Move, TakeBlood_Target)) return;
    Show_Button(&Hospital_View::Btn_TakeBlood_Menu);
    TakeBlood_Move->setPosition(parked());
}

// --- injection ---

void Hospital_View::Injection_Drag() {
    // The tip placed by the previous move decides the hit. Clearing the flag ends the drag, the
    // docking pieces jump to their places on the target, and the colour picker takes over.
    if (Hits(Injection_Tip, Injection_Target)) {
        Injection_Target->setVisible(false);
        Tool_Active[Tool_Injection] = false;
        for (const SyringePieceRow& row : kSyringePieces) {
            if (row.docks) (this->*(row.piece))->setPosition(Offset_From(Injection_Target, row.onTarget.x, row.onTarget.y));
        }
        InjectionColorDisplay();
        return;
    }
    // Each piece hangs from the finger by its own offset, which holds the syringe together as it
    // moves.
    for (const SyringePieceRow& row : kSyringePieces) {
        (this->*(row.piece))->setPosition(Offset_From(Touch_Point, row.belowFinger.x, row.belowFinger.y));
    }
    // The tip serves only as a probe for the hit test and stays unseen.
    Injection_Tip->setVisible(false);
    Injection_Color->setColor(kInjectionLiquid);
}

void Hospital_View::Injection_Put_Away() {
    // A hidden target means the needle has gone in, so the syringe is left for the picker and the
    // read-out that follows it.
    if (!Injection_Target->isVisible() || Hits(Injection_Tip, Injection_Target)) return;
    Show_Button(&Hospital_View::Btn_Injection_Menu);
    Park_Syringe();
}

void Hospital_View::Park_Syringe() {
    for (const SyringePieceRow& row : kSyringePieces) (this->*(row.piece))->setPosition(parked());
}

// --- plaster ---

void Hospital_View::Plaster_Drag() {
    Plaster_Move->setPosition(Touch_Point);
    if (!Hits(Plaster_Move, Plaster_Problem)) return;
    Sad_Expression();
    // The drag ends here, but the treatment is not marked: the colour picker comes first.
    Tool_Active[Tool_Plaster] = false;
    PlasterColorDisplay();
}

void Hospital_View::Plaster_Put_Away() {
    // The button returns even when a plaster lies on the hand; Tool_Take has a guard that can
    // refuse such a press.
    Show_Button(&Hospital_View::Btn_Plaster_Menu);
    Plaster_Move->setPosition(parked());
}

// --- tissue ---

void Hospital_View::Tisue_Drag() {
    Tisue_Move->setPosition(Touch_Point);
    Tisue_Tip->setPosition(Touch_Point);
    if (!Hits(Tisue_Tip, Nose_Drop)) return;
    Sound_Effect_Play_Action();
    Happy_Expression();
    // Later moves would otherwise pull the tissue back to the finger and restart the strokes.
    Tool_Active[Tool_Tissue] = false;
    const eng::Vec2 nose = Nose_Drop->getPosition();
    // Five rounds of two 0.1 second strokes take one second, and the way back to the parking place
    // another 0.1.
    for (eng::Sprite* wiper : {Tisue_Move, Tisue_Tip}) {
        wiper->stopAllActions();
        wiper->runAction(eng::Sequence::create({
            eng::Repeat::create(eng::Sequence::create({
                                    eng::MoveTo::create(kWipeTime, {nose.x - kWipeReach, nose.y}),
                                    eng::MoveTo::create(kWipeTime, {nose.x + kWipeReach, nose.y}),
                                }),
                                kWipeStrokes),
            eng::MoveTo::create(kWipeTime, parked()),
        }));
    }
    // The nose may still be growing in from the button press; without the stop that action would
    // scale it up again.
    Nose_Drop->stopAllActions();
    Nose_Drop->setScaleX(0);
    Nose_Drop->setScaleY(0);
    Treatment_Mark(Done_Tissue);
}

void Hospital_View::Tisue_Put_Away() {
    Show_Button(&Hospital_View::Btn_Tisue_Menu);
    for (eng::Sprite* wiper : {Tisue_Move, Tisue_Tip}) {
        // Lifting the finger early cuts the wiping short. The treatment was marked at the hit, so
        // nothing is lost.
        wiper->stopAllActions();
        wiper->setPosition(parked());
    }
}

// --- pills ---

void Hospital_View::Pills_Drag() {
    // Pills_Given is both the count and the index of the next pill. After the sixth it is 6, one
    // past the end of the array.
    if (Pills_Given > kLastPill) return;
    Pill[Pills_Given]->setPosition(Touch_Point);
}

void Hospital_View::Pills_Put_Away() {
    // A pill is judged when the finger lifts, not while it moves. This step also runs after
    // touches with other tools, hence the flag test.
    if (!Tool_Active[Tool_Pills] || Pills_Given > kLastPill) return;
    eng::Sprite* pill = Pill[Pills_Given];
    if (!Hits(pill, Mouth_Target)) {
        // A miss returns the pill to the place Btn_PillsAction saved. The flag stays set, so the
        // same pill can be dragged again.
        pill->setPosition(design(Pill_Start_X, Pill_Start_Y));
        return;
    }
    Sound_Request[Sound_Medicine] = true;
    Sound_Effect_Play_Action();
    // Tested before the count goes up, so it holds for index 5, the sixth pill.
    if (Pills_Given == kLastPill) {
        Treatment_Mark(Done_Pills);
    }
    pill->stopAllActions();
    pill->setPosition(Mouth_Target->getPosition());
    pill->runAction(eng::ScaleTo::create(kPillSwallowTime, 0.0f));
    ++Pills_Given;
    // One press of the button gives one pill.
    Tool_Active[Tool_Pills] = false;
}

// --- syrup ---

void Hospital_View::SirupBottle_Drag() {
    Sirup_Spoon->setPosition(Touch_Point);
    // The hit is tested at the bowl, 140 left of the finger and 80 below it in design units, not
    // at the finger.
    Sirup_Tip->setPosition(Offset_From(Touch_Point, kSpoonTipFromFinger.x, kSpoonTipFromFinger.y));
    if (!Hits(Sirup_Tip, Mouth_Target)) return;
    Sound_Effect_Play_Action();
    Sad_Expression();
    // The spoon stays in the hand after the hit, now empty; Btn_SirupBottleAction fills it again.
    Sirup_Spoon->setTexture("Sirup_Spoon_Empty.png");
    Treatment_Mark(Done_Syrup);
}

void Hospital_View::SirupBottle_Put_Away() {
    Show_Button(&Hospital_View::Btn_SirupBottle_Menu);
    Sirup_Spoon->setPosition(parked());
    Sirup_Tip->setPosition(parked());
}
