// The ward's tools as data: which tool sits in which Tool_Active slot, what
// its button does before it puts the tool in the hand, the order in which a
// move looks for the tool in the hand, and the places the tools dock at.
// One row per tool; the handlers and the touch callbacks read these rows.
#pragma once
#include "Hospital_View.h"

namespace ward_tools {

using H = Hospital_View;
using Tool = Hospital_View::Tool;

// What a button checks once the hand is empty, before it takes its tool.
enum class ToolGuard {
    None,
    PlasterOnHand,   // a plaster already lies on the hand: the button does nothing more
    NeedleInPatient, // the drip needle still sits on its spot from the last drip
};

constexpr int kNoSound = -1;

// The syringe's liquid before a colour is picked.
constexpr eng::Color3B kInjectionLiquid{70, 195, 205};

// Per tool button: the shared steps of taking a tool in the hand.
struct ToolButtonRow {
    Tool tool;
    eng::Menu* H::*menu;  // the button's own menu
    int soundBeforeClear;             // a Sound_Request asked for before the hand is cleared, or kNoSound
    int soundAfterClear;              // ... asked for right after, or kNoSound
    ToolGuard guard;
    bool buttonStays;                 // the button stays on the shelf (disabled with the others)
};

// clang-format off
inline const ToolButtonRow kToolButtons[] = {
    // tool                    button menu                 before clear        after clear          guard                        stays
    {H::Tool_XRay,           &H::Btn_XRay_Menu,          kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_Stethoscope,    &H::Btn_Stethoscope_Menu,   kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_BloodPressure,  &H::Btn_BloodPressor_Menu,  kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_Shock,          &H::Btn_Shock_Menu,         kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_EnergyBottle,   &H::Btn_EnergyBottle_Menu,  kNoSound,           H::Sound_FirstOuch,  ToolGuard::NeedleInPatient,  false},
    {H::Tool_Thermometer,    &H::Btn_Thermometer_Menu,   kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_Plucker,        &H::Btn_Plucker_Menu,       kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_TakeBlood,      &H::Btn_TakeBlood_Menu,     kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_Cotton,         &H::Btn_Cotton_Menu,        H::Sound_Cleaning,  kNoSound,            ToolGuard::None,             false},
    {H::Tool_Bandages,       &H::Btn_Bandages_Menu,      kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_EyeDrop,        &H::Btn_EyeDrop_Menu,       kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_Injection,      &H::Btn_Injection_Menu,     kNoSound,           kNoSound,            ToolGuard::None,             false},
    {H::Tool_Pills,          &H::Btn_Pills_Menu,         kNoSound,           kNoSound,            ToolGuard::None,             true},
    {H::Tool_Plaster,        &H::Btn_Plaster_Menu,       kNoSound,           kNoSound,            ToolGuard::PlasterOnHand,    false},
    {H::Tool_Syrup,          &H::Btn_SirupBottle_Menu,   H::Sound_Fever,     kNoSound,            ToolGuard::None,             false},
    {H::Tool_Tissue,         &H::Btn_Tisue_Menu,         H::Sound_Fever,     kNoSound,            ToolGuard::None,             false},
};
// clang-format on

inline const ToolButtonRow* toolButtonRow(Tool tool) {
    for (const ToolButtonRow& row : kToolButtons) {
        if (row.tool == tool) return &row;
    }
    return nullptr;
}

// The order in which a move looks for the tool in the hand; only the first
// tool found is driven.
struct ToolDragRow {
    Tool tool;
    void (H::*drag)();
};

inline const ToolDragRow kToolDrags[] = {
    {H::Tool_XRay, &H::XRay_Drag},
    {H::Tool_Stethoscope, &H::Stethoscope_Drag},
    {H::Tool_BloodPressure, &H::BloodPressor_Drag},
    {H::Tool_Shock, &H::Shock_Drag},
    {H::Tool_EnergyBottle, &H::EnergyBottle_Drag},
    {H::Tool_Thermometer, &H::Thermometer_Drag},
    {H::Tool_Plucker, &H::Plucker_Drag},
    {H::Tool_TakeBlood, &H::TakeBlood_Drag},
    {H::Tool_Cotton, &H::Cotton_Drag},
    {H::Tool_Bandages, &H::Bandage_Drag},
    {H::Tool_EyeDrop, &H::EyeDrop_Drag},
    {H::Tool_Injection, &H::Injection_Drag},
    {H::Tool_Plaster, &H::Plaster_Drag},
    {H::Tool_Tissue, &H::Tisue_Drag},
    {H::Tool_Pills, &H::Pills_Drag},
    {H::Tool_Syrup, &H::SirupBottle_Drag},
};

// The drip set: where each of its four standing pieces slides in to, and the
// height it keeps when it leaves for the left edge.
struct EnergyPieceRow {
    eng::Sprite* H::*piece;
    eng::Vec2 shownAt;  // design units
};

inline const EnergyPieceRow kEnergyPieces[] = {
    {&H::Energy_Pipe_Fix, {45, 365}},
    {&H::Energy_Bottle, {62, 570}},
    {&H::Energy_Clipart, {62, 570}},
    {&H::Energy_Bottle_Fill, {90, 523}},
};
constexpr float kEnergyAwayX = -150;  // design units: just left of the screen

// The syringe's five pieces and its tip, as they hang below the finger and as
// they sit docked on the injection spot (displacements in design units).
constexpr eng::Vec2 kSyringeTipFromFinger{0, -150};  // the needle's point
struct SyringePieceRow {
    eng::Sprite* H::*piece;
    eng::Vec2 belowFinger;
    bool docks;         // the piece moves onto the spot when the needle reaches it
    eng::Vec2 onTarget;
};

inline const SyringePieceRow kSyringePieces[] = {
    // piece                                below finger  docks  on the spot
    {&H::Injection_Push,       {0, -75},     true,  {0, 75}},
    {&H::Injection_ColorBack,  {0, -150},    true,  {0, 0}},
    {&H::Injection_Color,      {0, -85},     true,  {0, 65}},
    {&H::Injection_Needle,     {0, -150},    true,  {0, 0}},
    {&H::Injection_Imoji,      {0, -150},    true,  {0, 0}},
    {&H::Injection_Tip,        kSyringeTipFromFinger, false, {0, 0}},
};

}  // namespace ward_tools
