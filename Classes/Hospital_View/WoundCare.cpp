// Hospital_View: the four tools that work on the injuries. The plucker pulls
// splinters into the dust plate, the cotton cleans wounds, bandage pieces stay
// on wounds until they have healed (Note.cpp counts the healing), and the eye
// drop heals the eyes. Bandage pieces are children of the ward tagged from
// kFirstBandageTag up to Next_Bandage_Tag - 1; a tag outside that range, or a
// piece that is gone, is left alone.
#include <algorithm>

#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/NoteData.h"
#include "Hospital_View/PickerData.h"
#include "Hospital_View/ToolReachData.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

// Plucker.
constexpr eng::Vec2 kPlateShownAt{650, 300};         // design units
constexpr eng::Vec2 kPlateAwayAt{1000, 300};         // design units: just right of the screen
constexpr eng::Vec2 kSplinterDroppedAt{675, 300};    // design units: in the plate
constexpr float kPlateInTime = 0.1f;                 // seconds
constexpr float kPlateOutTime = 1.0f;                // seconds
constexpr float kDroppedWait = 0.1f;                 // seconds before the splinter leaves with the plate
constexpr float kDroppedLeaveTime = 0.5f;            // seconds
constexpr float kLetGoLeaveTime = 1.0f;              // seconds: a splinter let go flies off to the right
constexpr float kPlateAwayTime = 0.1f;               // seconds (at the cotton's put-away)
constexpr int kHeldSplinterDepth = 50;

// Cotton.
constexpr uint8_t kCottonWearPerRub = 3;   // opacity per rubbing move: clean to dirty in 85 rubs
constexpr uint8_t kWoundCleanPerRub = 3;   // opacity

// Bandages.
constexpr float kBandageFollowsAboveY = 200;         // design units: the piece stays off the shelf
constexpr float kPieceAwayTime = 1.0f;               // seconds
constexpr eng::Vec2 kRotateLeftIn{730, 400};         // design units
constexpr eng::Vec2 kRotateRightIn{730, 300};        // design units
using ward_pickers::kRotateLeftOut;
using ward_pickers::kRotateRightOut;
constexpr float kRotateSlideTime = 0.5f;             // seconds
constexpr float kRotateStep = 2.0f;                  // degrees per frame

// Eye drop.
constexpr float kBottleTilt = -30.0f;                // degrees
constexpr eng::Vec2 kDropStartAboveEye{0, 20};       // design units
constexpr float kDropFallTime = 0.5f;                // seconds
constexpr float kEyeHealTime = 1.0f;                 // seconds

}  // namespace

// --- plucker ---

eng::Sprite* Hospital_View::Held_Splinter_Sprite() const {
    if (Held_Splinter < 1 || Held_Splinter > kSplinters) return nullptr;
    return Splinter[Held_Splinter - 1];
}

// Sets the flag Plucker_Pick tests before it takes a splinter. The number is 1-based, so 0 for
// none is out of range and marks nothing.
void Hospital_View::Mark_Splinter_Removed(int picked) {
    if (picked < 1 || picked > kSplinters) return;
    Splinter_Removed[picked - 1] = true;
}

// Each move places the plucker and its tip first, because Plucker_Pick tests the tip's box and a
// held splinter is put where the tip is. The held splinter is looked up after the pick, so one
// just picked follows the tip within the same move.
void Hospital_View::Plucker_Drag() {
    Plucker_Move->setPosition(Touch_Point);
    Plucker_Tip->setPosition(Offset_From(Touch_Point, kPluckerTipFromFinger.x, kPluckerTipFromFinger.y));
    Plucker_Tip->setVisible(false);
    if (Held_Splinter == 0) Plucker_Pick();

    eng::Sprite* held = Held_Splinter_Sprite();
    if (!held) return;
    // The splinter is tested where the previous move left it, since it is only moved in the other
    // branch. It therefore drops on the first move after the one that brought it over the plate.
    if (Splinter_In_Plucker && Hits(held, Dust_Plate)) {
        Plucker_Drop(held);
    } else {
        held->setPosition(Plucker_Tip->getPosition());
    }
}

// Takes the first splinter, in index order, that the tip touches and returns at once, so two
// overlapping splinters are never held together.
void Hospital_View::Plucker_Pick() {
    for (int i = 0; i < kSplinters; ++i) {
        // A pulled splinter lies in the plate or flies off; it is never picked again.
        if (Splinter_Removed[i] || !Hits(Plucker_Tip, Splinter[i])) continue;
        Sound_Request[Sound_PlateDrop] = true;
        Sound_Request[Sound_SecondOuch] = true;
        Sound_Effect_Play_Action();
        RemoveSplinters_Expression();
        // Stored as index + 1 to keep 0 free for none: splinter 0 is held as 1. Plucker_Drop
        // clears only Held_Splinter; Picked_Splinter lasts until the plucker is put away.
        Held_Splinter = Picked_Splinter = i + 1;
        Splinter_In_Plucker = true;
        Plucker_Move->setTexture("Plucker_Craker_Remover2.png");
        // The plate may still be sliding out from the last drop, which takes a full second. That
        // move is stopped first, or two moves would pull the plate to different places.
        Dust_Plate->stopAllActions();
        Dust_Plate->runAction(eng::MoveTo::create(kPlateInTime, design(kPlateShownAt)));
        Splinter[i]->setZOrder(kHeldSplinterDepth);
        return;
    }
}

// The splinter waits 0.1 s and then leaves in 0.5 s, so it is off the screen after 0.6 s, while
// the plate takes 1 s to reach the same point.
void Hospital_View::Plucker_Drop(eng::Sprite* held) {
    Sound_Effect_Play_Action();
    Normal_Expression();
    Splinter_In_Plucker = false;
    Plucker_Move->setTexture("Plucker_Craker_Remover1.png");
    held->setPosition(design(kSplinterDroppedAt));
    held->runAction(eng::Sequence::create({
        eng::DelayTime::create(kDroppedWait),
        eng::MoveTo::create(kDroppedLeaveTime, design(kPlateAwayAt)),
    }));
    Dust_Plate->stopAllActions();
    Dust_Plate->runAction(eng::MoveTo::create(kPlateOutTime, design(kPlateAwayAt)));
    // With Held_Splinter back at 0 the next move looks for a splinter again, and this mark is what
    // keeps the one lying in the plate from being picked a second time.
    Mark_Splinter_Removed(Picked_Splinter);
    Held_Splinter = 0;
}

// A splinter still held when the plucker is let go counts as removed too, although it never
// reached the plate: it flies off from where it is and cannot be picked again.
void Hospital_View::Plucker_Put_Away() {
    Show_Button(&Hospital_View::Btn_Plucker_Menu);
    Plucker_Move->setPosition(parked());
    Plucker_Tip->setPosition(parked());
    if (eng::Sprite* held = Held_Splinter_Sprite()) {
        held->runAction(eng::MoveTo::create(kLetGoLeaveTime, design(kPlateAwayAt)));
        Mark_Splinter_Removed(Picked_Splinter);
    }
    Held_Splinter = 0;
    Picked_Splinter = 0;
}

// --- cotton ---

void Hospital_View::Cotton_Drag() {
    // The two cotton pictures move as one. Rubbing takes opacity from the first and gives the same
    // amount to the second, so the clean cotton turns into the dirty one: 255 and 0 become 252 and
    // 3 after one rub.
    Cotton_Cleaner1->setPosition(Touch_Point);
    Cotton_Cleaner2->setPosition(Touch_Point);
    for (int i = 0; i < kWounds; ++i) {
        if (!Hits(Cotton_Cleaner1, Wound[i])) continue;
        const uint8_t clean = Cotton_Cleaner1->getOpacity();
        if (clean != 0) {
            Sound_Effect_Play_Action();
            RemoveSplinters_Expression();
            // Never takes more than is left: at opacity 2 the wear is 2, where a plain 3 would
            // give -1 and wrap round to 255, a clean cotton again.
            const uint8_t wear = std::min(clean, kCottonWearPerRub);
            Cotton_Cleaner1->setOpacity(static_cast<uint8_t>(clean - wear));
            const uint8_t dirt = Cotton_Cleaner2->getOpacity();
            // Added as int and capped before the cast: 254 + 3 would otherwise wrap to 1.
            Cotton_Cleaner2->setOpacity(static_cast<uint8_t>(std::min(255, dirt + wear)));
            Treatment_Mark(Done_Cotton);
        }
        const uint8_t wound = Wound[i]->getOpacity();
        // A wound already at or below the limit is skipped, because the max below would raise its
        // opacity back to the limit.
        if (wound > kCottonCleansTo) {
            Wound[i]->setOpacity(static_cast<uint8_t>(std::max<int>(kCottonCleansTo, wound - kWoundCleanPerRub)));
        }
    }
}

void Hospital_View::Cotton_Put_Away() {
    Show_Button(&Hospital_View::Btn_Cotton_Menu);
    Cotton_Cleaner1->setPosition(parked());
    Cotton_Cleaner2->setPosition(parked());
    Dust_Plate->stopAllActions();
    Dust_Plate->runAction(eng::MoveTo::create(kPlateAwayTime, design(kPlateAwayAt)));
}

// --- bandages ---

eng::Node* Hospital_View::Bandage_Piece(int tag) const {
    if (tag < kFirstBandageTag || tag >= Next_Bandage_Tag) return nullptr;
    return getChildByTag(tag);
}

// Makes a piece and leaves it parked until a drag moves it. With Next_Bandage_Tag at 10000 the
// piece gets tag 10000, Placing_Bandage_Tag becomes 10000 and Next_Bandage_Tag 10001; next above
// placing means that a piece is waiting to be placed.
void Hospital_View::Bandage_New_Piece() {
    eng::Sprite* piece = parkSprite(*this, "Bandaid_Color0.png");
    piece->setTag(Next_Bandage_Tag);
    Bandage_Move = piece;
    Placing_Bandage_Tag = Next_Bandage_Tag;
    ++Next_Bandage_Tag;
}

void Hospital_View::Bandage_Drag() {
    // Touch_Point is in window points, so the limit is scaled: at Scale_Y 2 the piece follows only
    // above 400 and otherwise stays where it was.
    if (!Bandage_Move || Touch_Point.y <= kBandageFollowsAboveY * Scale_Y) return;
    Bandage_Move->setPosition(Touch_Point);
}

void Hospital_View::Bandage_Put_Away() {
    Show_Button(&Hospital_View::Btn_Bandages_Menu);
    // Nothing is waiting to be placed. Both endings below make the two tags equal: after piece
    // 10000 sticks both are 10001, after it is taken away both are 10000. A second put-away thus
    // stops here.
    if (Next_Bandage_Tag <= Placing_Bandage_Tag) return;
    eng::Node* piece = Bandage_Piece(Placing_Bandage_Tag);
    for (int i = 0; piece && i < kWounds; ++i) {
        // A wound faded to opacity 0 no longer holds a bandage.
        if (Hits(piece, Wound[i]) && Wound[i]->getOpacity() != 0) {
            Bandage_On_Wound = true;
            break;
        }
    }
    if (Bandage_On_Wound) {
        BandageColorDisplay();
        Placing_Bandage_Tag = Next_Bandage_Tag;
    } else {
        // Only the newest piece is ever taken away, so its tag is the next one made.
        if (piece) removeChild(piece, true);
        // The drag must not keep a pointer to a piece that has left the tree; Bandage_Drag does
        // nothing while this is null.
        if (Bandage_Move == piece) Bandage_Move = nullptr;
        --Next_Bandage_Tag;
    }
    // The loop above only ever sets the flag, so it is cleared here for the next piece.
    Bandage_On_Wound = false;
}

// Returns true only when the touched piece lies on a wound. A touch on a loose piece still selects
// it, then goes on to the button tests like a touch on no piece at all.
bool Hospital_View::Bandage_Touch_Began() {
    // Newest first, so where pieces overlap the one made last is selected.
    for (int tag = Next_Bandage_Tag - 1; tag >= kFirstBandageTag; --tag) {
        eng::Node* piece = Bandage_Piece(tag);
        if (!scene_geometry::boxHolds(piece, Touch_Point)) continue;
        Selected_Bandage_Tag = tag;
        Rotate_Buttons_Move(kRotateLeftIn, kRotateRightIn);
        for (int i = 0; i < kWounds; ++i) {
            if (!Hits(piece, Wound[i])) continue;
            // The wound has healed: its piece slides off to the parking place but stays in the
            // tree under its tag, and the buttons that were just called in are sent out again.
            if (Wound_Rub_Count[i] >= ward::kWoundHealedCount) {
                piece->runAction(eng::MoveTo::create(kPieceAwayTime, parked()));
                Rotate_Buttons_Move(kRotateLeftOut, kRotateRightOut);
            }
            return true;
        }
        break;
    }
    if (scene_geometry::boxHolds(Rotate_Left_Sprite, Touch_Point)) {
        // Interval 0 runs the turn every frame, so at 2 degrees a frame a quarter turn takes 45
        // frames.
        schedule("LeftRotateAction", [this](float) { LeftRotateAction(); }, 0);
    } else if (scene_geometry::boxHolds(Rotate_Right_Sprite, Touch_Point)) {
        schedule("RightRotateAction", [this](float) { RightRotateAction(); }, 0);
    } else {
        Rotate_Buttons_Move(kRotateLeftOut, kRotateRightOut);
    }
    return false;
}

// Running slides are stopped first, so the last call wins; one touch can call this twice, in and
// then out.
void Hospital_View::Rotate_Buttons_Move(eng::Vec2 left, eng::Vec2 right) {
    if (!Rotate_Left_Sprite || !Rotate_Right_Sprite) return;
    Rotate_Left_Sprite->stopAllActions();
    Rotate_Left_Sprite->runAction(eng::MoveTo::create(kRotateSlideTime, design(left)));
    Rotate_Right_Sprite->stopAllActions();
    Rotate_Right_Sprite->runAction(eng::MoveTo::create(kRotateSlideTime, design(right)));
}

// Turns the piece selected by the last touch on one. The tag is looked up afresh each time, so a
// piece that has since been removed is simply not turned.
void Hospital_View::Bandage_Turn(float degrees) {
    if (Selected_Bandage_Tag == 0) return;
    eng::Node* piece = Bandage_Piece(Selected_Bandage_Tag);
    if (piece) piece->setRotation(piece->getRotation() + degrees);
}

void Hospital_View::RightRotateAction() { Bandage_Turn(kRotateStep); }

void Hospital_View::LeftRotateAction() { Bandage_Turn(-kRotateStep); }

// --- eye drop ---

void Hospital_View::EyeDrop_Drag() {
    EyeDrop_Bottle->setPosition(Touch_Point);
    EyeDrop_Bottle->setRotation(kBottleTilt);
    EyeDrop_Tip->setPosition(Offset_From(Touch_Point, kDropTipFromFinger.x, kDropTipFromFinger.y));
    EyeDrop_Tip->setVisible(false);
    // Each move with the tip over an eye starts the drop and the fade again.
    for (eng::Sprite* eye : {Eye_Injury_1, Eye_Injury_2}) {
        if (!Hits(EyeDrop_Tip, eye)) continue;
        Sound_Request[Sound_EyeDrops] = true;
        Sound_Effect_Play_Action();
        // The previous fall shrank the drop to nothing, so its size is restored before it falls
        // again.
        EyeDrop_Drop->setScaleX(Scale_X);
        EyeDrop_Drop->setScaleY(Scale_Y);
        EyeDrop_Drop->setPosition(Offset_From(eye, kDropStartAboveEye.x, kDropStartAboveEye.y));
        EyeDrop_Drop->stopAllActions();
        // Falling and shrinking run together, so the drop vanishes just as it reaches the eye.
        EyeDrop_Drop->runAction(eng::Spawn::create({
            eng::MoveTo::create(kDropFallTime, eye->getPosition()),
            eng::ScaleTo::create(kDropFallTime, 0.0f),
        }));
        eye->stopAllActions();
        eye->runAction(eng::FadeTo::create(kEyeHealTime, 0));
    }
}

// The eye's fade is left running, so healing goes on after the bottle is parked.
void Hospital_View::EyeDrop_Put_Away() {
    Show_Button(&Hospital_View::Btn_EyeDrop_Menu);
    EyeDrop_Bottle->setPosition(parked());
    EyeDrop_Tip->setPosition(parked());
}
