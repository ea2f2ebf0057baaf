// Where the ward's tools work and how long they take: the offset from the
// dragging finger to each tool's working tip, the timings of the read-outs
// that run once a tool is on its spot, and one row per tool saying which
// button takes it, which spots it treats, where its tip is and how long a
// finger stays for its read-out. The drag steps place the tips by these
// offsets, the read-outs count by these timings, and the targets offered to
// automated players (PlayTargets.cpp) are worked out from the same numbers.
// Points are design units, times seconds.
#pragma once
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "core/Geometry.h"

namespace ward_tools {

// Working tips, from the finger.
constexpr eng::Vec2 kXRayFromFinger{-150, 0};         // the frame's centre
constexpr eng::Vec2 kPluckerTipFromFinger{0, -270};
constexpr eng::Vec2 kDropTipFromFinger{-65, -50};     // the eye drop's nozzle
constexpr eng::Vec2 kSpoonTipFromFinger{-140, -80};   // the syrup in the spoon's bowl
// The syringe's needle point: kSyringeTipFromFinger (ToolData.h).

// Read-outs.
constexpr float kReadingInterval = 1.0f;   // seconds between two runs of the heartbeat or the thermometer
constexpr int kPulsesShown = 6;            // readings before the heartbeat completes
constexpr int kTemperaturesShown = 4;      // readings before the thermometer completes
constexpr float kSampleTime = 5.0f;        // seconds from the needle's hit to the finished blood sample
constexpr float kNoseShowTime = 0.5f;      // seconds: the runny nose grows in after the tissue button

// The cotton alone fades a wound no further than this opacity.
constexpr uint8_t kCottonCleansTo = 150;

// What a tool treats, as its targets are worked out.
enum class Spot {
    Patient,        // anywhere on the body (the X-ray)
    Stethoscope,    // the marker of the tool's name
    BloodPressure,
    Shock,          // between the two circles: the pad must cover both
    Energy,
    Mouth,
    MouthEachPill,  // the mouth, once for each pill not yet given
    Splinters,      // each splinter still in the patient
    TakeBlood,
    DirtyWounds,    // each wound the cotton can still clean
    OpenWounds,     // each wound not healed and without a bandage piece on it
    Eyes,           // each hurt eye not yet healed
    Injection,
    Hand,           // the hurt hand while no plaster lies on it
    Nose,
};

constexpr float kHoldPast = 0.5f;  // seconds a finger stays on past a read-out's end

struct ToolReachRow {
    Hospital_View::Tool tool;
    eng::MenuItemImage* Hospital_View::*button;
    const char* name;
    Spot spot;
    eng::Vec2 tipFromFinger;
    float hold;     // seconds on the spot
    int treatment;  // Hospital_View::Treatment: once done, the tool is offered no more
};

// clang-format off
// The heartbeat reads once at the hit and completes at the run after the
// last pulse; the thermometer waits one interval after the last move before
// each reading, so it also completes after the finger lifts, where it stays.
// The injection's read-out starts when its colour picker closes, after the
// finger has lifted, so it needs no hold.
inline const ToolReachRow kToolReach[] = {
    // tool                button                     name             spot                 tip from finger        hold                                                     treatment
    {H::Tool_XRay,          &H::Btn_XRay_Item,         "XRay",          Spot::Patient,       kXRayFromFinger,       0,                                                       H::Done_XRay},
    {H::Tool_Stethoscope,   &H::Btn_Stethoscope_Item,  "Stethoscope",   Spot::Stethoscope,   {0, 0},                kPulsesShown * kReadingInterval + kHoldPast,             H::Done_Heartbeat},
    {H::Tool_BloodPressure, &H::Btn_BloodPressor_Item, "BloodPressure", Spot::BloodPressure, {0, 0},                0,                                                       H::Done_BloodPressure},
    {H::Tool_Shock,         &H::Btn_Shock_Item,        "Shock",         Spot::Shock,         {0, 0},                0,                                                       H::Done_Shock},
    {H::Tool_EnergyBottle,  &H::Btn_EnergyBottle_Item, "EnergyBottle",  Spot::Energy,        {0, 0},                0,                                                       H::Done_EnergyBottle},
    {H::Tool_Thermometer,   &H::Btn_Thermometer_Item,  "Thermometer",   Spot::Mouth,         {0, 0},                (kTemperaturesShown + 1) * kReadingInterval + kHoldPast, H::Done_Temperature},
    {H::Tool_Plucker,       &H::Btn_Plucker_Item,      "Plucker",       Spot::Splinters,     kPluckerTipFromFinger, 0,                                                       H::Done_Splinters},
    {H::Tool_TakeBlood,     &H::Btn_TakeBlood_Item,    "TakeBlood",     Spot::TakeBlood,     {0, 0},                kSampleTime + kHoldPast,                                 H::Done_BloodSample},
    {H::Tool_Cotton,        &H::Btn_Cotton_Item,       "Cotton",        Spot::DirtyWounds,   {0, 0},                0,                                                       H::Done_Cotton},
    {H::Tool_Bandages,      &H::Btn_Bandages_Item,     "Bandages",      Spot::OpenWounds,    {0, 0},                0,                                                       H::Done_Wounds},
    {H::Tool_EyeDrop,       &H::Btn_EyeDrop_Item,      "EyeDrop",       Spot::Eyes,          kDropTipFromFinger,    0,                                                       H::Done_Eyes},
    {H::Tool_Injection,     &H::Btn_Injection_Item,    "Injection",     Spot::Injection,     kSyringeTipFromFinger, 0,                                                       H::Done_Injection},
    {H::Tool_Pills,         &H::Btn_Pills_Item,        "Pills",         Spot::MouthEachPill, {0, 0},                0,                                                       H::Done_Pills},
    {H::Tool_Plaster,       &H::Btn_Plaster_Item,      "Plaster",       Spot::Hand,          {0, 0},                0,                                                       H::Done_Hand},
    {H::Tool_Syrup,         &H::Btn_SirupBottle_Item,  "Syrup",         Spot::Mouth,         kSpoonTipFromFinger,   0,                                                       H::Done_Syrup},
    {H::Tool_Tissue,        &H::Btn_Tisue_Item,        "Tissue",        Spot::Nose,          {0, 0},                kNoseShowTime,                                           H::Done_Tissue},
};
// clang-format on

}  // namespace ward_tools
