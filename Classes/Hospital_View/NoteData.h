// The patient note and the progress counter: where each tick stands on the
// card (which tick a treatment turns is in its tool's record), and the steps
// by which a healing wound and the hurt hand fade. Design units, seconds, opacity of 255.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Hospital_View/WardNote.h"
#include "core/Geometry.h"

namespace ward {

constexpr eng::Vec2 kTickAt[WardNote::kTicks] = {
    {315, 749}, {315, 642}, {315, 541}, {315, 437}, {315, 336}, {315, 236}, {315, 126},
    {605, 746}, {605, 641}, {605, 539}, {605, 433}, {605, 332}, {605, 124}, {605, 233},
};

// A rub count reached exactly gives the opacity beside it; other counts
// change nothing.
struct FadeStep {
    int count;
    uint8_t opacity;
};
constexpr FadeStep kWoundFade[] = {
    {2, 225}, {4, 200}, {6, 175}, {8, 150}, {10, 125}, {12, 100}, {14, 75}, {16, 50}, {18, 25}, {20, 0},
};
constexpr int kWoundHealedCount = 20;  // seconds of one piece lying on the wound
constexpr FadeStep kHandFade[] = {
    {3, 225}, {6, 200}, {9, 175}, {12, 150}, {15, 125}, {18, 100}, {21, 75}, {24, 50}, {27, 25}, {30, 0},
};
constexpr int kHandHealedCount = 30;  // seconds of the plaster lying on the hand

// A spot has healed when its fade reaches nothing; the counts above say when.
template <std::size_t N>
constexpr bool fadesOutAt(const FadeStep (&steps)[N], int healedCount) {
    return steps[N - 1].count == healedCount && steps[N - 1].opacity == 0;
}
static_assert(fadesOutAt(kWoundFade, kWoundHealedCount), "a wound fades out as it heals");
static_assert(fadesOutAt(kHandFade, kHandHealedCount), "the hand fades out as it heals");

// What pulses once healed: the bandage piece on a wound, the plaster on the hand.
constexpr float kWoundPulsePeak = 1.2f;  // of the mean scale
constexpr float kHandPulsePeak = 1.1f;   // of the mean scale
constexpr float kHealedPulseTime = 0.3f; // seconds each way

constexpr const char* kTickUndone = "Note_Right_UnMark.png";
constexpr const char* kTickDone = "Note_Right_Mark.png";
constexpr eng::Vec2 kNoteAt{384, 512};
constexpr eng::Vec2 kNoteCloseAt{625, 835};
constexpr int kNoteDepth = 60;
constexpr eng::Vec2 kNoteButtonAwayAt{1000, 850};  // just outside the screen while the note is open
constexpr eng::Vec2 kNoteButtonAt{670, 850};

// The patient note's button stands apart from the tools' pages: made off the
// right edge, it drops in once to its place and stays.
constexpr const char* kNoteButtonPicture = "Note_Btn.png";
constexpr float kNoteButtonDelay = 1.0f;  // seconds before it drops in
constexpr int kNoteButtonDepth = 20;      // with the tools' buttons
constexpr float kNoteDropTime = 1.0f;  // seconds, bounce-out from the right

constexpr float kNoteGrowPeak = 1.2f;        // of the mean scale
constexpr float kNoteCardGrowTime = 0.1f;    // seconds to the peak
constexpr float kNoteCardSettleTime = 0.2f;  // seconds from the peak
constexpr float kNotePartGrowTime = 0.3f;    // close button and ticks, to the peak
constexpr float kNotePartSettleTime = 0.2f;
constexpr float kNoteShrinkTime = 0.2f;
constexpr float kNoteCardShrinkDelay = 0.5f;
constexpr float kNoteButtonReturnDelay = 1.0f;
constexpr float kNoteButtonReturnTime = 1.0f;  // bounce-out

constexpr float kProgressInterval = 1.0f;  // seconds between two counts
// The level-complete panel is decoded ahead once this few treatments are
// left, not for the whole visit (9 MiB held for nothing until then). The
// counter judges four of them (the splinters, the wounds, the hand and the
// eyes); only when those four are the last and all judged done on one count
// does the panel decode as it shows.
constexpr int kTreatmentsLeftWhenEndNear = 3;

}  // namespace ward
