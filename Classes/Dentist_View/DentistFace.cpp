// DentistFace: building the patient's face, its blink and cry, the eyes
// after the finger, the tongue, the eye drop and the hint card.
#include "Dentist_View/DentistFace.h"

#include <string>
#include <utility>
#include <vector>

#include "Dentist_View/DentistDepths.h"
#include "Dentist_View/DentistPatientTable.h"
#include "Dentist_View/DentistPictures.h"
#include "Dentist_View/DentistToolTable.h"
#include "SceneGeometry.h"
#include "SceneLayout.h"
#include "media/Animate.h"
#include "media/Sprite.h"

namespace {

// Builds the patient's sprites on the scene's layer from one row of the patient table and holds
// the actions that are run on them again and again. build() comes first, since it stores the
// layout, patient number and row that the other steps read and leaves the eye pictures parked
// until placeEyes(). The eyelash sprite plays both the blink and the cry, and crying_ decides
// between them. For a patient without a row, row_ stays null and blink_ and cry_ are never made,
// so placing, blinking, crying and following the finger do nothing.
constexpr eng::Vec2 kMiddle{384, 512};    // design units
constexpr eng::Vec2 kHintAt{672, 440};    // design units
constexpr eng::Vec2 kUvulaAt{383, 493};   // design units
constexpr eng::Vec2 kCentre{0.5f, 0.5f};  // anchor

}  // namespace

void DentistFace::build(eng::Node& layer, const SceneLayout& layout, int patient) {
    layout_ = &layout;
    patient_ = patient;
    row_ = dentist::faceOf(patient);
    hint_ = layout.placeSprite(layer, dentist::kFirstHintPicture, kHintAt, 1, dentist::depth::kHint);
    hint_->setVisible(false);
    body_ = layout.placeSprite(layer, dentist::facePicture(dentist::kBodyPicture, patient), kMiddle);

    auto eyePiece = [&](const std::string& picture) {
        return layout.parkSprite(layer, picture, 1, dentist::depth::kFace);
    };
    eye_ = eyePiece(dentist::facePicture(dentist::kEyePicture, patient, 1));
    redEyeLeft_ = eyePiece(dentist::facePicture(dentist::kRedEyePicture, patient));
    redEyeRight_ = eyePiece(dentist::facePicture(dentist::kRedEyePicture, patient));
    // Both sides use the same red picture, so the right one is mirrored.
    redEyeRight_->setFlipX(true);
    eyeballLeft_ = eyePiece(dentist::facePicture(dentist::kEyeballPicture, patient));
    eyeballRight_ = eyePiece(dentist::facePicture(dentist::kEyeballPicture, patient));
    // Made last: all six eye pictures share one depth, and the eyelash has to lie over the other
    // five.
    eyelash_ = eyePiece(dentist::facePicture(dentist::kEyelashPicture, patient));
}

void DentistFace::placeEyes() {
    if (!row_) return;
    eye_->setPosition(layout_->design(row_->eye));
    eyelash_->setPosition(layout_->design(row_->eyelash));
    redEyeLeft_->setPosition(layout_->design(row_->redEyeLeft));
    redEyeRight_->setPosition(layout_->design(row_->redEyeRight));
    eyeballLeft_->setPosition(layout_->design(row_->eyeballLeft));
    eyeballRight_->setPosition(layout_->design(row_->eyeballRight));
}

void DentistFace::makeBlinkAndCry() {
    if (!row_) return;
    auto eye = [this](int frame) { return dentist::facePicture(dentist::kEyePicture, patient_, frame); };
    // The lid closes through eye 2 up to the last frame and opens the same way.
    std::vector<std::string> blink;
    for (int f = 2; f <= row_->lastBlinkFrame; ++f) blink.push_back(eye(f));
    // Starts one below the last frame so the closed lid is not shown twice. With lastBlinkFrame 4
    // the eye frames run 2, 3, 4, 3, 2.
    for (int f = row_->lastBlinkFrame - 1; f >= 2; --f) blink.push_back(eye(f));
    // Ends on the same picture showOpenEye() sets. For lastBlinkFrame 4 that makes six frames of
    // 0.08 s, a blink of 0.48 s.
    blink.push_back(dentist::facePicture(dentist::kEyelashPicture, patient_));
    blink_ = eng::Animate::create(eng::Animation::create(std::move(blink), dentist::kBlinkFrameTime));
    std::vector<std::string> cry;
    for (int f = 1; f <= dentist::kCryFrames; ++f) {
        cry.push_back(dentist::facePicture(dentist::kCryPicture, patient_, f));
    }
    // Has no end of its own; the loop runs until calmDown() stops the eyelash's actions.
    cry_ = eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::create(std::move(cry), dentist::kCryFrameTime)));
}

void DentistFace::addTongue(eng::Node& layer) {
    tongue_ = layout_->placeSprite(layer, dentist::kTonguePicture, dentist::kTongueAt);
    // Both moves go to fixed places, 5 design units down and back in 0.4 s, so repeated twitches
    // cannot make the tongue drift.
    tongueTwitch_ = eng::Sequence::create({
        eng::MoveTo::create(dentist::kTongueTwitchTime, layout_->design(dentist::kTongueDown)),
        eng::MoveTo::create(dentist::kTongueTwitchTime, layout_->design(dentist::kTongueAt)),
    });
}

void DentistFace::addEyeDrop(eng::Node& layer) {
    eyeDrop_ = layout_->parkSprite(layer, dentist::kEyeDropPicture, 1, dentist::depth::kEyeDrop);
}

void DentistFace::addUvula(eng::Node& layer) {
    uvula_ = layout_->placeSprite(layer, dentist::numbered(dentist::kUvulaPicture, 1), kUvulaAt);
    std::vector<std::string> frames;
    for (int i = 1; i <= dentist::kUvulaFrames; ++i) frames.push_back(dentist::numbered(dentist::kUvulaPicture, i));
    uvulaLoop_ = eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::create(std::move(frames), dentist::kUvulaFrameTime)));
    uvula_->runAction(uvulaLoop_.get());
}

void DentistFace::blink() {
    // A red eye clearing while the patient cries would otherwise stop the
    // tears and blink over the hidden eyes.
    if (!blink_ || crying_) return;
    // The one held blink is run each time, so a blink still under way is stopped before it starts
    // again.
    eyelash_->stopAllActions();
    eyelash_->runAction(blink_.get());
}

// Leaves crying_ as it is: until markCrying() is called, blink() still goes ahead and would stop
// the tears.
void DentistFace::showCry() {
    if (!cry_) return;
    eyelash_->runAction(cry_.get());
    for (eng::Sprite* piece : {eye_, eyeballLeft_, eyeballRight_, redEyeLeft_, redEyeRight_}) {
        piece->setVisible(false);
    }
}

void DentistFace::calmDown() {
    crying_ = false;
    eyelash_->stopAllActions();
    // The cry can stop on either of its frames, so the open eye's picture has to be put back.
    showOpenEye();
    // A red eye already cleared stays parked.
    for (eng::Sprite* piece : {eyeballLeft_, eyeballRight_, eye_, redEyeLeft_, redEyeRight_}) {
        piece->setVisible(true);
    }
}

void DentistFace::showOpenEye() { eyelash_->setTexture(dentist::facePicture(dentist::kEyelashPicture, patient_)); }

void DentistFace::lookAt(eng::Vec2 point) {
    if (!row_) return;
    for (eng::Sprite* eyeball : {eyeballLeft_, eyeballRight_}) {
        // The anchor lies off the picture's centre, at 0.1 to 0.4 by patient, so the eyeball
        // swings round that point instead of spinning in place.
        eyeball->setAnchorPoint({row_->eyeballAnchor, row_->eyeballAnchor});
        // The angle is taken from each eyeball's own position, so the two can turn differently. An
        // angle of 90 gives a rotation of 10 - 90 = -80 degrees.
        eyeball->setRotation(dentist::kEyeballTurn - scene_geometry::lookAngle(eyeball->getPosition(), point));
    }
}

// Undoes both changes lookAt() makes, the anchor as well as the rotation.
void DentistFace::lookAhead() {
    for (eng::Sprite* eyeball : {eyeballLeft_, eyeballRight_}) {
        eyeball->setAnchorPoint(kCentre);
        eyeball->setRotation(0);
    }
}

void DentistFace::twitchTongue() { tongue_->runAction(tongueTwitch_.get()); }

void DentistFace::dropOn(eng::Sprite* redEye, eng::Vec2 tip, std::function<void()> cleared) {
    const float scaleY = layout_->Scale_Y;
    // There is one drop picture, so a new drop cuts short the fall of the one before.
    eyeDrop_->stopAllActions();
    // The tip is in window points while the two distances below it are design units, hence the
    // scale on them alone.
    eyeDrop_->runAction(eng::Sequence::create({
        eng::MoveTo::create(dentist::kInstant, {tip.x, tip.y - dentist::kDropStartBelow * scaleY}),
        eng::MoveTo::create(dentist::kDropFallTime, {tip.x, tip.y - dentist::kDropEndBelow * scaleY}),
        eng::MoveTo::create(dentist::kInstant, SceneLayout::parked()),
    }));
    // One clearing per eye: further drops while it waits change nothing.
    if (redEye->numberOfRunningActions() > 0) return;
    // The wait runs on the red eye itself, which is what lets the check above see a clearing
    // already pending; the `cleared` of such a later drop is discarded. The eye is parked before
    // `cleared` runs.
    redEye->runAction(eng::Sequence::create({
        eng::DelayTime::create(dentist::kRedEyeClearsAfter),
        eng::MoveTo::create(dentist::kInstant, SceneLayout::parked()),
        eng::CallFunc::create(std::move(cleared)),
    }));
}

void DentistFace::showHint(const char* picture) {
    hint_->setVisible(true);
    hint_->setTexture(picture);
    hint_->runAction(eng::FadeIn::create(dentist::kHintFadeTime));
    // Nothing here checks this flag, so a caller that wants one hint a touch has to ask
    // Hint_Ready() first.
    hintReady_ = false;
}

void DentistFace::hideHint() {
    hintReady_ = true;
    hint_->setVisible(false);
}
