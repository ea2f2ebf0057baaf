// What the tool in the hand is doing (held by Hospital_View::Tool_State()):
// the splinter in the plucker, the bandage pieces and their rotate buttons,
// and where the pill in the hand was taken from.
#pragma once

namespace eng {
class Sprite;
}  // namespace eng

struct WardToolState {
    static constexpr int kFirstBandageTag = 10000;

    bool Splinter_In_Plucker = false;
    int Held_Splinter = 0;    // 1 + index of the splinter in the plucker; 0 for none
    int Picked_Splinter = 0;  // the same, taken at pick-up
    eng::Sprite* Bandage_Move = nullptr;
    int Next_Bandage_Tag = 0;
    int Placing_Bandage_Tag = 0;
    int Selected_Bandage_Tag = 0;
    bool Bandage_On_Wound = false;
    eng::Sprite* Rotate_Right_Sprite = nullptr;
    eng::Sprite* Rotate_Left_Sprite = nullptr;
    float Pill_Start_X = 0;  // design units
    float Pill_Start_Y = 0;  // design units
};
