// The shape of a ward tool's props: one row per sprite or read-out, in the
// order the ward makes them. Each tool's rows stand in its file (WardTool.h);
// a prop not in use waits parked, the few that stand just outside the screen
// from the start are placed at design points. Injuries a tool treats are
// among its props, made parked and placed per animal afterwards
// (InjuryData.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Geometry.h"

class Hospital_View;
namespace eng {
class LabelTTF;
class Sprite;
}  // namespace eng

namespace ward {

enum class Make {
    Sprite,     // the row's sprite member
    Readout,    // the row's label member, in the row's style
    Splinters,  // the seven splinters
    Wounds,     // the seven wounds
};

// A read-out's text.
struct LabelStyle {
    const char* font;
    float size;  // points
    eng::Color3B colour;
    float turn;  // degrees, clockwise
};
constexpr const char* kReadoutStartText = "00";

struct PropRow {
    Make make;
    // Where the ward keeps it (Make::Sprite); null keeps it only among its
    // tool's props (Hospital_View::Tool_Prop).
    eng::Sprite* Hospital_View::*member;
    const char* picture;  // "%d" is filled with the patient number
    bool parked;          // false: placed at `at`
    eng::Vec2 at;         // design units
    eng::Vec2 anchor;     // fraction of the picture
    int depth;
    float factor;         // of (Scale_X, Scale_Y); 0 makes the sprite too small to see
    bool flipX;
    uint8_t opacity;
    bool visible;
    eng::LabelTTF* Hospital_View::*label = nullptr;  // Make::Readout
    const LabelStyle* style = nullptr;               // Make::Readout
};

// A tool's rows, as its record holds them.
struct PropList {
    const PropRow* rows = nullptr;
    std::size_t count = 0;
    const PropRow* begin() const { return rows; }
    const PropRow* end() const { return rows + count; }
};
template <std::size_t N>
constexpr PropList propsOf(const PropRow (&rows)[N]) {
    return {rows, N};
}

constexpr eng::Vec2 C{0.5f, 0.5f};  // centre anchor
constexpr eng::Vec2 N{};            // unplaced: the sprite starts parked

// The props' frame animations: pictures numbered first..last, seconds per frame.
struct FrameRun {
    const char* picture;  // "%d" is the frame number
    int first, last;
    float delay;
};

// Splinters repeat four pictures: splinter i shows picture (i mod 4) + 1.
constexpr int kSplinterPictures = 4;

}  // namespace ward
