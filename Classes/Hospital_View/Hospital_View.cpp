// Hospital_View: the factories and building the ward in order.
#include "Hospital_View.h"

#include "SceneFactory.h"
#include "ScenePictures.h"

// The factories pass a new ward through initialisedOrNothing, and the scene versions wrap the
// result with sceneHolding; the tool-list versions differ in the constructor they use. The ward
// itself is built in init, where the order matters because later steps use sprites that earlier
// ones made.
eng::Scene* Hospital_View::scene() { return sceneHolding(create()); }

Hospital_View* Hospital_View::create() { return initialisedOrNothing(new Hospital_View()); }

eng::Scene* Hospital_View::sceneWithTools(ward_tools::WardToolList tools) {
    return sceneHolding(createWithTools(std::move(tools)));
}

Hospital_View* Hospital_View::createWithTools(ward_tools::WardToolList tools) {
    return initialisedOrNothing(new Hospital_View(std::move(tools)));
}

Hospital_View::~Hospital_View() = default;

bool Hospital_View::init() {
    if (!Department_Begin()) return false;
    ScenePictures::setEndNear(className(), false);
    Size_Tool_Flags();
    ColorPicker_Start_Values();
    // Equal start values mean no piece exists yet, so the bandage count finds no tags to walk.
    Tool_State_.Next_Bandage_Tag = kFirstBandageTag;
    Tool_State_.Placing_Bandage_Tag = kFirstBandageTag;
    Progress_.Pills_Given = 0;
    Department_Room();
    Shelf_.buildShelf(*this, *this);
    Create_All_Button();
    Note_Button_Create();
    Create_Pills();
    Department_Home_Button();
    Create_Page_Buttons();
    Create_Character();
    Injury_Create_For_All_Button();
    // Must follow the injuries, since arrows read the positions of the sprites they mark.
    Notification_Create_For_All_Button();
    EnergyBottleColorCreate();
    BandageColorCreate();
    InjectionColorCreate();
    PlasterColorCreate();
    Injury_Remover_Counter_Start();
    Shelf_.setPage(1);
    Button_Display(Shelf_.Shelf_Page());
    Department_Announce();
    return true;
}
