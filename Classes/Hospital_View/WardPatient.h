// WardPatient: the animal on the ward's bed. Its body, face, eyeballs and
// blinking eyelid, built from its row of the patients' table; the face
// picture each expression shows, and the eyes that turn after the finger.
// When to change the face (and the timed return to the normal one) is the
// ward's; this part only shows what it is told.
//
// Ownership: the nodes belong to the layer they are built in; the members are
// plain pointers into its tree, valid for the layer's life. The animations
// and actions that run again are held for the part's life.
#pragma once
#include "core/Action.h"
#include "core/Geometry.h"
#include "media/Animate.h"
#include "services/Ref.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
namespace ward {
struct PatientRow;
}  // namespace ward
struct SceneLayout;

class WardPatient {
public:
    // Which face shows; None until the first expression is set.
    enum class ExpressionState { None, Normal, Happy, Sad, Medicine, RemoveSplinters, Thermometer };

    // The patient numbered `patient` (1..6) in `layer`, placed and scaled by
    // `layout`, which must outlive the part; nothing for another number.
    void build(eng::Node& layer, const SceneLayout& layout, int patient);

    // Sets the state and shows `word`'s face picture until the next
    // expression (the state alone when there is no patient).
    void showExpression(ExpressionState state, const char* word);
    // Both eyeballs turned towards `point` (window points), or back at rest,
    // unturned; nothing when there is no patient.
    void lookAt(eng::Vec2 point);
    void lookAhead();

    ExpressionState Expression_State() const { return state_; }
    eng::Sprite* Body_Sprite() const { return body_; }
    eng::Sprite* Face_Sprite() const { return face_; }
    eng::Sprite* Eyeball_Left() const { return eyeLeft_; }
    eng::Sprite* Eyeball_Right() const { return eyeRight_; }
    eng::Sprite* Eyelid_Sprite() const { return eyelid_; }

private:
    const SceneLayout* layout_ = nullptr;
    const ward::PatientRow* row_ = nullptr;
    int patient_ = 0;
    ExpressionState state_ = ExpressionState::None;

    eng::Sprite *body_ = nullptr, *face_ = nullptr;
    eng::Sprite *eyeLeft_ = nullptr, *eyeRight_ = nullptr, *eyelid_ = nullptr;
    // The blink and the face showing: each animation, its animate action and
    // the action repeating it for ever.
    eng::RefPtr<eng::Animation> blinkAnimation_, expressionAnimation_;
    eng::RefPtr<eng::Action> blinkAnimate_, blinkForever_, expressionAnimate_, expressionForever_;
};
