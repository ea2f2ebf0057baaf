// WardTool: one ward tool as one record. Its shelf button and page, what
// taking it from the shelf asks for and checks, its steps while it is in the
// hand and at every touch end, what it treats (for automated players), its
// done flag and the note line that flag ticks, the pictures it changes to,
// its props and their motions, and its hints. Each tool's file under
// Hospital_View/Tools/ holds its record beside its steps; the ward's table
// (WardTools.cpp) lists them in shelf order, and the ward loops over them.
// Points are design units, times seconds.
#pragma once
#include <string>
#include <vector>

#include "Hospital_View/WardProps.h"
#include "core/Geometry.h"

class Hospital_View;

namespace ward {
struct MarkerHint;
}  // namespace ward

namespace ward_tools {

// What a button checks once the hand is empty, before it takes its tool.
enum class ToolGuard {
    None,
    PlasterOnHand,    // a plaster already lies on the hand: the button does nothing more
    NeedleInPatient,  // the drip needle still sits on its spot from the last drip
};

// What a tool treats, as the targets for automated players are worked out.
enum class Spot {
    Patient,        // anywhere on the body (the X-ray)
    Marker,         // the marker of its hint (markerHint)
    Shock,          // between the two circles: the pad must cover both
    Mouth,          // the mouth's marker (the thermometer's hint)
    MouthEachPill,  // the mouth, once for each pill not yet given
    Splinters,      // each splinter still in the patient
    DirtyWounds,    // each wound the cotton can still clean
    OpenWounds,     // each wound not healed and without a bandage piece on it
    Eyes,           // each hurt eye not yet healed
    Hand,           // the hurt hand while no plaster lies on it
    Nose,
};

constexpr int kNoSound = -1;
// Seconds an automated player's finger stays on past a read-out's end.
constexpr float kHoldPast = 0.5f;
constexpr int kNoTick = -1;

struct ShelfButton {
    const char* picture;
    float factor;        // of (Scale_X, Scale_Y)
    int page;            // 1..5
    eng::Vec2 startAt;   // where the menu is made
    eng::Vec2 shownAt;   // where it stands while its page shows
    float jumpDelay;     // after the page change, before its jump in
    eng::Vec2 hiddenAt;  // where the shelf sends it when the page changes
};

struct WardTool {
    const char* name;  // automated players' targets are named after it
    int slot;          // its flag in Tool_Active (Hospital_View::Tool)
    ShelfButton button;

    // Taking it from the shelf: a Sound_Request asked for before the hand is
    // cleared, and one right after (or kNoSound), the guard, and whether the
    // button stays on the shelf (disabled with the others) once taken.
    int soundBeforeClear;
    int soundAfterClear;
    ToolGuard guard;
    bool buttonStays;

    void (*press)(Hospital_View&);    // the button's handler
    void (*drag)(Hospital_View&);     // every move while it is in the hand
    void (*putAway)(Hospital_View&);  // every touch end, in the hand or not
    // Every touch begin, in the hand or not (or null); true when the touch
    // is the tool's alone and nothing after it looks at the touch.
    bool (*touchBegan)(Hospital_View&);

    Spot spot;
    eng::Vec2 tipFromFinger;  // its working tip, from the dragging finger
    float hold;               // seconds a finger stays on the spot for its read-out
    int treatment;            // its done flag (Hospital_View::Treatment)
    int noteTick;             // the note line the flag ticks, or kNoTick

    // The pictures it changes to as it works, decoded ahead once the ward
    // is open (or null for none).
    std::vector<std::string> (*picturesLater)();

    // Its props and the injuries it treats (WardProps.h), made as the ward
    // is built: every tool's in turn, in shelf order, except that tools with
    // a higher propsOrder come after those with a lower one. Then, once every
    // prop is made, each tool's startProps (its props' motions; or null).
    ward::PropList props = {};
    int propsOrder = 0;
    void (*startProps)(Hospital_View&) = nullptr;
    // The frames its props run from the start (or null), decoded ahead.
    std::vector<std::string> (*picturesRunning)() = nullptr;

    // Its hints (WardHints.h; each may be null): a marker with its arrow
    // that the ward makes and places, and the steps for any others: made
    // invisible (their pictures named in hintPictures, decoded ahead), then
    // markers placed for patient 1..6 and arrows beside what they mark.
    const ward::MarkerHint* markerHint = nullptr;
    std::vector<const char*> hintPictures = {};
    void (*makeHints)(Hospital_View&) = nullptr;
    void (*placeMarkers)(Hospital_View&, int patient) = nullptr;
    void (*placeArrows)(Hospital_View&) = nullptr;
};

}  // namespace ward_tools
