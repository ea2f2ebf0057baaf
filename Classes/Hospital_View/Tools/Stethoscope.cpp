// Ward tool, the stethoscope: on its marker it plays the heartbeat and shows
// six pulses on the monitor, one a second, then the happy face.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Animate.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kPulseInterval = 1.0f;  // seconds between two heartbeat pulses
constexpr float kMonitorSlideTime = 0.5f;    // seconds
constexpr eng::Vec2 kHeartbeatLabelAt{535, 325};  // design units: the number on the monitor
constexpr eng::Vec2 kMonitorAt{620, 325};         // design units: the monitor, on screen

// Design units from the marker.
constexpr eng::Vec2 kStethoscopeDocked{-5, -65};

constexpr float kMonitorAwayTime = 0.5f;     // seconds
constexpr eng::Vec2 kMonitorAway{1000, 325}; // design units: just right of the screen
constexpr uint32_t kPulseSpread = 5;      // pulses 70 to 74
constexpr int kPulseLowest = 70;
constexpr eng::Vec2 kHeartBurstAt{625, 325};        // design units
constexpr int kPulsesShown = 6;  // readings before the heartbeat completes

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    if (ward.Hints().Stethoscope_Target->isVisible()) {
        ward.Props().Stethoscope_Move->setPosition(ward.Touch_Point());
    } else {
        ward.Props().Stethoscope_Move->setPosition(ward.Offset_From(ward.Hints().Stethoscope_Target, kStethoscopeDocked.x, kStethoscopeDocked.y));
    }
    if (!ward.Hits(ward.Props().Stethoscope_Move, ward.Hints().Stethoscope_Target) || !ward.Hints().Stethoscope_Target->isVisible() || ward.Read_Outs().Heartbeat_Count != 0)
        return;
    ward.Request_Sound(Hospital_View::Sound_Heartbeat);
    ward.Sound_Effect_Play_Action();
    ward.Sad_Expression();
    ward.Hints().Stethoscope_Target->setVisible(false);
    ward.Display_Hearbeat_Count(0);
    ward.unschedule("Display_Hearbeat_Count");
    ward.schedule("Display_Hearbeat_Count", [&ward](float dt) { ward.Display_Hearbeat_Count(dt); }, kPulseInterval);
}

void putAway(Hospital_View& ward) {
    ward.Props().Stethoscope_Move->setPosition(ward.parked());
    ward.Show_Button(Hospital_View::Tool_Stethoscope);
    ward.unschedule("Display_Hearbeat_Count");
    ward.Read_Outs().Heartbeat_Count = 0;
    for (eng::Node* monitor : {static_cast<eng::Node*>(ward.Props().Tv_Screen), static_cast<eng::Node*>(ward.Read_Outs().Heartbeat_Label)}) {
        monitor->stopAllActions();
        monitor->runAction(eng::MoveTo::create(kMonitorAwayTime, ward.design(kMonitorAway)));
    }
}

constexpr ward::LabelStyle kHeartbeatStyle{"LiquidCrystal-Bold", 70, {255, 255, 255}, 0};
// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    // make, member, picture, parked, at, anchor, depth, factor, flipX, opacity, visible
    {Make::Sprite, &WardProps::Stethoscope_Move, "Stethoscope_Move.png", true, N, {0.5f, 0.9f}, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Tv_Screen, "Tv_Screen1_Anim.png", false, kMonitorAway, C, 100, 1, false, 255, true},
    {Make::Readout, nullptr, nullptr, false, kMonitorAway, C, 100, 1, false, 255, true, &WardReadOuts::Heartbeat_Label,
     &kHeartbeatStyle},
};

// The monitor's frames, run from the start with a pause between two runs.
constexpr ward::FrameRun kTvFrames{"Tv_Screen%d_Anim.png", 1, 29, 0.1f};
constexpr float kTvPause = 0.5f;  // seconds

void startProps(Hospital_View& ward) {
    ward.Props().Tv_Animation = eng::Animation::create(ward::framesOf(kTvFrames), kTvFrames.delay);
    ward.Props().Tv_Animate = eng::Animate::create(ward.Props().Tv_Animation.get());
    ward.Props().Tv_Forever = eng::RepeatForever::create(eng::Sequence::create({ward.Props().Tv_Animate.get(), eng::DelayTime::create(kTvPause)}));
    ward.Props().Tv_Screen->runAction(ward.Props().Tv_Forever.get());
}

// The monitor's frames after its first (the prop's own picture).
std::vector<std::string> monitorFramesLater() {
    ward::FrameRun rest = kTvFrames;
    rest.first = kTvFrames.first + 1;
    return ward::framesOf(rest);
}

constexpr const char* kCheckerPicture = "HeartBeatChecker.png";
// Design units, per patient 1..6.
constexpr eng::Vec2 kMarkerAt[] = {{435, 495}, {420, 515}, {450, 457}, {420, 522}, {445, 494}, {425, 489}};

// Its marker and the arrow beside it.
constexpr ward::MarkerHint kHint{
    &WardHints::Stethoscope_Target, {kCheckerPicture, ward::kCheckerDepth}, ward::Pulse::A, kMarkerAt,
    &WardHints::Stethoscope_Arrow, ward::kArrowAboveMarker,
};

}  // namespace

void Hospital_View::Btn_StethoscopeAction() {
    if (!Tool_Take(Tool_Stethoscope)) return;
    Show_Target_Hint(Hints_.Stethoscope_Target);
    Show_Arrow_Hint(Hints_.Stethoscope_Arrow);
    Read_Outs_.Heartbeat_Count = 0;
    Read_Outs_.Heartbeat_Label->setString(ward::kReadoutStartText);
    Read_Outs_.Heartbeat_Label->stopAllActions();
    Read_Outs_.Heartbeat_Label->runAction(eng::MoveTo::create(kMonitorSlideTime, design(kHeartbeatLabelAt)));
    Props_.Tv_Screen->stopAllActions();
    Props_.Tv_Screen->runAction(eng::MoveTo::create(kMonitorSlideTime, design(kMonitorAt)));
    Props_.Tv_Screen->runAction(Props_.Tv_Forever.get());
}

void Hospital_View::Display_Hearbeat_Count(float) {
    if (Read_Outs_.Heartbeat_Count < kPulsesShown) {
        Read_Outs_.Heartbeat_Label->setString(randomReading(kPulseLowest, kPulseSpread));
        ++Read_Outs_.Heartbeat_Count;
        return;
    }
    Happy_Expression();
    Read_Outs_.Heartbeat_Particle = Read_Out_Burst("Heart_Beat_Check_Particals.plist", design(kHeartBurstAt));
    unschedule("Display_Hearbeat_Count");
    Treatment_Mark(Done_Heartbeat);
}

namespace ward_tools {

extern const WardTool kStethoscopeTool;  // in the ward's table (WardTools.cpp)
const WardTool kStethoscopeTool = {
    "Stethoscope", Hospital_View::Tool_Stethoscope,
    {"Stethoscope_Btn.png", 1.0f, 1, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_StethoscopeAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Marker, {0, 0}, kPulsesShown * kPulseInterval + kHoldPast, Hospital_View::Done_Heartbeat, 0,
    nullptr,
    ward::propsOf(kProps), 0, startProps, monitorFramesLater, &kHint,
};

}  // namespace ward_tools
