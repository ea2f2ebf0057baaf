// Hospital_View: the patient (body, face, eyeballs, blinking eyelid), its six
// expressions with the timed return to the normal face, and the eyes that
// follow the finger.
#include <cstdio>
#include <string>
#include <vector>

#include "Globals.h"
#include "Hospital_View.h"
#include "Hospital_View/PatientData.h"
#include "Hospital_View/WardPictures.h"
#include "SceneGeometry.h"
#include "media/Sprite.h"

namespace {

constexpr int kBodyDepth = 0;
constexpr int kFaceDepth = 0;
constexpr int kEyeDepth = 2;                   // eyeballs and eyelid
constexpr float kBlinkFrameDelay = 0.1f;       // seconds per frame
constexpr float kBlinkPause = 5.0f;            // seconds between two blinks
constexpr float kExpressionFrameDelay = 1.0f;  // seconds per frame
constexpr float kNormalFaceWait = 5.0f;        // seconds after a touch ends
constexpr float kEyeRestTurn = 70.0f;          // degrees: an eyeball looking right
constexpr const char* kAnimationControlKey = "Animation_Control";

std::string eyelidFrame(int patient, int picture) { return ward::eyelidPicture(Patient_Name(patient), picture); }

// "<Animal>_<Word>_Face.png"; the sad face alone is spelt "<Animal>_Sad_Fcae.png".
std::string expressionFace(int patient, const char* word) {
    if (std::string(word) == "Sad") return std::string(Patient_Name(patient)) + "_Sad_Fcae.png";
    return std::string(Patient_Name(patient)) + "_" + word + "_Face.png";
}

}  // namespace

void Hospital_View::Create_Character() {
    const ward::PatientRow* row = patientRow(ward::kPatients, Patient_Selection_Global);
    if (!row) return;

    Body_Sprite = placeSprite(*this, row->body, row->bodyAt, 1.0f, kBodyDepth);
    if (!row->faceAfterBlink) Face_Sprite = placeSprite(*this, row->startFace, row->faceAt, 1.0f, kFaceDepth);

    Eyeball_Left = placeSprite(*this, row->eyeball, row->eyeLeftRest, 1.0f, kEyeDepth);
    Eyeball_Right = placeSprite(*this, row->eyeball, row->eyeRightRest, 1.0f, kEyeDepth);
    for (eng::Sprite* eyeball : {Eyeball_Left, Eyeball_Right}) {
        eyeball->setScale(mean());
        eyeball->setAnchorPoint(row->eyeAnchor);
        eyeball->setRotation(0);
    }
    Eyeball_Left->setFlipX(row->leftEyeMirrored);
    Eyeball_Right->setFlipX(!row->leftEyeMirrored);

    Eyelid_Sprite = placeSprite(*this, eyelidFrame(Patient_Selection_Global, 0), row->eyelidAt, 1.0f, kEyeDepth);
    std::vector<std::string> frames;
    for (int i = 0; i < row->blinkFrames; ++i) frames.push_back(eyelidFrame(Patient_Selection_Global, row->blinkOrder[i]));
    Blink_Animation = eng::Animation::create(std::move(frames), kBlinkFrameDelay);
    Blink_Animate = eng::Animate::create(Blink_Animation.get());
    Blink_Forever = eng::RepeatForever::create(
        eng::Sequence::create({Blink_Animate.get(), eng::DelayTime::create(kBlinkPause)}));
    Eyelid_Sprite->runAction(Blink_Forever.get());

    if (row->faceAfterBlink) Face_Sprite = placeSprite(*this, row->startFace, row->faceAt, 1.0f, kFaceDepth);
}

void Hospital_View::Show_Expression(ExpressionState state, const char* word) {
    Expression_State = state;
    if (!Face_Sprite) return;
    Face_Sprite->stopAllActions();
    const std::string face = expressionFace(Patient_Selection_Global, word);
    Expression_Animation = eng::Animation::create({face, face}, kExpressionFrameDelay);
    Expression_Animate = eng::Animate::create(Expression_Animation.get());
    Expression_Forever = eng::RepeatForever::create(Expression_Animate.get());
    Face_Sprite->runAction(Expression_Forever.get());
}

void Hospital_View::Normal_Expression() { Show_Expression(ExpressionState::Normal, "Normal"); }
void Hospital_View::Happy_Expression() { Show_Expression(ExpressionState::Happy, "Happy"); }
void Hospital_View::Sad_Expression() { Show_Expression(ExpressionState::Sad, "Sad"); }
void Hospital_View::Medicine_Expression() { Show_Expression(ExpressionState::Medicine, "Medicine"); }
void Hospital_View::RemoveSplinters_Expression() {
    Show_Expression(ExpressionState::RemoveSplinters, "RemoveSplinters");
}
void Hospital_View::Thermometer_Expression() { Show_Expression(ExpressionState::Thermometer, "Thermometer"); }

void Hospital_View::Animation_Control() {
    if (Expression_State != ExpressionState::Normal) Normal_Expression();
}

void Hospital_View::Animation_Control_Rearm() {
    unschedule(kAnimationControlKey);
    scheduleOnce(kAnimationControlKey, [this](float) { Animation_Control(); }, kNormalFaceWait);
}

void Hospital_View::EyeMove_Animation_Start(eng::Vec2 point) {
    const ward::PatientRow* row = patientRow(ward::kPatients, Patient_Selection_Global);
    if (!row || !Eyeball_Left || !Eyeball_Right) return;
    Eyeball_Left->setPosition(design(row->eyeLeftLook));
    Eyeball_Right->setPosition(design(row->eyeRightLook));
    for (eng::Sprite* eyeball : {Eyeball_Left, Eyeball_Right}) {
        eyeball->setRotation(kEyeRestTurn - scene_geometry::lookAngle(eyeball->getPosition(), point));
    }
}

void Hospital_View::EyeMove_Animation_Stop() {
    const ward::PatientRow* row = patientRow(ward::kPatients, Patient_Selection_Global);
    if (!row || !Eyeball_Left || !Eyeball_Right) return;
    Eyeball_Left->setPosition(design(row->eyeLeftRest));
    Eyeball_Right->setPosition(design(row->eyeRightRest));
    Eyeball_Left->setRotation(0);
    Eyeball_Right->setRotation(0);
}

float Hospital_View::changingAngleAccordingToCoordinateSystem(eng::Vec2, eng::Vec2, float angle) const {
    return scene_geometry::fullCircle(angle);
}

void Hospital_View::LVL_Complete_Close() { Department_Leave(); }
