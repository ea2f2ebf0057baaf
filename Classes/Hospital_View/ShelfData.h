// The ward's tool shelf: the six pills of page 5 and the page buttons. The
// sound requests are in SoundData.h, the tools' buttons in
// their records (Hospital_View/Tools/), the note's with the note
// (NoteData.h). Points are design units, times seconds.
#pragma once
#include "Hospital_View/WardShelf.h"
#include "core/Geometry.h"

namespace ward {

struct PillRow {
    eng::Vec2 shownAt;
    eng::Vec2 hiddenAt;
};
constexpr int kPillPage = 5;
constexpr const char* kPillPicture = "Pills_%d.png";  // pill 1..6
constexpr float kPillJumpDelay = 1.3f;       // seconds
constexpr eng::Vec2 kPillStartAt{500, -200};
constexpr PillRow kPills[WardShelf::kPills] = {
    {{487, 33}, {487, -200}}, {{512, 32}, {512, -200}}, {{534, 30}, {534, -200}},
    {{582, 26}, {582, -200}}, {{559, 62}, {559, -200}}, {{574, 92}, {574, -200}},
};

// The page buttons: previous on the left, next on the right.
constexpr eng::Vec2 kPreviousAt{120, 200};
constexpr eng::Vec2 kNextAt{660, 200};
constexpr float kPageButtonFactor = 0.8f;  // of (Scale_X, Scale_Y) until the first spin

}  // namespace ward
