// The ward's hints: where each animal's markers stand (one row per animal,
// patient numbers 1..6 in order), and where each kind of arrow bobs relative
// to what it marks. Design units, seconds, degrees clockwise.
#pragma once
#include "Patient.h"
#include "core/Geometry.h"

namespace ward {

struct MarkerRow {
    eng::Vec2 stethoscope;
    eng::Vec2 bloodPressure;
    eng::Vec2 shock[2];
    eng::Vec2 energy;
    eng::Vec2 mouth;      // thermometer, syrup spoon and pills
    eng::Vec2 takeBlood;
    eng::Vec2 injection;
};

constexpr MarkerRow kMarkers[] = {
    // stethoscope  blood pressure  shock circles                energy      mouth       take blood  injection
    {{435, 495},   {225, 425},     {{340, 495}, {435, 495}},    {235, 450}, {367, 693}, {545, 460}, {560, 380}},  // bear
    {{420, 515},   {250, 415},     {{340, 495}, {435, 495}},    {235, 380}, {382, 592}, {513, 447}, {513, 442}},  // cat
    {{450, 457},   {227, 472},     {{340, 495}, {435, 495}},    {120, 440}, {382, 520}, {540, 478}, {540, 478}},  // cow
    {{420, 522},   {270, 457},     {{340, 495}, {435, 495}},    {208, 300}, {386, 563}, {502, 460}, {502, 460}},  // dog
    {{445, 494},   {515, 555},     {{340, 495}, {435, 495}},    {172, 435}, {380, 642}, {602, 423}, {602, 423}},  // panda
    {{425, 489},   {273, 429},     {{340, 495}, {435, 495}},    {220, 285}, {382, 592}, {500, 420}, {500, 420}},  // lion
};


// An arrow bobs between a near and a far point beside its mark, once a second
// each way. Offsets are design units from the mark's position; the plaster
// arrow's horizontal offsets are window points per unit of Scale_Y instead.
struct ArrowRule {
    eng::Vec2 near, far;
    float turn;
    bool horizontalByScaleY;
};
constexpr float kBobTime = 1.0f;  // seconds each way

constexpr ArrowRule kArrowAboveMarker{{0, 75}, {0, 55}, 90, false};     // stethoscope, shock
constexpr ArrowRule kArrowAboveInjury{{0, 70}, {0, 50}, 90, false};     // splinters, wounds, eyes
constexpr ArrowRule kArrowLeftOfPressure{{-48.75f, 0}, {-63.75f, 0}, 0, false};
constexpr ArrowRule kArrowLeftOfEnergy{{-41.25f, 0}, {-56.25f, 0}, 0, false};
constexpr ArrowRule kArrowBelowMouth{{0, -33}, {0, -53}, -90, false};   // thermometer
constexpr ArrowRule kArrowBelowNeedle{{0, -30}, {0, -50}, -90, false};  // take blood, injection
constexpr ArrowRule kArrowLeftOfPlaster{{-70, 0}, {-90, 0}, 0, true};

// The markers' pulses: A for the two checker pictures, B for the circles.
constexpr float kPulseAPeak = 1.2f;   // of the mean scale
constexpr float kPulseATime = 0.1f;   // seconds each way
constexpr float kPulseBLow = 0.7f;    // of the mean scale
constexpr float kPulseBTime = 0.2f;   // seconds each way

}  // namespace ward
