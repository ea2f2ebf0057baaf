// Dentist_View: the dentist. The chosen patient sits with its mouth open: two
// rows of nine teeth in three picture layers (dirty, clean, decayed), one
// broken tooth, stains, cavities and germs drawn at random, and ten tools on
// the tray that brush, scrape, drill, cut out and replace, join, wash and dry
// them. The face blinks, follows the finger and cries at the painful tools.
// Nothing completes; the navigation button and the device back key lead to
// patient selection.
//
// The implementation is split by topic under Dentist_View/, each file calling
// only those below it: building (Dentist_View.cpp), the touch callbacks
// (Dentist_Touch.cpp), the tools' own steps (Dentist_Tools.cpp), then the tray,
// the mouth model and the face with its hints, and at the bottom the small
// pieces they all use (Dentist_Pieces.cpp). Each tool is one row of
// DentistToolTable.h plus its step; the per-tooth and per-patient numbers are
// tables of their own there.
//
// Ownership: every node member is a plain pointer into the layer's node tree,
// which owns it. Nothing is destroyed while the scene runs except a decayed
// tooth picture that a replacement takes the place of (its member is pointed
// at the new picture in the same step). Actions that are run more than once
// are kept for the scene's lifetime in the RefPtr members.
#pragma once
#include <vector>

#include <string>

#include "Dentist_View/DentistMouth.h"
#include "Dentist_View/DentistToolTable.h"
#include "Department_View.h"
#include "core/Action.h"
#include "core/Scene.h"
#include "media/ParticleSystem.h"
#include "services/Ref.h"

class Dentist_View : public Department_View {
public:
    static constexpr int kTeethPerRow = 9;
    static constexpr int kRows = 2;  // index Upper or Lower
    enum ToothRow { Upper = 0, Lower = 1 };
    static constexpr int kTools = dentist::kToolCount;
    static constexpr int kGreenMarks = 5;
    static constexpr int kYellowMarks = 4;
    static constexpr int kYellowDebris = 5;
    static constexpr int kBlackMarks = 6;
    static constexpr int kGerms = 6;
    static constexpr int kJoinPoints = 6;
    static constexpr int kChoices = 8;
    static constexpr int kWaterLevels = 26;

    // Tool numbers (entries 1 to 10 of the tool arrays).
    enum Tool {
        NoTool = 0,
        ToothBrush = 1,
        GermsRemover = 2,
        GreenMarkBrush = 3,
        ToothCutter = 4,
        YellowMarkRemover = 5,
        BlackMarkDrill = 6,
        ToothJoiner = 7,
        EyeDropBottle = 8,
        WaterShower = 9,
        WaterSaver = 10,
    };

    static eng::Scene* scene();
    static Dentist_View* create();
    bool init() override;
    const char* className() const override { return "Dentist_View"; }

    // The gesture layer's set-based callbacks; the point-based ones stay empty.
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    void xtTouchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void xtTouchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void xtTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    // For automated players: each tool from where it is picked up to its
    // next piece of work (Work_Spot) or else the middle of the mouth, its tip
    // there, held and rubbed as long as the work takes; the water tools'
    // finger where they spray, fill and empty.
    std::vector<PlayTarget> playTargets() const override;
    // What tool t would work on next: the first dirty tooth, germ, stain,
    // cavity, decayed tooth, join point or red eye still there; nullptr for
    // the water tools or when nothing is left.
    const eng::Node* Work_Spot(int t) const;
    // Progress, though nothing completes: bit t - 1 is set the first time
    // tool t finishes a piece of work (Work_Done_By).
    uint64_t doneFlags() const override { return Work_Done; }

    // Scheduled while a tool works; each unschedules itself when done.
    virtual void Get_Water_In_Mouth();
    virtual void Water_Out_From_Mouth();
    virtual void Remove_Black_Mark();
    // The face and the hints.
    virtual void hint();
    virtual void Play_My_All_Sounds();
    virtual void Eye_Animation_Normal();
    virtual void Eye_Animation_Cry();

    void SetCharacterPosition();
    void EyeMove_Animation_Start(eng::Vec2 point);
    void EyeMove_Animation_Stop();
    void tounge_animation();
    // Degrees in -180..180 onto 0..360 (negative angles turn once round); the
    // two points are not used.
    static float changingAngleAccordingToCoordinateSystem(eng::Vec2 from, eng::Vec2 to, float angle);

    eng::Vec2 Touch_Point;  // latest touch, window points

    // --- scene and face ---
    eng::Sprite* Body_Sprite = nullptr;
    eng::Sprite* Shelf_Sprite = nullptr;
    eng::Sprite* Eye_Sprite = nullptr;
    eng::Sprite* Red_Eye_Left = nullptr;
    eng::Sprite* Red_Eye_Right = nullptr;
    eng::Sprite* Eyeball_Left = nullptr;
    eng::Sprite* Eyeball_Right = nullptr;
    eng::Sprite* Eyelash_Sprite = nullptr;
    eng::Sprite* Tongue_Sprite = nullptr;
    eng::Sprite* Tongue_Loop_Sprite = nullptr;  // "Tounge1.png", looping
    eng::Sprite* Teeth_Frame_Sprite = nullptr;
    eng::Sprite* Eye_Drop_Sprite = nullptr;
    eng::Sprite* Water_Sprite = nullptr;
    int Water_Level = 1;  // 1 to kWaterLevels
    eng::ParticleSystem* Water_Spray = nullptr;
    eng::RefPtr<eng::ParticleSystem> Water_Spray_Kept;  // the scene keeps the spray for its lifetime
    eng::Sprite* Xray_Lens = nullptr;
    eng::Sprite* Xray_Frame = nullptr;
    bool Xray_Held = false;
    eng::Sprite* Hint_Sprite = nullptr;
    bool Hint_Ready = true;
    int Cry_State = 1;  // 1 calm, 2 crying

    // --- the mouth model: [row][tooth 1..9]; index 0 unused ---
    eng::Sprite* Brown_Tooth[kRows][kTeethPerRow + 1] = {};
    eng::Sprite* White_Tooth[kRows][kTeethPerRow + 1] = {};
    eng::Sprite* Gray_Tooth[kRows][kTeethPerRow + 1] = {};
    eng::Sprite* Tooth_Marker[kRows][kTeethPerRow + 1] = {};
    int Broken_Tooth = 0;  // 1 to 6, see the broken-tooth table
    eng::Sprite* Join_Point[kJoinPoints + 1] = {};
    int Join_Step = 1;
    int Pending_Upper = 0;
    int Pending_Lower = 0;
    bool Cutter_Snapped = true;
    eng::Sprite* Replacement_Backdrop = nullptr;
    eng::Sprite* Replacement_Choice[kChoices + 1] = {};
    eng::Sprite* Green_Mark[kGreenMarks + 1] = {};
    eng::Sprite* Yellow_Mark[kYellowMarks + 1] = {};
    eng::Sprite* Yellow_Debris[kYellowDebris + 1] = {};
    eng::Sprite* Black_Mark[kBlackMarks + 1] = {};
    int Black_Mark_Index = 0;
    bool Drill_Ready = true;
    eng::Sprite* Germ[kGerms + 1] = {};
    // The soiling drawn when the scene was built.
    DentistMouth Mouth_Drawn;

    // --- tools: entries 1 to 10; index 0 unused ---
    int Selected_Tool = NoTool;
    // Bit t - 1: tool t has finished a piece of work (a tooth brushed white, a
    // germ, stain or cavity gone, a tooth replaced or joined, a red eye
    // cleared, the mouth filled to the brim, the mouth emptied after water).
    uint64_t Work_Done = 0;
    void Work_Done_By(int t) {
        if (t >= ToothBrush && t <= kTools) Work_Done |= uint64_t{1} << (t - 1);
    }
    eng::Sprite* Tool_Icon[kTools + 1] = {};
    eng::Sprite* Tool_InUse[kTools + 1] = {};
    eng::Sprite* Tool_Tip[kTools + 1] = {};
    // The hidden touch areas that pick the shower and the saver (entries of Tool_Area).
    eng::Sprite*& Shower_Area = Tool_Area[WaterShower];
    eng::Sprite*& Saver_Area = Tool_Area[WaterSaver];

    // The row and index of the broken tooth.
    ToothRow brokenRow() const;
    int brokenIndex() const;
    // The picture of the layer that shows on a tooth (the grey one when it is
    // opaque, else the white one when opaque, else the brown one).
    const eng::Sprite* shownTooth(ToothRow row, int i) const;

protected:
    Dentist_View() : Department_View(DepartmentKind::Dentist) {}

private:
    // The tool rows (Dentist_Tools.cpp) name the build steps and the tool steps below.
    friend struct dentist::ToolTable;

    // The hidden touch areas of the tools a touch picks up by one.
    eng::Sprite* Tool_Area[kTools + 1] = {};

    // --- building (Dentist_View.cpp) ---
    void Build_Face();
    void Build_Mouth_Pieces();
    void Build_Shelf();

    // --- the tools at work (Dentist_Tools.cpp): the tip, the crying check,
    // then the tool's own step ---
    void Work_Tool(const dentist::ToolRow& row);
    void Brush_Step();
    void Germs_Step();
    void Green_Step();
    void Cutter_Step();
    void Yellow_Step();
    void Drill_Step();
    void Joiner_Step();
    void Eye_Drop_Step();
    void Shower_Step();
    void Saver_Step();
    void Crying_Check();
    // Starts `step` again every water step (from now) when `on`, else stops it.
    void Run_Water(const char* key, bool on, void (Dentist_View::*step)());
    void Break_Yellow_Mark(eng::Sprite* mark);

    // --- the tray (Dentist_Tray.cpp) ---
    void Add_Tool(const dentist::ToolRow& row);
    void Add_Spray();
    // The tool a touch at `window` picks (the last match wins); onTray: it
    // began on a tray picture.
    int Tool_Under(eng::Vec2 window, bool& onTray) const;
    // What a touch picks the tool up by: its tray picture or its touch area.
    const eng::Sprite* Tool_Grip(const dentist::ToolRow& row) const;
    // Off the tray and into the finger, above the tray line.
    void Carry_Tool(const dentist::ToolRow& row);
    void Put_Tool_Back(int t);
    // Ends what the tool's work leaves running: the tray picture it had at
    // work, the schedule its step started.
    void Stop_Work(const dentist::ToolRow& row);
    void Move_Tip(const dentist::ToolRow& row);

    // --- the mouth model (Dentist_Mouth.cpp) ---
    void Build_Teeth();
    void Build_Green_Marks();
    void Build_Markers_And_Choices();
    void Build_Yellow_Marks();
    void Build_Black_Marks();
    void Build_Join_And_Broken_Tooth();
    void Build_Germs();
    void Replace_Tooth(ToothRow row, int i, int choice);
    void Hide_Choices();
    void Show_Choices();
    void Repair_Broken_Tooth();
    void Show_Water_Level();

    // --- the face (Dentist_Face.cpp) ---
    void Build_Face_Actions();
    void End_Crying();
    // A drop falls from the dropper's tip (window point) and the red eye clears.
    void Drop_On_Red_Eye(eng::Sprite* redEye, eng::Vec2 tip);

    // --- the pieces every part uses (Dentist_Pieces.cpp) ---
    // A sprite at window point `at` (parked by default) with the uniform scale mean(k).
    eng::Sprite* Mean_Sprite(const std::string& file, float k, int depth, eng::Vec2 at = parked());
    eng::Vec2 Design_Touch() const;

    // The in-use loops of the tools that have one (the cutter's jaws).
    eng::RefPtr<eng::Action> Tool_Loop[kTools + 1];
    eng::RefPtr<eng::Action> Tongue_Loop;
    eng::RefPtr<eng::Action> Tongue_Twitch;
    eng::RefPtr<eng::Action> Blink;
    eng::RefPtr<eng::Action> Cry;
};
