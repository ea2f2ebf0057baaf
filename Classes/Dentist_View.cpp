// Dentist_View: building the dentist in order, the room and the ways out.
#include "Dentist_View.h"

#include "Character_Selection.h"
#include "DepartmentHomeButton.h"
#include "GoogleAnalytics.h"
#include "SceneFactory.h"
#include "core/Action.h"
#include "core/Director.h"
#include "demoClass.h"
#include "media/Sprite.h"
#include "services/Log.h"

namespace {
constexpr int kHomeDepth = 50;
constexpr uint8_t kPressedOpacity = 50;
}  // namespace

eng::Scene* Dentist_View::scene() { return sceneHolding(create()); }

Dentist_View* Dentist_View::create() { return initialisedOrNothing(new Dentist_View()); }

bool Dentist_View::init() {
    if (!XTLayer::init()) return false;
    demoClass::ShowFullScreenAd();
    setKeypadEnabled(true);
    setTouchEnabled(true);
    SceneLayout::operator=(SceneLayout::fromWindow());

    Background_Sprite = eng::Sprite::create("Dentist_Play_Bg.png");
    Background_Sprite->setPosition(design(384, 512));
    Background_Sprite->setScaleX(Scale_X);
    Background_Sprite->setScaleY(Scale_Y);
    addChild(Background_Sprite, 0);

    Create_Home_Button();

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("Dentist_View");
    demoClass::VEKPromotion_ShowHomeScreenPopup(false);
    return true;
}

void Dentist_View::Create_Home_Button() {
    const DepartmentHomeButton button = addDepartmentHomeButton(
        *this, *this, "Menu_Back.png", "Menu_Home.png", {140, 875}, kHomeDepth, [this] { HomeAction(); });
    Home_Item = button.item;
    Home_Menu = button.menu;
}

void Dentist_View::HomeAction() {
    Home_Item->setOpacity(kPressedOpacity);
    eng::Director::instance().replaceScene(Character_Selection::scene());
}

void Dentist_View::keyBackClicked() {
    eng::Director::instance().replaceScene(Character_Selection::scene());
    eng::log("Tested OK");
}
