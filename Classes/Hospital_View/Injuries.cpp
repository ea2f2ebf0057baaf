// Hospital_View: the injuries on the patient and every tool's props, made
// once per visit in a fixed order, then the note's sprites, then the injuries
// put in place for the animal with the hurt hand on a random side.
#include <cstdio>
#include <string>
#include <vector>

#include "Globals.h"
#include "Hospital_View.h"
#include "Hospital_View/InjuryData.h"
#include "Hospital_View/PropData.h"
#include "Hospital_View/WardPictures.h"
#include "media/Label.h"
#include "media/Sprite.h"
#include "services/Random.h"

using ward::framesOf;
using ward::numbered;

eng::Sprite* Hospital_View::Make_Prop(const ward::PropRow& row, const std::string& picture) {
    eng::Sprite* sprite = row.parked ? parkSprite(*this, picture, row.factor, row.depth)
                                     : placeSprite(*this, picture, row.at, row.factor, row.depth);
    sprite->setAnchorPoint(row.anchor);
    sprite->setFlipX(row.flipX);
    sprite->setOpacity(row.opacity);
    sprite->setVisible(row.visible);
    return sprite;
}

eng::LabelTTF* Hospital_View::Make_Readout(const ward::PropRow& row, const ward::LabelStyle& style) {
    eng::LabelTTF* label = eng::LabelTTF::create(ward::kReadoutStartText, style.font, style.size);
    label->setColor(style.colour);
    label->setRotation(style.turn);
    label->setScaleX(row.factor * Scale_X);
    label->setScaleY(row.factor * Scale_Y);
    label->setPosition(design(row.at));
    addChild(label, row.depth);
    return label;
}

void Hospital_View::Injury_Create_For_All_Button() {
    for (const ward::PropRow& row : ward::kProps) {
        switch (row.make) {
            case ward::Make::Sprite:
                this->*row.member = Make_Prop(row, numbered(row.picture, Patient_Selection_Global));
                break;
            case ward::Make::HeartbeatLabel:
                Heartbeat_Label = Make_Readout(row, ward::kHeartbeatLabel);
                break;
            case ward::Make::ThermometerLabel:
                Thermometer_Label = Make_Readout(row, ward::kThermometerLabel);
                break;
            case ward::Make::Splinters:
                for (int i = 0; i < kSplinters; ++i) {
                    Splinter[i] = Make_Prop(row, numbered(row.picture, i % ward::kSplinterPictures + 1));
                }
                break;
            case ward::Make::Wounds:
                for (int i = 0; i < kWounds; ++i) Wound[i] = Make_Prop(row, numbered(row.picture, i + 1));
                break;
        }
    }

    XRay_Blend->setBlendFunc({eng::blend::ONE_MINUS_DST_COLOR, eng::blend::ZERO});

    Tv_Animation = eng::Animation::create(framesOf(ward::kTvFrames), ward::kTvFrames.delay);
    Tv_Animate = eng::Animate::create(Tv_Animation.get());
    Tv_Forever = eng::RepeatForever::create(
        eng::Sequence::create({Tv_Animate.get(), eng::DelayTime::create(ward::kTvPause)}));
    Tv_Screen->runAction(Tv_Forever.get());

    std::vector<std::string> flash;
    for (int light : ward::kShockFlash) flash.push_back(numbered(ward::kShockLightPicture, light));
    Shock_Animation = eng::Animation::create(std::move(flash), ward::kShockFrameDelay);
    Shock_Animate = eng::Animate::create(Shock_Animation.get());
    Shock_Light->runAction(Shock_Animate.get());

    Energy_Animation = eng::Animation::create(framesOf(ward::kEnergyFrames), ward::kEnergyFrames.delay);
    Energy_Animate = eng::Animate::create(Energy_Animation.get());
    TakeBlood_Animation = eng::Animation::create(framesOf(ward::kTakeBloodFrames), ward::kTakeBloodFrames.delay);
    TakeBlood_Animate = eng::Animate::create(TakeBlood_Animation.get());

    Note_Create();
    Injury_Position_For_All_Character();
}

void Hospital_View::Injury_Position_For_All_Character() {
    const ward::InjuryRow* row = patientRow(ward::kInjuries, Patient_Selection_Global);
    if (!row) return;

    for (int i = 0; i < kSplinters; ++i) Splinter[i]->setPosition(design(row->splinterAt[i]));
    for (int i = 0; i < kWounds; ++i) Wound[i]->setPosition(design(row->woundAt[i]));

    Eye_Injury_1->setFlipX(true);
    Eye_Injury_1->setPosition(design(row->eyeInjury1At));
    Eye_Injury_2->setFlipX(false);
    Eye_Injury_2->setPosition(design(row->eyeInjury2At));

    Plaster_Side = static_cast<int>(eng::Random::instance().next() & 1u);
    const ward::HandRow& hand = row->handSide[Plaster_Side];
    const bool mirrored = Plaster_Side == 1;
    Plaster_Problem->setFlipX(mirrored);
    Plaster_Problem->setPosition(design(hand.problemAt));
    Plaster_Problem->setRotation(hand.problemTurn);
    Hand_Plaster->setFlipX(mirrored);
    Hand_Plaster->setPosition(design(hand.plasterAt));
    Hand_Plaster->setVisible(false);

    Nose_Drop->setPosition(design(row->noseAt));
}
