// DentistTray: what the player picks up in the dentist: the shelf, the tools
// (each a tray picture, a picture in use, a tip whose box is its working
// point and, for the shower and the saver, a hidden touch area; entries by
// tool number), the tool in hand and what the tools have done, the
// shower's spray and the x-ray viewer. Everything of a tool is read from its
// row of the tool table. What a tool does to the mouth is the scene's; this
// part builds, picks, carries and puts back.
//
// Ownership: the nodes belong to the layer they are built in; the members are
// plain pointers into its tree, valid for the layer's life. The spray and the
// in-use loops are also held here for the part's life.
#pragma once
#include <cstdint>
#include <vector>

#include "Dentist_View/DentistToolTable.h"
#include "core/Action.h"
#include "core/Geometry.h"
#include "media/ParticleSystem.h"
#include "services/Ref.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
struct SceneLayout;

class DentistTray {
public:
    static constexpr int kDoneBits = 64;  // tools 1 to 64 have a done flag

    // The parts are built in `layer`, laid out by `layout`, which must outlive the part.
    void addShelf(eng::Node& layer, const SceneLayout& layout);
    void addXray(eng::Node& layer, const SceneLayout& layout);
    void addTool(eng::Node& layer, const SceneLayout& layout, const dentist::ToolRow& row);
    void addSpray(eng::Node& layer, const SceneLayout& layout);

    // The tool a touch at `window` picks (the last match wins; 0 for none);
    // onTray: it began on a tray picture.
    int toolUnder(eng::Vec2 window, bool& onTray) const;
    // What a touch picks the tool up by: its tray picture or its touch area.
    const eng::Sprite* grip(const dentist::ToolRow& row) const;
    void select(int t) { selected_ = t; }
    // Off the tray and into the finger at `finger` (window points).
    void carry(const dentist::ToolRow& row, eng::Vec2 finger);
    // Back on the tray, its picture in use parked, the spray with it.
    void putBack(const dentist::ToolRow& row);
    // The tray picture it had at work goes.
    void endWork(const dentist::ToolRow& row);
    void moveTip(const dentist::ToolRow& row, eng::Vec2 finger);
    // Bit t - 1 of the done flags (nothing for a number that names no tool on
    // the tray, or one past kDoneBits).
    void workDoneBy(int t);
    void setDrillReady(bool ready) { drillReady_ = ready; }
    // The spray shown at `at` (window points), hidden, or parked.
    void showSpray(eng::Vec2 at);
    void hideSpray();
    void parkSpray();
    // The x-ray viewer: grabbed by a touch on its lens, dragged, let go, and
    // sent back home.
    void grabXray(eng::Vec2 window);
    void dragXray(eng::Vec2 window);
    void letGoXray() { xrayHeld_ = false; }
    void sendXrayHome();

    eng::Sprite* Shelf_Sprite() const { return shelf_; }
    int Selected_Tool() const { return selected_; }
    // Bit t - 1: tool t has finished a piece of work (a tooth brushed white, a
    // germ, stain or cavity gone, a tooth replaced or joined, a red eye
    // cleared, the mouth filled to the brim, the mouth emptied after water).
    uint64_t Work_Done() const { return workDone_; }
    // Tool t's pictures (nullptr for a number no tool on the tray has).
    eng::Sprite* Tool_Icon(int t) const { return entry(icon_, t); }
    eng::Sprite* Tool_InUse(int t) const { return entry(inUse_, t); }
    eng::Sprite* Tool_Tip(int t) const { return entry(tip_, t); }
    eng::Sprite* Tool_Area(int t) const { return entry(area_, t); }
    // The in-use loop of a tool that has one (the cutter's jaws), else null.
    eng::Action* Tool_Loop(int t) const {
        return t >= 0 && t < static_cast<int>(loop_.size()) ? loop_[t].get() : nullptr;
    }
    bool Drill_Ready() const { return drillReady_; }
    eng::ParticleSystem* Water_Spray() const { return spray_; }
    eng::Sprite* Xray_Lens() const { return xrayLens_; }
    eng::Sprite* Xray_Frame() const { return xrayFrame_; }
    bool Xray_Held() const { return xrayHeld_; }

private:
    // The entry of tool t (nullptr for a number no tool on the tray has).
    static eng::Sprite* entry(const std::vector<eng::Sprite*>& entries, int t) {
        return t >= 0 && t < static_cast<int>(entries.size()) ? entries[t] : nullptr;
    }

    const SceneLayout* layout_ = nullptr;
    dentist::ToolList rows_;  // the tools on the tray, in the order they were added
    int selected_ = 0;
    uint64_t workDone_ = 0;
    bool drillReady_ = true;
    bool xrayHeld_ = false;

    eng::Sprite* shelf_ = nullptr;
    // By tool number, sized to the highest one added; entry 0 unused.
    std::vector<eng::Sprite*> icon_;
    std::vector<eng::Sprite*> inUse_;
    std::vector<eng::Sprite*> tip_;
    std::vector<eng::Sprite*> area_;
    std::vector<eng::RefPtr<eng::Action>> loop_;
    eng::ParticleSystem* spray_ = nullptr;
    eng::RefPtr<eng::ParticleSystem> sprayKept_;
    eng::Sprite* xrayLens_ = nullptr;
    eng::Sprite* xrayFrame_ = nullptr;
};
