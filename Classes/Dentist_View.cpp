// Dentist_View: building the dentist in order.
#include "Dentist_View.h"

#include "SceneFactory.h"
#include "demoClass.h"

// A failed Department_Begin makes init return false before the ad or any later step runs;
// otherwise the steps follow in this fixed order.
eng::Scene* Dentist_View::scene() { return sceneHolding(create()); }

Dentist_View* Dentist_View::create() { return initialisedOrNothing(new Dentist_View()); }

bool Dentist_View::init() {
    if (!Department_Begin()) return false;
    demoClass::ShowFullScreenAd();
    Department_Room();
    Department_Home_Button();
    Department_Announce();
    return true;
}
