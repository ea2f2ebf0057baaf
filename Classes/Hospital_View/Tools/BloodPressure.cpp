// Ward tool, the blood-pressure cuff: on its marker the check opens as a
// layer of its own over the ward.
#include "Blood_Pressure.h"
#include "Hospital_View.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Director.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);
// The blood-pressure check, pushed over the ward when the cuff reaches its spot.
void openCheck();

void drag(Hospital_View& ward) {
    ward.Props().BloodPressor_Move->setPosition(ward.Touch_Point());
    if (!ward.Hits(ward.Props().BloodPressor_Move, ward.Hints().BloodPressure_Target)) return;
    ward.Sad_Expression();
    ward.Hints().BloodPressure_Target->setVisible(false);
    ward.Props().BloodPressor_Move->setPosition(ward.parked());
    ward.Show_Button(Hospital_View::Tool_BloodPressure);
    ward.Stop_All_Button_Action();
    ward.Enable_Disable_Button(true);
    ward.Treatment_Mark(Hospital_View::Done_BloodPressure);
    openCheck();
}

void putAway(Hospital_View& ward) {
    ward.Props().BloodPressor_Move->setPosition(ward.parked());
    ward.Show_Button(Hospital_View::Tool_BloodPressure);
}

void openCheck() {
    eng::Director::instance().pushScene(Blood_Pressure::scene());
}

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::BloodPressor_Move, "BloodPressor_Btn.png", true, N, C, 50, 1, false, 255, true},
};

constexpr const char* kCheckerPicture = "BloodPressureChecker.png";
// Design units, per patient 1..6.
constexpr eng::Vec2 kMarkerAt[] = {{225, 425}, {250, 415}, {227, 472}, {270, 457}, {515, 555}, {273, 429}};
constexpr ward::ArrowRule kArrowLeftOfMarker{{-48.75f, 0}, {-63.75f, 0}, 0, false};

// Its marker and the arrow beside it.
constexpr ward::MarkerHint kHint{
    &WardHints::BloodPressure_Target, {kCheckerPicture, ward::kCheckerDepth}, ward::Pulse::A, kMarkerAt,
    &WardHints::BloodPressure_Arrow, kArrowLeftOfMarker,
};

}  // namespace

void Hospital_View::Btn_BloodPressorAction() {
    if (!Tool_Take(Tool_BloodPressure)) return;
    Show_Target_Hint(Hints_.BloodPressure_Target);
    Show_Arrow_Hint(Hints_.BloodPressure_Arrow);
}

namespace ward_tools {

extern const WardTool kBloodPressureTool;  // in the ward's table (WardTools.cpp)
const WardTool kBloodPressureTool = {
    "BloodPressure", Hospital_View::Tool_BloodPressure,
    {"BloodPressor_Btn.png", 1.0f, 1, {610, -200}, {610, 75}, 1.3f, {610, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_BloodPressorAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Marker, {0, 0}, 0, Hospital_View::Done_BloodPressure, 1,
    nullptr,
    ward::propsOf(kProps), 0, nullptr, nullptr, &kHint,
};

}  // namespace ward_tools
