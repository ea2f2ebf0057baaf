// WardPatient: building the patient, its faces and its eyes.
#include "Hospital_View/WardPatient.h"

#include <string>
#include <vector>

#include "Globals.h"
#include "Hospital_View/PatientData.h"
#include "Hospital_View/WardPictures.h"
#include "SceneGeometry.h"
#include "SceneLayout.h"
#include "media/Sprite.h"

namespace {

// Builds the patient from its row of ward::kPatients, keeps the eyelid blinking, and afterwards
// swaps the face and turns the eyes on request. build must come first, as it stores the layout and
// row that the other methods use. If it finds no row it creates no nodes; on a new object the eye
// methods then do nothing and showExpression only records the state.
constexpr int kBodyDepth = 0;
constexpr int kFaceDepth = 0;
constexpr int kEyeDepth = 2;                   // eyeballs and eyelid
constexpr float kBlinkFrameDelay = 0.1f;       // seconds per frame
constexpr float kBlinkPause = 5.0f;            // seconds between two blinks
constexpr float kExpressionFrameDelay = 1.0f;  // seconds per frame
// lookAt subtracts the angle to the point from this: an angle of 70 gives rotation 0, the same as
// at rest, and 100 gives -30.
constexpr float kEyeRestTurn = 70.0f;          // degrees: an eyeball looking right

std::string eyelidFrame(int patient, int picture) { return ward::eyelidPicture(Patient_Name(patient), picture); }

// "<Animal>_<Word>_Face.png"; the sad face alone is spelt "<Animal>_Sad_Fcae.png".
std::string expressionFace(int patient, const char* word) {
    // The std::string makes this compare text rather than pointers; only the exact word "Sad"
    // takes this branch.
    if (std::string(word) == "Sad") return std::string(Patient_Name(patient)) + "_Sad_Fcae.png";
    return std::string(Patient_Name(patient)) + "_" + word + "_Face.png";
}

}  // namespace

void WardPatient::build(eng::Node& layer, const SceneLayout& layout, int patient) {
    layout_ = &layout;
    patient_ = patient;
    row_ = patientRow(ward::kPatients, patient);
    if (!row_) return;
    const ward::PatientRow& row = *row_;

    body_ = layout.placeSprite(layer, row.body, row.bodyAt, 1.0f, kBodyDepth);
    if (!row.faceAfterBlink) face_ = layout.placeSprite(layer, row.startFace, row.faceAt, 1.0f, kFaceDepth);

    eyeLeft_ = layout.placeSprite(layer, row.eyeball, row.eyeLeftRest, 1.0f, kEyeDepth);
    eyeRight_ = layout.placeSprite(layer, row.eyeball, row.eyeRightRest, 1.0f, kEyeDepth);
    for (eng::Sprite* eyeball : {eyeLeft_, eyeRight_}) {
        // One even scale for both axes: lookAt turns the eyeballs, and a stretch along one axis
        // would turn with them.
        eyeball->setScale(layout.mean());
        eyeball->setAnchorPoint(row.eyeAnchor);
        eyeball->setRotation(0);
    }
    // Both eyes use the same picture, so exactly one of them is mirrored.
    eyeLeft_->setFlipX(row.leftEyeMirrored);
    eyeRight_->setFlipX(!row.leftEyeMirrored);

    eyelid_ = layout.placeSprite(layer, eyelidFrame(patient, 0), row.eyelidAt, 1.0f, kEyeDepth);
    std::vector<std::string> frames;
    // blinkOrder holds picture numbers and needs at least blinkFrames entries. With four frames a
    // blink takes 0.4 s and, with the pause, repeats every 5.4 s.
    for (int i = 0; i < row.blinkFrames; ++i) frames.push_back(eyelidFrame(patient, row.blinkOrder[i]));
    blinkAnimation_ = eng::Animation::create(std::move(frames), kBlinkFrameDelay);
    blinkAnimate_ = eng::Animate::create(blinkAnimation_.get());
    blinkForever_ = eng::RepeatForever::create(
        eng::Sequence::create({blinkAnimate_.get(), eng::DelayTime::create(kBlinkPause)}));
    eyelid_->runAction(blinkForever_.get());

    if (row.faceAfterBlink) face_ = layout.placeSprite(layer, row.startFace, row.faceAt, 1.0f, kFaceDepth);
}

void WardPatient::showExpression(ExpressionState state, const char* word) {
    state_ = state;
    if (!face_) return;
    // The previous expression loops forever and would keep setting its own face if it were not
    // stopped.
    face_->stopAllActions();
    const std::string face = expressionFace(patient_, word);
    // Both frames are the same picture, so the loop looks still and holds the face until the next
    // call.
    expressionAnimation_ = eng::Animation::create({face, face}, kExpressionFrameDelay);
    expressionAnimate_ = eng::Animate::create(expressionAnimation_.get());
    expressionForever_ = eng::RepeatForever::create(expressionAnimate_.get());
    face_->runAction(expressionForever_.get());
}

void WardPatient::lookAt(eng::Vec2 point) {
    if (!row_ || !eyeLeft_ || !eyeRight_) return;
    // The eyes move before they turn, because the angle is measured from their new positions.
    eyeLeft_->setPosition(layout_->design(row_->eyeLeftLook));
    eyeRight_->setPosition(layout_->design(row_->eyeRightLook));
    for (eng::Sprite* eyeball : {eyeLeft_, eyeRight_}) {
        eyeball->setRotation(kEyeRestTurn - scene_geometry::lookAngle(eyeball->getPosition(), point));
    }
}

void WardPatient::lookAhead() {
    if (!row_ || !eyeLeft_ || !eyeRight_) return;
    eyeLeft_->setPosition(layout_->design(row_->eyeLeftRest));
    eyeRight_->setPosition(layout_->design(row_->eyeRightRest));
    eyeLeft_->setRotation(0);
    eyeRight_->setRotation(0);
}
