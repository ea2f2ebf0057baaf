// Dentist_View: the factories for a given table of tools and the build, in the order the scene is drawn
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

eng::Scene* Dentist_View::sceneWithTools(dentist::ToolList tools) {
    return sceneHolding(createWithTools(std::move(tools)));
}

Dentist_View* Dentist_View::createWithTools(dentist::ToolList tools) {
    return initialisedOrNothing(new Dentist_View(std::move(tools)));
}

bool Dentist_View::init() {
    if (!Department_Begin()) return false;
    demoClass::ShowFullScreenAd();

    Department_Room();
    face_.build(*this, *this, Patient_Selection_Global);
    SetCharacterPosition();
    face_.makeBlinkAndCry();
    Build_Mouth_Pieces();
    tray_.addShelf(*this, *this);
    Department_Home_Button();

    teeth_.addTeeth();
    // Each tool, then what it treats.
    for (const dentist::ToolRow* row : tools_) {
        tray_.addTool(*this, *this, *row);
        if (row->builtWith) row->builtWith(*this);
    }
    teeth_.addGerms();

    schedule("tounge_animation", [this](float) { tounge_animation(); }, dentist::kTongueEvery);
    schedule("Eye_Animation_Normal", [this](float) { Eye_Animation_Normal(); }, dentist::kFirstBlinkEvery);

    Department_Announce();
    return true;
}

void Dentist_View::SetCharacterPosition() { face_.placeEyes(); }

void Dentist_View::Build_Mouth_Pieces() {
    face_.addTongue(*this);
    face_.addEyeDrop(*this);

    tray_.addXray(*this, *this);

    teeth_.addWater(*this, *this);

    face_.addUvula(*this);
}

