// Dentist_View: the three touch callbacks. A touch begins by picking a tool
// from the tray, a new tooth from the offer, or the x-ray viewer; every move
// carries the tool (off the tray once above its line), sets it to work on the
// mouth, and drags the viewer; the end puts everything back. What a tool does
// is read from its row of the tool table and its step in Dentist_Tools.cpp.
#include "Dentist_View.h"
#include "Dentist_View/DentistToolTable.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "media/Audio.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"

void Dentist_View::xtTouchesBegan(const eng::TouchSet& touches, eng::Event*) {
    if (!scene_geometry::firstTouch(touches, Touch_Point)) return;

    bool onTray = false;
    const int picked = Tool_Under(Touch_Point, onTray);
    if (onTray) Hide_Choices();
    if (picked != NoTool) {
        // A second finger can pick a tool while another is out: that one goes back first.
        if (Selected_Tool != NoTool) Put_Tool_Back(Selected_Tool);
        Selected_Tool = picked;
    }

    // The offer replaces the pending tooth of either row.
    auto choose = [this](ToothRow row, int pending) {
        for (int k = 1; k <= kChoices; ++k) {
            if (scene_geometry::boxHolds(Replacement_Choice[k], Touch_Point)) Replace_Tooth(row, pending, k);
        }
    };
    if (Pending_Lower == 0) choose(Upper, Pending_Upper);
    if (Pending_Upper == 0) choose(Lower, Pending_Lower);

    if (scene_geometry::boxHolds(Xray_Lens, Touch_Point)) Xray_Held = true;
}

void Dentist_View::xtTouchesMoved(const eng::TouchSet& touches, eng::Event*) {
    if (!scene_geometry::firstTouch(touches, Touch_Point)) return;
    hint();
    Play_My_All_Sounds();
    EyeMove_Animation_Start(Touch_Point);

    const eng::Vec2 at = Design_Touch();
    if (const dentist::ToolRow* row = dentist::rowOf(Selected_Tool)) {
        if (at.y > dentist::kTrayLine) Carry_Tool(*row);
        Work_Tool(*row);
    }

    if (Xray_Held && at.y > dentist::kXrayLine) {
        Xray_Lens->setPosition(Touch_Point);
        Xray_Frame->setPosition(Touch_Point);
    }
}

void Dentist_View::xtTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    scene_geometry::firstTouch(touches, Touch_Point);

    for (eng::Sprite* piece : {Xray_Lens, Xray_Frame}) {
        piece->stopAllActions();
        piece->runAction(eng::MoveTo::create(dentist::kXrayReturnTime, design(dentist::kXrayHome)));
    }

    if ((Pending_Upper != 0) != (Pending_Lower != 0)) Show_Choices();

    if (Selected_Tool != NoTool) Put_Tool_Back(Selected_Tool);
    Water_Spray->setPosition(parked());
    for (const dentist::ToolRow& row : dentist::kTools) Stop_Work(row);
    Selected_Tool = NoTool;

    End_Crying();

    Xray_Held = false;
    Hint_Ready = true;
    Hint_Sprite->setVisible(false);
    eng::Audio::current().stopAllEffects();
    Drill_Ready = true;
    EyeMove_Animation_Stop();
}
