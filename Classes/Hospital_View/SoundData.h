// The ward's sound requests in the order Sound_Effect_Play_Action plays them.
#pragma once
#include "Hospital_View.h"

namespace ward {

using H = Hospital_View;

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
