// Dentist_View: the mouth model. Three picture layers on eighteen places (a
// tooth is clean where its white picture is opaque, decayed where its grey
// one is, dirty otherwise), the random soiling drawn at build time, the
// broken tooth and its join, the replacement of a cut tooth, and the water.
#include <string>

#include "Dentist_View.h"
#include "Dentist_View/DentistDepths.h"
#include "Dentist_View/DentistMouthTable.h"
#include "Dentist_View/DentistPictures.h"
#include "core/Action.h"
#include "media/Animate.h"
#include "media/Sprite.h"
#include "services/Random.h"

namespace {

namespace depth = dentist::depth;

// Builds the mouth as stacked sprites and later changes it by swapping textures, opacity and
// positions. Build_Teeth has to run first: it draws the random mouth into Mouth_Drawn, which the
// builds of marks, germs and the broken tooth read, and it makes the white teeth whose positions
// the markers and germs copy. Pictures not in use wait at the parking place. At play time
// Show_Choices offers the new teeth, Replace_Tooth puts one in and hides the choices again,
// Repair_Broken_Tooth restores the whole pictures, and Show_Water_Level shows the current level.
constexpr float kMarkerFactor = 0.7f;     // mean scale
constexpr float kJoinPointFactor = 0.6f;  // mean scale
constexpr eng::Vec2 kMiddle{384, 512};    // design units

// The design place of tooth i of a row.
eng::Vec2 toothPlace(Dentist_View::ToothRow row, int i) {
    const dentist::ToothPlace& place = dentist::kToothPlaces[i - 1];
    return row == Dentist_View::Upper ? place.upper : place.lower;
}

// Puts the listed pictures of `marks` (entries 1..count) where the layout says.
void placeMarks(const SceneLayout& layout, eng::Sprite* const* marks, int count, const dentist::MarkLayout& places) {
    for (const dentist::MarkPlace& place : places) {
        if (place.mark >= 1 && place.mark <= count) marks[place.mark]->setPosition(layout.design(place.at));
    }
}

// Build_Germs indexes kGermWriggles by seat, so a shorter table would be read past its end.
static_assert(sizeof dentist::kGermWriggles / sizeof dentist::kGermWriggles[0] == DentistMouth::kSeatedGerms,
              "one wriggle a seated germ");

}  // namespace

// Every place gets a brown, a white and a grey picture on top of each other. Brown is opaque from
// the start, while white and grey start transparent and become opaque only where the drawn mouth
// says clean or decayed. A tooth that is neither shows its brown picture and so counts as dirty.
void Dentist_View::Build_Teeth() {
    auto layer = [this](eng::Sprite* (&teeth)[dentist::kToothRows][dentist::kTeeth + 1], const char* format,
                        ToothRow row, uint8_t opacity) {
        for (int i = 1; i <= dentist::kTeeth; ++i) {
            eng::Sprite* tooth = parkSprite(*this, dentist::numbered(format, i), 1, depth::kTeeth);
            tooth->setPosition(design(toothPlace(row, i)));
            // Both rows use the same numbered pictures; the lower row mirrors them vertically.
            tooth->setFlipY(row == Lower);
            tooth->setOpacity(opacity);
            teeth[row][i] = tooth;
        }
    };
    layer(teeth_.Brown_Tooth, dentist::kBrownToothPicture, Upper, 255);
    layer(teeth_.Brown_Tooth, dentist::kBrownToothPicture, Lower, 255);
    layer(teeth_.White_Tooth, dentist::kWhiteToothPicture, Upper, 0);
    layer(teeth_.White_Tooth, dentist::kWhiteToothPicture, Lower, 0);
    // Nothing else draws while the scene is built, so the whole mouth can be
    // drawn here and laid out step by step below.
    teeth_.Mouth_Drawn = DentistMouth::draw([] { return eng::Random::instance().next(); });
    layer(teeth_.Gray_Tooth, dentist::kGrayToothPicture, Upper, 0);
    layer(teeth_.Gray_Tooth, dentist::kGrayToothPicture, Lower, 0);
    for (ToothRow row : {Upper, Lower}) {
        for (int i = 1; i <= dentist::kTeeth; ++i) {
            if (teeth_.Mouth_Drawn.clean[row][i]) teeth_.White_Tooth[row][i]->setOpacity(255);
            if (teeth_.Mouth_Drawn.decayed[row][i]) teeth_.Gray_Tooth[row][i]->setOpacity(255);
            // The tint goes on every grey picture, including the transparent ones, so a tooth's
            // opacity alone decides whether it looks decayed.
            teeth_.Gray_Tooth[row][i]->setColor(dentist::kDecayTint);
        }
    }
}

void Dentist_View::Build_Green_Marks() {
    for (int k = 1; k <= dentist::kGreenMarks; ++k) {
        teeth_.Green_Mark[k] =
            Mean_Sprite(dentist::numbered(dentist::kGreenMarkPicture, k), dentist::kGreenFactor[k], depth::kGreenMark);
    }
    // The layout number is used as an index only after hasGreen() has confirmed that there is one;
    // the yellow and black marks follow the same rule.
    if (teeth_.Mouth_Drawn.hasGreen()) {
        placeMarks(*this, teeth_.Green_Mark, dentist::kGreenMarks,
                   dentist::kGreenLayout[teeth_.Mouth_Drawn.greenLayout]);
    }
}

// Needs the white teeth in place, because each marker copies its tooth's position. Markers,
// backdrop and choices are all built hidden.
void Dentist_View::Build_Markers_And_Choices() {
    for (ToothRow row : {Upper, Lower}) {
        for (int i = 1; i <= dentist::kTeeth; ++i) {
            teeth_.Tooth_Marker[row][i] = Mean_Sprite(dentist::kMarkerPicture, kMarkerFactor, depth::kMarker,
                                                      teeth_.White_Tooth[row][i]->getPosition());
            teeth_.Tooth_Marker[row][i]->setVisible(false);
        }
    }
    teeth_.Replacement_Backdrop = placeSprite(*this, dentist::kBackdropPicture, kMiddle, 1, depth::kBackdrop);
    teeth_.Replacement_Backdrop->setVisible(false);
    for (int k = 1; k <= dentist::kChoices; ++k) {
        teeth_.Replacement_Choice[k] =
            parkSprite(*this, dentist::numbered(dentist::kChoicePicture, k), 1, depth::kChoice);
        teeth_.Replacement_Choice[k]->setVisible(false);
    }
}

void Dentist_View::Build_Yellow_Marks() {
    for (int k = 1; k <= dentist::kYellowMarks; ++k) {
        teeth_.Yellow_Mark[k] =
            Mean_Sprite(dentist::numbered(dentist::kYellowMarkPicture, k), dentist::kYellowFactor, depth::kYellowMark);
    }
    if (teeth_.Mouth_Drawn.hasYellow()) {
        placeMarks(*this, teeth_.Yellow_Mark, dentist::kYellowMarks,
                   dentist::kYellowLayout[teeth_.Mouth_Drawn.yellowLayout]);
    }
    // The debris is made ahead and parked, whether or not the drawn mouth has yellow stains.
    for (int k = 1; k <= dentist::kYellowDebris; ++k) {
        teeth_.Yellow_Debris[k] = parkSprite(*this, dentist::kYellowDebrisPicture, 1, depth::kDebris);
    }
}

void Dentist_View::Build_Black_Marks() {
    for (int k = 1; k <= dentist::kBlackMarks; ++k) {
        teeth_.Black_Mark[k] =
            parkSprite(*this, dentist::numbered(dentist::kBlackMarkPicture, k), 1, depth::kBlackMark);
    }
    if (teeth_.Mouth_Drawn.hasBlack()) {
        placeMarks(*this, teeth_.Black_Mark, dentist::kBlackMarks,
                   dentist::kBlackLayout[teeth_.Mouth_Drawn.blackLayout]);
    }
}

// Only textures change on the broken tooth. Its three pictures keep the opacity Build_Teeth gave
// them, so a broken tooth can still be clean, dirty or decayed.
void Dentist_View::Build_Join_And_Broken_Tooth() {
    for (int s = 1; s <= dentist::kJoinPoints; ++s) {
        teeth_.Join_Point[s] = Mean_Sprite(dentist::kMarkerPicture, kJoinPointFactor, depth::kJoinPoint);
        // The join starts with its first point as the only visible one.
        teeth_.Join_Point[s]->setVisible(s == 1);
    }
    teeth_.Broken_Tooth = teeth_.Mouth_Drawn.brokenTooth;
    // Broken_Tooth counts from 1, so the value 1 reads entry 0; in the same way join point 1 takes
    // joinPoints[0].
    const dentist::BrokenTooth& broken = dentist::kBrokenTeethTable[teeth_.Broken_Tooth - 1];
    const ToothRow row = teeth_.brokenRow();
    teeth_.Brown_Tooth[row][broken.index]->setTexture(dentist::numbered(dentist::kBrokenBrownPicture, broken.index));
    teeth_.White_Tooth[row][broken.index]->setTexture(dentist::numbered(dentist::kBrokenWhitePicture, broken.index));
    teeth_.Gray_Tooth[row][broken.index]->setTexture(dentist::numbered(dentist::kBrokenGrayPicture, broken.index));
    for (int s = 1; s <= dentist::kJoinPoints; ++s) teeth_.Join_Point[s]->setPosition(design(broken.joinPoints[s - 1]));
}

void Dentist_View::Build_Germs() {
    for (int g = 1; g <= dentist::kGerms; ++g)
        teeth_.Germ[g] = parkSprite(*this, dentist::numbered(dentist::kGermPicture, g), 1, depth::kGerm);
    // Seats count from 0 and germs from 1. The seat says which germ sits on which tooth, while the
    // wriggle goes by the seat's own number. Germs without a seat stay parked.
    for (int g = 0; g < DentistMouth::kSeatedGerms; ++g) {
        const DentistMouth::GermSeat& seat = teeth_.Mouth_Drawn.germs[g];
        const eng::Sprite* tooth = teeth_.White_Tooth[seat.row][seat.index];
        eng::Sprite* germ = teeth_.Germ[seat.germ];
        germ->setPosition(tooth->getPosition());
        // The germ takes its tooth's scale, so both stay in proportion on any screen.
        germ->setScaleX(tooth->getScaleX());
        germ->setScaleY(tooth->getScaleY());
        std::vector<std::string> frames;
        for (int f = dentist::kGermFirstFrame; f <= dentist::kGermLastFrame; ++f) {
            frames.push_back(dentist::numbered(dentist::kGermWriggles[g], f));
        }
        germ->runAction(eng::RepeatForever::create(
            eng::Animate::create(eng::Animation::create(std::move(frames), dentist::kGermFrameTime))));
    }
}

// Clears whatever lies on the tooth, then puts the chosen new tooth in the grey picture's slot. An
// index or choice out of range returns before anything changes, so it neither closes the choices
// nor counts as work done.
void Dentist_View::Replace_Tooth(ToothRow row, int i, int choice) {
    if (i < 1 || i > dentist::kTeeth || choice < 1 || choice > dentist::kChoices) return;
    const dentist::ToothPlace& place = dentist::kToothPlaces[i - 1];
    const eng::Vec2 at = teeth_.White_Tooth[row][i]->getPosition();
    const float half = row == Upper ? place.upperHalfSize : place.lowerHalfSize;
    // The half size is in design units and is scaled for each axis. With a half size of 40 and a
    // Scale_X of 1.5 the reach is 60 points to either side.
    const float halfX = half * Scale_X, halfY = half * Scale_Y;
    auto inside = [&](const eng::Node* node) {
        const eng::Vec2 c = node->getPosition();
        // Only the node's position is tested, not its box, and the bounds are strict: a mark
        // exactly halfX away stays.
        return at.x - halfX < c.x && c.x < at.x + halfX && at.y - halfY < c.y && c.y < at.y + halfY;
    };
    auto clear = [&](eng::Sprite* const* pictures, int count) {
        for (int k = 1; k <= count; ++k) {
            if (inside(pictures[k])) pictures[k]->setPosition(parked());
        }
    };
    clear(teeth_.Green_Mark, dentist::kGreenMarks);
    clear(teeth_.Yellow_Mark, dentist::kYellowMarks);
    clear(teeth_.Black_Mark, dentist::kBlackMarks);
    clear(teeth_.Germ, dentist::kGerms);
    // The join ends with the broken tooth: once it is replaced, the points
    // still out over the new tooth could only turn it back into an old one.
    const bool brokenOne = row == teeth_.brokenRow() && i == teeth_.brokenIndex();
    // One join point stands for all of them here: if it lies within the tooth's reach, the whole
    // set is parked, even when the tooth replaced is not the broken one.
    if (brokenOne || inside(teeth_.Join_Point[dentist::kJoinPointOfReach])) {
        for (int s = 1; s <= dentist::kJoinPoints; ++s) teeth_.Join_Point[s]->setPosition(parked());
    }

    // The white tooth is hidden but stays in the scene, so its position and depth can still be
    // read if this place is replaced again.
    const int depth = teeth_.White_Tooth[row][i]->getZOrder();
    teeth_.White_Tooth[row][i]->setVisible(false);
    teeth_.Brown_Tooth[row][i]->setVisible(false);
    // On a second replacement this slot holds the earlier new tooth, which is removed in the same
    // way. The pointer must be overwritten below, as the removed sprite may no longer exist.
    teeth_.Gray_Tooth[row][i]->removeFromParent();

    eng::Sprite* fresh = eng::Sprite::create(dentist::numbered(dentist::kNewToothPicture, choice));
    fresh->setPosition(at);
    fresh->setFlipY(row == Lower);
    addChild(fresh, depth);
    fresh->setScale(mean(place.replacementFactor));
    teeth_.Gray_Tooth[row][i] = fresh;

    Hide_Choices();
    // Both rows' pending entries are cleared, whichever row was treated.
    teeth_.Pending_Upper = 0;
    teeth_.Pending_Lower = 0;
    Work_Done_By(ToothCutter);
}

// Choices are parked as well as hidden, so none keeps its place over the mouth; Show_Choices has
// to undo both.
void Dentist_View::Hide_Choices() {
    for (int k = 1; k <= dentist::kChoices; ++k) {
        teeth_.Replacement_Choice[k]->setVisible(false);
        teeth_.Replacement_Choice[k]->setPosition(parked());
    }
    teeth_.Replacement_Backdrop->setVisible(false);
}

void Dentist_View::Show_Choices() {
    teeth_.Replacement_Backdrop->setVisible(true);
    for (int k = 1; k <= dentist::kChoices; ++k) {
        teeth_.Replacement_Choice[k]->setVisible(true);
        teeth_.Replacement_Choice[k]->setPosition(design(dentist::kChoicePlaces[k - 1]));
    }
}

// Brings back the three whole pictures without touching opacity, so the tooth keeps its state. It
// writes to the grey slot too, which holds the new tooth after a replacement. An index of 0 means
// there is nothing to repair.
void Dentist_View::Repair_Broken_Tooth() {
    const int i = teeth_.brokenIndex();
    if (i == 0) return;
    const ToothRow row = teeth_.brokenRow();
    teeth_.Brown_Tooth[row][i]->setTexture(dentist::numbered(dentist::kBrownToothPicture, i));
    teeth_.White_Tooth[row][i]->setTexture(dentist::numbered(dentist::kWhiteToothPicture, i));
    teeth_.Gray_Tooth[row][i]->setTexture(dentist::numbered(dentist::kGrayToothPicture, i));
}

// The limited level is written back, so a caller may step past either end: 0 becomes 1, and one
// above kWaterLevels becomes kWaterLevels. The next step then starts from a level that has a
// picture.
void Dentist_View::Show_Water_Level() {
    if (teeth_.Water_Level < 1) teeth_.Water_Level = 1;
    if (teeth_.Water_Level > dentist::kWaterLevels) teeth_.Water_Level = dentist::kWaterLevels;
    teeth_.Water_Sprite->setTexture(dentist::numbered(dentist::kWaterPicture, teeth_.Water_Level));
}
