// Dentist_View: the living face and the hints. The eyelash picture plays the
// blink and the cry; the eyeballs turn towards the finger round a point of
// their own; the tongue twitches; red eyes clear two seconds after a drop;
// the hint names the tool in hand once per touch.
#include "Dentist_View.h"
#include "Dentist_View/DentistPatientTable.h"
#include "Dentist_View/DentistPictures.h"
#include "Dentist_View/DentistToolTable.h"
#include "Globals.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "media/Animate.h"
#include "media/Sprite.h"

namespace {

constexpr eng::Vec2 kCentre{0.5f, 0.5f};

}  // namespace

void Dentist_View::Build_Face_Actions() {
    const int p = Patient_Selection_Global;
    const dentist::FaceRow* face = dentist::faceOf(p);
    if (!face) return;
    auto eye = [p](int frame) { return dentist::facePicture(dentist::kEyePicture, p, frame); };
    // The lid closes through eye 2 up to the last frame and opens the same way.
    std::vector<std::string> blink;
    for (int f = 2; f <= face->lastBlinkFrame; ++f) blink.push_back(eye(f));
    for (int f = face->lastBlinkFrame - 1; f >= 2; --f) blink.push_back(eye(f));
    blink.push_back(dentist::facePicture(dentist::kEyelashPicture, p));
    face_.Blink = eng::Animate::create(eng::Animation::create(std::move(blink), dentist::kBlinkFrameTime));
    std::vector<std::string> cry;
    for (int f = 1; f <= dentist::kCryFrames; ++f) cry.push_back(dentist::facePicture(dentist::kCryPicture, p, f));
    face_.Cry = eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::create(std::move(cry), dentist::kCryFrameTime)));
}

void Dentist_View::Eye_Animation_Normal() {
    // A red eye clearing while the patient cries would otherwise stop the
    // tears and blink over the hidden eyes.
    if (!face_.Blink || face_.Cry_State == 2) return;
    face_.Eyelash_Sprite->stopAllActions();
    face_.Eyelash_Sprite->runAction(face_.Blink.get());
}

void Dentist_View::Eye_Animation_Cry() {
    if (!face_.Cry) return;
    face_.Eyelash_Sprite->runAction(face_.Cry.get());
    for (eng::Sprite* piece :
         {face_.Eye_Sprite, face_.Eyeball_Left, face_.Eyeball_Right, face_.Red_Eye_Left, face_.Red_Eye_Right}) {
        piece->setVisible(false);
    }
}

void Dentist_View::End_Crying() {
    face_.Cry_State = 1;
    unschedule("Eye_Animation_Normal");
    schedule("Eye_Animation_Normal", [this](float) { Eye_Animation_Normal(); }, dentist::kBlinkEvery);
    face_.Eyelash_Sprite->stopAllActions();
    face_.Eyelash_Sprite->setTexture(dentist::facePicture(dentist::kEyelashPicture, Patient_Selection_Global));
    // A red eye already cleared stays parked.
    for (eng::Sprite* piece :
         {face_.Eyeball_Left, face_.Eyeball_Right, face_.Eye_Sprite, face_.Red_Eye_Left, face_.Red_Eye_Right}) {
        piece->setVisible(true);
    }
}

float Dentist_View::changingAngleAccordingToCoordinateSystem(eng::Vec2, eng::Vec2, float angle) {
    return scene_geometry::fullCircle(angle);
}

void Dentist_View::EyeMove_Animation_Start(eng::Vec2 point) {
    const dentist::FaceRow* face = dentist::faceOf(Patient_Selection_Global);
    if (!face) return;
    for (eng::Sprite* eyeball : {face_.Eyeball_Left, face_.Eyeball_Right}) {
        eyeball->setAnchorPoint({face->eyeballAnchor, face->eyeballAnchor});
        eyeball->setRotation(dentist::kEyeballTurn - scene_geometry::lookAngle(eyeball->getPosition(), point));
    }
}

void Dentist_View::EyeMove_Animation_Stop() {
    for (eng::Sprite* eyeball : {face_.Eyeball_Left, face_.Eyeball_Right}) {
        eyeball->setAnchorPoint(kCentre);
        eyeball->setRotation(0);
    }
}

void Dentist_View::tounge_animation() { face_.Tongue_Sprite->runAction(face_.Tongue_Twitch.get()); }

void Dentist_View::Drop_On_Red_Eye(eng::Sprite* redEye, eng::Vec2 tip) {
    face_.Eye_Drop_Sprite->stopAllActions();
    face_.Eye_Drop_Sprite->runAction(eng::Sequence::create({
        eng::MoveTo::create(dentist::kInstant, {tip.x, tip.y - dentist::kDropStartBelow * Scale_Y}),
        eng::MoveTo::create(dentist::kDropFallTime, {tip.x, tip.y - dentist::kDropEndBelow * Scale_Y}),
        eng::MoveTo::create(dentist::kInstant, parked()),
    }));
    // One clearing per eye: further drops while it waits change nothing.
    if (redEye->numberOfRunningActions() > 0) return;
    redEye->runAction(eng::Sequence::create({
        eng::DelayTime::create(dentist::kRedEyeClearsAfter),
        eng::MoveTo::create(dentist::kInstant, parked()),
        eng::CallFunc::create([this] {
            Work_Done_By(EyeDropBottle);
            Eye_Animation_Normal();
        }),
    }));
}

void Dentist_View::hint() {
    if (!(Design_Touch().y > dentist::kHintLine) || !face_.Hint_Ready) return;
    const dentist::ToolRow* row = dentist::rowOf(tray_.Selected_Tool);
    if (!row || !row->hintPicture) return;
    face_.Hint_Sprite->setVisible(true);
    face_.Hint_Sprite->setTexture(row->hintPicture);
    face_.Hint_Sprite->runAction(eng::FadeIn::create(dentist::kHintFadeTime));
    face_.Hint_Ready = false;
}

void Dentist_View::Play_My_All_Sounds() {
    // Only the drill reads the flag, and every touch end sets it again.
    const dentist::ToolRow* row = dentist::rowOf(tray_.Selected_Tool);
    if (row && row->quietsDrill) tray_.Drill_Ready = false;
}
