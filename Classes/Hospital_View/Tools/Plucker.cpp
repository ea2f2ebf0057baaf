// Ward tool, the plucker: its tip takes the first splinter it meets and
// drops it in the dust plate; a splinter let go flies off. Every splinter is
// pulled once.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {


// Plucker.
constexpr eng::Vec2 kPlateShownAt{650, 300};         // design units

constexpr eng::Vec2 kSplinterDroppedAt{675, 300};    // design units: in the plate
constexpr float kPlateInTime = 0.1f;                 // seconds
constexpr float kPlateOutTime = 1.0f;                // seconds
constexpr float kDroppedWait = 0.1f;                 // seconds before the splinter leaves with the plate
constexpr float kDroppedLeaveTime = 0.5f;            // seconds
constexpr float kLetGoLeaveTime = 1.0f;              // seconds: a splinter let go flies off to the right
constexpr int kHeldSplinterDepth = 50;
constexpr eng::Vec2 kPluckerTipFromFinger{0, -270};

}  // namespace

void Hospital_View::Btn_PluckerAction() {
    if (!Tool_Take(Tool_Plucker)) return;
    for (int i = 0; i < kSplinters; ++i) {
        if (!Splinter_Removed[i]) Show_Arrow_Hint(Splinter_Arrow[i]);
    }
}

eng::Sprite* Hospital_View::Held_Splinter_Sprite() const {
    if (Held_Splinter < 1 || Held_Splinter > kSplinters) return nullptr;
    return Splinter[Held_Splinter - 1];
}

void Hospital_View::Mark_Splinter_Removed(int picked) {
    if (picked < 1 || picked > kSplinters) return;
    Splinter_Removed[picked - 1] = true;
}

void Hospital_View::Plucker_Drag() {
    Plucker_Move->setPosition(Touch_Point);
    Plucker_Tip->setPosition(Offset_From(Touch_Point, kPluckerTipFromFinger.x, kPluckerTipFromFinger.y));
    Plucker_Tip->setVisible(false);
    if (Held_Splinter == 0) Plucker_Pick();

    eng::Sprite* held = Held_Splinter_Sprite();
    if (!held) return;
    if (Splinter_In_Plucker && Hits(held, Dust_Plate)) {
        Plucker_Drop(held);
    } else {
        held->setPosition(Plucker_Tip->getPosition());
    }
}

void Hospital_View::Plucker_Pick() {
    for (int i = 0; i < kSplinters; ++i) {
        // A pulled splinter lies in the plate or flies off; it is never picked again.
        if (Splinter_Removed[i] || !Hits(Plucker_Tip, Splinter[i])) continue;
        Sound_Request[Sound_PlateDrop] = true;
        Sound_Request[Sound_SecondOuch] = true;
        Sound_Effect_Play_Action();
        RemoveSplinters_Expression();
        Held_Splinter = Picked_Splinter = i + 1;
        Splinter_In_Plucker = true;
        Plucker_Move->setTexture("Plucker_Craker_Remover2.png");
        Dust_Plate->stopAllActions();
        Dust_Plate->runAction(eng::MoveTo::create(kPlateInTime, design(kPlateShownAt)));
        Splinter[i]->setZOrder(kHeldSplinterDepth);
        return;
    }
}

void Hospital_View::Plucker_Drop(eng::Sprite* held) {
    Sound_Effect_Play_Action();
    Normal_Expression();
    Splinter_In_Plucker = false;
    Plucker_Move->setTexture("Plucker_Craker_Remover1.png");
    held->setPosition(design(kSplinterDroppedAt));
    held->runAction(eng::Sequence::create({
        eng::DelayTime::create(kDroppedWait),
        eng::MoveTo::create(kDroppedLeaveTime, design(kPlateAwayAt)),
    }));
    Dust_Plate->stopAllActions();
    Dust_Plate->runAction(eng::MoveTo::create(kPlateOutTime, design(kPlateAwayAt)));
    Mark_Splinter_Removed(Picked_Splinter);
    Held_Splinter = 0;
}

void Hospital_View::Plucker_Put_Away() {
    Show_Button(&Hospital_View::Btn_Plucker_Menu);
    Plucker_Move->setPosition(parked());
    Plucker_Tip->setPosition(parked());
    if (eng::Sprite* held = Held_Splinter_Sprite()) {
        held->runAction(eng::MoveTo::create(kLetGoLeaveTime, design(kPlateAwayAt)));
        Mark_Splinter_Removed(Picked_Splinter);
    }
    Held_Splinter = 0;
    Picked_Splinter = 0;
}

namespace ward_tools {

extern const WardTool kPluckerTool;  // in the ward's table (WardTools.cpp)
const WardTool kPluckerTool = {
    "Plucker", Hospital_View::Tool_Plucker,
    {"Plucker_Btn.png", 0.9f, 3, {160, -200}, {160, 75}, 0.7f, {160, -200}},
    &Hospital_View::Btn_Plucker_Item, &Hospital_View::Btn_Plucker_Menu,
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_PluckerAction(); },
    [](Hospital_View& ward) { ward.Plucker_Drag(); },
    [](Hospital_View& ward) { ward.Plucker_Put_Away(); },
    nullptr,
    Spot::Splinters, kPluckerTipFromFinger, 0, Hospital_View::Done_Splinters, 5,
};

}  // namespace ward_tools
