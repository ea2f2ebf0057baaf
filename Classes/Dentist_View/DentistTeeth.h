// DentistTeeth: the dentist's mouth: three layers of eighteen teeth (dirty,
// clean, decayed), the markers the cutter hits, the broken tooth and its join
// points, the offer of new teeth, the stains, cavities and germs, and the
// water. It builds itself from the random soiling it draws, and does to the
// mouth what a tool's step asks: brush a tooth, wipe a germ or a stain, scrape
// a stain until it breaks, drill a cavity away, join the broken tooth, mark a
// tooth to pull and put a new one in its place, fill and empty the water.
// Which tool is at work, its tip and its done flag are the scene's; the steps
// that change the mouth say whether they finished a piece of work.
//
// Ownership: every pointer points into the layer's node tree, which owns it.
// A decayed tooth picture that a new tooth takes the place of is removed, and
// its entry points at the new picture from then on.
#pragma once
#include "Dentist_View/DentistMouth.h"
#include "Dentist_View/DentistMouthTable.h"
#include "core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
struct SceneLayout;

class DentistTeeth {
public:
    enum ToothRow { Upper = 0, Lower = 1 };

    // --- building, each in the scene's build order ---
    // The water at level 1 and the teeth frame, in `layer` laid out by
    // `layout`, which must outlive the part; the rest goes there too.
    void addWater(eng::Node& layer, const SceneLayout& layout);
    // The three layers, and the soiling drawn from the random source.
    void addTeeth();
    void addGreenMarks();
    // The hidden tooth markers on the white teeth, the offer's backdrop and choices.
    void addMarkersAndChoices();
    void addYellowMarks();  // with the debris
    void addBlackMarks();
    void addJoinAndBrokenTooth();
    void addGerms();

    // --- what the tools do; `tip` is the working tool's tip ---
    // Each white tooth the tip meets (the upper one rather than the lower one
    // at an index) grows more opaque; true when one turned fully white.
    bool brush(const eng::Sprite* tip);
    // Each germ or green stain the tip meets fades; true when one is gone.
    bool wipeGerms(const eng::Sprite* tip);
    bool wipeGreenMarks(const eng::Sprite* tip);
    // Each yellow stain the tip meets wears thinner, or breaks and its
    // pieces fly off; true when one broke.
    bool scrape(const eng::Sprite* tip);
    // The first cavity the tip meets (0 for none), and the one the drill
    // fades from now on.
    int cavityUnder(const eng::Sprite* tip) const;
    void drillCavity(int j) { Black_Mark_Index_ = j; }
    enum class Drilled { NoCavity, Fading, Gone };
    // One fade step of the cavity being drilled; a gone one is parked.
    Drilled drill();
    enum class Joined { Missed, Stepped, Whole };
    // The tip on the next join point takes it away and shows the one after;
    // the last one makes the broken tooth whole.
    Joined join(const eng::Sprite* tip);

    // The cutter: no tooth is pending; the marker of tooth i the tip meets
    // (upper before lower) marks that tooth pending and snaps the cutter onto
    // it (nullptr: none met); a snapped cutter that meets no marker comes
    // loose (true then, once).
    void clearPending();
    const eng::Sprite* markUnder(const eng::Sprite* tip, int i);
    bool loosenCutter();
    // Exactly one row has a tooth pending: the offer is to be shown.
    bool onePending() const { return (Pending_Upper_ != 0) != (Pending_Lower_ != 0); }
    void showChoices();
    void hideChoices();
    // A touch at `window` (window points) on a choice puts that new tooth in
    // place of the pending one, clearing what lay on it; true when it did.
    bool chooseAt(eng::Vec2 window);
    void replaceTooth(ToothRow row, int i, int choice);

    // The water one level up (true when it reached the brim) or down (true
    // when it reached the bottom); the level's picture shows.
    bool raiseWater();
    bool lowerWater();

    // --- to read; entries are numbered from 1 (nullptr outside the count) ---
    eng::Sprite* Brown_Tooth(int row, int i) const { return tooth(Brown_Tooth_, row, i); }
    eng::Sprite* White_Tooth(int row, int i) const { return tooth(White_Tooth_, row, i); }
    eng::Sprite* Gray_Tooth(int row, int i) const { return tooth(Gray_Tooth_, row, i); }
    eng::Sprite* Tooth_Marker(int row, int i) const { return tooth(Tooth_Marker_, row, i); }
    eng::Sprite* Teeth_Frame_Sprite() const { return Teeth_Frame_Sprite_; }
    int Broken_Tooth() const { return Broken_Tooth_; }  // 1 to 6, see the broken-tooth table
    eng::Sprite* Join_Point(int s) const { return entry(Join_Point_, dentist::kJoinPoints, s); }
    int Join_Step() const { return Join_Step_; }
    int Pending_Upper() const { return Pending_Upper_; }
    int Pending_Lower() const { return Pending_Lower_; }
    bool Cutter_Snapped() const { return Cutter_Snapped_; }
    eng::Sprite* Replacement_Backdrop() const { return Replacement_Backdrop_; }
    eng::Sprite* Replacement_Choice(int k) const { return entry(Replacement_Choice_, dentist::kChoices, k); }
    eng::Sprite* Green_Mark(int k) const { return entry(Green_Mark_, dentist::kGreenMarks, k); }
    eng::Sprite* Yellow_Mark(int k) const { return entry(Yellow_Mark_, dentist::kYellowMarks, k); }
    eng::Sprite* Yellow_Debris(int k) const { return entry(Yellow_Debris_, dentist::kYellowDebris, k); }
    eng::Sprite* Black_Mark(int k) const { return entry(Black_Mark_, dentist::kBlackMarks, k); }
    int Black_Mark_Index() const { return Black_Mark_Index_; }
    eng::Sprite* Germ(int g) const { return entry(Germ_, dentist::kGerms, g); }
    eng::Sprite* Water_Sprite() const { return Water_Sprite_; }
    int Water_Level() const { return Water_Level_; }  // 1 to kWaterLevels
    // The soiling drawn when the mouth was built.
    const DentistMouth& Mouth_Drawn() const { return Mouth_Drawn_; }

    // The row and index of the broken tooth (Upper and 0 before it is drawn).
    ToothRow brokenRow() const;
    int brokenIndex() const;
    // The picture of the layer that shows on a tooth (the grey one when it is
    // opaque, else the white one when opaque, else the brown one).
    const eng::Sprite* shownTooth(ToothRow row, int i) const;

private:
    using Teeth = eng::Sprite* [dentist::kToothRows][dentist::kTeeth + 1];  // [row][1..9]
    static eng::Sprite* tooth(const Teeth& teeth, int row, int i) {
        return row >= 0 && row < dentist::kToothRows && i >= 1 && i <= dentist::kTeeth ? teeth[row][i] : nullptr;
    }
    static eng::Sprite* entry(eng::Sprite* const* pieces, int count, int k) {
        return k >= 1 && k <= count ? pieces[k] : nullptr;
    }
    // A sprite at window point `at` (parked by default) with the uniform scale mean(k).
    eng::Sprite* meanSprite(const char* file, float k, int depth, eng::Vec2 at) const;
    eng::Sprite* meanSprite(const char* file, float k, int depth) const;
    bool wipe(eng::Sprite* const* pieces, int count, const eng::Sprite* tip, int step);
    void breakYellowMark(eng::Sprite* mark);
    void repairBrokenTooth();
    void showWaterLevel();

    eng::Node* layer_ = nullptr;
    const SceneLayout* layout_ = nullptr;

    // Index 0 of every list is unused.
    Teeth Brown_Tooth_ = {};
    Teeth White_Tooth_ = {};
    Teeth Gray_Tooth_ = {};
    Teeth Tooth_Marker_ = {};
    eng::Sprite* Teeth_Frame_Sprite_ = nullptr;
    int Broken_Tooth_ = 0;
    eng::Sprite* Join_Point_[dentist::kJoinPoints + 1] = {};
    int Join_Step_ = 1;
    int Pending_Upper_ = 0;
    int Pending_Lower_ = 0;
    bool Cutter_Snapped_ = true;
    eng::Sprite* Replacement_Backdrop_ = nullptr;
    eng::Sprite* Replacement_Choice_[dentist::kChoices + 1] = {};
    eng::Sprite* Green_Mark_[dentist::kGreenMarks + 1] = {};
    eng::Sprite* Yellow_Mark_[dentist::kYellowMarks + 1] = {};
    eng::Sprite* Yellow_Debris_[dentist::kYellowDebris + 1] = {};
    eng::Sprite* Black_Mark_[dentist::kBlackMarks + 1] = {};
    int Black_Mark_Index_ = 0;
    eng::Sprite* Germ_[dentist::kGerms + 1] = {};
    eng::Sprite* Water_Sprite_ = nullptr;
    int Water_Level_ = 1;
    DentistMouth Mouth_Drawn_;
};
