// DentistTray: what the player picks up in the dentist: the ten tools, each
// with its tray picture, its picture in use, its tip and (the shower, the
// saver) its hidden touch area, entries 1 to 10 by tool number; the tool in
// hand and what the tools have done; the shower's spray; and the x-ray viewer.
// The dentist builds and changes it; everyone else reads it through the scene.
//
// Ownership: the node pointers point into the scene's node tree, which owns
// them; the spray and the in-use loops are also held here for the scene's
// lifetime.
#pragma once
#include <cstdint>

#include "Dentist_View/DentistToolTable.h"
#include "core/Action.h"
#include "media/ParticleSystem.h"
#include "services/Ref.h"

namespace eng {
class Sprite;
}  // namespace eng

struct DentistTray {
    eng::Sprite* Shelf_Sprite = nullptr;
    int Selected_Tool = 0;  // the tool in hand; 0 none
    // Bit t - 1: tool t has finished a piece of work (a tooth brushed white, a
    // germ, stain or cavity gone, a tooth replaced or joined, a red eye
    // cleared, the mouth filled to the brim, the mouth emptied after water).
    uint64_t Work_Done = 0;
    eng::Sprite* Tool_Icon[dentist::kToolCount + 1] = {};
    eng::Sprite* Tool_InUse[dentist::kToolCount + 1] = {};
    eng::Sprite* Tool_Tip[dentist::kToolCount + 1] = {};
    // The hidden touch areas of the tools a touch picks up by one.
    eng::Sprite* Tool_Area[dentist::kToolCount + 1] = {};
    // The in-use loops of the tools that have one (the cutter's jaws).
    eng::RefPtr<eng::Action> Tool_Loop[dentist::kToolCount + 1];
    bool Drill_Ready = true;
    eng::ParticleSystem* Water_Spray = nullptr;
    eng::RefPtr<eng::ParticleSystem> Water_Spray_Kept;  // the spray, kept for the scene's lifetime
    eng::Sprite* Xray_Lens = nullptr;
    eng::Sprite* Xray_Frame = nullptr;
    bool Xray_Held = false;

    // Sets bit t - 1 for a tool number t (nothing for any other number).
    void Work_Done_By(int t) {
        if (t >= 1 && t <= dentist::kToolCount) Work_Done |= uint64_t{1} << (t - 1);
    }
};
