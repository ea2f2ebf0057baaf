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
// (Dentist_Touch.cpp), the tools' own steps (Dentist_Tools.cpp), then the tray
// and the face with its hints, and at the bottom the small pieces they all use
// (Dentist_Pieces.cpp). Each tool is one row of DentistToolTable.h plus its
// step; the per-tooth and per-patient numbers are tables of their own there.
//
// The state is held in three parts, each saying what it owns and read by
// others through Face(), Teeth() and Tray(): the face (DentistFace), the mouth
// (DentistTeeth) and the tray with the x-ray viewer (DentistTray) build
// themselves and do what the scene and the tools' steps tell them. Their
// accessors carry the scene's member names.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Dentist_View/DentistFace.h"
#include "Dentist_View/DentistTeeth.h"
#include "Dentist_View/DentistToolTable.h"
#include "Dentist_View/DentistTray.h"
#include "Department_View.h"
#include "core/Scene.h"

class Dentist_View : public Department_View {
public:
    using ToothRow = DentistTeeth::ToothRow;
    static constexpr ToothRow Upper = DentistTeeth::Upper, Lower = DentistTeeth::Lower;

    // The game's tool numbers, the keys of its table's rows.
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
    // A dentist with another table of tools than the game's (for tests).
    static eng::Scene* sceneWithTools(dentist::ToolList tools);
    static Dentist_View* createWithTools(dentist::ToolList tools);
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
    uint64_t doneFlags() const override { return tray_.Work_Done(); }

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

    eng::Vec2 Touch_Point() const { return touch_; }  // latest touch, window points
    // The touch in design units.
    eng::Vec2 Design_Touch() const;

    // The scene's parts: the patient's face, the mouth, the tools. Others
    // read them; the tools' steps (their rows' step and builtWith) change them.
    const DentistFace& Face() const { return face_; }
    const DentistTeeth& Teeth() const { return teeth_; }
    const DentistTray& Tray() const { return tray_; }
    DentistFace& Face() { return face_; }
    DentistTeeth& Teeth() { return teeth_; }
    DentistTray& Tray() { return tray_; }
    int Selected_Tool() const { return tray_.Selected_Tool(); }
    // The hidden touch areas that pick the shower and the saver.
    eng::Sprite* Shower_Area() const { return tray_.Tool_Area(WaterShower); }
    eng::Sprite* Saver_Area() const { return tray_.Tool_Area(WaterSaver); }
    // The table of tools the scene was made with, in tray order, and the row
    // of tool t in it (nullptr for none).
    const dentist::ToolList& Tool_Table() const { return tools_; }
    const dentist::ToolRow* Tool_Row(int t) const { return dentist::rowOf(t, tools_); }

    // --- for the tools' steps ---
    // Tool t has finished a piece of work (doneFlags).
    void Work_Done_By(int t) { tray_.workDoneBy(t); }
    // Starts `step` again every water step (from now) when `on`, else stops it.
    void Run_Water(const char* key, bool on, void (Dentist_View::*step)());
    // A drop falls from the dropper's tip (window point) and the red eye
    // clears; then the work of tool t is done and the patient blinks.
    void Drop_On_Red_Eye(int t, eng::Sprite* redEye, eng::Vec2 tip);

protected:
    explicit Dentist_View(dentist::ToolList tools)
        : Department_View(DepartmentKind::Dentist), tools_(std::move(tools)) {}

private:
    dentist::ToolList tools_;
    eng::Vec2 touch_;
    DentistFace face_;
    DentistTeeth teeth_;
    DentistTray tray_;

    // --- building (Dentist_View.cpp) ---
    void Build_Mouth_Pieces();

    // --- the tools at work (Dentist_Tools.cpp): the tip, the crying check,
    // then the tool's own step ---
    void Work_Tool(const dentist::ToolRow& row);
    void Crying_Check();

    // --- the tray (Dentist_Tray.cpp) ---
    void Put_Tool_Back(int t);
    // Ends what the tool's work leaves running: the tray picture it had at
    // work, the schedule its step started.
    void Stop_Work(const dentist::ToolRow& row);

    // --- the face (Dentist_Face.cpp) ---
    void End_Crying();
};
