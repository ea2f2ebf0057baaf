// Hospital_View: building the ward in order, the room and the ways out.
#include "Hospital_View.h"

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
constexpr int kHomeDepth = 65;
constexpr uint8_t kPressedOpacity = 50;
}  // namespace

eng::Scene* Hospital_View::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (Hospital_View* layer = Hospital_View::create()) scene->addChild(layer);
    return scene;
}

Hospital_View* Hospital_View::create() {
    auto* layer = new Hospital_View();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Hospital_View::init() {
    if (!XTLayer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    SceneLayout::operator=(SceneLayout::fromWindow());

    Background_Sprite = eng::Sprite::create("Hospital_Play_Bg.png");
    Background_Sprite->setPosition(design(384, 512));
    Background_Sprite->setScaleX(Scale_X);
    Background_Sprite->setScaleY(Scale_Y);
    addChild(Background_Sprite, 0);

    Create_Home_Button();

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("Hospital_View");
    demoClass::VEKPromotion_ShowHomeScreenPopup(false);
    return true;
}

void Hospital_View::Create_Home_Button() {
    Home_Item = eng::MenuItemImage::create("Menu_Back.png", "Menu_Back.png", [this](eng::Ref*) { HomeAction(); });
    Home_Item->setScaleX(kHomeScale * Scale_X);
    Home_Item->setScaleY(kHomeScale * Scale_Y);
    Home_Menu = eng::Menu::create({Home_Item});
    Home_Menu->setPosition(design(140, 875));
    addChild(Home_Menu, kHomeDepth);
    Home_Menu->setTouchEnabled(true);
    Home_Item->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(kHomePulseTime, kHomePulseScale * Scale_X, kHomePulseScale * Scale_Y),
         eng::ScaleTo::create(kHomePulseTime, kHomeScale * Scale_X, kHomeScale * Scale_Y)})));
}

void Hospital_View::HomeAction() {
    Home_Item->setOpacity(kPressedOpacity);
    eng::Director::instance().replaceScene(Character_Selection::scene());
}

void Hospital_View::keyBackClicked() {
    eng::Director::instance().replaceScene(Character_Selection::scene());
    eng::log("Tested OK");
}
