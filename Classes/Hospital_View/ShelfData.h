// The ward's tool shelf: the six pills of page 5, the page buttons and the
// sound requests in the order they are played. The tools' buttons are in
// their records (Hospital_View/Tools/), the note's with the note
// (NoteData.h). Points are design units, times seconds.
#pragma once
#include "Hospital_View.h"
#include "core/Geometry.h"

namespace ward {

using H = Hospital_View;


struct PillRow {
    eng::Vec2 shownAt;
    eng::Vec2 hiddenAt;
};
constexpr int kPillPage = 5;
constexpr const char* kPillPicture = "Pills_%d.png";  // pill 1..6
constexpr float kPillJumpDelay = 1.3f;       // seconds
constexpr eng::Vec2 kPillStartAt{500, -200};
constexpr PillRow kPills[Hospital_View::kPills] = {
    {{487, 33}, {487, -200}}, {{512, 32}, {512, -200}}, {{534, 30}, {534, -200}},
    {{582, 26}, {582, -200}}, {{559, 62}, {559, -200}}, {{574, 92}, {574, -200}},
};

// The page buttons: previous on the left, next on the right.
constexpr eng::Vec2 kPreviousAt{120, 200};
constexpr eng::Vec2 kNextAt{660, 200};
constexpr float kPageButtonFactor = 0.8f;  // of (Scale_X, Scale_Y) until the first spin

struct SoundRow {
    int request;  // Hospital_View::SoundRequest
    const char* file;
    bool loop;
};
// In the order Sound_Effect_Play_Action plays them.
constexpr SoundRow kSoundPlayOrder[Hospital_View::kSoundRequests] = {
    {H::Sound_Heartbeat, "HeartBeat.mp3", true},
    {H::Sound_Shock, "Electro_Shock.mp3", false},
    {H::Sound_FirstOuch, "Ouch.mp3", false},
    {H::Sound_Fever, "Fever.mp3", false},
    {H::Sound_SecondOuch, "Ouch.mp3", false},
    {H::Sound_PlateDrop, "Crack_Plate_Drop.mp3", false},
    {H::Sound_Cleaning, "Injury_Remover.mp3", true},
    {H::Sound_Bandage, "Bandaid.mp3", false},
    {H::Sound_EyeDrops, "EyeDrops.mp3", false},
    {H::Sound_ThirdOuch, "Ouch.mp3", false},
    {H::Sound_Medicine, "Medicine.mp3", false},
    {H::Sound_Plaster, "Plaster.mp3", false},
    {H::Sound_FourthOuch, "Ouch.mp3", false},
};

}  // namespace ward
