// Hospital_View: the ward. The chosen patient on the bed in the hospital
// room, the paged tool shelf, the injuries the tools treat, the hints that
// show where, the patient note and the level-complete panel; left for
// patient selection by the home button, the device back key or by itself
// 5 s after the level is complete.
//
// The patient, the shelf, the note and the colour pickers are parts of their
// own (WardPatient, WardShelf, WardNote, WardPickers under Hospital_View/),
// owned here and read through Patient(), Shelf(), Note() and Pickers(); so
// are the ward's plain state, under the members' own names: the injuries and
// props (Props()), the hints (Hints()), the tool in the hand (Tool_State()),
// the read-outs (Read_Outs()) and the progress (Progress()). The ward drives
// them from the handlers below, split by topic under
// Hospital_View/ (build, patient, shelf, injuries and props, hints, note and
// progress, pickers), with every per-animal number in a data table of its own
// file. Each tool is one record with its steps in its own file under
// Hospital_View/Tools/ (WardTool.h), listed in the ward's table of tools
// (WardTools.cpp); the ward loops over that table.
//
// Ownership: every node member is a plain pointer into the layer's node tree,
// which owns it; nodes are parked, never removed, so the pointers stay valid
// for the scene's life. Animations and actions that are run again are held
// by RefPtr members for the layer's lifetime.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Department_View.h"
#include "LevelCompletePanel.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardNote.h"
#include "Hospital_View/WardPatient.h"
#include "Hospital_View/WardPickers.h"
#include "Hospital_View/WardProgress.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardReadOuts.h"
#include "Hospital_View/WardShelf.h"
#include "Hospital_View/WardToolState.h"
#include "Hospital_View/WardTools.h"
#include "core/Action.h"
#include "core/Geometry.h"
#include "core/Scene.h"
#include "core/Touch.h"
#include "media/Animate.h"
#include "media/ParticleSystem.h"
#include "services/Ref.h"

namespace eng {
class LabelTTF;
class Menu;
class Node;
class MenuItemImage;
class Sprite;
}  // namespace eng

class Hospital_View : public Department_View, public LevelCompletePanel {
public:
    static constexpr int kPatients = 6;
    static constexpr int kSplinters = WardProps::kSplinters;
    static constexpr int kWounds = WardProps::kWounds;
    static constexpr int kPills = WardShelf::kPills;
    static constexpr int kPages = WardShelf::kPages;
    static constexpr int kToolSlots = 18;
    static constexpr int kTreatments = WardProgress::kTreatments;
    static constexpr int kNoteTicks = WardNote::kTicks;
    static constexpr int kShockSpots = WardHints::kShockSpots;
    static constexpr int kEyes = WardHints::kEyes;
    static constexpr int kFirstBandageTag = WardToolState::kFirstBandageTag;

    // Which face shows; None until the first expression is set.
    using ExpressionState = WardPatient::ExpressionState;

    // Index into Tool_Active of each tool; entries 0 and 1 are never set.
    enum Tool {
        Tool_XRay = 2,
        Tool_Stethoscope = 3,
        Tool_BloodPressure = 4,
        Tool_Shock = 5,
        Tool_EnergyBottle = 6,
        Tool_Thermometer = 7,
        Tool_Plucker = 8,
        Tool_TakeBlood = 9,
        Tool_Cotton = 10,
        Tool_Bandages = 11,
        Tool_EyeDrop = 12,
        Tool_Injection = 13,
        Tool_Pills = 14,
        Tool_Plaster = 15,
        Tool_Syrup = 16,
        Tool_Tissue = 17,
    };

    // Index into Sound_Request of each pending effect.
    enum SoundRequest {
        Sound_PlateDrop,
        Sound_Heartbeat,
        Sound_Shock,
        Sound_FirstOuch,
        Sound_Fever,
        Sound_SecondOuch,
        Sound_Cleaning,
        Sound_Bandage,
        Sound_EyeDrops,
        Sound_ThirdOuch,
        Sound_FourthOuch,
        Sound_Medicine,
        Sound_Plaster,
        kSoundRequests,
    };

    // Index into Treatment_Done of each treatment.
    enum Treatment {
        Done_XRay = 0,
        Done_Heartbeat = 1,
        Done_BloodPressure = 2,
        Done_Shock = 3,
        Done_EnergyBottle = 4,
        Done_Temperature = 5,
        Done_Splinters = 6,
        Done_BloodSample = 7,
        Done_Cotton = 8,
        Done_Wounds = 9,
        Done_Eyes = 10,
        Done_Injection = 11,
        Done_Hand = 12,
        Done_Tissue = 13,
        Done_Pills = 14,
        Done_Syrup = 15,
    };

    static eng::Scene* scene();
    static Hospital_View* create();
    // A ward with another table of tools than the game's (for tests).
    static eng::Scene* sceneWithTools(ward_tools::WardToolList tools);
    static Hospital_View* createWithTools(ward_tools::WardToolList tools);
    ~Hospital_View() override;
    bool init() override;
    const char* className() const override { return "Hospital_View"; }

    // The gesture layer's callbacks with the touch set, and its swipe, which
    // changes nothing in the ward.
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    void xtTouchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void xtTouchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void xtTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;

    // ---- Patient (Hospital_View/Patient.cpp) ----
    // Builds the patient for Patient_Selection_Global; nothing for a number
    // outside 1..6. Called once, from init().
    void Create_Character();
    void Normal_Expression();
    void Happy_Expression();
    void Sad_Expression();
    void Medicine_Expression();
    void RemoveSplinters_Expression();
    void Thermometer_Expression();
    // The timed return to the normal face; does nothing when it shows already.
    void Animation_Control();
    // Turns both eyeballs towards `point` (window points).
    void EyeMove_Animation_Start(eng::Vec2 point);
    // Both eyeballs back at rest, unturned.
    void EyeMove_Animation_Stop();
    // Maps an angle in degrees into 0..360; the two points are not used.
    float changingAngleAccordingToCoordinateSystem(eng::Vec2 from, eng::Vec2 to, float angle) const;
    // Leaves for patient selection, stopping every effect (the level's end).
    void LVL_Complete_Close();

    // ---- Shelf (Hospital_View/Shelf.cpp) ----
    // The dust plate and a button for each tool, then (Note.cpp) the note's
    // button, then the six pills.
    void Create_All_Button();
    void Note_Button_Create();
    void Create_Pills();
    void Create_Page_Buttons();
    // Shows page 1..5; any other number only resets the page buttons and the shelf.
    void Button_Display(int page);
    void HideMenu();
    void PreviousAction();
    void NextAction();
    // The page button's spin as it is pressed.
    void Page_Button_Spin(eng::MenuItemImage* item);
    // The two page buttons and the sixteen tool buttons on or off; never the note button.
    void Enable_Disable_Button(bool enabled);
    // No tool in the hand and every hint hidden.
    void Stop_All_Button_Action();
    // Plays every pending sound request in a fixed order and clears it.
    void Sound_Effect_Play_Action();

    // ---- Injuries and props (Hospital_View/Injuries.cpp; each tool's rows in its file) ----
    void Injury_Create_For_All_Button();
    void Injury_Position_For_All_Character();
    // Sprite `i` (in row order) of the props of the tool in slot `slot`; null
    // when it has no such prop.
    eng::Sprite* Tool_Prop(int slot, std::size_t i) const;

    // ---- Hints (Hospital_View/Hints.cpp; each tool's in its file) ----
    void Notification_Create_For_All_Button();
    void Notification_Position_For_All_Character();
    void Bear_Notification_Create_Action();
    void Cat_Notification_Create_Action();
    void Cow_Notification_Create_Action();
    void Dog_Notification_Create_Action();
    void Panda_Notification_Create_Action();
    void Lion_Notification_Create_Action();
    // Every tool's markers at the animal's places, pulsing; none for a
    // number outside 1..6.
    void Place_Markers(int patient);
    // One marker at `at` (design units; nothing when null), pulsing.
    void Place_Marker(eng::Sprite* marker, const eng::Vec2* at, ward::Pulse pulse);
    // An arrow beside `mark` by `rule`, bobbing; nothing without a mark.
    void Place_Arrow(eng::Sprite* arrow, const eng::Node* mark, const ward::ArrowRule& rule);
    // One hint sprite: parked, scaled, opacity 0.
    eng::Sprite* Make_Hint(const char* picture, int depth);
    eng::Sprite* Make_Hint(const ward::HintLook& look);
    // Every marker and arrow made invisible; their motions go on.
    void Hide_All_Hints();

    // ---- Note and progress (Hospital_View/Note.cpp) ----
    // The note's card, close button and ticks, closed.
    void Note_Create();
    void Btn_PatientDesiesNoteAction();
    void PatientDesiesNote_Close_Action();
    // Turns note tick `tick` to its done picture; again has no further effect.
    void Note_Tick_Mark(int tick);
    // The patient: its body, face, eyes and the expression showing.
    const WardPatient& Patient() const { return Patient_; }
    // The note: its card, close button, ticks and button.
    const WardNote& Note() const { return Note_; }
    // The shelf: its page, its page buttons, the tools' buttons and the pills.
    const WardShelf& Shelf() const { return Shelf_; }
    // Sets a done flag, which is never cleared again.
    void Treatment_Mark(int treatment);
    // For automated players: bit i is Treatment_Done[i].
    uint64_t doneFlags() const override;
    // For automated players: the shelf's buttons and tool drags reachable now (PlayTargets.cpp).
    std::vector<PlayTarget> playTargets() const override;
    // While a dressing lies on an unhealed wound or a plaster on the unhealed
    // hand (they heal by the second), or the injection is about to complete.
    bool playWaiting() const override;
    void Injury_Remover_Counter();
    // Ends the level: everything of the ward stops and the panel shows.
    void Level_Complete_Begin();
    void LVL_Complete_Create();
    bool All_Treatments_Done() const;
    // Whether the level-complete panel is showing (from Level_Complete_Begin on).
    bool Is_Level_Complete() const { return Level_Complete_; }
    // What the ward reports of its progress, for tests and automated players.
    bool Is_Done(int treatment) const;  // false for a number no tool has
    int Done_Count() const;
    // The read-outs' runs so far, the pills swallowed, whether splinter i is
    // out, wound i's count towards healing, and whether sound `sound`
    // (SoundRequest) waits to be played; false or 0 for no such splinter,
    // wound or sound.
    int Pulses_Shown() const { return Read_Outs_.Heartbeat_Count; }
    int Temperatures_Shown() const { return Read_Outs_.Thermometer_Count; }
    int Pills_Swallowed() const { return Progress_.Pills_Given; }
    bool Is_Splinter_Out(int i) const;
    int Wound_Rubs(int i) const;
    bool Is_Sound_Requested(int sound) const;
    // Asks for sound `sound` (SoundRequest), played by the next Sound_Effect_Play_Action.
    void Request_Sound(int sound);
    // Splinter i is out of the patient, on the plate.
    void Splinter_Out(int i);

    // ---- The ward's state and its parts ----
    // The last touch point (window points, origin bottom left).
    eng::Vec2 Touch_Point() const { return Touch_Point_; }

    // The ward's parts of state: the injuries and every tool's props, the
    // hint markers and arrows, what the tool in the hand is doing, the
    // read-outs and what has been treated.
    WardProps& Props() { return Props_; }
    const WardProps& Props() const { return Props_; }
    WardHints& Hints() { return Hints_; }
    const WardHints& Hints() const { return Hints_; }
    WardToolState& Tool_State() { return Tool_State_; }
    const WardToolState& Tool_State() const { return Tool_State_; }
    WardReadOuts& Read_Outs() { return Read_Outs_; }
    const WardReadOuts& Read_Outs() const { return Read_Outs_; }
    WardProgress& Progress() { return Progress_; }
    const WardProgress& Progress() const { return Progress_; }

    // ---- Tools (each in Hospital_View/Tools/; the shared steps in Hospital_View/ToolSteps.cpp) ----
    // The ward's table of tools, in shelf order.
    const ward_tools::WardToolList& Tool_Table() const { return Tools; }
    // Whether the tool in slot `slot` is in the hand (false for a slot no
    // tool has), and how many tools are.
    bool In_Hand(int slot) const;
    int Tools_In_Hand() const;
    // The tool in slot `slot` leaves the hand (its steps go on where they
    // stand); nothing for a slot no tool has.
    void Let_Go(int slot);

    // The sixteen buttons' handlers, each in its tool's file.
    void Btn_XRayAction();
    void Btn_StethoscopeAction();
    void Btn_BloodPressorAction();
    void Btn_ShockAction();
    void Btn_EnergyBottleAction();
    void Btn_ThermometerAction();
    void Btn_PluckerAction();
    void Btn_TakeBloodAction();
    void Btn_CottonAction();
    void Btn_BandagesAction();
    void Btn_EyeDropAction();
    void Btn_InjectionAction();
    void Btn_PillsAction();
    void Btn_PlasterAction();
    void Btn_SirupBottleAction();
    void Btn_TisueAction();

    // The steps every tool button shares: empties the hand (asking for the
    // button's sounds around that), stops when the button's guard says so,
    // locks the shelf, hides the button and puts `tool` in the hand. False
    // when the guard stopped it or `tool` has no button.
    bool Tool_Take(int tool);
    // A spot marker shown for good; an arrow shown and faded out over 3 s.
    void Show_Target_Hint(eng::Node* target);
    void Show_Arrow_Hint(eng::Node* arrow);

    // ---- Touch (Hospital_View/Touch.cpp) ----
    // Where the first touch of the set lies in the ward's space; the last
    // touch point when the set is empty.
    eng::Vec2 Touch_Location(const eng::TouchSet& touches) const;

    // Two nodes' bounding boxes meet; false when either is missing.
    bool Hits(const eng::Node* a, const eng::Node* b) const;
    // A node's (or a point's) position plus (dx, dy) design units.
    eng::Vec2 Offset_From(const eng::Node* node, float dx, float dy) const;
    eng::Vec2 Offset_From(eng::Vec2 at, float dx, float dy) const;
    // Shows the shelf button of the tool in slot `tool` again (Tool).
    void Show_Button(int tool);

    // ---- What other parts ask of the tools (the steps are in the tools' files) ----
    // The bandage piece tagged `tag`, or null when no piece has that tag.
    eng::Node* Bandage_Piece(int tag) const;
    // The rotate buttons' steps, each frame while held (Bandages).
    void LeftRotateAction();
    void RightRotateAction();

    // ---- Read-outs (each in its tool's file; the burst in Hospital_View/ReadOuts.cpp) ----
    // Scheduler callbacks; the elapsed time is not used.
    void Display_Hearbeat_Count(float dt);
    void Thermometer_Display(float dt);
    void TakeBlood_Complete(float dt);
    void Injection_Complete(float dt);

    // ---- Colour pickers (each in its tool's file; what they share in Hospital_View/Pickers.cpp) ----
    // The pickers, built closed.
    void EnergyBottleColorCreate();
    void BandageColorCreate();
    void InjectionColorCreate();
    void PlasterColorCreate();
    // Open a picker over the ward when its treatment reaches its spot.
    void EnergyBottleColorDisplay();
    void BandageColorDisplay();
    void InjectionColorDisplay();
    void PlasterColorDisplay();
    // A choice item's handler: applies the item's choice, then closes. Each
    // does nothing while its picker is closed (a button still shrinking away).
    void EnergyBottleColorSelectAction(eng::Ref* sender);
    void InjectionColorAction(eng::Ref* sender);
    void BandageColorAction(eng::Ref* sender);
    void PlasterColorAction(eng::Ref* sender);
    // The close button's handler, also the end of every choice: puts the
    // picker away, gives the ward its buttons and touches back and finishes
    // the treatment. Nothing while the picker is closed.
    void EnergyBottleColorCloseAction();
    void InjectionColorCloseAction();
    void BandageColorCloseAction();
    void PlasterColorCloseAction();
    // The ward's own touches, its tool, page, note and home buttons off while
    // a picker is open, and on again (the shelf page coming back) when it closes.
    void ColorPicker_Ward_Off();
    void ColorPicker_Ward_On();

    // The four pickers.
    const WardPickers& Pickers() const { return Pickers_; }

protected:
    explicit Hospital_View(ward_tools::WardToolList tools = ward_tools::wardTools())
        : Department_View(DepartmentKind::Ward), Tools(std::move(tools)) {}

private:
    // ---- The ward's own steps, in the files of their topics ----
    // Sets the state and shows `word`'s face picture until the next expression.
    void Show_Expression(ExpressionState state, const char* word);
    // Cancels a pending Animation_Control and schedules it once, 5 s from now.
    void Animation_Control_Rearm();
    // One prop row with its picture, and one read-out label in its row's style.
    eng::Sprite* Make_Prop(const ward::PropRow& row, const std::string& picture);
    eng::LabelTTF* Make_Readout(const ward::PropRow& row);
    // Every prop of `tool`, each sprite also kept in `kept` in row order.
    void Make_Tool_Props(const ward_tools::WardTool& tool, std::vector<eng::Sprite*>& kept);
    // Schedules the counter once a second.
    void Injury_Remover_Counter_Start();
    // The counter's steps for the wounds under bandage pieces and the hand under its plaster.
    void Count_Bandages_On_Wounds();
    void Count_Plaster_On_Hand();
    // A healed spot's cover pulsing for ever between full size and `peak` of the mean scale.
    void Healed_Pulse(eng::Node* node, float peak);
    // Tool_Active and Treatment_Done grown to hold every tool's slot and flag.
    void Size_Tool_Flags();
    // Each tool's step on a move (only the first tool in the hand), and
    // every tool's step at a touch end.
    void Tools_Drag();
    void Tools_Put_Away();
    // A wound under a bandage piece gets no arrow.
    void Hide_Arrows_Over_Bandaged_Wounds();
    // Notes the touches that begin here; forgets those the dispatcher has
    // let go of without the ward seeing their end.
    void Note_Ward_Touches(const eng::TouchSet& touches);
    // Forgets the touches of an end; true when the ward saw one of them begin.
    bool Forget_Ward_Touches(const eng::TouchSet& touches);
    // A result burst at a window point, scaled, over the patient.
    eng::ParticleSystem* Read_Out_Burst(const char* file, eng::Vec2 window);
    // The pickers' starting selections and tag bases, set early in the
    // build, and whether one is open.
    void ColorPicker_Start_Values();
    bool ColorPicker_Any_Open() const;

    // The ward's table of tools (their buttons are the shelf's).
    ward_tools::WardToolList Tools;
    // Sounds asked for, played by Sound_Effect_Play_Action.
    bool Sound_Request[kSoundRequests] = {};
    // Touch: the last point (window points), where the touch began (window
    // points), which tools are in the hand (sized by the tools' slots at
    // build), and the touches the ward saw begin and has not seen end (held,
    // so a new touch never takes the address of an old one).
    eng::Vec2 Touch_Point_;
    float Touch_Start_Y = 0;
    std::vector<bool> Tool_Active = std::vector<bool>(kToolSlots);
    std::vector<eng::RefPtr<eng::Touch>> Ward_Touches;

    WardPatient Patient_;
    WardNote Note_;
    WardShelf Shelf_;
    WardPickers Pickers_;
    WardProps Props_;
    WardHints Hints_;
    WardToolState Tool_State_;
    WardReadOuts Read_Outs_;
    WardProgress Progress_;
    bool Level_Complete_ = false;
    // Every hint made, and each tool's prop sprites by table place.
    std::vector<eng::Sprite*> Made_Hints_;
    std::vector<std::vector<eng::Sprite*>> Tool_Props_;
};
