// Ward tool, bandage pieces: each press makes a piece; laid on a wound it
// stays and opens the bandage picker, anywhere else it goes. A piece on a
// healed wound is taken off by a touch; the rotate buttons turn the piece
// last touched. Pieces are children of the ward tagged from kFirstBandageTag
// up to Next_Bandage_Tag - 1; a tag outside that range, or a piece that is
// gone, is left alone. The counter heals the wounds under pieces (Note.cpp).
#include "Hospital_View.h"
#include "Hospital_View/NoteData.h"
#include "Hospital_View/PickerData.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardTool.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_pickers;
using namespace ward_tools;

namespace {

constexpr float kBandageFollowsAboveY = 200;         // design units: the piece stays off the shelf

constexpr float kPieceAwayTime = 1.0f;               // seconds
constexpr eng::Vec2 kRotateLeftIn{730, 400};         // design units
constexpr eng::Vec2 kRotateRightIn{730, 300};        // design units
constexpr float kRotateSlideTime = 0.5f;             // seconds
constexpr float kRotateStep = 2.0f;                  // degrees per frame

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);
// A new piece, parked, tagged Next_Bandage_Tag; it becomes Bandage_Move.
void newPiece(Hospital_View& ward);
// Selecting, sending away and turning pieces; true when the touch begin ends here.
bool touchBegan(Hospital_View& ward);
// Turns the selected piece; nothing when none is selected or it is gone.
void turn(Hospital_View& ward, float degrees);
void moveRotateButtons(Hospital_View& ward, eng::Vec2 left, eng::Vec2 right);

void drag(Hospital_View& ward) {
    if (!ward.Tool_State().Bandage_Move || ward.Touch_Point().y <= kBandageFollowsAboveY * ward.Scale_Y) return;
    ward.Tool_State().Bandage_Move->setPosition(ward.Touch_Point());
}

void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_Bandages);
    if (ward.Tool_State().Next_Bandage_Tag <= ward.Tool_State().Placing_Bandage_Tag) return;
    eng::Node* piece = ward.Bandage_Piece(ward.Tool_State().Placing_Bandage_Tag);
    for (int i = 0; piece && i < Hospital_View::kWounds; ++i) {
        if (ward.Hits(piece, ward.Props().Wound[i]) && ward.Props().Wound[i]->getOpacity() != 0) {
            ward.Tool_State().Bandage_On_Wound = true;
            break;
        }
    }
    if (ward.Tool_State().Bandage_On_Wound) {
        ward.BandageColorDisplay();
        ward.Tool_State().Placing_Bandage_Tag = ward.Tool_State().Next_Bandage_Tag;
    } else {
        // Only the newest piece is ever taken away, so its tag is the next one made.
        if (piece) ward.removeChild(piece, true);
        if (ward.Tool_State().Bandage_Move == piece) ward.Tool_State().Bandage_Move = nullptr;
        --ward.Tool_State().Next_Bandage_Tag;
    }
    ward.Tool_State().Bandage_On_Wound = false;
}

void newPiece(Hospital_View& ward) {
    eng::Sprite* piece = ward.parkSprite(*&ward, "Bandaid_Color0.png");
    piece->setTag(ward.Tool_State().Next_Bandage_Tag);
    ward.Tool_State().Bandage_Move = piece;
    ward.Tool_State().Placing_Bandage_Tag = ward.Tool_State().Next_Bandage_Tag;
    ++ward.Tool_State().Next_Bandage_Tag;
}

bool touchBegan(Hospital_View& ward) {
    for (int tag = ward.Tool_State().Next_Bandage_Tag - 1; tag >= Hospital_View::kFirstBandageTag; --tag) {
        eng::Node* piece = ward.Bandage_Piece(tag);
        if (!scene_geometry::boxHolds(piece, ward.Touch_Point())) continue;
        ward.Tool_State().Selected_Bandage_Tag = tag;
        moveRotateButtons(ward, kRotateLeftIn, kRotateRightIn);
        for (int i = 0; i < Hospital_View::kWounds; ++i) {
            if (!ward.Hits(piece, ward.Props().Wound[i])) continue;
            if (ward.Progress().Wound_Rub_Count[i] >= ward::kWoundHealedCount) {
                piece->runAction(eng::MoveTo::create(kPieceAwayTime, ward.parked()));
                moveRotateButtons(ward, kRotateLeftOut, kRotateRightOut);
            }
            return true;
        }
        break;
    }
    if (scene_geometry::boxHolds(ward.Tool_State().Rotate_Left_Sprite, ward.Touch_Point())) {
        ward.schedule("LeftRotateAction", [&ward](float) { ward.LeftRotateAction(); }, 0);
    } else if (scene_geometry::boxHolds(ward.Tool_State().Rotate_Right_Sprite, ward.Touch_Point())) {
        ward.schedule("RightRotateAction", [&ward](float) { ward.RightRotateAction(); }, 0);
    } else {
        moveRotateButtons(ward, kRotateLeftOut, kRotateRightOut);
    }
    return false;
}

void turn(Hospital_View& ward, float degrees) {
    if (ward.Tool_State().Selected_Bandage_Tag == 0) return;
    eng::Node* piece = ward.Bandage_Piece(ward.Tool_State().Selected_Bandage_Tag);
    if (piece) piece->setRotation(piece->getRotation() + degrees);
}

void moveRotateButtons(Hospital_View& ward, eng::Vec2 left, eng::Vec2 right) {
    if (!ward.Tool_State().Rotate_Left_Sprite || !ward.Tool_State().Rotate_Right_Sprite) return;
    ward.Tool_State().Rotate_Left_Sprite->stopAllActions();
    ward.Tool_State().Rotate_Left_Sprite->runAction(eng::MoveTo::create(kRotateSlideTime, ward.design(left)));
    ward.Tool_State().Rotate_Right_Sprite->stopAllActions();
    ward.Tool_State().Rotate_Right_Sprite->runAction(eng::MoveTo::create(kRotateSlideTime, ward.design(right)));
}

}  // namespace

void Hospital_View::Btn_BandagesAction() {
    if (!Tool_Take(Tool_Bandages)) return;
    newPiece(*this);
    for (int i = 0; i < kWounds; ++i) {
        if (Props_.Wound[i]->getOpacity() > 1) Show_Arrow_Hint(Hints_.Wound_Arrow[i]);
    }
    Hide_Arrows_Over_Bandaged_Wounds();
}

void Hospital_View::Hide_Arrows_Over_Bandaged_Wounds() {
    for (int tag = Tool_State_.Next_Bandage_Tag - 1; tag >= kFirstBandageTag; --tag) {
        eng::Node* piece = Bandage_Piece(tag);
        if (!piece) continue;
        for (int i = 0; i < kWounds; ++i) {
            if (Hits(piece, Props_.Wound[i])) Hints_.Wound_Arrow[i]->setVisible(false);
        }
    }
}

eng::Node* Hospital_View::Bandage_Piece(int tag) const {
    if (tag < kFirstBandageTag || tag >= Tool_State_.Next_Bandage_Tag) return nullptr;
    return getChildByTag(tag);
}

void Hospital_View::RightRotateAction() { turn(*this, kRotateStep); }

void Hospital_View::LeftRotateAction() { turn(*this, -kRotateStep); }

// --- its colour picker ---

void Hospital_View::BandageColorCreate() {
    buildPicker(*this, Pickers_.Bandage_Picker(), kBandageLayout, &Hospital_View::BandageColorAction,
                &Hospital_View::BandageColorCloseAction);
    Tool_State_.Rotate_Left_Sprite = placeSprite(*this, "Left_Rotate.png", kRotateBuiltAt);
    Tool_State_.Rotate_Right_Sprite = placeSprite(*this, "Right_Rotate.png", kRotateBuiltAt);
}

void Hospital_View::BandageColorDisplay() {
    moveRotateButtons(*this, kRotateLeftOut, kRotateRightOut);
    openPicker(*this, Pickers_.Bandage_Picker());
}

void Hospital_View::BandageColorAction(eng::Ref* sender) {
    if (!Pickers_.Bandage_Picker().isOpen()) return;
    const int k = choiceOf(sender, kBandageLayout);
    // The piece just placed on its wound.
    if (auto* piece = dynamic_cast<eng::Sprite*>(Bandage_Piece(Tool_State_.Next_Bandage_Tag - 1)); piece && k) {
        piece->setTexture(ward::numbered(kBandagePiece, k));
    }
    BandageColorCloseAction();
}

void Hospital_View::BandageColorCloseAction() {
    if (!Pickers_.Bandage_Picker().isOpen()) return;
    Request_Sound(Sound_Bandage);
    Sound_Effect_Play_Action();
    Show_Button(Hospital_View::Tool_Bandages);
    closePicker(*this, Pickers_.Bandage_Picker());
}

namespace ward_tools {

extern const WardTool kBandagesTool;  // in the ward's table (WardTools.cpp)
const WardTool kBandagesTool = {
    "Bandages", Hospital_View::Tool_Bandages,
    {"Bandages_Btn.png", 1.0f, 4, {180, -200}, {180, 75}, 0.7f, {180, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_BandagesAction(); },
    drag,
    putAway,
    touchBegan,
    Spot::OpenWounds, {0, 0}, 0, Hospital_View::Done_Wounds, 7,
    nullptr,
};

}  // namespace ward_tools
