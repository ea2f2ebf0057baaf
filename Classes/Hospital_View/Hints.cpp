// Hospital_View: the hint markers and arrows. Made once, invisible (opacity
// 0), parked, then placed for the animal; they pulse and bob for ever, and the
// tool buttons make some of them visible.
#include "Globals.h"
#include "Hospital_View.h"
#include "Hospital_View/HintData.h"
#include "media/Sprite.h"

namespace {

constexpr const char* kArrowPicture = "Arrow_Notification.png";
constexpr const char* kCirclePicture = "Circle_Notification.png";
constexpr int kArrowDepth = 10;
constexpr int kCheckerDepth = 10;
constexpr int kCircleDepth = 0;

}  // namespace

eng::Sprite* Hospital_View::Make_Hint(const char* picture, int depth) {
    eng::Sprite* hint = parkSprite(*this, picture, 1.0f, depth);
    hint->setOpacity(0);
    return hint;
}

void Hospital_View::Notification_Create_For_All_Button() {
    Stethoscope_Target = Make_Hint("HeartBeatChecker.png", kCheckerDepth);
    Stethoscope_Arrow = Make_Hint(kArrowPicture, kArrowDepth);
    BloodPressure_Target = Make_Hint("BloodPressureChecker.png", kCheckerDepth);
    BloodPressure_Arrow = Make_Hint(kArrowPicture, kArrowDepth);
    for (int i = 0; i < kShockSpots; ++i) Shock_Target[i] = Make_Hint(kCirclePicture, kCircleDepth);
    for (int i = 0; i < kShockSpots; ++i) Shock_Arrow[i] = Make_Hint(kArrowPicture, kArrowDepth);
    Energy_Target = Make_Hint(kCirclePicture, kCircleDepth);
    Energy_Arrow = Make_Hint(kArrowPicture, kArrowDepth);
    Mouth_Target = Make_Hint(kCirclePicture, kCircleDepth);
    Thermometer_Arrow = Make_Hint(kArrowPicture, kArrowDepth);
    for (eng::Sprite*& arrow : Splinter_Arrow) arrow = Make_Hint(kArrowPicture, kArrowDepth);
    TakeBlood_Target = Make_Hint(kCirclePicture, kCircleDepth);
    TakeBlood_Arrow = Make_Hint(kArrowPicture, kArrowDepth);
    for (eng::Sprite*& arrow : Wound_Arrow) arrow = Make_Hint(kArrowPicture, kArrowDepth);
    for (eng::Sprite*& arrow : EyeDrop_Arrow) arrow = Make_Hint(kArrowPicture, kArrowDepth);
    Injection_Target = Make_Hint(kCirclePicture, kCircleDepth);
    Injection_Arrow = Make_Hint(kArrowPicture, kArrowDepth);
    Plaster_Arrow = Make_Hint(kArrowPicture, kArrowDepth);
    Notification_Position_For_All_Character();
}

void Hospital_View::Notification_Position_For_All_Character() {
    // Each animal's own Xxx_Notification_Create_Action is a row of the marker table; a
    // patient number off the table places none.
    Place_Markers(Patient_Selection_Global);

    Place_Arrow(Stethoscope_Arrow, Stethoscope_Target, ward::kArrowAboveMarker);
    Place_Arrow(BloodPressure_Arrow, BloodPressure_Target, ward::kArrowLeftOfPressure);
    for (int i = 0; i < kShockSpots; ++i) Place_Arrow(Shock_Arrow[i], Shock_Target[i], ward::kArrowAboveMarker);
    Place_Arrow(Energy_Arrow, Energy_Target, ward::kArrowLeftOfEnergy);
    Place_Arrow(Thermometer_Arrow, Mouth_Target, ward::kArrowBelowMouth);
    for (int i = 0; i < kSplinters; ++i) Place_Arrow(Splinter_Arrow[i], Splinter[i], ward::kArrowAboveInjury);
    Place_Arrow(TakeBlood_Arrow, TakeBlood_Target, ward::kArrowBelowNeedle);
    for (int i = 0; i < kWounds; ++i) Place_Arrow(Wound_Arrow[i], Wound[i], ward::kArrowAboveInjury);
    Place_Arrow(EyeDrop_Arrow[0], Patient_.Eyeball_Left(), ward::kArrowAboveInjury);
    Place_Arrow(EyeDrop_Arrow[1], Patient_.Eyeball_Right(), ward::kArrowAboveInjury);
    Place_Arrow(Injection_Arrow, Injection_Target, ward::kArrowBelowNeedle);
    Place_Arrow(Plaster_Arrow, Plaster_Problem, ward::kArrowLeftOfPlaster);
}

void Hospital_View::Place_Markers(int patient) {
    const ward::MarkerRow* row = patientRow(ward::kMarkers, patient);
    if (!row) return;
    auto pulseA = [this](eng::Sprite* marker, eng::Vec2 at) {
        marker->setPosition(design(at));
        marker->runAction(eng::RepeatForever::create(eng::Sequence::create({
            eng::ScaleTo::create(ward::kPulseATime, mean(ward::kPulseAPeak)),
            eng::ScaleTo::create(ward::kPulseATime, Scale_X, Scale_Y),
        })));
    };
    auto pulseB = [this](eng::Sprite* marker, eng::Vec2 at) {
        marker->setPosition(design(at));
        marker->runAction(eng::RepeatForever::create(eng::Sequence::create({
            eng::ScaleTo::create(ward::kPulseBTime, Scale_X, Scale_Y),
            eng::ScaleTo::create(ward::kPulseBTime, mean(ward::kPulseBLow)),
        })));
    };
    pulseA(Stethoscope_Target, row->stethoscope);
    pulseA(BloodPressure_Target, row->bloodPressure);
    for (int i = 0; i < kShockSpots; ++i) pulseB(Shock_Target[i], row->shock[i]);
    pulseB(Energy_Target, row->energy);
    pulseB(Mouth_Target, row->mouth);
    pulseB(TakeBlood_Target, row->takeBlood);
    pulseB(Injection_Target, row->injection);
}

void Hospital_View::Bear_Notification_Create_Action() { Place_Markers(1); }
void Hospital_View::Cat_Notification_Create_Action() { Place_Markers(2); }
void Hospital_View::Cow_Notification_Create_Action() { Place_Markers(3); }
void Hospital_View::Dog_Notification_Create_Action() { Place_Markers(4); }
void Hospital_View::Panda_Notification_Create_Action() { Place_Markers(5); }
void Hospital_View::Lion_Notification_Create_Action() { Place_Markers(6); }

void Hospital_View::Place_Arrow(eng::Sprite* arrow, const eng::Node* mark, const ward::ArrowRule& rule) {
    if (!mark) return;  // no patient: the eyes it would mark do not exist
    const float unitX = rule.horizontalByScaleY ? Scale_Y : Scale_X;
    auto beside = [&](eng::Vec2 offset) {
        return mark->getPosition() + eng::Vec2(offset.x * unitX, offset.y * Scale_Y);
    };
    const eng::Vec2 near = beside(rule.near);
    arrow->setPosition(near);
    arrow->setRotation(rule.turn);
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(ward::kBobTime, beside(rule.far)),
        eng::MoveTo::create(ward::kBobTime, near),
    })));
}

void Hospital_View::Hide_All_Hints() {
    for (eng::Sprite* hint : {Stethoscope_Target, Stethoscope_Arrow, BloodPressure_Target, BloodPressure_Arrow,
                              Energy_Target, Energy_Arrow, Mouth_Target, Thermometer_Arrow, TakeBlood_Target,
                              TakeBlood_Arrow, Injection_Target, Injection_Arrow, Plaster_Arrow}) {
        hint->setVisible(false);
    }
    for (eng::Sprite* hint : Shock_Target) hint->setVisible(false);
    for (eng::Sprite* hint : Shock_Arrow) hint->setVisible(false);
    for (eng::Sprite* hint : Splinter_Arrow) hint->setVisible(false);
    for (eng::Sprite* hint : Wound_Arrow) hint->setVisible(false);
    for (eng::Sprite* hint : EyeDrop_Arrow) hint->setVisible(false);
}
