// Dentist_View: the face's operations the scene offers, each handed to the
// face part (DentistFace), and the hint, which names the tool in hand once
// per touch.
#include "Dentist_View.h"
#include "Dentist_View/DentistPatientTable.h"
#include "Dentist_View/DentistToolTable.h"
#include "SceneGeometry.h"

void Dentist_View::Eye_Animation_Normal() { face_.blink(); }

void Dentist_View::Eye_Animation_Cry() { face_.showCry(); }

void Dentist_View::End_Crying() {
    unschedule("Eye_Animation_Normal");
    schedule("Eye_Animation_Normal", [this](float) { Eye_Animation_Normal(); }, dentist::kBlinkEvery);
    face_.calmDown();
}

float Dentist_View::changingAngleAccordingToCoordinateSystem(eng::Vec2, eng::Vec2, float angle) {
    return scene_geometry::fullCircle(angle);
}

void Dentist_View::EyeMove_Animation_Start(eng::Vec2 point) { face_.lookAt(point); }

void Dentist_View::EyeMove_Animation_Stop() { face_.lookAhead(); }

void Dentist_View::tounge_animation() { face_.twitchTongue(); }

void Dentist_View::Drop_On_Red_Eye(int t, eng::Sprite* redEye, eng::Vec2 tip) {
    face_.dropOn(redEye, tip, [this, t] {
        tray_.workDoneBy(t);
        face_.blink();
    });
}

void Dentist_View::hint() {
    if (!(Design_Touch().y > dentist::kHintLine) || !face_.Hint_Ready()) return;
    const dentist::ToolRow* row = dentist::rowOf(tray_.Selected_Tool(), tools_);
    if (row && row->hintPicture) face_.showHint(row->hintPicture);
}

void Dentist_View::Play_My_All_Sounds() {
    // Only the drill reads the flag, and every touch end sets it again.
    const dentist::ToolRow* row = dentist::rowOf(tray_.Selected_Tool(), tools_);
    if (row && row->quietsDrill) tray_.setDrillReady(false);
}
