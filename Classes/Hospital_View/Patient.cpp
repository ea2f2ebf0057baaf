// Hospital_View: the patient, its faces and its eyes.
#include "Hospital_View.h"

void Hospital_View::Create_Character() {}
void Hospital_View::Normal_Expression() {}
void Hospital_View::Happy_Expression() {}
void Hospital_View::Sad_Expression() {}
void Hospital_View::Medicine_Expression() {}
void Hospital_View::RemoveSplinters_Expression() {}
void Hospital_View::Thermometer_Expression() {}
void Hospital_View::Animation_Control() {}
void Hospital_View::Animation_Control_Rearm() {}
void Hospital_View::EyeMove_Animation_Start(eng::Vec2) {}
void Hospital_View::EyeMove_Animation_Stop() {}
float Hospital_View::changingAngleAccordingToCoordinateSystem(eng::Vec2, eng::Vec2, float angle) const {
    return angle;
}
void Hospital_View::LVL_Complete_Close() { Department_Leave(); }
