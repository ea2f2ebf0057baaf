// Ward tool, the shock pads: once they cover both circles the patient jolts
// with a flash.
#include <algorithm>

#include "Hospital_View.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Animate.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

// The flash: light pictures 0 and 1 in this order.
constexpr int kShockFlash[] = {0, 1, 0, 0, 1, 0};
constexpr const char* kShockLightPicture = "Shock_Electric_Light%d.png";
constexpr float kShockFrameDelay = 0.1f;  // seconds per frame

// Offset from the first circle to where the pads rest after the jolt: from (340, 495) that is
// about (395, 495), between the two circles.
constexpr eng::Vec2 kShockDocked{55, 0};
constexpr float kShockReachX = 230;          // design units: the pad does not follow left of this

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    // The limit is in design units, so it is scaled before it meets the touch point: with Scale_X
    // 2 nothing moves until the finger passes 460.
    if (ward.Touch_Point().x <= kShockReachX * ward.Scale_X) return;
    ward.Shelf().Tool_Menu(Hospital_View::Tool_Shock)->setVisible(false);
    // The first circle's visibility doubles as the "not yet shocked" state. While it shows, the
    // pads follow the finger; once the jolt has hidden it, they stay docked however the finger
    // moves.
    const eng::Vec2 at = ward.Hints().Shock_Target[0]->isVisible()
                             ? ward.Touch_Point()
                             : ward.Offset_From(ward.Hints().Shock_Target[0], kShockDocked.x, kShockDocked.y);
    ward.Props().Shock_Move->setPosition(at);
    ward.Props().Shock_Light->setPosition(at);
    // Both pads are one sprite, so that single sprite has to overlap the two circles at once.
    const bool onBoth = ward.Hits(ward.Props().Shock_Move, ward.Hints().Shock_Target[0]) && ward.Hits(ward.Props().Shock_Move, ward.Hints().Shock_Target[1]);
    // The circles must still be showing as well. The jolt hides them below, so further drag calls
    // over the same spot do not repeat the sound, the flash or the mark.
    if (!onBoth || !ward.Hints().Shock_Target[0]->isVisible() || !ward.Hints().Shock_Target[1]->isVisible()) return;
    ward.Request_Sound(Hospital_View::Sound_Shock);
    ward.Sound_Effect_Play_Action();
    ward.RemoveSplinters_Expression();
    ward.Hints().Shock_Target[0]->setVisible(false);
    ward.Hints().Shock_Target[1]->setVisible(false);
    // The flash is one stored action that is run again for each jolt, so whatever the light is
    // still running is ended first.
    ward.Props().Shock_Light->stopAllActions();
    ward.Props().Shock_Light->runAction(ward.Props().Shock_Animate.get());
    // The whole ward swells to 1.2 and returns to 1.0, 0.2 seconds in all; ending at exactly 1.0
    // leaves the scene at its normal size.
    ward.runAction(eng::Sequence::create({eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f)}));
    ward.Treatment_Mark(Hospital_View::Done_Shock);
}

// Only the button and the two sprites are reset here. The circles keep their state until
// Btn_ShockAction shows them again.
void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_Shock);
    ward.Props().Shock_Move->setPosition(ward.parked());
    ward.Props().Shock_Light->setPosition(ward.parked());
}

// The flash's pictures, shown as it works (one of them is the light's own).
std::vector<std::string> picturesLater() {
    std::vector<std::string> names;
    for (int light : kShockFlash) {
        const std::string picture = ward::numbered(kShockLightPicture, light);
        // Each picture is listed once, in order of first use: the six flash steps 0, 1, 0, 0, 1, 0
        // give just two names.
        if (std::find(names.begin(), names.end(), picture) == names.end()) names.push_back(picture);
    }
    return names;
}

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
// Both rows share the anchor (0.15, 0.9), and drag gives both sprites the same position, so the
// light stays lined up with the pads.
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::Shock_Move, "Shock_Move.png", true, N, {0.15f, 0.9f}, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Shock_Light, "Shock_Electric_Light1.png", true, N, {0.15f, 0.9f}, 50, 1, false, 255,
     true},
};

void startProps(Hospital_View& ward) {
    std::vector<std::string> flash;
    // Repeats are kept here, unlike in picturesLater, because each entry is a frame: six frames at
    // 0.1 seconds make a flash of 0.6 seconds.
    for (int light : kShockFlash) flash.push_back(ward::numbered(kShockLightPicture, light));
    ward.Props().Shock_Animation = eng::Animation::create(std::move(flash), kShockFrameDelay);
    // Kept in the props because drag runs this same action again at the jolt.
    ward.Props().Shock_Animate = eng::Animate::create(ward.Props().Shock_Animation.get());
    ward.Props().Shock_Light->runAction(ward.Props().Shock_Animate.get());
}

// The two circles the pads must cover, the same for every patient (design units).
constexpr eng::Vec2 kCirclesAt[Hospital_View::kShockSpots] = {{340, 495}, {435, 495}};

void makeCircles(Hospital_View& ward) {
    // The loop variable is a reference to the pointer, so each new hint is stored in the ward's
    // own array.
    for (eng::Sprite*& circle : ward.Hints().Shock_Target) circle = ward.Make_Hint(ward::kCircleHint);
    for (eng::Sprite*& arrow : ward.Hints().Shock_Arrow) arrow = ward.Make_Hint(ward::kArrowHint);
}
// The int is left unnamed because the positions do not depend on it.
void placeCircles(Hospital_View& ward, int) {
    for (int i = 0; i < Hospital_View::kShockSpots; ++i) ward.Place_Marker(ward.Hints().Shock_Target[i], &kCirclesAt[i], ward::Pulse::B);
}
void pointAtCircles(Hospital_View& ward) {
    for (int i = 0; i < Hospital_View::kShockSpots; ++i) {
        // Arrow i is placed by circle i, which is why the tool's entry lists this step after the
        // circles are made and placed.
        ward.Place_Arrow(ward.Hints().Shock_Arrow[i], ward.Hints().Shock_Target[i], ward::kArrowAboveMarker);
    }
}

}  // namespace

void Hospital_View::Btn_ShockAction() {
    if (!Tool_Take(Tool_Shock)) return;
    for (int i = 0; i < 2; ++i) {
        // Showing the circles also readies the jolt again, since drag fires only while both are
        // visible.
        Show_Target_Hint(Hints_.Shock_Target[i]);
        Show_Arrow_Hint(Hints_.Shock_Arrow[i]);
    }
}

namespace ward_tools {

extern const WardTool kShockTool;  // in the ward's table (WardTools.cpp)
const WardTool kShockTool = {
    "Shock", Hospital_View::Tool_Shock,
    {"Shock_Btn.png", 1.0f, 2, {160, -200}, {160, 90}, 0.7f, {160, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_ShockAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Shock, {0, 0}, 0, Hospital_View::Done_Shock, 3,
    picturesLater,
    ward::propsOf(kProps), 0, startProps, nullptr, nullptr,
    {ward::kCircleHint.picture, ward::kArrowHint.picture}, makeCircles, placeCircles, pointAtCircles,
};

}  // namespace ward_tools
