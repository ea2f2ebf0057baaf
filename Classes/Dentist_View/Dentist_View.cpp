// Dentist_View: the factories and the build, in the order the scene is drawn
// and its random mouth is drawn: the room, the face, the mouth pieces, the
// shelf and the home button, the teeth, then each tool of the tool table with
// what it treats, and the germs.
#include "Dentist_View.h"
#include "Dentist_View/DentistDepths.h"

#include "Dentist_View/DentistMouthTable.h"
#include "Dentist_View/DentistPatientTable.h"
#include "Dentist_View/DentistPictures.h"
#include "Dentist_View/DentistToolTable.h"
#include "Globals.h"
#include "SceneFactory.h"
#include "core/Action.h"
#include "demoClass.h"
#include "media/Animate.h"
#include "media/Sprite.h"

namespace {

namespace depth = dentist::depth;

constexpr float kXrayFactor = 0.8f;           // mean scale
constexpr eng::Vec2 kXrayFrameAnchor{0.6f, 0.157f};  // the lens sits in the frame's window there
constexpr eng::Vec2 kWaterAt{382, 424};       // design units
constexpr eng::Vec2 kTeethFrameAt{383, 458};  // design units
constexpr eng::Vec2 kShelfFrom{384, -90};     // design units
constexpr eng::Vec2 kShelfTo{384, 90};        // design units
constexpr float kShelfSlideTime = 1.0f;       // seconds

}  // namespace

eng::Scene* Dentist_View::scene() { return sceneHolding(create()); }

Dentist_View* Dentist_View::create() { return initialisedOrNothing(new Dentist_View()); }

bool Dentist_View::init() {
    if (!Department_Begin()) return false;
    demoClass::ShowFullScreenAd();

    teeth_.Cutter_Snapped = true;
    teeth_.Join_Step = 1;
    tray_.Drill_Ready = true;

    Department_Room();
    face_.build(*this, *this, Patient_Selection_Global);
    SetCharacterPosition();
    face_.makeBlinkAndCry();
    Build_Mouth_Pieces();
    Build_Shelf();
    Department_Home_Button();

    Build_Teeth();
    // Each tool, then what it treats.
    for (const dentist::ToolRow& row : dentist::kTools) {
        Add_Tool(row);
        if (row.builtWith) (this->*row.builtWith)();
    }
    Build_Germs();

    schedule("tounge_animation", [this](float) { tounge_animation(); }, dentist::kTongueEvery);
    schedule("Eye_Animation_Normal", [this](float) { Eye_Animation_Normal(); }, dentist::kFirstBlinkEvery);

    Department_Announce();
    return true;
}

void Dentist_View::SetCharacterPosition() { face_.placeEyes(); }

void Dentist_View::Build_Mouth_Pieces() {
    face_.addTongue(*this);
    face_.addEyeDrop(*this);

    tray_.Xray_Lens = Mean_Sprite(dentist::kXrayLensPicture, kXrayFactor, depth::kXray, design(dentist::kXrayHome));
    // White lens times (1 - what lies beneath): the colours under it invert.
    tray_.Xray_Lens->setBlendFunc({eng::blend::ONE_MINUS_DST_COLOR, eng::blend::ZERO});
    tray_.Xray_Frame = Mean_Sprite(dentist::kXrayFramePicture, kXrayFactor, depth::kXray, design(dentist::kXrayHome));
    tray_.Xray_Frame->setAnchorPoint(kXrayFrameAnchor);

    teeth_.Water_Level = 1;
    teeth_.Water_Sprite = placeSprite(*this, dentist::numbered(dentist::kWaterPicture, teeth_.Water_Level), kWaterAt);
    teeth_.Teeth_Frame_Sprite = placeSprite(*this, dentist::kTeethFramePicture, kTeethFrameAt);

    face_.addUvula(*this);
}

void Dentist_View::Build_Shelf() {
    tray_.Shelf_Sprite = placeSprite(*this, dentist::kShelfPicture, kShelfFrom);
    tray_.Shelf_Sprite->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(kShelfSlideTime, design(kShelfTo))));
}
