// Hospital_View: the patient (WardPatient) as the ward drives it: its six
// expressions with the timed return to the normal face, and the eyes that
// follow the finger.
#include "Globals.h"
#include "Hospital_View.h"
#include "SceneGeometry.h"

namespace {

constexpr float kNormalFaceWait = 5.0f;  // seconds after a touch ends
constexpr const char* kAnimationControlKey = "Animation_Control";

}  // namespace

// Patient_Selection_Global is read here, so the choice of patient has to be made before this call.
void Hospital_View::Create_Character() { Patient_.build(*this, *this, Patient_Selection_Global); }

// The six wrappers below all go through here and keep each state paired with its word;
// Animation_Control later tests the state, so the two must not drift apart.
void Hospital_View::Show_Expression(ExpressionState state, const char* word) { Patient_.showExpression(state, word); }

void Hospital_View::Normal_Expression() { Show_Expression(ExpressionState::Normal, "Normal"); }
void Hospital_View::Happy_Expression() { Show_Expression(ExpressionState::Happy, "Happy"); }
void Hospital_View::Sad_Expression() { Show_Expression(ExpressionState::Sad, "Sad"); }
void Hospital_View::Medicine_Expression() { Show_Expression(ExpressionState::Medicine, "Medicine"); }
void Hospital_View::RemoveSplinters_Expression() {
    Show_Expression(ExpressionState::RemoveSplinters, "RemoveSplinters");
}
void Hospital_View::Thermometer_Expression() { Show_Expression(ExpressionState::Thermometer, "Thermometer"); }

// Does nothing when the normal face is already on, so that expression is not started a second
// time.
void Hospital_View::Animation_Control() {
    if (Patient_.Expression_State() != ExpressionState::Normal) Normal_Expression();
}

// Cancels the pending return before scheduling a new one under the same key, so the wait counts
// from the latest call: calls at 0 s and 3 s give a single return at 8 s.
void Hospital_View::Animation_Control_Rearm() {
    unschedule(kAnimationControlKey);
    scheduleOnce(kAnimationControlKey, [this](float) { Animation_Control(); }, kNormalFaceWait);
}

void Hospital_View::EyeMove_Animation_Start(eng::Vec2 point) { Patient_.lookAt(point); }

void Hospital_View::EyeMove_Animation_Stop() { Patient_.lookAhead(); }

// Both points are ignored; the result depends on the angle alone.
float Hospital_View::changingAngleAccordingToCoordinateSystem(eng::Vec2, eng::Vec2, float angle) const {
    return scene_geometry::fullCircle(angle);
}

void Hospital_View::LVL_Complete_Close() { Department_Leave(); }
