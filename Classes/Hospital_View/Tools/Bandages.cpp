// Ward tool, bandage pieces: each press makes a piece; laid on a wound it
// stays and opens the bandage picker, anywhere else it goes. A piece on a
// healed wound is taken off by a touch; the rotate buttons turn the piece
// last touched. Pieces are children of the ward tagged from kFirstBandageTag
// up to Next_Bandage_Tag - 1; a tag outside that range, or a piece that is
// gone, is left alone. The counter heals the wounds under pieces (Note.cpp).
#include "Hospital_View.h"
#include "Hospital_View/NoteData.h"
#include "Hospital_View/PickerData.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/PickerData.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardTool.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_pickers;
using namespace ward_tools;

namespace {


// Bandages.
constexpr float kBandageFollowsAboveY = 200;         // design units: the piece stays off the shelf

constexpr float kPieceAwayTime = 1.0f;               // seconds
constexpr eng::Vec2 kRotateLeftIn{730, 400};         // design units
constexpr eng::Vec2 kRotateRightIn{730, 300};        // design units
constexpr float kRotateSlideTime = 0.5f;             // seconds
constexpr float kRotateStep = 2.0f;                  // degrees per frame

using ward_pickers::kRotateLeftOut;
using ward_pickers::kRotateRightOut;

}  // namespace

void Hospital_View::Btn_BandagesAction() {
    if (!Tool_Take(Tool_Bandages)) return;
    Bandage_New_Piece();
    for (int i = 0; i < kWounds; ++i) {
        if (Wound[i]->getOpacity() > 1) Show_Arrow_Hint(Wound_Arrow[i]);
    }
    Hide_Arrows_Over_Bandaged_Wounds();
}

void Hospital_View::Hide_Arrows_Over_Bandaged_Wounds() {
    for (int tag = Next_Bandage_Tag - 1; tag >= kFirstBandageTag; --tag) {
        eng::Node* piece = Bandage_Piece(tag);
        if (!piece) continue;
        for (int i = 0; i < kWounds; ++i) {
            if (Hits(piece, Wound[i])) Wound_Arrow[i]->setVisible(false);
        }
    }
}

eng::Node* Hospital_View::Bandage_Piece(int tag) const {
    if (tag < kFirstBandageTag || tag >= Next_Bandage_Tag) return nullptr;
    return getChildByTag(tag);
}

void Hospital_View::Bandage_New_Piece() {
    eng::Sprite* piece = parkSprite(*this, "Bandaid_Color0.png");
    piece->setTag(Next_Bandage_Tag);
    Bandage_Move = piece;
    Placing_Bandage_Tag = Next_Bandage_Tag;
    ++Next_Bandage_Tag;
}

void Hospital_View::Bandage_Drag() {
    if (!Bandage_Move || Touch_Point.y <= kBandageFollowsAboveY * Scale_Y) return;
    Bandage_Move->setPosition(Touch_Point);
}

void Hospital_View::Bandage_Put_Away() {
    Show_Button(&Hospital_View::Btn_Bandages_Menu);
    if (Next_Bandage_Tag <= Placing_Bandage_Tag) return;
    eng::Node* piece = Bandage_Piece(Placing_Bandage_Tag);
    for (int i = 0; piece && i < kWounds; ++i) {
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
        if (Bandage_Move == piece) Bandage_Move = nullptr;
        --Next_Bandage_Tag;
    }
    Bandage_On_Wound = false;
}

bool Hospital_View::Bandage_Touch_Began() {
    for (int tag = Next_Bandage_Tag - 1; tag >= kFirstBandageTag; --tag) {
        eng::Node* piece = Bandage_Piece(tag);
        if (!scene_geometry::boxHolds(piece, Touch_Point)) continue;
        Selected_Bandage_Tag = tag;
        Rotate_Buttons_Move(kRotateLeftIn, kRotateRightIn);
        for (int i = 0; i < kWounds; ++i) {
            if (!Hits(piece, Wound[i])) continue;
            if (Wound_Rub_Count[i] >= ward::kWoundHealedCount) {
                piece->runAction(eng::MoveTo::create(kPieceAwayTime, parked()));
                Rotate_Buttons_Move(kRotateLeftOut, kRotateRightOut);
            }
            return true;
        }
        break;
    }
    if (scene_geometry::boxHolds(Rotate_Left_Sprite, Touch_Point)) {
        schedule("LeftRotateAction", [this](float) { LeftRotateAction(); }, 0);
    } else if (scene_geometry::boxHolds(Rotate_Right_Sprite, Touch_Point)) {
        schedule("RightRotateAction", [this](float) { RightRotateAction(); }, 0);
    } else {
        Rotate_Buttons_Move(kRotateLeftOut, kRotateRightOut);
    }
    return false;
}

void Hospital_View::Rotate_Buttons_Move(eng::Vec2 left, eng::Vec2 right) {
    if (!Rotate_Left_Sprite || !Rotate_Right_Sprite) return;
    Rotate_Left_Sprite->stopAllActions();
    Rotate_Left_Sprite->runAction(eng::MoveTo::create(kRotateSlideTime, design(left)));
    Rotate_Right_Sprite->stopAllActions();
    Rotate_Right_Sprite->runAction(eng::MoveTo::create(kRotateSlideTime, design(right)));
}

void Hospital_View::Bandage_Turn(float degrees) {
    if (Selected_Bandage_Tag == 0) return;
    eng::Node* piece = Bandage_Piece(Selected_Bandage_Tag);
    if (piece) piece->setRotation(piece->getRotation() + degrees);
}

void Hospital_View::RightRotateAction() { Bandage_Turn(kRotateStep); }

void Hospital_View::LeftRotateAction() { Bandage_Turn(-kRotateStep); }

// --- its colour picker ---

void Hospital_View::BandageColorCreate() {
    buildPicker(*this, Bandage_Picker, kBandageLayout, &Hospital_View::BandageColorAction,
                &Hospital_View::BandageColorCloseAction);
    Rotate_Left_Sprite = placeSprite(*this, "Left_Rotate.png", kRotateBuiltAt);
    Rotate_Right_Sprite = placeSprite(*this, "Right_Rotate.png", kRotateBuiltAt);
}

void Hospital_View::BandageColorDisplay() {
    Rotate_Buttons_Move(kRotateLeftOut, kRotateRightOut);
    Bandage_Picker.Show();
    ColorPicker_Ward_Off();
}

void Hospital_View::BandageColorAction(eng::Ref* sender) {
    if (!Bandage_Picker.isOpen()) return;
    const int k = choiceOf(sender, kBandageLayout);
    // The piece just placed on its wound.
    if (auto* piece = dynamic_cast<eng::Sprite*>(Bandage_Piece(Next_Bandage_Tag - 1)); piece && k) {
        piece->setTexture(ward::numbered(kBandagePiece, k));
    }
    BandageColorCloseAction();
}

void Hospital_View::BandageColorCloseAction() {
    if (!Bandage_Picker.isOpen()) return;
    Sound_Request[Sound_Bandage] = true;
    Sound_Effect_Play_Action();
    Show_Button(&Hospital_View::Btn_Bandages_Menu);
    Bandage_Picker.Hide();
    ColorPicker_Ward_On();
}

namespace ward_tools {

extern const WardTool kBandagesTool;  // in the ward's table (WardTools.cpp)
const WardTool kBandagesTool = {
    "Bandages", Hospital_View::Tool_Bandages,
    {"Bandages_Btn.png", 1.0f, 4, {180, -200}, {180, 75}, 0.7f, {180, -200}},
    &Hospital_View::Btn_Bandages_Item, &Hospital_View::Btn_Bandages_Menu,
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_BandagesAction(); },
    [](Hospital_View& ward) { ward.Bandage_Drag(); },
    [](Hospital_View& ward) { ward.Bandage_Put_Away(); },
    [](Hospital_View& ward) { return ward.Bandage_Touch_Began(); },
    Spot::OpenWounds, {0, 0}, 0, Hospital_View::Done_Wounds, 7,
};

}  // namespace ward_tools
