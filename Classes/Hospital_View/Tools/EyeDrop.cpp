// Ward tool, the eye drop: its nozzle over a hurt eye lets a drop fall and
// the eye heals.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {


// Eye drop.
constexpr float kBottleTilt = -30.0f;                // degrees

constexpr eng::Vec2 kDropStartAboveEye{0, 20};       // design units
constexpr float kDropFallTime = 0.5f;                // seconds
constexpr float kEyeHealTime = 1.0f;                 // seconds
constexpr eng::Vec2 kDropTipFromFinger{-65, -50};  // the eye drop's nozzle

}  // namespace

void Hospital_View::Btn_EyeDropAction() {
    if (!Tool_Take(Tool_EyeDrop)) return;
    for (int i = 0; i < 2; ++i) Show_Arrow_Hint(EyeDrop_Arrow[i]);
}

void Hospital_View::EyeDrop_Drag() {
    EyeDrop_Bottle->setPosition(Touch_Point);
    EyeDrop_Bottle->setRotation(kBottleTilt);
    EyeDrop_Tip->setPosition(Offset_From(Touch_Point, kDropTipFromFinger.x, kDropTipFromFinger.y));
    EyeDrop_Tip->setVisible(false);
    for (eng::Sprite* eye : {Eye_Injury_1, Eye_Injury_2}) {
        if (!Hits(EyeDrop_Tip, eye)) continue;
        Sound_Request[Sound_EyeDrops] = true;
        Sound_Effect_Play_Action();
        EyeDrop_Drop->setScaleX(Scale_X);
        EyeDrop_Drop->setScaleY(Scale_Y);
        EyeDrop_Drop->setPosition(Offset_From(eye, kDropStartAboveEye.x, kDropStartAboveEye.y));
        EyeDrop_Drop->stopAllActions();
        EyeDrop_Drop->runAction(eng::Spawn::create({
            eng::MoveTo::create(kDropFallTime, eye->getPosition()),
            eng::ScaleTo::create(kDropFallTime, 0.0f),
        }));
        eye->stopAllActions();
        eye->runAction(eng::FadeTo::create(kEyeHealTime, 0));
    }
}

void Hospital_View::EyeDrop_Put_Away() {
    Show_Button(&Hospital_View::Btn_EyeDrop_Menu);
    EyeDrop_Bottle->setPosition(parked());
    EyeDrop_Tip->setPosition(parked());
}

namespace ward_tools {

extern const WardTool kEyeDropTool;  // in the ward's table (WardTools.cpp)
const WardTool kEyeDropTool = {
    "EyeDrop", Hospital_View::Tool_EyeDrop,
    {"Eye_Drop_Btn.png", 1.0f, 4, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    &Hospital_View::Btn_EyeDrop_Item, &Hospital_View::Btn_EyeDrop_Menu,
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_EyeDropAction(); },
    [](Hospital_View& ward) { ward.EyeDrop_Drag(); },
    [](Hospital_View& ward) { ward.EyeDrop_Put_Away(); },
    nullptr,
    Spot::Eyes, kDropTipFromFinger, 0, Hospital_View::Done_Eyes, 11,
};

}  // namespace ward_tools
