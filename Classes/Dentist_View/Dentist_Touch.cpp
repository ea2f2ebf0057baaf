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
    if (!scene_geometry::firstTouch(touches, touch_)) return;

    bool onTray = false;
    const int picked = tray_.toolUnder(touch_, onTray);
    if (onTray) teeth_.hideChoices();
    if (picked != NoTool) {
        // A second finger can pick a tool while another is out: that one goes back first.
        if (tray_.Selected_Tool() != NoTool) Put_Tool_Back(tray_.Selected_Tool());
        tray_.select(picked);
    }

    if (teeth_.chooseAt(touch_)) Work_Done_By(ToothCutter);

    tray_.grabXray(touch_);
}

void Dentist_View::xtTouchesMoved(const eng::TouchSet& touches, eng::Event*) {
    if (!scene_geometry::firstTouch(touches, touch_)) return;
    hint();
    Play_My_All_Sounds();
    EyeMove_Animation_Start(touch_);

    const eng::Vec2 at = Design_Touch();
    if (const dentist::ToolRow* row = Tool_Row(tray_.Selected_Tool())) {
        if (at.y > dentist::kTrayLine) tray_.carry(*row, touch_);
        Work_Tool(*row);
    }

    if (tray_.Xray_Held() && at.y > dentist::kXrayLine) tray_.dragXray(touch_);
}

void Dentist_View::xtTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    scene_geometry::firstTouch(touches, touch_);

    tray_.sendXrayHome();

    if (teeth_.onePending()) teeth_.showChoices();

    if (tray_.Selected_Tool() != NoTool) Put_Tool_Back(tray_.Selected_Tool());
    tray_.parkSpray();
    for (const dentist::ToolRow* row : tools_) Stop_Work(*row);
    tray_.select(NoTool);

    End_Crying();

    tray_.letGoXray();
    face_.hideHint();
    eng::Audio::current().stopAllEffects();
    tray_.setDrillReady(true);
    EyeMove_Animation_Stop();
}
