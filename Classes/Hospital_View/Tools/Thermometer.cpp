// Ward tool, the thermometer: held still in the mouth it shows four
// temperatures, one a second, then stays a moment and goes.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kTemperatureInterval = 1.0f;  // seconds between two temperatures
constexpr const char* kThermometerOnMouth = "Thermometer_Move2.png";  // shown as it works
constexpr eng::Vec2 kThermometerDocked{25, -10};
constexpr eng::Vec2 kThermoLabelFromDocked{95, -95};
constexpr eng::Vec2 kThermoLabelFromFinger{103, -103};
constexpr uint32_t kTemperatureSpread = 20;  // temperatures 100 to 119
constexpr int kTemperatureLowest = 100;
constexpr eng::Vec2 kThermometerBurstAt{460, 610};  // design units
constexpr float kThermometerStays = 1.0f;  // seconds the finished thermometer stays
constexpr float kLeaveTime = 0.1f;         // seconds
constexpr int kTemperaturesShown = 4;  // readings before the thermometer completes

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    if (!ward.Hits(ward.Props().Thermometer_Move, ward.Hints().Mouth_Target)) {
        ward.Props().Thermometer_Move->setPosition(ward.Touch_Point());
        ward.Read_Outs().Thermometer_Label->setPosition(ward.Offset_From(ward.Touch_Point(), kThermoLabelFromFinger.x, kThermoLabelFromFinger.y));
        return;
    }
    ward.Request_Sound(Hospital_View::Sound_Fever);
    ward.Sound_Effect_Play_Action();
    ward.Thermometer_Expression();
    ward.Props().Thermometer_Move->setPosition(ward.Offset_From(ward.Hints().Mouth_Target, kThermometerDocked.x, kThermometerDocked.y));
    ward.Read_Outs().Thermometer_Label->setPosition(
        ward.Offset_From(ward.Props().Thermometer_Move, kThermoLabelFromDocked.x, kThermoLabelFromDocked.y));
    ward.Props().Thermometer_Move->setTexture(kThermometerOnMouth);
    // Every move on the mouth starts the wait again: the first reading comes
    // one interval after the thermometer is held still.
    ward.unschedule("Thermometer_Display");
    ward.schedule("Thermometer_Display", [&ward](float dt) { ward.Thermometer_Display(dt); }, kTemperatureInterval);
}

void putAway(Hospital_View& ward) {
    if (ward.Hits(ward.Props().Thermometer_Move, ward.Hints().Mouth_Target)) return;
    ward.Show_Button(Hospital_View::Tool_Thermometer);
    ward.Props().Thermometer_Move->setPosition(ward.parked());
    ward.Read_Outs().Thermometer_Label->setPosition(ward.parked());
}

std::vector<std::string> picturesLater() { return {kThermometerOnMouth}; }

constexpr ward::LabelStyle kTemperatureStyle{"Calculator", 25, {0, 0, 0}, 45};
// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::Thermometer_Move, "Thermometer_Move1.png", true, N, {0.15f, 0.9f}, 50, 1, false, 255, true},
    {Make::Readout, nullptr, nullptr, false, {1000, 325}, C, 55, 1, false, 255, true, &WardReadOuts::Thermometer_Label,
     &kTemperatureStyle},
};

// The mouth's marker, which the syrup and the pills use too. Design units, per patient 1..6.
constexpr eng::Vec2 kMouthAt[] = {{367, 693}, {382, 592}, {382, 520}, {386, 563}, {380, 642}, {382, 592}};
constexpr ward::ArrowRule kArrowBelowMouth{{0, -33}, {0, -53}, -90, false};

// Its marker and the arrow beside it.
constexpr ward::MarkerHint kHint{
    &WardHints::Mouth_Target, ward::kCircleHint, ward::Pulse::B, kMouthAt,
    &WardHints::Thermometer_Arrow, kArrowBelowMouth,
};

}  // namespace

void Hospital_View::Btn_ThermometerAction() {
    if (!Tool_Take(Tool_Thermometer)) return;
    // The mouth's marker is only made opaque: the hand-clearing step has hidden
    // it, so the child sees the arrow alone.
    Hints_.Mouth_Target->setOpacity(255);
    Show_Arrow_Hint(Hints_.Thermometer_Arrow);
}

void Hospital_View::Thermometer_Display(float) {
    if (Read_Outs_.Thermometer_Count < kTemperaturesShown) {
        Read_Outs_.Thermometer_Label->setString(randomReading(kTemperatureLowest, kTemperatureSpread));
        ++Read_Outs_.Thermometer_Count;
        return;
    }
    Happy_Expression();
    Show_Button(Hospital_View::Tool_Thermometer);
    Read_Outs_.Result_Particle = Read_Out_Burst("Thermometer_Particals.plist", design(kThermometerBurstAt));
    unschedule("Thermometer_Display");
    for (eng::Node* piece : {static_cast<eng::Node*>(Props_.Thermometer_Move), static_cast<eng::Node*>(Read_Outs_.Thermometer_Label)}) {
        piece->stopAllActions();
        piece->runAction(eng::Sequence::create({
            eng::DelayTime::create(kThermometerStays),
            eng::MoveTo::create(kLeaveTime, parked()),
        }));
    }
    Read_Outs_.Thermometer_Count = 0;
    Treatment_Mark(Done_Temperature);
}

namespace ward_tools {

extern const WardTool kThermometerTool;  // in the ward's table (WardTools.cpp)
const WardTool kThermometerTool = {
    "Thermometer", Hospital_View::Tool_Thermometer,
    {"Thermometer_Btn.png", 1.0f, 2, {610, -200}, {610, 90}, 1.3f, {610, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_ThermometerAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Marker, {0, 0}, (kTemperaturesShown + 1) * kTemperatureInterval + kHoldPast, Hospital_View::Done_Temperature, 2,
    picturesLater,
    ward::propsOf(kProps), 0, nullptr, nullptr, &kHint,
};

}  // namespace ward_tools
