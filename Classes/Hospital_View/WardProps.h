// The shape of a ward tool's props: one row per sprite or read-out, in the
// order the ward makes them. Each tool's rows stand in its file (WardTool.h);
// a prop not in use waits parked, the few that stand just outside the screen
// from the start are placed at design points. Injuries a tool treats are
// among its props, made parked and placed per animal afterwards
// (InjuryData.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Action.h"
#include "core/Geometry.h"
#include "media/Animate.h"
#include "services/Ref.h"

namespace eng {
class LabelTTF;
class Sprite;
}  // namespace eng
struct WardReadOuts;

// The injuries on the patient and every tool's props (the ward's part of
// them, held by Hospital_View::Props()). Each is a plain pointer into the
// ward's node tree, made parked or placed by its tool's rows; the frame
// animations and actions run again are held for the ward's life.
struct WardProps {
    static constexpr int kSplinters = 7;
    static constexpr int kWounds = 7;

    // The injuries: splinters and wounds; the hurt eyes; the hurt hand, the
    // side it is on (1: the right, drawn mirrored) and the plaster that
    // heals it; the runny nose; the dust plate the splinters and the cotton
    // go to.
    eng::Sprite* Splinter[kSplinters] = {};
    eng::Sprite* Wound[kWounds] = {};
    eng::Sprite *Eye_Injury_1 = nullptr, *Eye_Injury_2 = nullptr;
    eng::Sprite* Plaster_Problem = nullptr;
    int Plaster_Side = 0;
    eng::Sprite *Hand_Plaster = nullptr, *Nose_Drop = nullptr, *Dust_Plate = nullptr;

    // Each tool's props, a line a tool in shelf order, with the frame
    // animations some of them run.
    eng::Sprite *XRay_Blend = nullptr, *XRay_Frame = nullptr;
    eng::Sprite *Stethoscope_Move = nullptr, *Tv_Screen = nullptr;
    eng::Sprite* BloodPressor_Move = nullptr;
    eng::Sprite *Shock_Move = nullptr, *Shock_Light = nullptr;
    eng::Sprite *Energy_Pipe_Fix = nullptr, *Energy_Bottle = nullptr, *Energy_Bottle_Fill = nullptr,
                *Energy_Clipart = nullptr, *Energy_Pipe_Move = nullptr, *Energy_Needle = nullptr;
    eng::Sprite* Thermometer_Move = nullptr;
    eng::Sprite *Plucker_Move = nullptr, *Plucker_Tip = nullptr;
    eng::Sprite* TakeBlood_Move = nullptr;
    eng::Sprite *Cotton_Cleaner1 = nullptr, *Cotton_Cleaner2 = nullptr;
    eng::Sprite *EyeDrop_Tip = nullptr, *EyeDrop_Bottle = nullptr, *EyeDrop_Drop = nullptr;
    eng::Sprite *Injection_Push = nullptr, *Injection_ColorBack = nullptr, *Injection_Color = nullptr,
                *Injection_Needle = nullptr, *Injection_Imoji = nullptr, *Injection_Tip = nullptr;
    eng::Sprite *Plaster_Move = nullptr, *Plaster_Imoji = nullptr;
    eng::Sprite *Tisue_Tip = nullptr, *Tisue_Move = nullptr;
    eng::Sprite *Sirup_Spoon = nullptr, *Sirup_Tip = nullptr;

    eng::RefPtr<eng::Animation> Tv_Animation, Shock_Animation, Energy_Animation, TakeBlood_Animation;
    eng::RefPtr<eng::Action> Tv_Animate, Tv_Forever, Shock_Animate, Energy_Animate, TakeBlood_Animate;
};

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
    eng::Sprite* WardProps::*member;
    const char* picture;  // "%d" is filled with the patient number
    bool parked;          // false: placed at `at`
    eng::Vec2 at;         // design units
    eng::Vec2 anchor;     // fraction of the picture
    int depth;
    float factor;         // of (Scale_X, Scale_Y); 0 makes the sprite too small to see
    bool flipX;
    uint8_t opacity;
    bool visible;
    eng::LabelTTF* WardReadOuts::*label = nullptr;  // Make::Readout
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
