// Hospital_View: the ward's three touch callbacks. A touch that begins on a
// tool button has already put the tool in the hand (Tools.cpp); every begin
// is offered to the tools that look at one, its moves drive the tool in the
// hand and its end puts every tool away, in the table's order, whatever was
// in the hand.
#include "Hospital_View.h"
#include "Hospital_View/WardTool.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "core/Touch.h"
#include "media/Audio.h"
#include "media/Sprite.h"

using namespace ward_tools;

eng::Vec2 Hospital_View::Touch_Location(const eng::TouchSet& touches) const {
    eng::Vec2 window;
    if (!scene_geometry::firstTouch(touches, window)) return Touch_Point;
    return convertToNodeSpace(window);
}

void Hospital_View::xtTouchesBegan(const eng::TouchSet& touches, eng::Event*) {
    Touch_Point = Touch_Location(touches);
    Touch_Start_Y = Touch_Point.y;
    for (const WardTool* tool : Tools) {
        if (tool->touchBegan && tool->touchBegan(*this)) return;
    }
}

void Hospital_View::xtTouchesMoved(const eng::TouchSet& touches, eng::Event*) {
    Touch_Point = Touch_Location(touches);
    EyeMove_Animation_Start(Touch_Point);
    Tools_Drag();
}

void Hospital_View::xtTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    Touch_Point = Touch_Location(touches);
    eng::Audio::current().stopAllEffects();

    unschedule("LeftRotateAction");
    unschedule("RightRotateAction");
    Animation_Control_Rearm();
    EyeMove_Animation_Stop();

    Tools_Put_Away();

    Stop_All_Button_Action();
    // A bandage piece laid on a wound has just opened its picker: the buttons stay off.
    if (!ColorPicker_Any_Open()) Enable_Disable_Button(true);
}

void Hospital_View::xtSwipeGesture(XTTouchDirection, float, float) {}
