// Ward tool, the plucker: its tip takes the first splinter it meets and
// drops it in the dust plate; a splinter let go flies off. Every splinter is
// pulled once.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr const char* kPluckerEmpty = "Plucker_Craker_Remover1.png";  // the plucker holding nothing
constexpr const char* kPluckerHolding = "Plucker_Craker_Remover2.png";  // shown as it works
constexpr eng::Vec2 kPlateShownAt{650, 300};         // design units

constexpr eng::Vec2 kSplinterDroppedAt{675, 300};    // design units: in the plate
constexpr float kPlateInTime = 0.1f;                 // seconds
constexpr float kPlateOutTime = 1.0f;                // seconds
constexpr float kDroppedWait = 0.1f;                 // seconds before the splinter leaves with the plate
constexpr float kDroppedLeaveTime = 0.5f;            // seconds
constexpr float kLetGoLeaveTime = 1.0f;              // seconds: a splinter let go flies off to the right
constexpr int kHeldSplinterDepth = 50;
constexpr eng::Vec2 kPluckerTipFromFinger{0, -270};

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);
// Takes the first splinter under the tip that is still in the patient.
void pick(Hospital_View& ward);
void drop(Hospital_View& ward, eng::Sprite* held);
// The splinter in the plucker, or null.
eng::Sprite* heldSplinter(const Hospital_View& ward);
// Marks splinter `picked` (1..7) removed; any other number does nothing.
void markRemoved(Hospital_View& ward, int picked);

void drag(Hospital_View& ward) {
    ward.Props().Plucker_Move->setPosition(ward.Touch_Point());
    ward.Props().Plucker_Tip->setPosition(ward.Offset_From(ward.Touch_Point(), kPluckerTipFromFinger.x, kPluckerTipFromFinger.y));
    ward.Props().Plucker_Tip->setVisible(false);
    if (ward.Tool_State().Held_Splinter == 0) pick(ward);

    eng::Sprite* held = heldSplinter(ward);
    if (!held) return;
    if (ward.Tool_State().Splinter_In_Plucker && ward.Hits(held, ward.Props().Dust_Plate)) {
        drop(ward, held);
    } else {
        held->setPosition(ward.Props().Plucker_Tip->getPosition());
    }
}

void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_Plucker);
    ward.Props().Plucker_Move->setPosition(ward.parked());
    ward.Props().Plucker_Tip->setPosition(ward.parked());
    if (eng::Sprite* held = heldSplinter(ward)) {
        held->runAction(eng::MoveTo::create(kLetGoLeaveTime, ward.design(kPlateAwayAt)));
        markRemoved(ward, ward.Tool_State().Picked_Splinter);
    }
    ward.Tool_State().Held_Splinter = 0;
    ward.Tool_State().Picked_Splinter = 0;
}

void pick(Hospital_View& ward) {
    for (int i = 0; i < Hospital_View::kSplinters; ++i) {
        // A pulled splinter lies in the plate or flies off; it is never picked again.
        if (ward.Progress().Splinter_Removed[i] || !ward.Hits(ward.Props().Plucker_Tip, ward.Props().Splinter[i])) continue;
        ward.Request_Sound(Hospital_View::Sound_PlateDrop);
        ward.Request_Sound(Hospital_View::Sound_SecondOuch);
        ward.Sound_Effect_Play_Action();
        ward.RemoveSplinters_Expression();
        ward.Tool_State().Held_Splinter = ward.Tool_State().Picked_Splinter = i + 1;
        ward.Tool_State().Splinter_In_Plucker = true;
        ward.Props().Plucker_Move->setTexture(kPluckerHolding);
        ward.Props().Dust_Plate->stopAllActions();
        ward.Props().Dust_Plate->runAction(eng::MoveTo::create(kPlateInTime, ward.design(kPlateShownAt)));
        ward.Props().Splinter[i]->setZOrder(kHeldSplinterDepth);
        return;
    }
}

void drop(Hospital_View& ward, eng::Sprite* held) {
    ward.Sound_Effect_Play_Action();
    ward.Normal_Expression();
    ward.Tool_State().Splinter_In_Plucker = false;
    ward.Props().Plucker_Move->setTexture(kPluckerEmpty);
    held->setPosition(ward.design(kSplinterDroppedAt));
    held->runAction(eng::Sequence::create({
        eng::DelayTime::create(kDroppedWait),
        eng::MoveTo::create(kDroppedLeaveTime, ward.design(kPlateAwayAt)),
    }));
    ward.Props().Dust_Plate->stopAllActions();
    ward.Props().Dust_Plate->runAction(eng::MoveTo::create(kPlateOutTime, ward.design(kPlateAwayAt)));
    markRemoved(ward, ward.Tool_State().Picked_Splinter);
    ward.Tool_State().Held_Splinter = 0;
}

eng::Sprite* heldSplinter(const Hospital_View& ward) {
    if (ward.Tool_State().Held_Splinter < 1 || ward.Tool_State().Held_Splinter > Hospital_View::kSplinters) return nullptr;
    return ward.Props().Splinter[ward.Tool_State().Held_Splinter - 1];
}

void markRemoved(Hospital_View& ward, int picked) {
    if (picked < 1 || picked > Hospital_View::kSplinters) return;
    ward.Splinter_Out(picked - 1);
}

std::vector<std::string> picturesLater() { return {kPluckerHolding}; }

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::Plucker_Move, kPluckerEmpty, true, N, {0.5f, 1}, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Plucker_Tip, "Craker_Intersect.png", true, N, C, 0, 1, false, 255, true},
    {Make::Splinters, nullptr, "Craker%d.png", true, N, C, 1, 1, false, 255, true},
};

void makeSplinterArrows(Hospital_View& ward) {
    for (eng::Sprite*& arrow : ward.Hints().Splinter_Arrow) arrow = ward.Make_Hint(ward::kArrowHint);
}
void placeSplinterArrows(Hospital_View& ward) {
    for (int i = 0; i < Hospital_View::kSplinters; ++i) {
        ward.Place_Arrow(ward.Hints().Splinter_Arrow[i], ward.Props().Splinter[i], ward::kArrowAboveInjury);
    }
}

}  // namespace

void Hospital_View::Btn_PluckerAction() {
    if (!Tool_Take(Tool_Plucker)) return;
    for (int i = 0; i < kSplinters; ++i) {
        if (!Progress_.Splinter_Removed[i]) Show_Arrow_Hint(Hints_.Splinter_Arrow[i]);
    }
}

namespace ward_tools {

extern const WardTool kPluckerTool;  // in the ward's table (WardTools.cpp)
const WardTool kPluckerTool = {
    "Plucker", Hospital_View::Tool_Plucker,
    {"Plucker_Btn.png", 0.9f, 3, {160, -200}, {160, 75}, 0.7f, {160, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_PluckerAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Splinters, kPluckerTipFromFinger, 0, Hospital_View::Done_Splinters, 5,
    picturesLater,
    ward::propsOf(kProps), 0, nullptr, nullptr, nullptr,
    {ward::kArrowHint.picture}, makeSplinterArrows, nullptr, placeSplinterArrows,
};

}  // namespace ward_tools
