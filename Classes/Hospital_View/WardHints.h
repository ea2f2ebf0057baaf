// What the ward's hints share: the marker and arrow pictures, how markers
// pulse and how an arrow bobs beside what it marks. Each tool's markers,
// arrows and per-animal marker places stand in its file (WardTool.h).
// Design units, seconds, degrees clockwise.
#pragma once
#include "Hospital_View/WardProps.h"
#include "Patient.h"
#include "core/Geometry.h"

namespace eng {
class Sprite;
}  // namespace eng

// The ward's hint markers and arrows (held by Hospital_View::Hints()), made
// invisible by their tools and shown by the tool buttons.
struct WardHints {
    static constexpr int kShockSpots = 2;
    static constexpr int kEyes = 2;

    // Markers and arrows, a line a tool in shelf order; the mouth's marker
    // is the thermometer's, the syrup's and the pills'.
    eng::Sprite *Stethoscope_Target = nullptr, *Stethoscope_Arrow = nullptr;
    eng::Sprite *BloodPressure_Target = nullptr, *BloodPressure_Arrow = nullptr;
    eng::Sprite *Shock_Target[kShockSpots] = {}, *Shock_Arrow[kShockSpots] = {};
    eng::Sprite *Energy_Target = nullptr, *Energy_Arrow = nullptr;
    eng::Sprite *Mouth_Target = nullptr, *Thermometer_Arrow = nullptr;
    eng::Sprite* Splinter_Arrow[WardProps::kSplinters] = {};
    eng::Sprite *TakeBlood_Target = nullptr, *TakeBlood_Arrow = nullptr;
    eng::Sprite* Wound_Arrow[WardProps::kWounds] = {};
    eng::Sprite* EyeDrop_Arrow[kEyes] = {};
    eng::Sprite *Injection_Target = nullptr, *Injection_Arrow = nullptr;
    eng::Sprite* Plaster_Arrow = nullptr;
};

namespace ward {

// A hint's picture and depth.
struct HintLook {
    const char* picture;
    int depth;
};
constexpr HintLook kArrowHint{"Arrow_Notification.png", 10};
constexpr HintLook kCircleHint{"Circle_Notification.png", 0};
constexpr int kCheckerDepth = 10;  // the checker pictures of the stethoscope and the cuff

// How a marker pulses: A between full size and a peak (the two checker
// pictures), B between full size and a low (the circles).
enum class Pulse { A, B };
constexpr float kPulseAPeak = 1.2f;   // of the mean scale
constexpr float kPulseATime = 0.1f;   // seconds each way
constexpr float kPulseBLow = 0.7f;    // of the mean scale
constexpr float kPulseBTime = 0.2f;   // seconds each way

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
constexpr ArrowRule kArrowBelowNeedle{{0, -30}, {0, -50}, -90, false};  // take blood, injection

// Most tools' hint: a marker on its spot of the patient, placed per animal,
// and an arrow beside it. The ward makes, places and hides these itself.
struct MarkerHint {
    eng::Sprite* WardHints::*marker;
    HintLook look;
    Pulse pulse;
    const eng::Vec2 (&at)[kPatientCount];  // design units, per patient 1..6
    eng::Sprite* WardHints::*arrow;
    ArrowRule arrowRule;
};

}  // namespace ward
