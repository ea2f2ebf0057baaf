// Department_View: the departments' shared room, home button, ways out and
// announcements, one table row per department.
#include "Department_View.h"

#include "Character_Selection.h"
#include "DepartmentHomeButton.h"
#include "GoogleAnalytics.h"
#include "core/Director.h"
#include "core/Menu.h"
#include "demoClass.h"
#include "media/Audio.h"
#include "media/Sprite.h"
#include "services/Clock.h"
#include "services/Log.h"

namespace {

constexpr eng::Vec2 kRoomAt{384, 512};       // design units: the middle of the canvas
constexpr uint8_t kHomePressedOpacity = 50;  // of 255

constexpr DepartmentStyle kStyles[] = {
    // kind                         screen name       room                     home normal      home pressed     home at      depth switched stops
    {DepartmentKind::Ward,          "Hospital_View",  "Hospital_Play_Bg.png",  "Menu_Back.png", "Menu_Back.png", {140, 875}, 65,   true,    true},
    {DepartmentKind::Dentist,       "Dentist_View",   "Dentist_Play_Bg.png",   "Menu_Back.png", "Menu_Home.png", {140, 875}, 50,   false,   false},
    {DepartmentKind::Stomach,       "Stomach_View",   "Stomuch_Bg.png",        "Menu_Back.png", "Menu_Home.png", {140, 800}, 500,  false,   false},
    {DepartmentKind::BloodPressure, "Blood_Pressure", "Hospital_Play_Bg.png",  nullptr,         nullptr,         {0, 0},     0,    false,   true},
};

}  // namespace

const DepartmentStyle& Department_View::Department_Style(DepartmentKind kind) {
    for (const DepartmentStyle& style : kStyles) {
        if (style.kind == kind) return style;
    }
    return kStyles[0];
}

bool Department_View::Department_Begin() {
    if (!XTLayer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    SceneLayout::operator=(SceneLayout::fromWindow());
    return true;
}

void Department_View::Department_Room() { Background_Sprite = placeSprite(*this, style_.room, kRoomAt); }

void Department_View::Department_Home_Button() {
    if (!style_.homeNormal) return;
    const DepartmentHomeButton button = addDepartmentHomeButton(
        *this, *this, style_.homeNormal, style_.homePressed, style_.homeAt, style_.homeDepth, [this] { HomeAction(); });
    Home_Item = button.item;
    Home_Menu = button.menu;
    if (style_.homeTouchSwitched) Home_Menu->setTouchEnabled(true);
}

void Department_View::Department_Announce() {
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics(style_.screenName);
    demoClass::VEKPromotion_ShowHomeScreenPopup(false);
}

void Department_View::onEnter() {
    if (entered_) uncoveredAt_ = eng::Director::instance().clock().now();
    entered_ = true;
    XTLayer::onEnter();
}

void Department_View::HomeAction() {
    if (uncoveredAt_ >= 0 && eng::Director::instance().clock().now() - uncoveredAt_ < kHomeGuardTime) return;
    if (Home_Item) Home_Item->setOpacity(kHomePressedOpacity);
    Department_Leave();
}

void Department_View::keyBackClicked() {
    Department_Leave();
    eng::log("Tested OK");
}

void Department_View::Department_Leave() {
    if (style_.leavingStopsSounds) eng::Audio::current().stopAllEffects();
    // The whole stack goes: a ward covered by the blood-pressure check must not
    // stay paused underneath for the rest of the game.
    eng::Director::instance().replaceAllScenes(Character_Selection::scene());
}
