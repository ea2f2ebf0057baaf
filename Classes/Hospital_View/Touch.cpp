// Hospital_View: the ward's three touch callbacks. A touch that begins on a
// tool button has already put the tool in the hand (ToolSteps.cpp); every begin
// is offered to the tools that look at one, its moves drive the tool in the
// hand and its end puts every tool away, in the table's order, whatever was
// in the hand.
//
// The end of a touch that began while the ward took no touches (on a colour
// picker's choice, or in the blood-pressure check) still puts the tools away:
// the drag that opened the picker lost its own end when the ward went off.
// It stops no sound: the picker's closing sound has only just begun.
#include <algorithm>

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
    if (!scene_geometry::firstTouch(touches, window)) return Touch_Point_;
    return convertToNodeSpace(window);
}

void Hospital_View::Note_Ward_Touches(const eng::TouchSet& touches) {
    // Held by nobody else: ended or cancelled while the ward was off or covered.
    Ward_Touches.erase(std::remove_if(Ward_Touches.begin(), Ward_Touches.end(),
                                      [](const eng::RefPtr<eng::Touch>& t) { return t->referenceCount() == 1; }),
                       Ward_Touches.end());
    for (eng::Touch* touch : touches) Ward_Touches.emplace_back(touch);
}

bool Hospital_View::Forget_Ward_Touches(const eng::TouchSet& touches) {
    bool seen = false;
    for (eng::Touch* touch : touches) {
        auto it = std::find(Ward_Touches.begin(), Ward_Touches.end(), eng::RefPtr<eng::Touch>(touch));
        if (it == Ward_Touches.end()) continue;
        Ward_Touches.erase(it);
        seen = true;
    }
    return seen;
}

void Hospital_View::xtTouchesBegan(const eng::TouchSet& touches, eng::Event*) {
    Note_Ward_Touches(touches);
    Touch_Point_ = Touch_Location(touches);
    Touch_Start_Y = Touch_Point_.y;
    for (const WardTool* tool : Tools) {
        if (tool->touchBegan && tool->touchBegan(*this)) return;
    }
}

void Hospital_View::xtTouchesMoved(const eng::TouchSet& touches, eng::Event*) {
    Touch_Point_ = Touch_Location(touches);
    EyeMove_Animation_Start(Touch_Point_);
    Tools_Drag();
}

void Hospital_View::xtTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    Touch_Point_ = Touch_Location(touches);
    if (Forget_Ward_Touches(touches)) eng::Audio::current().stopAllEffects();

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
