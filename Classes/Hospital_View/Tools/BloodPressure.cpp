// Ward tool, the blood-pressure cuff: on its marker the check opens as a
// layer of its own over the ward.
#include "Blood_Pressure.h"
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Director.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

void Hospital_View::Btn_BloodPressorAction() {
    if (!Tool_Take(Tool_BloodPressure)) return;
    Show_Target_Hint(BloodPressure_Target);
    Show_Arrow_Hint(BloodPressure_Arrow);
}

void Hospital_View::BloodPressor_Drag() {
    BloodPressor_Move->setPosition(Touch_Point);
    if (!Hits(BloodPressor_Move, BloodPressure_Target)) return;
    Sad_Expression();
    BloodPressure_Target->setVisible(false);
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

void Hospital_View::Blood_Pressure_Open() { eng::Director::instance().pushScene(Blood_Pressure::scene()); }

namespace ward_tools {

extern const WardTool kBloodPressureTool;  // in the ward's table (WardTools.cpp)
const WardTool kBloodPressureTool = {
    "BloodPressure", Hospital_View::Tool_BloodPressure,
    {"BloodPressor_Btn.png", 1.0f, 1, {610, -200}, {610, 75}, 1.3f, {610, -200}},
    &Hospital_View::Btn_BloodPressor_Item, &Hospital_View::Btn_BloodPressor_Menu,
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_BloodPressorAction(); },
    [](Hospital_View& ward) { ward.BloodPressor_Drag(); },
    [](Hospital_View& ward) { ward.BloodPressor_Put_Away(); },
    nullptr,
    Spot::BloodPressure, {0, 0}, 0, Hospital_View::Done_BloodPressure, 1,
};

}  // namespace ward_tools
