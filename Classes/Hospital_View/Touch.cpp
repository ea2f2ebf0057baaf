// Hospital_View: the ward's touch callbacks. The patient's part of them: the
// eyes follow a moving finger and go back to rest when it lifts, and every
// touch end starts the 5 s wait for the normal face again.
#include "Hospital_View.h"

#include "core/Touch.h"

namespace {

// The window point of the first touch of the set.
bool firstTouch(const eng::TouchSet& touches, eng::Vec2& point) {
    if (touches.empty()) return false;
    point = touches.front()->getLocation();
    return true;
}

}  // namespace

void Hospital_View::xtTouchesBegan(const eng::TouchSet& touches, eng::Event*) {
    if (!firstTouch(touches, Touch_Point)) return;
    Touch_Start_Y = Touch_Point.y;
}

void Hospital_View::xtTouchesMoved(const eng::TouchSet& touches, eng::Event*) {
    if (!firstTouch(touches, Touch_Point)) return;
    EyeMove_Animation_Start(Touch_Point);
}

void Hospital_View::xtTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    firstTouch(touches, Touch_Point);
    Animation_Control_Rearm();
    EyeMove_Animation_Stop();
}

void Hospital_View::xtSwipeGesture(XTTouchDirection, float, float) {}
