// Ward tool, the X-ray: a frame with a blue blend that shows the bones
// wherever it is dragged over the patient; the first move counts.
#include "Hospital_View.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr eng::Vec2 kXRayFromFinger{-150, 0};  // the frame's centre

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    const eng::Vec2 at = ward.Offset_From(ward.Touch_Point(), kXRayFromFinger.x, kXRayFromFinger.y);
    ward.Props().XRay_Frame->setPosition(at);
    ward.Props().XRay_Blend->setPosition(at);
    ward.Treatment_Mark(Hospital_View::Done_XRay);
}

void putAway(Hospital_View& ward) {
    ward.Props().XRay_Frame->setPosition(ward.parked());
    ward.Props().XRay_Blend->setPosition(ward.parked());
    ward.Show_Button(Hospital_View::Tool_XRay);
}

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    // make, member, picture, parked, at, anchor, depth, factor, flipX, opacity, visible
    {Make::Sprite, &WardProps::XRay_Blend, "XRay_Blend_Blue.png", true, N, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::XRay_Frame, "XRay_Frame.png", true, N, C, 50, 1, false, 255, true},
};

// The blend inverts what lies under the frame.
void startProps(Hospital_View& ward) {
    ward.Props().XRay_Blend->setBlendFunc({eng::blend::ONE_MINUS_DST_COLOR, eng::blend::ZERO});
}

}  // namespace

void Hospital_View::Btn_XRayAction() { Tool_Take(Tool_XRay); }

namespace ward_tools {

extern const WardTool kXRayTool;  // in the ward's table (WardTools.cpp)
const WardTool kXRayTool = {
    "XRay", Hospital_View::Tool_XRay,
    {"X-Ray_Btn.png", 1.0f, 1, {160, -200}, {160, 65}, 0.7f, {160, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_XRayAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Patient, kXRayFromFinger, 0, Hospital_View::Done_XRay, kNoTick,
    nullptr,
    ward::propsOf(kProps), 0, startProps,
};

}  // namespace ward_tools
