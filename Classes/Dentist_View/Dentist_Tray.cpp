// Dentist_View: the tray. Each tool has three pictures: the one on the tray,
// the one that follows the finger while the tool is out, and a hidden dot (the
// tip) whose box is the tool's working point; a tool picked up by a touch
// area (the shower, the saver) has that hidden area too. Everything here is
// read from the tool's row; the shower carries the spray.
#include "Dentist_View.h"
#include "Dentist_View/DentistDepths.h"
#include "Dentist_View/DentistToolTable.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "media/Animate.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"

namespace depth = dentist::depth;

void Dentist_View::Add_Tool(const dentist::ToolRow& row) {
    const int t = row.tool;
    const dentist::TrayPart& tray = row.tray;
    const bool slides = tray.slideDelay >= 0;
    eng::Sprite* icon = placeSprite(*this, tray.picture, slides ? eng::Vec2{tray.at.x, dentist::kTrayStartY} : tray.at,
                                    1, depth::kTray);
    icon->setRotation(tray.rotation);
    if (slides) {
        icon->runAction(eng::Sequence::create({
            eng::DelayTime::create(tray.slideDelay),
            eng::EaseBounceOut::create(
                eng::MoveTo::create(dentist::kTraySlideTime, design(tray.at.x, dentist::kTrayRestY))),
        }));
    }
    tray_.Tool_Icon[t] = icon;

    eng::Sprite* inUse = parkSprite(*this, row.inUse.picture, 1, depth::kInUse);
    inUse->setVisible(false);
    inUse->setAnchorPoint(row.inUse.anchor);
    inUse->setRotation(row.inUse.rotation);
    if (row.inUse.loop[0]) {
        tray_.Tool_Loop[t] = eng::RepeatForever::create(eng::Animate::create(
            eng::Animation::create({row.inUse.loop[0], row.inUse.loop[1]}, dentist::kLoopFrameTime)));
        inUse->runAction(tray_.Tool_Loop[t].get());
    }
    tray_.Tool_InUse[t] = inUse;

    eng::Sprite* tip = parkSprite(*this, dentist::kTipPicture, 1, depth::kTip);
    tip->setVisible(false);
    switch (row.tip.size) {
    case dentist::TipSize::Layout:
        break;
    case dentist::TipSize::Mean:
        tip->setScale(mean(row.tip.factor));
        break;
    case dentist::TipSize::Cutter:
        tip->setScaleX(Scale_X + mean(0.05f));
        tip->setScaleY(Scale_Y - mean(0.9f));
        break;
    }
    tray_.Tool_Tip[t] = tip;

    if (tray.grip == dentist::Grip::TouchArea) {
        eng::Sprite* area = placeSprite(*this, dentist::kAreaPicture, tray.areaAt, 1, depth::kArea);
        area->setRotation(dentist::kAreaRotation);
        area->setVisible(false);
        tray_.Tool_Area[t] = area;
    }
}

void Dentist_View::Add_Spray() {
    eng::ParticleGalaxy* spray = eng::ParticleGalaxy::createWithTotalParticles(dentist::kSprayParticles);
    spray->setTextureFile(dentist::kSprayTexture);
    spray->settings().life = dentist::kSprayLife;
    spray->setScale(mean(dentist::kSprayFactor));
    spray->setPosition(parked());
    addChild(spray, depth::kSpray);
    tray_.Water_Spray = spray;
    tray_.Water_Spray_Kept = spray;
}

const eng::Sprite* Dentist_View::Tool_Grip(const dentist::ToolRow& row) const {
    return row.tray.grip == dentist::Grip::TouchArea ? tray_.Tool_Area[row.tool] : tray_.Tool_Icon[row.tool];
}

int Dentist_View::Tool_Under(eng::Vec2 window, bool& onTray) const {
    int picked = NoTool;
    onTray = false;
    for (const dentist::ToolRow& row : dentist::kTools) {
        if (!scene_geometry::boxHolds(Tool_Grip(row), window)) continue;
        picked = row.tool;
        if (row.tray.grip == dentist::Grip::TrayPicture) onTray = true;
    }
    return picked;
}

const eng::Node* Dentist_View::Work_Spot(int t) const {
    const dentist::ToolRow* row = dentist::rowOf(t);
    return row && row->play.workSpot ? row->play.workSpot(*this) : nullptr;
}

std::vector<eng::Layer::PlayTarget> Dentist_View::playTargets() const {
    std::vector<PlayTarget> targets;
    if (!teeth_.Teeth_Frame_Sprite) return targets;
    for (const dentist::ToolRow& row : dentist::kTools) {
        const eng::Sprite* grip = Tool_Grip(row);
        if (!grip) continue;
        // The tool's next piece of work, or the middle of the mouth.
        const eng::Node* spot = Work_Spot(row.tool);
        const eng::Vec2 at = convertToWorldSpace((spot ? spot : teeth_.Teeth_Frame_Sprite)->getPosition());
        const eng::Vec2 tip = design(row.tip.offset);
        eng::Vec2 finger{at.x - tip.x, at.y - tip.y};
        if (row.play.fixedFinger) finger = convertToWorldSpace(design(row.play.finger));
        targets.push_back({row.tray.picture, convertToWorldSpace(grip->getPosition()), finger,
                           row.play.hold});
    }
    return targets;
}

void Dentist_View::Carry_Tool(const dentist::ToolRow& row) {
    const int t = row.tool;
    tray_.Tool_Icon[t]->setVisible(false);
    tray_.Tool_InUse[t]->setVisible(true);
    if (row.inUse.carry != dentist::Carry::OwnStep) tray_.Tool_InUse[t]->setPosition(touch_);
    if (row.inUse.carry == dentist::Carry::FingerTilted) tray_.Tool_InUse[t]->setRotation(dentist::kTiltedTool);
    if (row.tray.pictureAtWork) tray_.Tool_Icon[t]->setTexture(row.tray.pictureAtWork);
}

void Dentist_View::Put_Tool_Back(int t) {
    const dentist::ToolRow* row = dentist::rowOf(t);
    if (!row) return;
    tray_.Tool_Icon[t]->setVisible(true);
    tray_.Tool_InUse[t]->setVisible(false);
    tray_.Tool_InUse[t]->setPosition(parked());
    // Only the shower's step shows the spray; it goes with any tool put back.
    tray_.Water_Spray->setPosition(parked());
    Stop_Work(*row);
}

void Dentist_View::Stop_Work(const dentist::ToolRow& row) {
    if (row.tray.pictureAtWork) tray_.Tool_Icon[row.tool]->setTexture(row.tray.picture);
    if (row.workSchedule) unschedule(row.workSchedule);
}

void Dentist_View::Move_Tip(const dentist::ToolRow& row) {
    tray_.Tool_Tip[row.tool]->setPosition(touch_ + design(row.tip.offset));
}
