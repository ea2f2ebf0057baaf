// Ward tool, the blood sample: the needle on its marker fills the syringe
// for 5 s, then the sample leaves.
#include "Hospital_View.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Animate.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

// Takes the blood sample from the button press to the finished treatment. Btn_TakeBloodAction
// shows the marker and resets the syringe; drag follows the finger until the syringe meets the
// visible marker, then docks it, runs the fill and sets the timer for TakeBlood_Complete. Hiding
// the marker on a hit keeps that hit from counting again. startProps must have built the animation
// before drag runs it.
constexpr const char* kSyringeEmpty = "TakeBlood1_Animation.png";  // the syringe before it fills
// The syringe filling, seconds per frame.
constexpr ward::FrameRun kTakeBloodFrames{"TakeBlood%d_Animation.png", 2, 18, 0.3f};

// Offset from the marker at which a hit places the syringe; it positions the sprite's anchor {1,
// 0}, not its centre.
constexpr eng::Vec2 kSampleDocked{130, -175};
constexpr eng::Vec2 kSampleBurstAt{640, 325};       // design units
constexpr float kSampleStays = 0.3f;       // seconds the finished syringe stays
constexpr float kLeaveTime = 0.1f;         // seconds
constexpr eng::Vec2 kSampleAwayAt{1000, 325};  // design units: just right of the screen
// Also goes into the tool's table row, with kHoldPast added, so that value follows a change here.
constexpr float kSampleTime = 5.0f;  // seconds from the needle's hit to the finished blood sample

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    if (!ward.Hits(ward.Props().TakeBlood_Move, ward.Hints().TakeBlood_Target) || !ward.Hints().TakeBlood_Target->isVisible()) {
        ward.Props().TakeBlood_Move->setPosition(ward.Touch_Point());
        return;
    }
    ward.Request_Sound(Hospital_View::Sound_FourthOuch);
    ward.Sound_Effect_Play_Action();
    ward.RemoveSplinters_Expression();
    // Out of the hand, the syringe is no longer driven by later moves of the same touch.
    ward.Let_Go(Hospital_View::Tool_TakeBlood);
    ward.Hints().TakeBlood_Target->setVisible(false);
    ward.Props().TakeBlood_Move->setPosition(ward.Offset_From(ward.Hints().TakeBlood_Target, kSampleDocked.x, kSampleDocked.y));
    ward.Props().TakeBlood_Move->stopAllActions();
    ward.Props().TakeBlood_Move->runAction(ward.Props().TakeBlood_Animate.get());
    ward.scheduleOnce("TakeBlood_Complete", [&ward](float dt) { ward.TakeBlood_Complete(dt); }, kSampleTime);
}

void putAway(Hospital_View& ward) {
    // A syringe on the marker is filling, so the end of a touch leaves it there and
    // TakeBlood_Complete brings the button back. Only overlap is tested, because drag has hidden
    // the marker by then.
    if (ward.Hits(ward.Props().TakeBlood_Move, ward.Hints().TakeBlood_Target)) return;
    ward.Show_Button(Hospital_View::Tool_TakeBlood);
    ward.Props().TakeBlood_Move->setPosition(ward.parked());
}

std::vector<std::string> picturesLater() { return ward::framesOf(kTakeBloodFrames); }

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::TakeBlood_Move, kSyringeEmpty, true, N, {1, 0}, 50, 1, false, 255, true},
};

void startProps(Hospital_View& ward) {
    ward.Props().TakeBlood_Animation = eng::Animation::create(ward::framesOf(kTakeBloodFrames), kTakeBloodFrames.delay);
    // Kept in the props and reused: drag runs this same object for every sample.
    ward.Props().TakeBlood_Animate = eng::Animate::create(ward.Props().TakeBlood_Animation.get());
}

// Design units, per patient 1..6.
constexpr eng::Vec2 kMarkerAt[] = {{545, 460}, {513, 447}, {540, 478}, {502, 460}, {602, 423}, {500, 420}};

// Its marker and the arrow beside it.
constexpr ward::MarkerHint kHint{
    &WardHints::TakeBlood_Target, ward::kCircleHint, ward::Pulse::B, kMarkerAt,
    &WardHints::TakeBlood_Arrow, ward::kArrowBelowNeedle,
};

}  // namespace

void Hospital_View::Btn_TakeBloodAction() {
    if (!Tool_Take(Tool_TakeBlood)) return;
    Show_Target_Hint(Hints_.TakeBlood_Target);
    Show_Arrow_Hint(Hints_.TakeBlood_Arrow);
    // A fill or exit still running would go on changing the syringe after the reset.
    Props_.TakeBlood_Move->stopAllActions();
    Props_.TakeBlood_Move->setTexture(kSyringeEmpty);
}

void Hospital_View::TakeBlood_Complete(float) {
    Happy_Expression();
    Show_Button(Hospital_View::Tool_TakeBlood);
    Read_Outs_.Result_Particle = Read_Out_Burst("Thermometer_Particals.plist", design(kSampleBurstAt));
    // Ends the fill before the exit: 0.3 s of rest and a 0.1 s slide, 0.4 s in all. The treatment
    // is marked below without waiting for that.
    Props_.TakeBlood_Move->stopAllActions();
    Props_.TakeBlood_Move->runAction(eng::Sequence::create({
        eng::DelayTime::create(kSampleStays),
        eng::MoveTo::create(kLeaveTime, design(kSampleAwayAt)),
    }));
    Treatment_Mark(Done_BloodSample);
}

namespace ward_tools {

// A namespace-scope const is private to its file by default; declaring it extern first lets the
// ward's table refer to it.
extern const WardTool kTakeBloodTool;  // in the ward's table (WardTools.cpp)
const WardTool kTakeBloodTool = {
    "TakeBlood", Hospital_View::Tool_TakeBlood,
    {"Take_Blood_Btn.png", 1.0f, 3, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_TakeBloodAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Marker, {0, 0}, kSampleTime + kHoldPast, Hospital_View::Done_BloodSample, 12,
    picturesLater,
    ward::propsOf(kProps), 0, startProps, nullptr, &kHint,
};

}  // namespace ward_tools
