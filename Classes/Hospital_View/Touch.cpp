// Hospital_View: the ward's three touch callbacks. A touch that begins on a
// tool button has already put the tool in the hand (Tools.cpp); its moves
// drive that tool (ToolDrags.cpp, WoundCare.cpp) and its end puts every prop
// away, in a fixed order, whatever was in the hand.
//
// The end of a touch that began while the ward took no touches (on a colour
// picker's choice, or in the blood-pressure check) still puts the tools away:
// the drag that opened the picker lost its own end when the ward went off.
// It stops no sound: the picker's closing sound has only just begun.
#include <algorithm>

#include "Hospital_View.h"
#include "Hospital_View/NoteData.h"
#include "Hospital_View/ToolData.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "core/Touch.h"
#include "media/Audio.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kPlasterOffTime = 1.0f;   // seconds

}  // namespace

eng::Vec2 Hospital_View::Touch_Location(const eng::TouchSet& touches) const {
    eng::Vec2 window;
    if (!scene_geometry::firstTouch(touches, window)) return Touch_Point;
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
    Touch_Point = Touch_Location(touches);
    Touch_Start_Y = Touch_Point.y;
    if (Bandage_Touch_Began()) return;
    Plaster_Touch_Began();
}

void Hospital_View::Plaster_Touch_Began() {
    if (!scene_geometry::boxHolds(Hand_Plaster, Touch_Point)) return;
    if (Plaster_Rub_Count < ward::kHandHealedCount) return;  // the hand has not healed yet
    Happy_Expression();
    Hand_Plaster->runAction(eng::MoveTo::create(kPlasterOffTime, parked()));
    Plaster_Imoji->runAction(eng::MoveTo::create(kPlasterOffTime, parked()));
}

void Hospital_View::xtTouchesMoved(const eng::TouchSet& touches, eng::Event*) {
    Touch_Point = Touch_Location(touches);
    EyeMove_Animation_Start(Touch_Point);
    for (const ToolDragRow& row : kToolDrags) {
        if (Tool_Active[row.tool]) {
            (this->*(row.drag))();
            return;
        }
    }
}

void Hospital_View::xtTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    Touch_Point = Touch_Location(touches);
    if (Forget_Ward_Touches(touches)) eng::Audio::current().stopAllEffects();

    unschedule("LeftRotateAction");
    unschedule("RightRotateAction");
    Animation_Control_Rearm();
    EyeMove_Animation_Stop();

    XRay_Put_Away();
    Stethoscope_Put_Away();
    BloodPressor_Put_Away();
    Shock_Put_Away();
    EnergyBottle_Put_Away();
    Thermometer_Put_Away();
    Plucker_Put_Away();
    TakeBlood_Put_Away();
    Cotton_Put_Away();
    Bandage_Put_Away();
    EyeDrop_Put_Away();
    Injection_Put_Away();
    Plaster_Put_Away();
    Tisue_Put_Away();
    Pills_Put_Away();
    SirupBottle_Put_Away();

    Stop_All_Button_Action();
    // A bandage piece laid on a wound has just opened its picker: the buttons stay off.
    if (!ColorPicker_Any_Open()) Enable_Disable_Button(true);
}

void Hospital_View::xtSwipeGesture(XTTouchDirection, float, float) {}

// --- shared geometry of the tools ---

bool Hospital_View::Hits(const eng::Node* a, const eng::Node* b) const {
    return scene_geometry::boxesMeet(a, b);
}

eng::Vec2 Hospital_View::Offset_From(const eng::Node* node, float dx, float dy) const {
    return Offset_From(node->getPosition(), dx, dy);
}

eng::Vec2 Hospital_View::Offset_From(eng::Vec2 at, float dx, float dy) const {
    return {at.x + dx * Scale_X, at.y + dy * Scale_Y};
}

void Hospital_View::Show_Button(eng::Menu* Hospital_View::*menu) { (this->*menu)->setVisible(true); }
