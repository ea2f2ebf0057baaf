// Every tool's props and the injuries' sprites, one row each in the order the
// ward makes them. A prop not in use waits parked; the few that stand just
// outside the screen from the start are placed at design points. Injuries are
// made parked here and placed per animal afterwards (InjuryData.h).
#pragma once
#include <cstdint>

#include "Hospital_View.h"
#include "core/Geometry.h"

namespace ward {

enum class Make {
    Sprite,            // the row's sprite member
    HeartbeatLabel,    // the heart monitor's read-out
    ThermometerLabel,  // the thermometer's read-out
    Splinters,         // the seven splinters
    Wounds,            // the seven wounds
};

struct PropRow {
    Make make;
    eng::Sprite* Hospital_View::*member;
    const char* picture;   // "%d" is filled with the patient number
    bool parked;           // false: placed at `at`
    eng::Vec2 at;          // design units
    eng::Vec2 anchor;      // fraction of the picture
    int depth;
    float factor;          // of (Scale_X, Scale_Y); 0 makes the sprite too small to see
    bool flipX;
    uint8_t opacity;
    bool visible;
};

using H = Hospital_View;
constexpr eng::Vec2 C{0.5f, 0.5f};  // centre anchor
constexpr eng::Vec2 N{};            // unplaced: the sprite starts parked

constexpr PropRow kProps[] = {
    // make            member                  picture                           parked at           anchor          depth factor flip  opacity visible
    {Make::Sprite, &H::XRay_Blend,          "XRay_Blend_Blue.png",              true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::XRay_Frame,          "XRay_Frame.png",                   true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Stethoscope_Move,    "Stethoscope_Move.png",             true,  N,           {0.5f, 0.9f},   50,  1, false, 255, true},
    {Make::Sprite, &H::Tv_Screen,           "Tv_Screen1_Anim.png",              false, {1000, 325}, C,              100, 1, false, 255, true},
    {Make::HeartbeatLabel, nullptr,         nullptr,                            false, {1000, 325}, C,              100, 1, false, 255, true},
    {Make::Sprite, &H::BloodPressor_Move,   "BloodPressor_Btn.png",             true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Shock_Move,          "Shock_Move.png",                   true,  N,           {0.15f, 0.9f},  50,  1, false, 255, true},
    {Make::Sprite, &H::Shock_Light,         "Shock_Electric_Light1.png",        true,  N,           {0.15f, 0.9f},  50,  1, false, 255, true},
    {Make::Sprite, &H::Energy_Pipe_Fix,     "Energy_Bottle_Pipe_Fix.png",       false, {-150, 365}, C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Energy_Bottle,       "Energy_Bottle.png",                false, {-150, 570}, C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Energy_Bottle_Fill,  "Energy_Bottle1_Animation.png",     false, {-150, 523}, C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Energy_Clipart,      "EnergyBottle0_Clipart.png",        false, {-150, 570}, C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Energy_Pipe_Move,    "Energy_Bottle_Pipe_Move.png",      true,  N,           {0.99f, 0.7f},  50,  1, false, 255, true},
    {Make::Sprite, &H::Energy_Needle,       "Energy_Bottle_Needle0.png",        true,  N,           {1, 0},         50,  1, false, 255, true},
    {Make::Sprite, &H::Thermometer_Move,    "Thermometer_Move1.png",            true,  N,           {0.15f, 0.9f},  50,  1, false, 255, true},
    {Make::ThermometerLabel, nullptr,       nullptr,                            false, {1000, 325}, C,              55,  1, false, 255, true},
    {Make::Sprite, &H::Plucker_Move,        "Plucker_Craker_Remover1.png",      true,  N,           {0.5f, 1},      50,  1, false, 255, true},
    {Make::Sprite, &H::Plucker_Tip,         "Craker_Intersect.png",             true,  N,           C,              0,   1, false, 255, true},
    {Make::Splinters, nullptr,              "Craker%d.png",                     true,  N,           C,              1,   1, false, 255, true},
    {Make::Sprite, &H::TakeBlood_Move,      "TakeBlood1_Animation.png",         true,  N,           {1, 0},         50,  1, false, 255, true},
    {Make::Wounds, nullptr,                 "Injury%d_Blood.png",               true,  N,           C,              0,   1, false, 255, true},
    {Make::Sprite, &H::Cotton_Cleaner1,     "Cotton1_Injury_Cleaner.png",       true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Cotton_Cleaner2,     "Cotton2_Injury_Cleaner.png",       true,  N,           C,              50,  1, false, 0,   true},
    {Make::Sprite, &H::EyeDrop_Tip,         "EyeDrop_Drop_Move.png",            true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::EyeDrop_Bottle,      "EyeDrop_Bottle_Move.png",          true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::EyeDrop_Drop,        "EyeDrop_Drop_Move.png",            true,  N,           C,              50,  1, true,  255, true},
    {Make::Sprite, &H::Eye_Injury_1,        "%d_Eye_Injury.png",                true,  N,           C,              0,   1, false, 255, true},
    {Make::Sprite, &H::Eye_Injury_2,        "%d_Eye_Injury.png",                true,  N,           C,              0,   1, false, 255, true},
    {Make::Sprite, &H::Injection_Push,      "Injection_Push.png",               true,  N,           {0.5f, 0},      50,  1, false, 255, true},
    {Make::Sprite, &H::Injection_ColorBack, "Injection_ColorBack.png",          true,  N,           {0.5f, 0},      50,  1, false, 255, true},
    {Make::Sprite, &H::Injection_Color,     "Injection_Color.png",              true,  N,           {0.5f, 0},      50,  1, false, 255, true},
    {Make::Sprite, &H::Injection_Needle,    "Injection_Niddle1.png",            true,  N,           {0.5f, 0},      50,  1, false, 255, true},
    {Make::Sprite, &H::Injection_Imoji,     "Injection0_Imoji.png",             true,  N,           {0.5f, 0},      50,  1, false, 255, true},
    {Make::Sprite, &H::Injection_Tip,       "Intersect_Point.png",              true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Plaster_Problem,     "Plaster_Problem.png",              true,  N,           C,              0,   1, false, 255, true},
    {Make::Sprite, &H::Plaster_Move,        "Plaster_Move.png",                 true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Hand_Plaster,        "%d_Hand_Plaster.png",              true,  N,           C,              50,  1, false, 255, false},
    {Make::Sprite, &H::Plaster_Imoji,       "Plaster_Imoji1.png",               true,  N,           C,              51,  1, false, 255, true},
    {Make::Sprite, &H::Nose_Drop,           "Nose_Drop.png",                    true,  N,           {0.5f, 0.8f},   0,   0, false, 255, true},
    {Make::Sprite, &H::Tisue_Tip,           "Tisue_Intersect.png",              true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Tisue_Move,          "Tisue_Move.png",                   true,  N,           C,              50,  1, false, 255, true},
    {Make::Sprite, &H::Sirup_Spoon,         "Sirup_Spoon_Fill.png",             true,  N,           {1, 0.5f},      50,  1, true,  255, true},
    {Make::Sprite, &H::Sirup_Tip,           "Tisue_Intersect.png",              true,  N,           C,              50,  1, false, 255, false},
};

// The two read-outs' text.
struct LabelStyle {
    const char* font;
    float size;       // points
    eng::Color3B colour;
    float turn;       // degrees, clockwise
};
constexpr const char* kReadoutStartText = "00";
constexpr LabelStyle kHeartbeatLabel{"LiquidCrystal-Bold", 70, {255, 255, 255}, 0};
constexpr LabelStyle kThermometerLabel{"Calculator", 25, {0, 0, 0}, 45};

// The props' frame animations: pictures numbered first..last, seconds per frame.
struct FrameRun {
    const char* picture;  // "%d" is the frame number
    int first, last;
    float delay;
};
constexpr FrameRun kTvFrames{"Tv_Screen%d_Anim.png", 1, 29, 0.1f};
constexpr float kTvPause = 0.5f;  // seconds between two runs of the monitor
constexpr FrameRun kEnergyFrames{"Energy_Bottle%d_Animation.png", 1, 9, 2.8f};
constexpr FrameRun kTakeBloodFrames{"TakeBlood%d_Animation.png", 2, 18, 0.3f};
// The shock's flash: light pictures 0 and 1 in this order.
constexpr int kShockFlash[] = {0, 1, 0, 0, 1, 0};
constexpr const char* kShockLightPicture = "Shock_Electric_Light%d.png";
constexpr float kShockFrameDelay = 0.1f;  // seconds per frame

// Splinters repeat four pictures: splinter i shows picture (i mod 4) + 1.
constexpr int kSplinterPictures = 4;

}  // namespace ward
