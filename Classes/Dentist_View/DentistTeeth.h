// DentistTeeth: the dentist's mouth as pictures: three layers of eighteen
// teeth (dirty, clean, decayed), the markers the cutter hits, the broken tooth
// and its join points, the offer of new teeth, the stains, cavities and germs,
// the water, and the state the tools leave in it. The dentist builds and
// changes it; everyone else reads it through the scene.
//
// Ownership: every pointer points into the scene's node tree, which owns it.
// A decayed tooth picture that a new tooth takes the place of is removed, and
// its entry points at the new picture from then on.
#pragma once
#include "Dentist_View/DentistMouth.h"
#include "Dentist_View/DentistMouthTable.h"

namespace eng {
class Sprite;
}  // namespace eng

struct DentistTeeth {
    enum ToothRow { Upper = 0, Lower = 1 };

    // [row][tooth 1..9]; index 0 unused. So are the index 0 entries below.
    eng::Sprite* Brown_Tooth[dentist::kToothRows][dentist::kTeeth + 1] = {};
    eng::Sprite* White_Tooth[dentist::kToothRows][dentist::kTeeth + 1] = {};
    eng::Sprite* Gray_Tooth[dentist::kToothRows][dentist::kTeeth + 1] = {};
    eng::Sprite* Tooth_Marker[dentist::kToothRows][dentist::kTeeth + 1] = {};
    eng::Sprite* Teeth_Frame_Sprite = nullptr;
    int Broken_Tooth = 0;  // 1 to 6, see the broken-tooth table
    eng::Sprite* Join_Point[dentist::kJoinPoints + 1] = {};
    int Join_Step = 1;
    int Pending_Upper = 0;
    int Pending_Lower = 0;
    bool Cutter_Snapped = true;
    eng::Sprite* Replacement_Backdrop = nullptr;
    eng::Sprite* Replacement_Choice[dentist::kChoices + 1] = {};
    eng::Sprite* Green_Mark[dentist::kGreenMarks + 1] = {};
    eng::Sprite* Yellow_Mark[dentist::kYellowMarks + 1] = {};
    eng::Sprite* Yellow_Debris[dentist::kYellowDebris + 1] = {};
    eng::Sprite* Black_Mark[dentist::kBlackMarks + 1] = {};
    int Black_Mark_Index = 0;
    eng::Sprite* Germ[dentist::kGerms + 1] = {};
    eng::Sprite* Water_Sprite = nullptr;
    int Water_Level = 1;  // 1 to kWaterLevels
    // The soiling drawn when the scene was built.
    DentistMouth Mouth_Drawn;

    // The row and index of the broken tooth (Upper and 0 before it is drawn).
    ToothRow brokenRow() const;
    int brokenIndex() const;
    // The picture of the layer that shows on a tooth (the grey one when it is
    // opaque, else the white one when opaque, else the brown one).
    const eng::Sprite* shownTooth(ToothRow row, int i) const;
};
