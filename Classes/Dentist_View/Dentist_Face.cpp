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
    Blink = eng::Animate::create(eng::Animation::create(std::move(blink), dentist::kBlinkFrameTime));
    std::vector<std::string> cry;
    for (int f = 1; f <= dentist::kCryFrames; ++f) cry.push_back(dentist::facePicture(dentist::kCryPicture, p, f));
    Cry = eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::create(std::move(cry), dentist::kCryFrameTime)));
}

void Dentist_View::Eye_Animation_Normal() {
    // A red eye clearing while the patient cries would otherwise stop the
    // tears and blink over the hidden eyes.
    if (!Blink || Cry_State == 2) return;
    Eyelash_Sprite->stopAllActions();
    Eyelash_Sprite->runAction(Blink.get());
}

void Dentist_View::Eye_Animation_Cry() {
    if (!Cry) return;
    Eyelash_Sprite->runAction(Cry.get());
    for (eng::Sprite* piece : {Eye_Sprite, Eyeball_Left, Eyeball_Right, Red_Eye_Left, Red_Eye_Right}) {
        piece->setVisible(false);
    }
}

void Dentist_View::End_Crying() {
    Cry_State = 1;
    unschedule("Eye_Animation_Normal");
    schedule("Eye_Animation_Normal", [this](float) { Eye_Animation_Normal(); }, dentist::kBlinkEvery);
    Eyelash_Sprite->stopAllActions();
    Eyelash_Sprite->setTexture(dentist::facePicture(dentist::kEyelashPicture, Patient_Selection_Global));
    // A red eye already cleared stays parked.
    for (eng::Sprite* piece : {Eyeball_Left, Eyeball_Right, Eye_Sprite, Red_Eye_Left, Red_Eye_Right}) {
        piece->setVisible(true);
    }
}

float Dentist_View::changingAngleAccordingToCoordinateSystem(eng::Vec2, eng::Vec2, float angle) {
    return scene_geometry::fullCircle(angle);
}

void Dentist_View::EyeMove_Animation_Start(eng::Vec2 point) {
    const dentist::FaceRow* face = dentist::faceOf(Patient_Selection_Global);
    if (!face) return;
    for (eng::Sprite* eyeball : {Eyeball_Left, Eyeball_Right}) {
        eyeball->setAnchorPoint({face->eyeballAnchor, face->eyeballAnchor});
        eyeball->setRotation(dentist::kEyeballTurn - scene_geometry::lookAngle(eyeball->getPosition(), point));
    }
}

void Dentist_View::EyeMove_Animation_Stop() {
    for (eng::Sprite* eyeball : {Eyeball_Left, Eyeball_Right}) {
        eyeball->setAnchorPoint(kCentre);
        eyeball->setRotation(0);
    }
}

void Dentist_View::tounge_animation() { Tongue_Sprite->runAction(Tongue_Twitch.get()); }

void Dentist_View::Drop_On_Red_Eye(eng::Sprite* redEye, eng::Vec2 tip) {
    Eye_Drop_Sprite->stopAllActions();
    Eye_Drop_Sprite->runAction(eng::Sequence::create({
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
    if (!(Design_Touch().y > dentist::kHintLine) || !Hint_Ready) return;
    const dentist::ToolRow* row = dentist::rowOf(Selected_Tool);
    if (!row || !row->hintPicture) return;
    Hint_Sprite->setVisible(true);
    Hint_Sprite->setTexture(row->hintPicture);
    Hint_Sprite->runAction(eng::FadeIn::create(dentist::kHintFadeTime));
    Hint_Ready = false;
}

void Dentist_View::Play_My_All_Sounds() {
    // Only the drill reads the flag, and every touch end sets it again.
    const dentist::ToolRow* row = dentist::rowOf(Selected_Tool);
    if (row && row->quietsDrill) Drill_Ready = false;
}
