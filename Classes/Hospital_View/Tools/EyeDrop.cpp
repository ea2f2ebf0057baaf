// Ward tool, the eye drop: its nozzle over a hurt eye lets a drop fall and
// the eye heals.
#include "Hospital_View.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kBottleTilt = -30.0f;                // degrees

constexpr eng::Vec2 kDropStartAboveEye{0, 20};       // design units
constexpr float kDropFallTime = 0.5f;                // seconds
constexpr float kEyeHealTime = 1.0f;                 // seconds
constexpr eng::Vec2 kDropTipFromFinger{-65, -50};  // the eye drop's nozzle

// The nozzle's offset serves both drag and the tool's row below, so a change here moves both
// together.
void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

// The tip, not the bottle, decides whether an eye is reached; it is kept invisible and serves as a
// hit point 65 left of and 50 below the finger, in design units. Every move with the tip on an eye
// starts the drop and the fade again.
void drag(Hospital_View& ward) {
    ward.Props().EyeDrop_Bottle->setPosition(ward.Touch_Point());
    ward.Props().EyeDrop_Bottle->setRotation(kBottleTilt);
    ward.Props().EyeDrop_Tip->setPosition(ward.Offset_From(ward.Touch_Point(), kDropTipFromFinger.x, kDropTipFromFinger.y));
    ward.Props().EyeDrop_Tip->setVisible(false);
    // Both eyes share one drop sprite, so if the tip touches both, the second takes the drop over
    // while each eye gets its own fade.
    for (eng::Sprite* eye : {ward.Props().Eye_Injury_1, ward.Props().Eye_Injury_2}) {
        if (!ward.Hits(ward.Props().EyeDrop_Tip, eye)) continue;
        ward.Request_Sound(Hospital_View::Sound_EyeDrops);
        ward.Sound_Effect_Play_Action();
        // The last fall shrank the drop to scale 0; without this reset the next one would be
        // invisible.
        ward.Props().EyeDrop_Drop->setScaleX(ward.Scale_X);
        ward.Props().EyeDrop_Drop->setScaleY(ward.Scale_Y);
        ward.Props().EyeDrop_Drop->setPosition(ward.Offset_From(eye, kDropStartAboveEye.x, kDropStartAboveEye.y));
        ward.Props().EyeDrop_Drop->stopAllActions();
        // Falling and shrinking run together for the same half second, so the drop vanishes just
        // as it reaches the eye.
        ward.Props().EyeDrop_Drop->runAction(eng::Spawn::create({
            eng::MoveTo::create(kDropFallTime, eye->getPosition()),
            eng::ScaleTo::create(kDropFallTime, 0.0f),
        }));
        // The previous fade is dropped first, or repeated moves would pile up fades on one eye.
        eye->stopAllActions();
        eye->runAction(eng::FadeTo::create(kEyeHealTime, 0));
    }
}

// The eyes and the drop are left alone, so a fade or fall already begun runs to its end after the
// bottle is gone. The tilt also stays, as drag sets it again on each move.
void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_EyeDrop);
    ward.Props().EyeDrop_Bottle->setPosition(ward.parked());
    ward.Props().EyeDrop_Tip->setPosition(ward.parked());
}

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
// The eyes lie at depth 0, under the tool's pieces at 50. The drop uses the tip's picture,
// mirrored, but is a separate sprite, so it can fall while the tip follows the finger.
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::EyeDrop_Tip, "EyeDrop_Drop_Move.png", true, N, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::EyeDrop_Bottle, "EyeDrop_Bottle_Move.png", true, N, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::EyeDrop_Drop, "EyeDrop_Drop_Move.png", true, N, C, 50, 1, true, 255, true},
    {Make::Sprite, &WardProps::Eye_Injury_1, "%d_Eye_Injury.png", true, N, C, 0, 1, false, 255, true},
    {Make::Sprite, &WardProps::Eye_Injury_2, "%d_Eye_Injury.png", true, N, C, 0, 1, false, 255, true},
};

void makeEyeArrows(Hospital_View& ward) {
    for (eng::Sprite*& arrow : ward.Hints().EyeDrop_Arrow) arrow = ward.Make_Hint(ward::kArrowHint);
}
// The arrows hang on the patient's eyeballs rather than on the injury sprites, index 0 left and 1
// right; makeEyeArrows must have filled both before this runs.
void placeEyeArrows(Hospital_View& ward) {
    ward.Place_Arrow(ward.Hints().EyeDrop_Arrow[0], ward.Patient().Eyeball_Left(), ward::kArrowAboveInjury);
    ward.Place_Arrow(ward.Hints().EyeDrop_Arrow[1], ward.Patient().Eyeball_Right(), ward::kArrowAboveInjury);
}

}  // namespace

// When the tool is not taken, no arrow is touched.
void Hospital_View::Btn_EyeDropAction() {
    if (!Tool_Take(Tool_EyeDrop)) return;
    for (int i = 0; i < 2; ++i) Show_Arrow_Hint(Hints_.EyeDrop_Arrow[i]);
}

namespace ward_tools {

extern const WardTool kEyeDropTool;  // in the ward's table (WardTools.cpp)
const WardTool kEyeDropTool = {
    "EyeDrop", Hospital_View::Tool_EyeDrop,
    {"Eye_Drop_Btn.png", 1.0f, 4, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_EyeDropAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Eyes, kDropTipFromFinger, 0, Hospital_View::Done_Eyes, 11,
    nullptr,
    ward::propsOf(kProps), 0, nullptr, nullptr, nullptr,
    {ward::kArrowHint.picture}, makeEyeArrows, nullptr, placeEyeArrows,
};

}  // namespace ward_tools
