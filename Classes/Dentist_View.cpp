// Dentist_View: building the dentist in order, the room and the ways out.
#include "Dentist_View.h"

#include "Character_Selection.h"
#include "GoogleAnalytics.h"
#include "core/Action.h"
#include "core/Director.h"
#include "demoClass.h"
#include "media/Sprite.h"
#include "services/Log.h"

namespace {
constexpr float kHomeScale = 0.8f;       // of (Scale_X, Scale_Y)
constexpr float kHomePulseScale = 0.6f;  // of (Scale_X, Scale_Y)
constexpr float kHomePulseTime = 0.5f;   // seconds per half of the pulse
constexpr int kHomeDepth = 50;
constexpr uint8_t kPressedOpacity = 50;
}  // namespace

eng::Scene* Dentist_View::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (Dentist_View* layer = Dentist_View::create()) scene->addChild(layer);
    return scene;
}

Dentist_View* Dentist_View::create() {
    auto* layer = new Dentist_View();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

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
    Home_Item = eng::MenuItemImage::create("Menu_Back.png", "Menu_Home.png", [this](eng::Ref*) { HomeAction(); });
    Home_Item->setScaleX(kHomeScale * Scale_X);
    Home_Item->setScaleY(kHomeScale * Scale_Y);
    Home_Menu = eng::Menu::create({Home_Item});
    Home_Menu->setPosition(design(140, 875));
    addChild(Home_Menu, kHomeDepth);
    Home_Item->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(kHomePulseTime, kHomePulseScale * Scale_X, kHomePulseScale * Scale_Y),
         eng::ScaleTo::create(kHomePulseTime, kHomeScale * Scale_X, kHomeScale * Scale_Y)})));
}

void Dentist_View::HomeAction() {
    Home_Item->setOpacity(kPressedOpacity);
    eng::Director::instance().replaceScene(Character_Selection::scene());
}

void Dentist_View::keyBackClicked() {
    eng::Director::instance().replaceScene(Character_Selection::scene());
    eng::log("Tested OK");
}
