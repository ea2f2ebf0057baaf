// DentistTray: building the shelf, the tools, the spray and the x-ray viewer,
// and picking, carrying and putting back the tools.
#include "Dentist_View/DentistTray.h"

#include "Dentist_View/DentistDepths.h"
#include "Dentist_View/DentistPictures.h"
#include "SceneGeometry.h"
#include "SceneLayout.h"
#include "media/Animate.h"
#include "media/Sprite.h"

namespace {

namespace depth = dentist::depth;

// Builds the dentist's movable pieces into a layer and moves them between the tray, the finger and
// the parking place. Every add call stores the layout, which moveTip and sendXrayHome read later,
// so one of them has to come first. addTool files a row and its sprites under the tool's number.
// From then on toolUnder turns a touch into a number, carry swaps the tray picture for the one in
// use, and putBack and endWork together bring the tray picture back. The spray and the x-ray
// viewer have calls of their own.
constexpr eng::Vec2 kShelfFrom{384, -90};            // design units
constexpr eng::Vec2 kShelfTo{384, 90};               // design units
constexpr float kShelfSlideTime = 1.0f;              // seconds
constexpr float kXrayFactor = 0.8f;                  // mean scale
constexpr eng::Vec2 kXrayFrameAnchor{0.6f, 0.157f};  // the lens sits in the frame's window there

}  // namespace

void DentistTray::addShelf(eng::Node& layer, const SceneLayout& layout) {
    layout_ = &layout;
    shelf_ = layout.placeSprite(layer, dentist::kShelfPicture, kShelfFrom);
    shelf_->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(kShelfSlideTime, layout.design(kShelfTo))));
}

// Both pieces get the same place, scale and depth. The frame's anchor alone lines its window up
// with the lens, so they must be moved to the same point together, as dragXray and sendXrayHome
// do.
void DentistTray::addXray(eng::Node& layer, const SceneLayout& layout) {
    layout_ = &layout;
    auto viewerPiece = [&](const char* picture) {
        eng::Sprite* piece = layout.parkSprite(layer, picture, 1, depth::kXray);
        piece->setPosition(layout.design(dentist::kXrayHome));
        piece->setScale(layout.mean(kXrayFactor));
        return piece;
    };
    xrayLens_ = viewerPiece(dentist::kXrayLensPicture);
    // White lens times (1 - what lies beneath): the colours under it invert.
    xrayLens_->setBlendFunc({eng::blend::ONE_MINUS_DST_COLOR, eng::blend::ZERO});
    xrayFrame_ = viewerPiece(dentist::kXrayFramePicture);
    xrayFrame_->setAnchorPoint(kXrayFrameAnchor);
}

// The order of the calls matters: rows_ keeps it, and where two tools overlap toolUnder picks the
// one added later.
void DentistTray::addTool(eng::Node& layer, const SceneLayout& layout, const dentist::ToolRow& row) {
    layout_ = &layout;
    const int t = row.tool;
    rows_.push_back(&row);
    // Tools may be added in any order. Adding tool 4 first makes five entries, 0 to 4, and those
    // without a tool stay null; adding tool 2 afterwards needs no growth.
    if (t >= static_cast<int>(icon_.size())) {
        for (auto* entries : {&icon_, &inUse_, &tip_, &area_}) entries->resize(t + 1);
        loop_.resize(t + 1);
    }
    const dentist::TrayPart& tray = row.tray;
    const bool slides = tray.slideDelay >= 0;
    // A sliding picture takes only its x from the row: it starts at kTrayStartY and ends at
    // kTrayRestY. The row's y counts only for a fixed one, whose delay is below 0.
    eng::Sprite* icon = layout.placeSprite(
        layer, tray.picture, slides ? eng::Vec2{tray.at.x, dentist::kTrayStartY} : tray.at, 1, depth::kTray);
    icon->setRotation(tray.rotation);
    if (slides) {
        icon->runAction(eng::Sequence::create({
            eng::DelayTime::create(tray.slideDelay),
            eng::EaseBounceOut::create(
                eng::MoveTo::create(dentist::kTraySlideTime, layout.design(tray.at.x, dentist::kTrayRestY))),
        }));
    }
    icon_[t] = icon;

    eng::Sprite* inUse = layout.parkSprite(layer, row.inUse.picture, 1, depth::kInUse);
    inUse->setVisible(false);
    inUse->setAnchorPoint(row.inUse.anchor);
    inUse->setRotation(row.inUse.rotation);
    if (row.inUse.loop[0]) {
        // The loop runs from now on, even while the picture is hidden. loop_ holds a reference, so
        // the action outlives being stopped on the sprite.
        loop_[t] = eng::RepeatForever::create(eng::Animate::create(
            eng::Animation::create({row.inUse.loop[0], row.inUse.loop[1]}, dentist::kLoopFrameTime)));
        inUse->runAction(loop_[t].get());
    }
    inUse_[t] = inUse;

    eng::Sprite* tip = layout.parkSprite(layer, dentist::kTipPicture, 1, depth::kTip);
    tip->setVisible(false);
    switch (row.tip.size) {
    case dentist::TipSize::Layout:
        break;
    case dentist::TipSize::Mean:
        tip->setScale(layout.mean(row.tip.factor));
        break;
    case dentist::TipSize::Cutter:
        // With both layout scales and their mean at 1, this makes the tip 1.05 wide and 0.1 high.
        tip->setScaleX(layout.Scale_X + layout.mean(0.05f));
        tip->setScaleY(layout.Scale_Y - layout.mean(0.9f));
        break;
    }
    tip_[t] = tip;

    if (tray.grip == dentist::Grip::TouchArea) {
        eng::Sprite* area = layout.placeSprite(layer, dentist::kAreaPicture, tray.areaAt, 1, depth::kArea);
        area->setRotation(dentist::kAreaRotation);
        area->setVisible(false);
        area_[t] = area;
    }
}

void DentistTray::addSpray(eng::Node& layer, const SceneLayout& layout) {
    layout_ = &layout;
    eng::ParticleGalaxy* spray = eng::ParticleGalaxy::createWithTotalParticles(dentist::kSprayParticles);
    spray->setTextureFile(dentist::kSprayTexture);
    spray->settings().life = dentist::kSprayLife;
    spray->setScale(layout.mean(dentist::kSprayFactor));
    spray->setPosition(SceneLayout::parked());
    layer.addChild(spray, depth::kSpray);
    spray_ = spray;
    sprayKept_ = spray;
}

const eng::Sprite* DentistTray::grip(const dentist::ToolRow& row) const {
    return row.tray.grip == dentist::Grip::TouchArea ? Tool_Area(row.tool) : Tool_Icon(row.tool);
}

// Goes through all rows without stopping at a match, which is what makes the last one win. onTray
// stays true once a tray picture has matched, even if a later touch area becomes the tool picked.
int DentistTray::toolUnder(eng::Vec2 window, bool& onTray) const {
    int picked = 0;
    onTray = false;
    for (const dentist::ToolRow* row : rows_) {
        if (!scene_geometry::boxHolds(grip(*row), window)) continue;
        picked = row->tool;
        if (row->tray.grip == dentist::Grip::TrayPicture) onTray = true;
    }
    return picked;
}

// A tool with Carry::OwnStep is shown here but not placed; its step must do that. The work texture
// is set on the hidden tray picture, so it is first seen when putBack shows that picture again.
void DentistTray::carry(const dentist::ToolRow& row, eng::Vec2 finger) {
    const int t = row.tool;
    icon_[t]->setVisible(false);
    inUse_[t]->setVisible(true);
    if (row.inUse.carry != dentist::Carry::OwnStep) inUse_[t]->setPosition(finger);
    if (row.inUse.carry == dentist::Carry::FingerTilted) inUse_[t]->setRotation(dentist::kTiltedTool);
    if (row.tray.pictureAtWork) icon_[t]->setTexture(row.tray.pictureAtWork);
}

// Leaves the tray picture's work texture in place; endWork is the call that restores it.
void DentistTray::putBack(const dentist::ToolRow& row) {
    const int t = row.tool;
    icon_[t]->setVisible(true);
    inUse_[t]->setVisible(false);
    inUse_[t]->setPosition(SceneLayout::parked());
    // Only the shower's step shows the spray; it goes with any tool put back.
    parkSpray();
}

void DentistTray::endWork(const dentist::ToolRow& row) {
    if (row.tray.pictureAtWork) icon_[row.tool]->setTexture(row.tray.picture);
}

// The finger is in window points and the row's offset in design units, so the offset is converted
// before the two are added.
void DentistTray::moveTip(const dentist::ToolRow& row, eng::Vec2 finger) {
    tip_[row.tool]->setPosition(finger + layout_->design(row.tip.offset));
}

// Tool 3 sets bit 2, the value 4. The range is checked before the shift, since shifting a 64-bit
// value by a negative count or by 64 is undefined.
void DentistTray::workDoneBy(int t) {
    if (t >= 1 && t <= kDoneBits && dentist::rowOf(t, rows_)) workDone_ |= uint64_t{1} << (t - 1);
}

void DentistTray::showSpray(eng::Vec2 at) {
    spray_->setVisible(true);
    spray_->setPosition(at);
}

// Hiding keeps the position and parking keeps the visibility; showSpray sets both, so it brings
// the spray back after either.
void DentistTray::hideSpray() { spray_->setVisible(false); }

void DentistTray::parkSpray() { spray_->setPosition(SceneLayout::parked()); }

void DentistTray::grabXray(eng::Vec2 window) {
    if (scene_geometry::boxHolds(xrayLens_, window)) xrayHeld_ = true;
}

void DentistTray::dragXray(eng::Vec2 window) {
    xrayLens_->setPosition(window);
    xrayFrame_->setPosition(window);
}

// Actions still running on a piece are stopped first, so that two moves never pull it at once.
void DentistTray::sendXrayHome() {
    for (eng::Sprite* piece : {xrayLens_, xrayFrame_}) {
        piece->stopAllActions();
        piece->runAction(eng::MoveTo::create(dentist::kXrayReturnTime, layout_->design(dentist::kXrayHome)));
    }
}
