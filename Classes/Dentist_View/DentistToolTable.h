// The dentist's ten tools in numbers, one row per tool: the tray picture and
// its place, when it slides in, the picture that follows the finger and its
// anchor, the size of the working point (the tip) and where it sits from the
// finger, and the hint that names the tool. Places and offsets are design units.
#pragma once
#include "core/Geometry.h"

namespace dentist {

enum class TipSize {
    Layout,  // Scale_X by Scale_Y
    Mean,    // the mean scale times tipFactor
    Cutter,  // a thin bar: x Scale_X + 0.05 x mean, y Scale_Y - 0.9 x mean
};

struct ToolRow {
    int tool;
    const char* trayPicture;
    eng::Vec2 trayAt;
    float slideDelay;       // seconds before the tray picture slides in; < 0: fixed in place
    float trayRotation;     // degrees clockwise
    const char* inUsePicture;
    float inUseRotation;    // degrees clockwise
    eng::Vec2 inUseAnchor;
    TipSize tipSize;
    float tipFactor;
    eng::Vec2 tipOffset;    // design units from the finger
    const char* hintPicture;  // nullptr: no hint
};

constexpr float kFixed = -1;

constexpr ToolRow kTools[10] = {
    // t  tray picture               tray at      slide  turn  in-use picture           turn  anchor        tip                 factor  tip offset    hint
    {1,  "Tooth Brush1.png",         {85, 130},   0.5f,  0,    "Tooth Brush2.png",      0,    {0, 0},       TipSize::Layout, 1,     {30, 200},    "hint8.png"},
    {2,  "Germs Remover.png",        {160, 130},  1.0f,  0,    "Germs Remover.png",     -45,  {0, 0},       TipSize::Layout, 1,     {-125, 150},  "Hint_Image7.png"},
    {3,  "Green Mark Brush.png",     {220, 130},  1.5f,  0,    "Green Mark Brush1.png", 0,    {0, 0},       TipSize::Mean,   0.5f,  {15, 180},    "Hint_Image5.png"},
    {4,  "Tooth_Cutter1.png",        {320, 130},  2.0f,  0,    "Tooth_Cutter2.png",     0,    {0.5f, 0},    TipSize::Cutter, 1,     {0, 130},     "Hint_Image2.png"},
    {5,  "Yellow_Mark_Remover.png",  {400, 130},  2.5f,  0,    "Yellow_Mark_Remover.png", 0,  {0.5f, 0},    TipSize::Mean,   0.3f,  {-148, 120},  "Hint_Image3.png"},
    {6,  "Black Mark Drill.png",     {500, 130},  3.0f,  0,    "Black Mark Drill.png",  0,    {0.5f, 0},    TipSize::Mean,   0.3f,  {-148, 120},  "Hint_Image6.png"},
    {7,  "Tooth Joiner.png",         {600, 130},  3.5f,  0,    "Tooth Joiner.png",      0,    {0.5f, 0},    TipSize::Mean,   0.2f,  {-148, 145},  "Hint_Image8.png"},
    {8,  "Blood_Bottle1.png",        {700, 130},  4.0f,  0,    "Blood Brush.png",       0,    {1, 1},       TipSize::Mean,   0.5f,  {-80, -80},   "hint7.png"},
    {9,  "Water_Shower.png",         {-20, 118},  kFixed, 25,  "Water_Shower.png",      0,    {0.3f, 0.85f}, TipSize::Mean,  0.5f,  {0, 0},       nullptr},
    {10, "Water_Saver.png",          {762, 82},   kFixed, 0,   "Water_Saver.png",       0,    {0.3f, 0.95f}, TipSize::Mean,  0.5f,  {0, 0},       nullptr},
};

constexpr const char* kTipPicture = "black-dot.png";
constexpr float kTrayStartY = -130;    // design units: below the screen
constexpr float kTrayRestY = 130;      // design units
constexpr float kTraySlideTime = 1.0f;  // seconds
constexpr float kTrayLine = 150;       // design units: above it a tool leaves the tray
constexpr const char* kBottleOnTray = "Blood_Bottle1.png";
constexpr const char* kBottleWithoutDropper = "Blood_Bottle2.png";
constexpr float kTiltedTool = -45;     // degrees: the scraper, drill and joiner at work

// The cutter's jaws: open and shut in turn while it looks for a tooth.
constexpr const char* kCutterOpen = "Tooth_Cutter1.png";
constexpr const char* kCutterShut = "Tooth_Cutter2.png";
constexpr float kCutterFrameTime = 0.3f;  // seconds per frame
constexpr float kCutterBelowMarker = 120;  // design units: the snapped cutter under its tooth

// The touch areas that pick the shower and the saver.
constexpr const char* kAreaPicture = "Color_Bottle_Color.png";
constexpr eng::Vec2 kShowerAreaAt{32, 387};
constexpr eng::Vec2 kSaverAreaAt{705, 332};
constexpr float kAreaRotation = 90;  // degrees

// Where the shower, the saver and their water work (design units, strict bounds).
struct Region {
    float x0, x1, y0, y1;
    constexpr bool contains(eng::Vec2 p) const { return x0 < p.x && p.x < x1 && y0 < p.y && p.y < y1; }
};
constexpr float kShowerMaxX = 600, kShowerMaxY = 550;  // the shower follows the finger below and left of these
constexpr Region kSprayRegion{123, 400, 301, 470};
constexpr Region kFillRegion{20, 400, 350, 550};
constexpr float kSaverMinX = 300, kSaverMaxY = 550;    // the saver follows right of and below these
constexpr Region kEmptyRegion{374, 560, 456, 550};
constexpr eng::Vec2 kSprayOffset{120, 86};  // design units from the finger
constexpr float kWaterStepTime = 0.2f;      // seconds per water level

// The shower's spray: the galaxy effect with its own texture and a short life.
constexpr unsigned kSprayParticles = 2000;
constexpr const char* kSprayTexture = "waterdrop11_ipad.png";
constexpr float kSprayLife = 0.01f;   // seconds
constexpr float kSprayFactor = 0.2f;  // mean scale

// Stains and cavities: what each touch of its tool takes away (of 255).
constexpr int kBrushStep = 5;
constexpr int kGermStep = 2;
constexpr int kGreenStep = 5;
constexpr int kYellowStep = 2;
constexpr int kYellowBreaksAtOrBelow = 150;
constexpr int kDrillStep = 5;
constexpr int kGoneAtOrBelow = 2;    // a fading picture at this opacity or less vanishes
constexpr float kDrillTickTime = 0.05f;  // seconds

// The pieces of a broken yellow stain.
constexpr float kDebrisFlightTime = 1.5f;  // seconds
constexpr float kDebrisLandY = -200;       // design units
constexpr unsigned kDebrisXModulo = 768;   // design units
constexpr unsigned kDebrisHeightModulo = 400;  // design units

// The eye drop falling from the dropper.
constexpr float kDropStartBelow = 10;   // design units under the tip
constexpr float kDropEndBelow = 40;     // design units under the tip
constexpr float kDropFallTime = 0.8f;   // seconds
constexpr float kInstant = 0.0001f;     // seconds: a jump as a move
constexpr float kRedEyeClearsAfter = 2.0f;  // seconds

// The painful tools make the patient cry above this line.
constexpr float kCryLine = 300;  // design units
// Hints show only above this line.
constexpr float kHintLine = 200;  // design units
constexpr float kHintFadeTime = 0.3f;  // seconds
// The x-ray viewer rests here and follows the finger only above this line.
constexpr eng::Vec2 kXrayHome{620, 700};  // design units
constexpr float kXrayLine = 410;  // design units
constexpr float kXrayReturnTime = 0.5f;  // seconds

// How long an automated player holds each tool (entries 1 to 10, in tool
// order) on its spot, rubbing a move every 0.1 s: long enough for one piece of
// work (51 brush moves whiten a tooth, 128 wipes take a germ, 54 scrapes
// break a stain, 26 water levels at 0.2 s fill or empty the mouth).
constexpr float kPlayHold[10] = {
    5.5f,   // tooth brush
    13.0f,  // germs remover
    5.5f,   // green mark brush
    0.5f,   // tooth cutter: the cut opens the choices
    5.8f,   // yellow mark remover
    1.0f,   // black mark drill: the drill goes on after the lift
    0.5f,   // tooth joiner: one point at a time
    0.5f,   // eye drop: the eye clears 2 s later
    5.5f,   // water shower
    5.5f,   // water saver
};  // seconds

}  // namespace dentist
