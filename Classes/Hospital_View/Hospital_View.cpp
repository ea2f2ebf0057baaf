// Hospital_View: building the ward in order.
#include "Hospital_View.h"

#include "SceneFactory.h"

eng::Scene* Hospital_View::scene() { return sceneHolding(create()); }

Hospital_View* Hospital_View::create() { return initialisedOrNothing(new Hospital_View()); }

bool Hospital_View::init() {
    if (!Department_Begin()) return false;
    Department_Room();
    Department_Home_Button();
    Department_Announce();
    return true;
}
