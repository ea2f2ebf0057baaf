// Ward tool, the cotton: rubbing a wound cleans it down to half, while the
// ball gets dirty.
#include <algorithm>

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

constexpr float kPlateAwayTime = 0.1f;               // seconds (at the cotton's put-away)

// The same amount leaves the clean ball and goes to the dirty one, so it also sets how fast the
// dirt shows.
constexpr uint8_t kCottonWearPerRub = 3;   // opacity per rubbing move: clean to dirty in 85 rubs

constexpr uint8_t kWoundCleanPerRub = 3;   // opacity

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

// The ball is two sprites at one point, clean over dirty in role: each move on a wound shifts
// opacity from the first to the second. Wounds are tested one by one, so a ball touching two of
// them wears twice in one move, 6 instead of 3. The wound's own fade stands outside the wear test
// and goes on when the clean sprite has reached 0.
void drag(Hospital_View& ward) {
    ward.Props().Cotton_Cleaner1->setPosition(ward.Touch_Point());
    ward.Props().Cotton_Cleaner2->setPosition(ward.Touch_Point());
    for (int i = 0; i < Hospital_View::kWounds; ++i) {
        if (!ward.Hits(ward.Props().Cotton_Cleaner1, ward.Props().Wound[i])) continue;
        const uint8_t clean = ward.Props().Cotton_Cleaner1->getOpacity();
        if (clean != 0) {
            ward.Sound_Effect_Play_Action();
            ward.RemoveSplinters_Expression();
            // The wear is capped at what is left, since an unsigned opacity would wrap below zero:
            // 2 left gives a wear of 2 and ends at 0, not 255.
            const uint8_t wear = std::min(clean, kCottonWearPerRub);
            ward.Props().Cotton_Cleaner1->setOpacity(static_cast<uint8_t>(clean - wear));
            const uint8_t dirt = ward.Props().Cotton_Cleaner2->getOpacity();
            ward.Props().Cotton_Cleaner2->setOpacity(static_cast<uint8_t>(std::min(255, dirt + wear)));
            ward.Treatment_Mark(Hospital_View::Done_Cotton);
        }
        const uint8_t wound = ward.Props().Wound[i]->getOpacity();
        if (wound > kCottonCleansTo) {
            // The floor is applied in int before the cast, so the last step lands exactly on
            // kCottonCleansTo: one above it, less 3, is raised back to it.
            ward.Props().Wound[i]->setOpacity(static_cast<uint8_t>(std::max<int>(kCottonCleansTo, wound - kWoundCleanPerRub)));
        }
    }
}

// Opacities stay as the rubbing left them; the next press resets the ball.
void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_Cotton);
    ward.Props().Cotton_Cleaner1->setPosition(ward.parked());
    ward.Props().Cotton_Cleaner2->setPosition(ward.parked());
    // A move of the plate still running would compete with this one for its position.
    ward.Props().Dust_Plate->stopAllActions();
    ward.Props().Dust_Plate->runAction(eng::MoveTo::create(kPlateAwayTime, ward.design(kPlateAwayAt)));
}

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    {Make::Wounds, nullptr, "Injury%d_Blood.png", true, N, C, 0, 1, false, 255, true},
    {Make::Sprite, &WardProps::Cotton_Cleaner1, "Cotton1_Injury_Cleaner.png", true, N, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Cotton_Cleaner2, "Cotton2_Injury_Cleaner.png", true, N, C, 50, 1, false, 0, true},
};

// The wounds' arrows, which the bandages show too.
void makeWoundArrows(Hospital_View& ward) {
    // The loop takes a reference to each pointer, so the new sprite is stored in the ward's own
    // array.
    for (eng::Sprite*& arrow : ward.Hints().Wound_Arrow) arrow = ward.Make_Hint(ward::kArrowHint);
}
void placeWoundArrows(Hospital_View& ward) {
    for (int i = 0; i < Hospital_View::kWounds; ++i) {
        ward.Place_Arrow(ward.Hints().Wound_Arrow[i], ward.Props().Wound[i], ward::kArrowAboveInjury);
    }
}

}  // namespace

void Hospital_View::Btn_CottonAction() {
    if (!Tool_Take(Tool_Cotton)) return;
    for (int i = 0; i < kWounds; ++i) {
        if (Props_.Wound[i]->getOpacity() > kCottonCleansTo) Show_Arrow_Hint(Hints_.Wound_Arrow[i]);
    }
    // This must follow the loop above, which may have just shown an arrow on a wound that lies
    // under a piece.
    Hide_Arrows_Over_Bandaged_Wounds();
    // Every press takes a fresh ball from the jar; it gets dirty while it rubs.
    Props_.Cotton_Cleaner1->setOpacity(255);
    Props_.Cotton_Cleaner2->setOpacity(0);
}

namespace ward_tools {

// A namespace-scope const is local to its file by default; this declaration lets the table link to
// it.
extern const WardTool kCottonTool;  // in the ward's table (WardTools.cpp)
const WardTool kCottonTool = {
    "Cotton", Hospital_View::Tool_Cotton,
    {"Cotton_Btn.png", 1.0f, 3, {630, -200}, {610, 75}, 1.3f, {610, -200}},
    Hospital_View::Sound_Cleaning, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_CottonAction(); },
    drag,
    putAway,
    nullptr,
    Spot::DirtyWounds, {0, 0}, 0, Hospital_View::Done_Cotton, 10,
    nullptr,
    ward::propsOf(kProps), 0, nullptr, nullptr, nullptr,
    {ward::kArrowHint.picture}, makeWoundArrows, nullptr, placeWoundArrows,
};

}  // namespace ward_tools
