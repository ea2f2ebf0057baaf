// The dentist's ten tools, one record per tool: its tray picture and how the
// touch picks it up, the picture that works in the mouth and how it follows
// the finger, the working point (the tip), whether the patient cries at it,
// what its work leaves running, its hint, what is built with it and the
// pictures that has, the step it takes on the mouth at every move, and how an
// automated player works it. This header gives the record's shape and the
// numbers all tools share; the rows stand in Dentist_Tools.cpp next to the
// steps they name. Places and offsets are design units.
//
// Adding a tool: a Tool number in Dentist_View.h, and in Dentist_Tools.cpp
// its row in the table, its step and its work spot; if it builds what it
// treats, that build step and the list of its pictures. The scene is made with
// a list of rows (the game's, or another for tests); the tray, the touches,
// the hints, the pictures decoded ahead and the automated players read them.
#pragma once
#include <string>
#include <vector>

#include "core/Geometry.h"

class Dentist_View;
namespace eng {
class Node;
}  // namespace eng

namespace dentist {

// How a touch picks the tool up.
enum class Grip {
    TrayPicture,  // its picture on the tray
    TouchArea,    // a hidden touch area of its own (areaAt)
};

// What the in-use picture does above the tray line.
enum class Carry {
    Finger,        // goes where the finger is
    FingerTilted,  // goes where the finger is, turned to kTiltedTool
    OwnStep,       // stays where its step puts it
};

enum class TipSize {
    Layout,  // Scale_X by Scale_Y
    Mean,    // the mean scale times the tip's factor
    Cutter,  // a thin bar: x Scale_X + 0.05 x mean, y Scale_Y - 0.9 x mean
};

struct TrayPart {
    const char* picture;
    eng::Vec2 at;
    float slideDelay;          // seconds before the tray picture slides in; < 0: fixed in place
    float rotation;            // degrees clockwise
    const char* pictureAtWork;  // the tray picture while the tool is out; nullptr: the same
    Grip grip;
    eng::Vec2 areaAt;          // the touch area's place (Grip::TouchArea only)
};

struct InUsePart {
    const char* picture;
    float rotation;            // degrees clockwise
    eng::Vec2 anchor;
    Carry carry;
    const char* loop[2];       // two frames looping while the tool is out; nullptr: no loop
};

struct TipPart {
    TipSize size;
    float factor;
    eng::Vec2 offset;  // design units from the finger
    bool moves;        // it follows the finger at every move (the water tools work without one)
};

// How an automated player works the tool: it holds the tool on its spot,
// rubbing a move every 0.1 s, for long enough for one piece of work.
struct PlayPart {
    float hold;         // seconds
    bool fixedFinger;   // the finger works at `finger` instead of the tip on the tool's work spot
    eng::Vec2 finger;   // design units (fixedFinger only)
    // The tool's next piece of work; nullptr (or none left): the middle of the mouth.
    const eng::Node* (*workSpot)(const Dentist_View& view);
};

struct ToolRow {
    int tool;  // the key: Dentist_View::Tool, rows in tool order
    TrayPart tray;
    InUsePart inUse;
    TipPart tip;
    bool painful;               // the crying check runs at every move
    bool quietsDrill;           // Play_My_All_Sounds clears Drill_Ready while it is in hand
    const char* workSchedule;   // what its step schedules; it stops when the tool goes back
    const char* hintPicture;    // nullptr: no hint
    void (*builtWith)(Dentist_View& view);         // what it treats, built right after it; nullptr: nothing
    std::vector<std::string> (*builtPictures)();  // the pictures builtWith makes, in its order
    void (*step)(Dentist_View& view);              // its work on the mouth at every move
    PlayPart play;
};

constexpr float kFixed = -1;
constexpr const char* kCutterOpen = "Tooth_Cutter1.png";
constexpr const char* kCutterShut = "Tooth_Cutter2.png";
constexpr const char* kAreaPicture = "Color_Bottle_Color.png";
constexpr const char* kGetWater = "Get_Water_In_Mouth";
constexpr const char* kEmptyWater = "Water_Out_From_Mouth";
constexpr const char* kDrillCavity = "Remove_Black_Mark";

// A table of tools, in tray order; the rows outlive every scene made with it.
using ToolList = std::vector<const ToolRow*>;

// The game's ten tools (Dentist_View::Tool numbers 1 to 10), their rows kept
// with the steps they name in Dentist_Tools.cpp.
const ToolList& dentistTools();

// The row of `tools` whose key is `t`, or nullptr for NoTool and any number
// that names no tool.
const ToolRow* rowOf(int t, const ToolList& tools = dentistTools());

constexpr const char* kTipPicture = "black-dot.png";
constexpr float kTrayStartY = -130;    // design units: below the screen
constexpr float kTrayRestY = 130;      // design units
constexpr float kTraySlideTime = 1.0f;  // seconds
constexpr float kTrayLine = 150;       // design units: above it a tool leaves the tray
constexpr float kTiltedTool = -45;     // degrees: the scraper, drill and joiner at work

// The cutter's jaws open and shut in turn while it looks for a tooth.
constexpr float kLoopFrameTime = 0.3f;  // seconds per frame of an in-use loop
constexpr float kCutterBelowMarker = 120;  // design units: the snapped cutter under its tooth

// The touch areas that pick the shower and the saver.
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

}  // namespace dentist
