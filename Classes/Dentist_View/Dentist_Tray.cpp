// Dentist_View: the tray. Each tool has three pictures: the one on the tray,
// the one that follows the finger while the tool is out, and a hidden dot (the
// tip) whose box is the tool's working point. The shower and the saver are
// picked through two hidden touch areas; the shower carries the spray.
#include "Dentist_View.h"
#include "Dentist_View/DentistToolTable.h"
#include "core/Action.h"
#include "media/Animate.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"

namespace {

constexpr int kTrayDepth = 15;
constexpr int kInUseDepth = 25;
constexpr int kTipDepth = 50;
constexpr int kAreaDepth = 50;
constexpr int kSprayDepth = 25;

const dentist::ToolRow& rowOf(int t) { return dentist::kTools[t - 1]; }

}  // namespace

void Dentist_View::Add_Tool(int t) {
    const dentist::ToolRow& row = rowOf(t);
    const bool slides = row.slideDelay >= 0;
    eng::Sprite* icon = placeSprite(*this, row.trayPicture,
                                    slides ? eng::Vec2{row.trayAt.x, dentist::kTrayStartY} : row.trayAt, 1,
                                    kTrayDepth);
    icon->setRotation(row.trayRotation);
    if (slides) {
        icon->runAction(eng::Sequence::create({
            eng::DelayTime::create(row.slideDelay),
            eng::EaseBounceOut::create(
                eng::MoveTo::create(dentist::kTraySlideTime, design(row.trayAt.x, dentist::kTrayRestY))),
        }));
    }
    Tool_Icon[t] = icon;

    eng::Sprite* inUse = parkSprite(*this, row.inUsePicture, 1, kInUseDepth);
    inUse->setVisible(false);
    inUse->setAnchorPoint(row.inUseAnchor);
    inUse->setRotation(row.inUseRotation);
    if (t == ToothCutter) {
        Cutter_Loop = eng::RepeatForever::create(eng::Animate::create(
            eng::Animation::create({dentist::kCutterOpen, dentist::kCutterShut}, dentist::kCutterFrameTime)));
        inUse->runAction(Cutter_Loop.get());
    }
    Tool_InUse[t] = inUse;

    eng::Sprite* tip = parkSprite(*this, dentist::kTipPicture, 1, kTipDepth);
    tip->setVisible(false);
    switch (row.tipSize) {
    case dentist::TipSize::Layout:
        break;
    case dentist::TipSize::Mean:
        tip->setScale(mean(row.tipFactor));
        break;
    case dentist::TipSize::Cutter:
        tip->setScaleX(Scale_X + mean(0.05f));
        tip->setScaleY(Scale_Y - mean(0.9f));
        break;
    }
    Tool_Tip[t] = tip;
}

void Dentist_View::Add_Touch_Areas_And_Spray() {
    Add_Tool(WaterShower);
    Shower_Area = placeSprite(*this, dentist::kAreaPicture, dentist::kShowerAreaAt, 1, kAreaDepth);
    Shower_Area->setRotation(dentist::kAreaRotation);
    Shower_Area->setVisible(false);

    eng::ParticleGalaxy* spray = eng::ParticleGalaxy::createWithTotalParticles(dentist::kSprayParticles);
    spray->setTextureFile(dentist::kSprayTexture);
    spray->settings().life = dentist::kSprayLife;
    spray->setScale(mean(dentist::kSprayFactor));
    spray->setPosition(parked());
    addChild(spray, kSprayDepth);
    Water_Spray = spray;
    Water_Spray_Kept = spray;

    Add_Tool(WaterSaver);
    Saver_Area = placeSprite(*this, dentist::kAreaPicture, dentist::kSaverAreaAt, 1, kAreaDepth);
    Saver_Area->setRotation(dentist::kAreaRotation);
    Saver_Area->setVisible(false);
}

int Dentist_View::Tool_Under(eng::Vec2 window, bool& onTray) const {
    int picked = NoTool;
    onTray = false;
    for (int t = ToothBrush; t <= EyeDropBottle; ++t) {
        if (Tool_Icon[t]->boundingBox().containsPoint(window)) {
            picked = t;
            onTray = true;
        }
    }
    if (Shower_Area->boundingBox().containsPoint(window)) picked = WaterShower;
    if (Saver_Area->boundingBox().containsPoint(window)) picked = WaterSaver;
    return picked;
}

const eng::Node* Dentist_View::Work_Spot(int t) const {
    const auto inReach = [](const eng::Node* n) {
        return n && n->isVisible() && n->getOpacity() > 0 && n->getPositionX() < SceneLayout::kParkedX;
    };
    const auto first = [&](eng::Sprite* const* pieces, int count) -> const eng::Node* {
        for (int k = 1; k <= count; ++k)
            if (inReach(pieces[k])) return pieces[k];
        return nullptr;
    };
    const auto tooth = [&](auto&& wanted) -> const eng::Node* {
        for (ToothRow row : {Upper, Lower})
            for (int i = 1; i <= kTeethPerRow; ++i)
                if (wanted(row, i)) return White_Tooth[row][i];
        return nullptr;
    };
    switch (t) {
    case ToothBrush:
        return tooth([&](ToothRow row, int i) { return White_Tooth[row][i]->isVisible() && White_Tooth[row][i]->getOpacity() < 255; });
    case GermsRemover: return first(Germ, kGerms);
    case GreenMarkBrush: return first(Green_Mark, kGreenMarks);
    case ToothCutter:
        return tooth([&](ToothRow row, int i) { return White_Tooth[row][i]->isVisible() && Gray_Tooth[row][i]->getOpacity() == 255; });
    case YellowMarkRemover: return first(Yellow_Mark, kYellowMarks);
    case BlackMarkDrill: return first(Black_Mark, kBlackMarks);
    case ToothJoiner:
        return Join_Step >= 1 && Join_Step <= kJoinPoints && inReach(Join_Point[Join_Step]) ? Join_Point[Join_Step] : nullptr;
    case EyeDropBottle:
        for (const eng::Sprite* eye : {Red_Eye_Left, Red_Eye_Right})
            if (inReach(eye)) return eye;
        return nullptr;
    default: return nullptr;
    }
}

std::vector<eng::Layer::PlayTarget> Dentist_View::playTargets() const {
    std::vector<PlayTarget> targets;
    if (!Teeth_Frame_Sprite) return targets;
    for (int t = ToothBrush; t <= kTools; ++t) {
        const eng::Sprite* grip = t == WaterShower ? Shower_Area : t == WaterSaver ? Saver_Area : Tool_Icon[t];
        if (!grip) continue;
        // The tool's next piece of work, or the middle of the mouth.
        const eng::Node* spot = Work_Spot(t);
        const eng::Vec2 at = convertToWorldSpace((spot ? spot : Teeth_Frame_Sprite)->getPosition());
        const eng::Vec2 tip = design(rowOf(t).tipOffset);
        targets.push_back({rowOf(t).trayPicture, convertToWorldSpace(grip->getPosition()), {at.x - tip.x, at.y - tip.y},
                           dentist::kPlayHold[t - 1]});
    }
    return targets;
}

void Dentist_View::Put_Tool_Back(int t) {
    if (t < ToothBrush || t > kTools) return;
    Tool_Icon[t]->setVisible(true);
    Tool_InUse[t]->setVisible(false);
    Tool_InUse[t]->setPosition(parked());
    if (t == EyeDropBottle) Tool_Icon[t]->setTexture(dentist::kBottleOnTray);
    if (t == WaterShower) {
        Water_Spray->setPosition(parked());
        unschedule("Get_Water_In_Mouth");
    }
    if (t == WaterSaver) unschedule("Water_Out_From_Mouth");
}

void Dentist_View::Move_Tip(int t, eng::Vec2 designOffset) {
    Tool_Tip[t]->setPosition(Touch_Point + design(designOffset));
}
