// Blood_Pressure_Data: the numbers of the blood-pressure check. One row per
// patient for the pictures and the cuff, one row per reading band.
#pragma once
#include <cstdint>

#include "core/Geometry.h"

namespace blood_pressure {

struct PatientCuff {
    int patient;            // Patient_Selection_Global
    const char* character;  // picture file
    const char* belt;       // picture file
    eng::Vec2 beltAt;       // design units
};

constexpr PatientCuff kPatientCuffs[] = {
    // patient character                            belt                              belt at
    {1, "Bear_BloodPressor_Character.png",  "Bear_BloodPressor_Belt.png",  {245, 355}},
    {2, "Cat_BloodPressor_Character.png",   "Cat_BloodPressor_Belt.png",   {320, 385}},
    {3, "Cow_BloodPressor_Character.png",   "Cow_BloodPressor_Belt.png",   {395, 385}},
    {4, "Dog_BloodPressor_Character.png",   "Dog_BloodPressor_Belt.png",   {225, 275}},
    {5, "Panda_BloodPressor_Character.png", "Panda_BloodPressor_Belt.png", {360, 420}},
    {6, "Lion_BloodPressor_Character.png",  "Lion_BloodPressor_Belt.png",  {232, 250}},
};

// The reading of a pressure: the first band whose bound lies above it. The
// bands rise with the pressure, so a higher pressure never reads lower.
struct ReadingBand {
    float below;  // pressure, exclusive upper bound
    const char* text;
    eng::Color3B colour;
};

constexpr float kNoBound = 1e9f;

constexpr ReadingBand kReadingBands[] = {
    // below    text      colour
    {110,      "LOW",    {255, 255, 0}},
    {120,      "NORMAL", {0, 255, 0}},
    {kNoBound, "HIGH",   {255, 0, 0}},
};

// A drawn pressure: (random value modulo kPressureSpan) + kPressureLowest.
constexpr uint32_t kPressureSpan = 20;
constexpr float kPressureLowest = 100;

}  // namespace blood_pressure
