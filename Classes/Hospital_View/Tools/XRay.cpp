// Ward tool, the X-ray: a frame with a blue blend that shows the bones
// wherever it is dragged over the patient; the first move counts.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr eng::Vec2 kXRayFromFinger{-150, 0};  // the frame's centre

}  // namespace

void Hospital_View::Btn_XRayAction() { Tool_Take(Tool_XRay); }

void Hospital_View::XRay_Drag() {
    const eng::Vec2 at = Offset_From(Touch_Point, kXRayFromFinger.x, kXRayFromFinger.y);
    XRay_Frame->setPosition(at);
    XRay_Blend->setPosition(at);
    Treatment_Mark(Done_XRay);
}

void Hospital_View::XRay_Put_Away() {
    XRay_Frame->setPosition(parked());
    XRay_Blend->setPosition(parked());
    Show_Button(&Hospital_View::Btn_XRay_Menu);
}

namespace ward_tools {

extern const WardTool kXRayTool;  // in the ward's table (WardTools.cpp)
const WardTool kXRayTool = {
    "XRay", Hospital_View::Tool_XRay,
    {"X-Ray_Btn.png", 1.0f, 1, {160, -200}, {160, 65}, 0.7f, {160, -200}},
    &Hospital_View::Btn_XRay_Item, &Hospital_View::Btn_XRay_Menu,
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_XRayAction(); },
    [](Hospital_View& ward) { ward.XRay_Drag(); },
    [](Hospital_View& ward) { ward.XRay_Put_Away(); },
    nullptr,
    Spot::Patient, kXRayFromFinger, 0, Hospital_View::Done_XRay, kNoTick,
};

}  // namespace ward_tools
