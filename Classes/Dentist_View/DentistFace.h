// DentistFace: the patient in the dentist's chair: the body, the eye pictures
// under the eyelash that blinks and cries, the eyeballs that turn after the
// finger, the tongue that twitches and the uvula that swings, the eye drop
// that clears a red eye, and the hint card. When to blink, cry or hint is the
// scene's; this part shows what it is told, for the patient it was built for
// (a number outside 1 to 6 makes the pictures but places and animates none).
//
// Ownership: the nodes belong to the layer they are built in; the members are
// plain pointers into its tree, valid for the layer's life. The actions that
// run again are held here for the part's life.
#pragma once
#include <functional>

#include "core/Action.h"
#include "core/Geometry.h"
#include "services/Ref.h"

namespace dentist {
struct FaceRow;
}  // namespace dentist
namespace eng {
class Node;
class Sprite;
}  // namespace eng
struct SceneLayout;

class DentistFace {
public:
    // The hidden hint card, the body and the eye pictures of `patient` in
    // `layer`, the eye pictures off-screen; `layout` must outlive the part.
    void build(eng::Node& layer, const SceneLayout& layout, int patient);
    // The eye pictures at their places for the patient.
    void placeEyes();
    // The blink and the cry, made once.
    void makeBlinkAndCry();
    // The mouth's pieces of the face, each made where the scene's build order has it.
    void addTongue(eng::Node& layer);
    void addEyeDrop(eng::Node& layer);
    void addUvula(eng::Node& layer);

    // One blink (nothing while crying).
    void blink();
    // The cry frames loop and the eye pictures hide; markCrying() records it.
    void showCry();
    void markCrying() { crying_ = true; }
    // Back to calm: the cry stopped, the open eye shown, the eye pictures back
    // (a red eye already cleared stays parked).
    void calmDown();
    // The open eye's picture on the eyelash.
    void showOpenEye();
    // Both eyeballs turned towards `point` (window points), or back at rest.
    void lookAt(eng::Vec2 point);
    void lookAhead();
    void twitchTongue();
    // A drop falls from `tip` (window point); `redEye` clears 2 s later, once,
    // and `cleared` runs then.
    void dropOn(eng::Sprite* redEye, eng::Vec2 tip, std::function<void()> cleared);
    // The hint card fades in with `picture` until hideHint(); once a touch.
    void showHint(const char* picture);
    void hideHint();

    eng::Sprite* Body_Sprite() const { return body_; }
    eng::Sprite* Eye_Sprite() const { return eye_; }
    eng::Sprite* Red_Eye_Left() const { return redEyeLeft_; }
    eng::Sprite* Red_Eye_Right() const { return redEyeRight_; }
    eng::Sprite* Eyeball_Left() const { return eyeballLeft_; }
    eng::Sprite* Eyeball_Right() const { return eyeballRight_; }
    eng::Sprite* Eyelash_Sprite() const { return eyelash_; }
    eng::Sprite* Tongue_Sprite() const { return tongue_; }
    eng::Sprite* Tongue_Loop_Sprite() const { return uvula_; }  // the uvula, "Tounge1.png" on, looping
    eng::Sprite* Eye_Drop_Sprite() const { return eyeDrop_; }
    eng::Sprite* Hint_Sprite() const { return hint_; }
    bool Hint_Ready() const { return hintReady_; }
    int Cry_State() const { return crying_ ? 2 : 1; }  // 1 calm, 2 crying

private:
    const SceneLayout* layout_ = nullptr;
    int patient_ = 0;
    const dentist::FaceRow* row_ = nullptr;
    bool hintReady_ = true;
    bool crying_ = false;

    eng::Sprite* body_ = nullptr;
    eng::Sprite* eye_ = nullptr;
    eng::Sprite* redEyeLeft_ = nullptr;
    eng::Sprite* redEyeRight_ = nullptr;
    eng::Sprite* eyeballLeft_ = nullptr;
    eng::Sprite* eyeballRight_ = nullptr;
    eng::Sprite* eyelash_ = nullptr;
    eng::Sprite* tongue_ = nullptr;
    eng::Sprite* uvula_ = nullptr;
    eng::Sprite* eyeDrop_ = nullptr;
    eng::Sprite* hint_ = nullptr;

    eng::RefPtr<eng::Action> blink_;
    eng::RefPtr<eng::Action> cry_;
    eng::RefPtr<eng::Action> uvulaLoop_;
    eng::RefPtr<eng::Action> tongueTwitch_;
};
