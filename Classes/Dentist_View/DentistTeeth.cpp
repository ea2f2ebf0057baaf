// DentistTeeth: building the mouth from the soiling it draws, in the order the
// scene is built, and what the tools do to it. Three picture layers lie on
// eighteen places: a tooth is clean where its white picture is opaque,
// decayed where its grey one is, dirty otherwise.
#include "Dentist_View/DentistTeeth.h"

#include <string>
#include <vector>

#include "Dentist_View/DentistDepths.h"
#include "Dentist_View/DentistPictures.h"
#include "Dentist_View/DentistToolTable.h"
#include "SceneGeometry.h"
#include "SceneLayout.h"
#include "core/Action.h"
#include "media/Animate.h"
#include "media/Sprite.h"
#include "services/Random.h"

namespace {

namespace depth = dentist::depth;
using scene_geometry::boxesMeet;

// Builds the mouth's sprites and changes them as the tools touch them. addWater has to run first,
// since it stores the layer and layout the other steps use, and addTeeth next, since it draws the
// soiling the later steps read and makes the white teeth whose positions the markers and germs
// copy. Progress is kept mostly in the sprites themselves: opacity tells how far a tooth is
// cleaned or a stain worn, and many finished pieces are moved to the parked position instead of
// being deleted. Pulling a tooth spans several calls, with markUnder recording the pending tooth
// and chooseAt handing it to replaceTooth.
constexpr eng::Vec2 kWaterAt{382, 424};       // design units
constexpr eng::Vec2 kTeethFrameAt{383, 458};  // design units
constexpr float kMarkerFactor = 0.7f;         // mean scale
constexpr float kJoinPointFactor = 0.6f;      // mean scale
constexpr eng::Vec2 kMiddle{384, 512};        // design units

// The design place of tooth i of a row.
eng::Vec2 toothPlace(DentistTeeth::ToothRow row, int i) {
    // Teeth count from 1 and the table from 0. The index is not checked here, so callers must pass
    // 1 to kTeeth.
    const dentist::ToothPlace& place = dentist::kToothPlaces[i - 1];
    return row == DentistTeeth::Upper ? place.upper : place.lower;
}

// Puts the listed pictures of `marks` (entries 1..count) where the layout says.
void placeMarks(const SceneLayout& layout, eng::Sprite* const* marks, int count, const dentist::MarkLayout& places) {
    for (const dentist::MarkPlace& place : places) {
        // Entries that name no existing picture are skipped, and pictures the layout does not
        // mention stay parked.
        if (place.mark >= 1 && place.mark <= count) marks[place.mark]->setPosition(layout.design(place.at));
    }
}

uint8_t lowered(uint8_t opacity, int step) {
    // The remainder is clamped before the cast: with a step of 30, an opacity of 20 above the
    // threshold gives 0, where casting -10 to uint8_t would wrap to 246. At or below the threshold
    // the piece vanishes at once.
    return opacity <= dentist::kGoneAtOrBelow ? 0 : static_cast<uint8_t>(opacity > step ? opacity - step : 0);
}

// addGerms picks a wriggle by seat number, so a shorter table would be read past its end.
static_assert(sizeof dentist::kGermWriggles / sizeof dentist::kGermWriggles[0] == DentistMouth::kSeatedGerms,
              "one wriggle a seated germ");

}  // namespace

// --- building ---

eng::Sprite* DentistTeeth::meanSprite(const char* file, float k, int depth, eng::Vec2 at) const {
    eng::Sprite* sprite = layout_->parkSprite(*layer_, file, 1, depth);
    sprite->setPosition(at);
    // Replaces the scale parkSprite gave with a uniform one, so the picture keeps its proportions
    // when the two axes scale differently.
    sprite->setScale(layout_->mean(k));
    return sprite;
}

eng::Sprite* DentistTeeth::meanSprite(const char* file, float k, int depth) const {
    return meanSprite(file, k, depth, SceneLayout::parked());
}

void DentistTeeth::addWater(eng::Node& layer, const SceneLayout& layout) {
    // Only the addresses are kept, and every later build step goes through them.
    layer_ = &layer;
    layout_ = &layout;
    Water_Level_ = 1;
    Water_Sprite_ = layout.placeSprite(layer, dentist::numbered(dentist::kWaterPicture, Water_Level_), kWaterAt);
    Teeth_Frame_Sprite_ = layout.placeSprite(layer, dentist::kTeethFramePicture, kTeethFrameAt);
}

void DentistTeeth::addTeeth() {
    // The three layers share one depth and are added brown, white, grey, the reverse of the order
    // in which shownTooth looks through them.
    auto addLayer = [this](Teeth& teeth, const char* format, ToothRow row, uint8_t opacity) {
        for (int i = 1; i <= dentist::kTeeth; ++i) {
            eng::Sprite* tooth = layout_->parkSprite(*layer_, dentist::numbered(format, i), 1, depth::kTeeth);
            tooth->setPosition(layout_->design(toothPlace(row, i)));
            // Both rows use the same numbered pictures; the lower row shows them upside down.
            tooth->setFlipY(row == Lower);
            tooth->setOpacity(opacity);
            teeth[row][i] = tooth;
        }
    };
    addLayer(Brown_Tooth_, dentist::kBrownToothPicture, Upper, 255);
    addLayer(Brown_Tooth_, dentist::kBrownToothPicture, Lower, 255);
    addLayer(White_Tooth_, dentist::kWhiteToothPicture, Upper, 0);
    addLayer(White_Tooth_, dentist::kWhiteToothPicture, Lower, 0);
    // Nothing else draws while the scene is built, so the whole mouth can be
    // drawn here and laid out step by step below.
    Mouth_Drawn_ = DentistMouth::draw([] { return eng::Random::instance().next(); });
    addLayer(Gray_Tooth_, dentist::kGrayToothPicture, Upper, 0);
    addLayer(Gray_Tooth_, dentist::kGrayToothPicture, Lower, 0);
    for (ToothRow row : {Upper, Lower}) {
        for (int i = 1; i <= dentist::kTeeth; ++i) {
            // The brown tooth stays opaque underneath in every case; a clean or decayed tooth
            // differs only in which upper layer is made opaque.
            if (Mouth_Drawn_.clean[row][i]) White_Tooth_[row][i]->setOpacity(255);
            if (Mouth_Drawn_.decayed[row][i]) Gray_Tooth_[row][i]->setOpacity(255);
            // Every grey tooth gets the tint, including those still transparent.
            Gray_Tooth_[row][i]->setColor(dentist::kDecayTint);
        }
    }
}

void DentistTeeth::addGreenMarks() {
    // All the stains are made even when none was drawn, because wiping and replaceTooth walk the
    // whole list without checking for null.
    for (int k = 1; k <= dentist::kGreenMarks; ++k) {
        Green_Mark_[k] = meanSprite(dentist::numbered(dentist::kGreenMarkPicture, k).c_str(), dentist::kGreenFactor[k],
                                    depth::kGreenMark);
    }
    // The layout number is used as a table index only when the drawn mouth has green stains;
    // otherwise they all stay parked.
    if (Mouth_Drawn_.hasGreen()) {
        placeMarks(*layout_, Green_Mark_, dentist::kGreenMarks, dentist::kGreenLayout[Mouth_Drawn_.greenLayout]);
    }
}

void DentistTeeth::addMarkersAndChoices() {
    for (ToothRow row : {Upper, Lower}) {
        for (int i = 1; i <= dentist::kTeeth; ++i) {
            // The position is copied once, so the white teeth must already be in place.
            Tooth_Marker_[row][i] =
                meanSprite(dentist::kMarkerPicture, kMarkerFactor, depth::kMarker, White_Tooth_[row][i]->getPosition());
            Tooth_Marker_[row][i]->setVisible(false);
        }
    }
    Replacement_Backdrop_ = layout_->placeSprite(*layer_, dentist::kBackdropPicture, kMiddle, 1, depth::kBackdrop);
    Replacement_Backdrop_->setVisible(false);
    for (int k = 1; k <= dentist::kChoices; ++k) {
        // The choices wait parked as well as hidden, because chooseAt tests their boxes without
        // asking whether an offer is open.
        Replacement_Choice_[k] =
            layout_->parkSprite(*layer_, dentist::numbered(dentist::kChoicePicture, k), 1, depth::kChoice);
        Replacement_Choice_[k]->setVisible(false);
    }
}

void DentistTeeth::addYellowMarks() {
    for (int k = 1; k <= dentist::kYellowMarks; ++k) {
        Yellow_Mark_[k] = meanSprite(dentist::numbered(dentist::kYellowMarkPicture, k).c_str(), dentist::kYellowFactor,
                                     depth::kYellowMark);
    }
    if (Mouth_Drawn_.hasYellow()) {
        placeMarks(*layout_, Yellow_Mark_, dentist::kYellowMarks, dentist::kYellowLayout[Mouth_Drawn_.yellowLayout]);
    }
    for (int k = 1; k <= dentist::kYellowDebris; ++k) {
        // A single set of pieces serves all the yellow stains; breakYellowMark moves it to
        // whichever stain breaks.
        Yellow_Debris_[k] = layout_->parkSprite(*layer_, dentist::kYellowDebrisPicture, 1, depth::kDebris);
    }
}

void DentistTeeth::addBlackMarks() {
    for (int k = 1; k <= dentist::kBlackMarks; ++k) {
        Black_Mark_[k] = layout_->parkSprite(*layer_, dentist::numbered(dentist::kBlackMarkPicture, k), 1, depth::kBlackMark);
    }
    if (Mouth_Drawn_.hasBlack()) {
        placeMarks(*layout_, Black_Mark_, dentist::kBlackMarks, dentist::kBlackLayout[Mouth_Drawn_.blackLayout]);
    }
}

void DentistTeeth::addJoinAndBrokenTooth() {
    for (int s = 1; s <= dentist::kJoinPoints; ++s) {
        Join_Point_[s] = meanSprite(dentist::kMarkerPicture, kJoinPointFactor, depth::kJoinPoint);
        // Only the first point shows, matching Join_Step_, which starts at 1; join reveals the
        // others one by one.
        Join_Point_[s]->setVisible(s == 1);
    }
    // This must be set before brokenRow is asked, which answers Upper while no broken tooth is
    // known. The number counts from 1, hence the -1 for the table row.
    Broken_Tooth_ = Mouth_Drawn_.brokenTooth;
    const dentist::BrokenTooth& broken = dentist::kBrokenTeethTable[Broken_Tooth_ - 1];
    const ToothRow row = brokenRow();
    // All three layers get the broken picture, so the tooth looks broken whether it is dirty,
    // clean or decayed. Opacities are left alone.
    Brown_Tooth_[row][broken.index]->setTexture(dentist::numbered(dentist::kBrokenBrownPicture, broken.index));
    White_Tooth_[row][broken.index]->setTexture(dentist::numbered(dentist::kBrokenWhitePicture, broken.index));
    Gray_Tooth_[row][broken.index]->setTexture(dentist::numbered(dentist::kBrokenGrayPicture, broken.index));
    for (int s = 1; s <= dentist::kJoinPoints; ++s) {
        Join_Point_[s]->setPosition(layout_->design(broken.joinPoints[s - 1]));
    }
}

void DentistTeeth::addGerms() {
    for (int g = 1; g <= dentist::kGerms; ++g) {
        Germ_[g] = layout_->parkSprite(*layer_, dentist::numbered(dentist::kGermPicture, g), 1, depth::kGerm);
    }
    // Germs without a seat stay parked and get no animation.
    for (int g = 0; g < DentistMouth::kSeatedGerms; ++g) {
        const DentistMouth::GermSeat& seat = Mouth_Drawn_.germs[g];
        const eng::Sprite* tooth = White_Tooth_[seat.row][seat.index];
        eng::Sprite* germ = Germ_[seat.germ];
        germ->setPosition(tooth->getPosition());
        // The germ takes over the tooth's scale on each axis, so it stretches just as the tooth
        // does.
        germ->setScaleX(tooth->getScaleX());
        germ->setScaleY(tooth->getScaleY());
        std::vector<std::string> frames;
        for (int f = dentist::kGermFirstFrame; f <= dentist::kGermLastFrame; ++f) {
            // The wriggle follows the seat, not the germ's own number, so the seated germs all
            // move differently even if the draw changes which germs they are.
            frames.push_back(dentist::numbered(dentist::kGermWriggles[g], f));
        }
        germ->runAction(eng::RepeatForever::create(
            eng::Animate::create(eng::Animation::create(std::move(frames), dentist::kGermFrameTime))));
    }
}

// --- the tools at work ---

bool DentistTeeth::brush(const eng::Sprite* tip) {
    bool whitened = false;
    for (int i = 1; i <= dentist::kTeeth; ++i) {
        // One row a move: the upper tooth wins over the lower one at the same index.
        eng::Sprite* tooth = boxesMeet(tip, White_Tooth_[Upper][i])   ? White_Tooth_[Upper][i]
                             : boxesMeet(tip, White_Tooth_[Lower][i]) ? White_Tooth_[Lower][i]
                                                                      : nullptr;
        // A tooth already at 255 is left out, so a finished tooth is reported only once. An upper
        // tooth that is met still hides the lower one at its index, even when it has nothing left
        // to clean.
        if (tooth && tooth->getOpacity() < 255) {
            // The sum is made in an int and capped: 250 plus a step of 10 is 260 and becomes 255,
            // where a uint8_t would wrap to 4.
            const int brushed = tooth->getOpacity() + dentist::kBrushStep;
            tooth->setOpacity(static_cast<uint8_t>(brushed > 255 ? 255 : brushed));
            if (tooth->getOpacity() == 255) whitened = true;
        }
    }
    return whitened;
}

bool DentistTeeth::wipeGerms(const eng::Sprite* tip) { return wipe(Germ_, dentist::kGerms, tip, dentist::kGermStep); }

bool DentistTeeth::wipeGreenMarks(const eng::Sprite* tip) {
    return wipe(Green_Mark_, dentist::kGreenMarks, tip, dentist::kGreenStep);
}

bool DentistTeeth::wipe(eng::Sprite* const* pieces, int count, const eng::Sprite* tip, int step) {
    bool gone = false;
    for (int k = 1; k <= count; ++k) {
        eng::Sprite* piece = pieces[k];
        // Pieces that have faded out stay where they are, so the opacity test is what keeps them
        // from being reported gone again on the next move.
        if (!boxesMeet(tip, piece) || piece->getOpacity() == 0) continue;
        piece->setOpacity(lowered(piece->getOpacity(), step));
        if (piece->getOpacity() == 0) gone = true;
    }
    return gone;
}

bool DentistTeeth::scrape(const eng::Sprite* tip) {
    bool broke = false;
    for (int k = 1; k <= dentist::kYellowMarks; ++k) {
        eng::Sprite* mark = Yellow_Mark_[k];
        if (!boxesMeet(tip, mark)) continue;
        if (mark->getOpacity() > dentist::kYellowBreaksAtOrBelow) {
            // Unlike lowered, this does not clamp. The lowest opacity that gets here is
            // kYellowBreaksAtOrBelow + 1, so kYellowStep must not exceed that or the value wraps.
            mark->setOpacity(static_cast<uint8_t>(mark->getOpacity() - dentist::kYellowStep));
        } else {
            // If two stains break in the same move, the debris is taken over by the later one, as
            // there is only one set.
            breakYellowMark(mark);
            broke = true;
        }
    }
    return broke;
}

void DentistTeeth::breakYellowMark(eng::Sprite* mark) {
    for (int k = 1; k <= dentist::kYellowDebris; ++k) {
        eng::Sprite* piece = Yellow_Debris_[k];
        piece->stopAllActions();  // a piece still flying from an earlier stain starts again
        piece->setPosition(mark->getPosition());
        // Each piece draws its landing place first and its height second; swapping the two changes
        // what a given random sequence produces.
        const float landX = static_cast<float>(eng::Random::instance().next() % dentist::kDebrisXModulo);
        const float height = static_cast<float>(eng::Random::instance().next() % dentist::kDebrisHeightModulo);
        // The landing point is converted by the layout, but the height is a plain length, so it
        // needs the vertical scale applied by hand.
        piece->runAction(eng::JumpTo::create(dentist::kDebrisFlightTime, layout_->design(landX, dentist::kDebrisLandY),
                                             height * layout_->Scale_Y, 1));
    }
    // Parked only after the loop, since every piece starts from the stain's position.
    mark->setPosition(SceneLayout::parked());
}

int DentistTeeth::cavityUnder(const eng::Sprite* tip) const {
    for (int j = 1; j <= dentist::kBlackMarks; ++j) {
        // Where the tip touches several cavities, the lowest number wins.
        if (boxesMeet(tip, Black_Mark_[j])) return j;
    }
    return 0;
}

DentistTeeth::Drilled DentistTeeth::drill() {
    // Index 0 is both the starting value and cavityUnder's answer for no hit, so passing that
    // answer on to drillCavity is harmless.
    if (Black_Mark_Index_ < 1 || Black_Mark_Index_ > dentist::kBlackMarks) return Drilled::NoCavity;
    eng::Sprite* cavity = Black_Mark_[Black_Mark_Index_];
    // Removal takes a call of its own: the step that fades the cavity to 0 still returns Fading,
    // and the following call parks it and returns Gone. The index is kept, so further calls return
    // Gone until another cavity is chosen.
    if (cavity->getOpacity() <= dentist::kGoneAtOrBelow) {
        cavity->setOpacity(0);
        cavity->setPosition(SceneLayout::parked());
        return Drilled::Gone;
    }
    cavity->setOpacity(lowered(cavity->getOpacity(), dentist::kDrillStep));
    return Drilled::Fading;
}

DentistTeeth::Joined DentistTeeth::join(const eng::Sprite* tip) {
    const int s = Join_Step_;
    // Only the current point counts, so the points must be touched in order. Touching point 1
    // shows point 2 and moves Join_Step_ to 2; touching point 2 too early is a miss.
    if (s < 1 || s > dentist::kJoinPoints || !boxesMeet(tip, Join_Point_[s])) return Joined::Missed;
    Join_Point_[s]->setPosition(SceneLayout::parked());
    if (s < dentist::kJoinPoints) {
        Join_Point_[s + 1]->setVisible(true);
        Join_Step_ = s + 1;
        return Joined::Stepped;
    }
    repairBrokenTooth();
    return Joined::Whole;
}

void DentistTeeth::repairBrokenTooth() {
    const int i = brokenIndex();
    // Index 0 means no broken tooth has been set up, so there is nothing to restore.
    if (i == 0) return;
    const ToothRow row = brokenRow();
    // Only the textures change back. The opacities stay, so a tooth brushed white before the join
    // is still white after it.
    Brown_Tooth_[row][i]->setTexture(dentist::numbered(dentist::kBrownToothPicture, i));
    White_Tooth_[row][i]->setTexture(dentist::numbered(dentist::kWhiteToothPicture, i));
    Gray_Tooth_[row][i]->setTexture(dentist::numbered(dentist::kGrayToothPicture, i));
}

void DentistTeeth::clearPending() {
    Pending_Upper_ = 0;
    Pending_Lower_ = 0;
}

const eng::Sprite* DentistTeeth::markUnder(const eng::Sprite* tip, int i) {
    if (i < 1 || i > dentist::kTeeth) return nullptr;
    const bool upper = boxesMeet(tip, Tooth_Marker_[Upper][i]);
    // A miss returns before any state changes, so an earlier pending tooth and the snapped flag
    // survive it.
    if (!upper && !boxesMeet(tip, Tooth_Marker_[Lower][i])) return nullptr;
    const ToothRow row = upper ? Upper : Lower;
    Cutter_Snapped_ = true;
    // Writing both fields keeps at most one tooth pending, as onePending expects: upper tooth 3
    // gives 3 and 0, and moving on to lower tooth 5 gives 0 and 5.
    Pending_Upper_ = row == Upper ? i : 0;
    Pending_Lower_ = row == Lower ? i : 0;
    return Tooth_Marker_[row][i];
}

bool DentistTeeth::loosenCutter() {
    // The flag starts out true, so the first call reports a loosening even if no marker was ever
    // met. The pending tooth is not touched here.
    if (!Cutter_Snapped_) return false;
    Cutter_Snapped_ = false;
    return true;
}

void DentistTeeth::hideChoices() {
    for (int k = 1; k <= dentist::kChoices; ++k) {
        Replacement_Choice_[k]->setVisible(false);
        // Parking takes the choices' boxes away from where they were offered, so a later touch
        // there no longer picks one.
        Replacement_Choice_[k]->setPosition(SceneLayout::parked());
    }
    Replacement_Backdrop_->setVisible(false);
}

void DentistTeeth::showChoices() {
    Replacement_Backdrop_->setVisible(true);
    for (int k = 1; k <= dentist::kChoices; ++k) {
        Replacement_Choice_[k]->setVisible(true);
        Replacement_Choice_[k]->setPosition(layout_->design(dentist::kChoicePlaces[k - 1]));
    }
}

bool DentistTeeth::chooseAt(eng::Vec2 window) {
    bool replaced = false;
    // The offer replaces the pending tooth of either row.
    auto choose = [&](ToothRow row, int pending) {
        for (int k = 1; k <= dentist::kChoices; ++k) {
            if (!scene_geometry::boxHolds(Replacement_Choice_[k], window)) continue;
            // replaceTooth returns nothing, so its range check on the tooth is repeated here to
            // know whether the touch did any work.
            if (pending >= 1 && pending <= dentist::kTeeth) replaced = true;
            replaceTooth(row, pending, k);
        }
    };
    // With upper tooth 4 pending, the first line replaces it and clears both fields. The second
    // condition then holds too, but it passes tooth 0, which replaceTooth turns away. With nothing
    // pending both lines run and change nothing.
    if (Pending_Lower_ == 0) choose(Upper, Pending_Upper_);
    if (Pending_Upper_ == 0) choose(Lower, Pending_Lower_);
    return replaced;
}

void DentistTeeth::replaceTooth(ToothRow row, int i, int choice) {
    if (i < 1 || i > dentist::kTeeth || choice < 1 || choice > dentist::kChoices) return;
    const dentist::ToothPlace& place = dentist::kToothPlaces[i - 1];
    const eng::Vec2 at = White_Tooth_[row][i]->getPosition();
    const float half = row == Upper ? place.upperHalfSize : place.lowerHalfSize;
    // The table's half size is in design units and the positions are in window points, so each
    // axis is scaled separately.
    const float halfX = half * layout_->Scale_X, halfY = half * layout_->Scale_Y;
    auto inside = [&](const eng::Node* node) {
        const eng::Vec2 c = node->getPosition();
        // A piece counts as lying on the tooth when its centre is strictly inside the box, however
        // far its picture reaches. With a tooth at x 300 and a half width of 40, centres between
        // 260 and 340 are taken, but not 260 itself.
        return at.x - halfX < c.x && c.x < at.x + halfX && at.y - halfY < c.y && c.y < at.y + halfY;
    };
    auto clear = [&](eng::Sprite* const* pictures, int count) {
        for (int k = 1; k <= count; ++k) {
            if (inside(pictures[k])) pictures[k]->setPosition(SceneLayout::parked());
        }
    };
    clear(Green_Mark_, dentist::kGreenMarks);
    clear(Yellow_Mark_, dentist::kYellowMarks);
    clear(Black_Mark_, dentist::kBlackMarks);
    clear(Germ_, dentist::kGerms);
    // The join ends with the broken tooth: once it is replaced, the points
    // still out over the new tooth could only turn it back into an old one.
    const bool brokenOne = row == brokenRow() && i == brokenIndex();
    if (brokenOne || inside(Join_Point_[dentist::kJoinPointOfReach])) {
        for (int s = 1; s <= dentist::kJoinPoints; ++s) Join_Point_[s]->setPosition(SceneLayout::parked());
    }

    // Read before the swap, so the new tooth goes in at the depth of the old one.
    const int depth = White_Tooth_[row][i]->getZOrder();
    // White and brown are only hidden because their entries are still used: the white tooth's
    // position places a replacement if this tooth is pulled again.
    White_Tooth_[row][i]->setVisible(false);
    Brown_Tooth_[row][i]->setVisible(false);
    // The layer's tree owns the sprite, so the entry must not be used again until it is pointed at
    // the new tooth below.
    Gray_Tooth_[row][i]->removeFromParent();

    eng::Sprite* fresh = eng::Sprite::create(dentist::numbered(dentist::kNewToothPicture, choice));
    fresh->setPosition(at);
    fresh->setFlipY(row == Lower);
    layer_->addChild(fresh, depth);
    fresh->setScale(layout_->mean(place.replacementFactor));
    // Taking the grey slot makes shownTooth find the new tooth first, and lets a second
    // replacement remove this one in the same way.
    Gray_Tooth_[row][i] = fresh;

    hideChoices();
    // Ends the pull, so another touch cannot replace the same tooth again without a new mark.
    clearPending();
}

bool DentistTeeth::raiseWater() {
    // At the brim nothing changes and the answer is false, so reaching it is reported only by the
    // step that gets there.
    if (Water_Level_ >= dentist::kWaterLevels) return false;
    ++Water_Level_;
    showWaterLevel();
    return Water_Level_ == dentist::kWaterLevels;
}

bool DentistTeeth::lowerWater() {
    bool emptied = false;
    if (Water_Level_ > 1) {
        --Water_Level_;
        // True only for the step from 2 to 1. A call at level 1 sets the same picture again and
        // returns false.
        emptied = Water_Level_ == 1;
    }
    showWaterLevel();
    return emptied;
}

void DentistTeeth::showWaterLevel() {
    // The level is brought into range before it becomes part of a picture name, so only numbers
    // from 1 to kWaterLevels are asked for.
    if (Water_Level_ < 1) Water_Level_ = 1;
    if (Water_Level_ > dentist::kWaterLevels) Water_Level_ = dentist::kWaterLevels;
    Water_Sprite_->setTexture(dentist::numbered(dentist::kWaterPicture, Water_Level_));
}

// --- reading ---

DentistTeeth::ToothRow DentistTeeth::brokenRow() const {
    // Upper is only a fallback here; a caller tells that no tooth is set by brokenIndex being 0.
    if (Broken_Tooth_ < 1 || Broken_Tooth_ > dentist::kBrokenTeeth) return Upper;
    return dentist::kBrokenTeethTable[Broken_Tooth_ - 1].row == Upper ? Upper : Lower;
}

int DentistTeeth::brokenIndex() const {
    if (Broken_Tooth_ < 1 || Broken_Tooth_ > dentist::kBrokenTeeth) return 0;
    return dentist::kBrokenTeethTable[Broken_Tooth_ - 1].index;
}

const eng::Sprite* DentistTeeth::shownTooth(ToothRow row, int i) const {
    const eng::Sprite* gray = Gray_Tooth(row, i);
    const eng::Sprite* white = White_Tooth(row, i);
    // This one test covers all three layers: they share the same index limits, and addTeeth makes
    // the grey teeth last, so a grey entry means the others exist.
    if (!gray) return nullptr;
    if (gray->isVisible() && gray->getOpacity() == 255) return gray;
    // Visibility matters as well as opacity, because a replaced white tooth may still be fully
    // opaque while hidden.
    if (white->isVisible() && white->getOpacity() == 255) return white;
    return Brown_Tooth(row, i);
}
