// DentistFace: the patient in the dentist's chair as pictures: the body, the
// eye pictures under the eyelash that blinks and cries, the tongue and the
// swinging uvula, the eye drop, the hint, and whether the patient cries. The
// dentist builds and changes it; everyone else reads it through the scene.
//
// Ownership: the node pointers point into the scene's node tree, which owns
// them; the actions that run again are held here for the scene's lifetime.
#pragma once
#include "core/Action.h"
#include "services/Ref.h"

namespace eng {
class Sprite;
}  // namespace eng

struct DentistFace {
    eng::Sprite* Body_Sprite = nullptr;
    eng::Sprite* Eye_Sprite = nullptr;
    eng::Sprite* Red_Eye_Left = nullptr;
    eng::Sprite* Red_Eye_Right = nullptr;
    eng::Sprite* Eyeball_Left = nullptr;
    eng::Sprite* Eyeball_Right = nullptr;
    eng::Sprite* Eyelash_Sprite = nullptr;
    eng::Sprite* Tongue_Sprite = nullptr;
    eng::Sprite* Tongue_Loop_Sprite = nullptr;  // the uvula, "Tounge1.png" on, looping
    eng::Sprite* Eye_Drop_Sprite = nullptr;
    eng::Sprite* Hint_Sprite = nullptr;
    bool Hint_Ready = true;
    int Cry_State = 1;  // 1 calm, 2 crying

    eng::RefPtr<eng::Action> Blink;
    eng::RefPtr<eng::Action> Cry;
    eng::RefPtr<eng::Action> Tongue_Loop;
    eng::RefPtr<eng::Action> Tongue_Twitch;
};
