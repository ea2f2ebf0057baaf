// Ward tool, the cotton: rubbing a wound cleans it down to half, while the
// ball gets dirty.
#include <algorithm>

#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kPlateAwayTime = 0.1f;               // seconds (at the cotton's put-away)

// Cotton.
constexpr uint8_t kCottonWearPerRub = 3;   // opacity per rubbing move: clean to dirty in 85 rubs

constexpr uint8_t kWoundCleanPerRub = 3;   // opacity

}  // namespace

void Hospital_View::Btn_CottonAction() {
    if (!Tool_Take(Tool_Cotton)) return;
    for (int i = 0; i < kWounds; ++i) {
        if (Wound[i]->getOpacity() > kCottonCleansTo) Show_Arrow_Hint(Wound_Arrow[i]);
    }
    Hide_Arrows_Over_Bandaged_Wounds();
    // Every press takes a fresh ball from the jar; it gets dirty while it rubs.
    Cotton_Cleaner1->setOpacity(255);
    Cotton_Cleaner2->setOpacity(0);
}

void Hospital_View::Cotton_Drag() {
    Cotton_Cleaner1->setPosition(Touch_Point);
    Cotton_Cleaner2->setPosition(Touch_Point);
    for (int i = 0; i < kWounds; ++i) {
        if (!Hits(Cotton_Cleaner1, Wound[i])) continue;
        const uint8_t clean = Cotton_Cleaner1->getOpacity();
        if (clean != 0) {
            Sound_Effect_Play_Action();
            RemoveSplinters_Expression();
            const uint8_t wear = std::min(clean, kCottonWearPerRub);
            Cotton_Cleaner1->setOpacity(static_cast<uint8_t>(clean - wear));
            const uint8_t dirt = Cotton_Cleaner2->getOpacity();
            Cotton_Cleaner2->setOpacity(static_cast<uint8_t>(std::min(255, dirt + wear)));
            Treatment_Mark(Done_Cotton);
        }
        const uint8_t wound = Wound[i]->getOpacity();
        if (wound > kCottonCleansTo) {
            Wound[i]->setOpacity(static_cast<uint8_t>(std::max<int>(kCottonCleansTo, wound - kWoundCleanPerRub)));
        }
    }
}

void Hospital_View::Cotton_Put_Away() {
    Show_Button(&Hospital_View::Btn_Cotton_Menu);
    Cotton_Cleaner1->setPosition(parked());
    Cotton_Cleaner2->setPosition(parked());
    Dust_Plate->stopAllActions();
    Dust_Plate->runAction(eng::MoveTo::create(kPlateAwayTime, design(kPlateAwayAt)));
}

namespace ward_tools {

extern const WardTool kCottonTool;  // in the ward's table (WardTools.cpp)
const WardTool kCottonTool = {
    "Cotton", Hospital_View::Tool_Cotton,
    {"Cotton_Btn.png", 1.0f, 3, {630, -200}, {610, 75}, 1.3f, {610, -200}},
    &Hospital_View::Btn_Cotton_Item, &Hospital_View::Btn_Cotton_Menu,
    Hospital_View::Sound_Cleaning, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_CottonAction(); },
    [](Hospital_View& ward) { ward.Cotton_Drag(); },
    [](Hospital_View& ward) { ward.Cotton_Put_Away(); },
    nullptr,
    Spot::DirtyWounds, {0, 0}, 0, Hospital_View::Done_Cotton, 10,
};

}  // namespace ward_tools
