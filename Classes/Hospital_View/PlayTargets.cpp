// Hospital_View: the touches the ward offers automated players. Only what a
// finger can reach now: for each tool button standing still on the shown
// page (or for the tool already in the hand) a drag from the button to each
// spot the tool still has to treat, aimed so that the tool's working tip
// lands on the spot and held there as long as its read-out takes
// (its record, WardTool.h), and the page buttons towards a page with work left.
// While a colour picker is open, its choices. Nothing while the ward takes no
// touches otherwise (the level-complete panel); nothing from the shelf while
// it is locked (the note open), whose own buttons are found in the node tree.
#include <string>
#include <vector>

#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardTool.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

// A spot a tool treats: what the target's name gets, and where it lies in
// the ward's space.
struct SpotAt {
    std::string suffix;
    eng::Vec2 at;
};

// A button that a touch beginning on it fires now, standing still.
bool Ready(const eng::MenuItem* item) {
    const auto* menu = item ? dynamic_cast<const eng::Menu*>(item->getParent()) : nullptr;
    return menu && menu->isVisible() && menu->isEnabled() && item->isVisible() && item->isEnabled() &&
           menu->numberOfRunningActions() == 0 && item->numberOfRunningActions() == 0;
}

}  // namespace

std::vector<eng::Layer::PlayTarget> Hospital_View::playTargets() const {
    std::vector<PlayTarget> targets;
    if (!Shelf_.Previous_Panel()) return targets;  // not built yet
    // An item's centre in the ward's space.
    const auto centreOf = [this](const eng::MenuItem* item) {
        const eng::Rect box = item->boundingBox();
        return convertToNodeSpace(item->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    };
    // An open colour picker: its choices, each a tap, once they have popped in.
    for (const ColorPicker* picker : Pickers_.all()) {
        if (!picker->isOpen()) continue;
        for (int i = 0; i < picker->Choice_Count; ++i) {
            if (!Ready(picker->Choice_Item[i])) continue;
            const eng::Vec2 at = convertToWorldSpace(centreOf(picker->Choice_Item[i]));
            targets.push_back({"Choice " + std::to_string(i + 1), at, at, 0.0f});
        }
        return targets;
    }
    // Nothing else while the ward takes no touches (the level's end).
    if (!isTouchEnabled()) return targets;

    const auto inWindow = [this](eng::Vec2 p) {
        return p.x >= 0 && p.y >= 0 && p.x <= Win_Size.width && p.y <= Win_Size.height;
    };
    const auto bandaged = [this](const eng::Node* wound) {
        for (int tag = kFirstBandageTag; tag < Tool_State_.Next_Bandage_Tag; ++tag)
            if (Hits(Bandage_Piece(tag), wound)) return true;
        return false;
    };
    const auto spotsOf = [&](const WardTool& tool) {
        std::vector<SpotAt> spots;
        const auto one = [&](const eng::Node* node) { spots.push_back({"", node->getPosition()}); };
        const auto each = [&](const char* what, int i, const eng::Node* node) {
            spots.push_back({" " + std::string(what) + std::to_string(i + 1), node->getPosition()});
        };
        switch (tool.spot) {
            case Spot::Patient: one(Patient_.Body_Sprite()); break;
            case Spot::Marker:
                if (tool.markerHint) one(Hints_.*tool.markerHint->marker);
                break;
            case Spot::Shock:
                spots.push_back({"", (Hints_.Shock_Target[0]->getPosition() + Hints_.Shock_Target[1]->getPosition()) * 0.5f});
                break;
            case Spot::Mouth: one(Hints_.Mouth_Target); break;
            case Spot::MouthEachPill:
                if (Progress_.Pills_Given < kPills) each("Pill", Progress_.Pills_Given, Hints_.Mouth_Target);
                break;
            case Spot::Splinters: {
                // The tip comes up from below the shelf and takes the first
                // splinter it meets, so only the lowest one is sure to be the
                // one aimed at.
                int lowest = -1;
                for (int i = 0; i < kSplinters; ++i) {
                    if (Progress_.Splinter_Removed[i]) continue;
                    if (lowest < 0 || Props_.Splinter[i]->getPositionY() < Props_.Splinter[lowest]->getPositionY()) lowest = i;
                }
                if (lowest >= 0) each("Splinter", lowest, Props_.Splinter[lowest]);
                break;
            }
            case Spot::DirtyWounds:
                for (int i = 0; i < kWounds; ++i)
                    if (Props_.Wound[i]->getOpacity() > kCottonCleansTo && !bandaged(Props_.Wound[i])) each("Wound", i, Props_.Wound[i]);
                break;
            case Spot::OpenWounds:
                for (int i = 0; i < kWounds; ++i)
                    if (Props_.Wound[i]->getOpacity() != 0 && !bandaged(Props_.Wound[i])) each("Wound", i, Props_.Wound[i]);
                break;
            case Spot::Eyes:
                for (int i = 0; i < kEyes; ++i) {
                    const eng::Sprite* eye = i == 0 ? Props_.Eye_Injury_1 : Props_.Eye_Injury_2;
                    if (eye->getOpacity() != 0) each("Eye", i, eye);
                }
                break;
            case Spot::Hand:
                if (!Props_.Hand_Plaster->isVisible()) one(Props_.Plaster_Problem);
                break;
            case Spot::Nose: one(Props_.Nose_Drop); break;
        }
        return spots;
    };
    const auto offerTool = [&](std::size_t i) {
        const WardTool& tool = *Tools[i];
        if (Progress_.Treatment_Done[tool.treatment]) return;
        const eng::Vec2 from = centreOf(Shelf_.Item_At(i));
        for (const SpotAt& spot : spotsOf(tool)) {
            const eng::Vec2 to = spot.at - design(tool.tipFromFinger);
            if (!inWindow(from) || !inWindow(to)) continue;
            targets.push_back({tool.name + spot.suffix, convertToWorldSpace(from), convertToWorldSpace(to), tool.hold});
        }
    };

    // A tool in the hand drives on the next touch wherever it begins.
    for (std::size_t i = 0; i < Tools.size(); ++i) {
        if (Tool_Active[Tools[i]->slot]) {
            offerTool(i);
            return targets;
        }
    }
    for (std::size_t i = 0; i < Tools.size(); ++i)
        if (Ready(Shelf_.Item_At(i))) offerTool(i);
    // A page button only towards a page with a treatment left to do (it is
    // on after every touch, also at the end of the shelf, where it does
    // nothing), one way at a time: on while work lies ahead, back once none
    // does, so a player going by the targets walks the shelf and does not
    // wander. None while a button with work on the shown page is still
    // jumping in: that work comes first.
    bool workBefore = false, workAfter = false, workArriving = false;
    for (std::size_t i = 0; i < Tools.size(); ++i) {
        const WardTool* tool = Tools[i];
        if (Progress_.Treatment_Done[tool->treatment]) continue;
        workBefore = workBefore || tool->button.page < Shelf_.Shelf_Page();
        workAfter = workAfter || tool->button.page > Shelf_.Shelf_Page();
        const eng::MenuItem* button = Shelf_.Item_At(i);
        workArriving = workArriving || (tool->button.page == Shelf_.Shelf_Page() && button->isVisible() && !Ready(button));
    }
    if (workArriving) return targets;
    const auto offerPage = [&](const char* name, const eng::MenuItem* item) {
        if (!Ready(item)) return;
        const eng::Vec2 at = convertToWorldSpace(centreOf(item));
        targets.push_back({name, at, at, 0.0f, true});
    };
    if (workAfter)
        offerPage("Page Next", Shelf_.Next_Item());
    else if (workBefore)
        offerPage("Page Previous", Shelf_.Previous_Item());
    return targets;
}

bool Hospital_View::playWaiting() const {
    if (!Shelf_.Previous_Panel() || !isTouchEnabled()) return false;
    for (int i = 0; i < kWounds; ++i) {
        if (Props_.Wound[i]->getOpacity() == 0) continue;
        for (int tag = kFirstBandageTag; tag < Tool_State_.Next_Bandage_Tag; ++tag)
            if (Hits(Bandage_Piece(tag), Props_.Wound[i])) return true;
    }
    if (Props_.Hand_Plaster->isVisible() && Props_.Plaster_Problem->getOpacity() != 0 && Hits(Props_.Plaster_Problem, Props_.Hand_Plaster))
        return true;
    return isScheduled("Injection_Complete");
}
