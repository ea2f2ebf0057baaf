// Story_View: the department draw, the drop-in and the three ways out.
#include "Story_View.h"

#include <cstdio>

#include "Character_Selection.h"
#include "Dentist_View.h"
#include "Globals.h"
#include "GoogleAnalytics.h"
#include "Hospital_View.h"
#include "SceneFactory.h"
#include "Stomuch_View.h"
#include "core/Director.h"
#include "demoClass.h"
#include "media/Audio.h"
#include "media/Sprite.h"
#include "services/Log.h"
#include "services/Random.h"

namespace {

// Builds a scene that draws one of three departments at random for the chosen patient, drops its
// picture in and turns a tap on it into that department's scene. init stores the drawn number, and
// both the picture and the later tap use it to index one table, so picture, log line and
// destination stay matched. The three openings share one helper, while the back button and the
// back key both return to character selection.
struct Department {
    const char* picture;  // format, filled with the patient number
    const char* opened;   // log line; the leading 0x10 byte is part of it
    void (Story_View::*open)();
};

// Indexed by Department_Number - 1.
constexpr Department kDepartments[] = {
    {"Char%d_Story_Stomuch.jpg", "\x10" "You opened StomuchView", &Story_View::StoumuchViewAction},
    {"Char%d_Story_Hospital.jpg", "\x10" "You opened HospitalViewAction", &Story_View::HospitalViewAction},
    {"Char%d_Story_Dentist.jpg", "\x10" "You opened DentistViewAction", &Story_View::DentistViewAction},
};
// Taken from the table's size, so the random draw in init covers a new row without further change.
constexpr uint32_t kDepartmentCount = sizeof kDepartments / sizeof kDepartments[0];

constexpr float kGrowTime = 2.0f;    // seconds
constexpr float kDropTime = 3.0f;    // seconds
constexpr float kBounceTime = 1.0f;  // seconds
constexpr float kPressTime = 0.1f;   // seconds per half of the press bounce

// Every way into a department: silence, the opening sound, the new scene.
void openDepartment(eng::Scene* (*makeScene)()) {
    // Silencing comes first, because stopping the effects after playEffect would cut off the
    // opening sound as well.
    eng::Audio::current().stopAllEffects();
    eng::Audio::current().playEffect("Patient_Selection.mp3", false);
    eng::Director::instance().replaceScene(makeScene());
}

}  // namespace

eng::Scene* Story_View::scene() { return sceneHolding(create()); }

Story_View* Story_View::create() { return initialisedOrNothing(new Story_View()); }

bool Story_View::init() {
    if (!XTLayer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // Assigns only the SceneLayout base of this object and leaves the layer part as it is.
    SceneLayout::operator=(SceneLayout::fromWindow());

    Background_Sprite = placeSprite(*this, "Story_Bg.jpg", {384, 512});

    // The remainder is 0 to 2, so the number is 1 to 3; a draw of 7 gives 7 % 3 + 1 = 2, the
    // hospital row.
    Department_Number = static_cast<int32_t>(eng::Random::instance().next() % kDepartmentCount + 1);
    Department_Selection_Global = Department_Number;  // its pictures are fetched while the story plays
    // Patient 2 with department 3 gives Char2_Story_Dentist.jpg; snprintf cuts off a name that
    // would not fit.
    char picture[64];
    std::snprintf(picture, sizeof picture, kDepartments[Department_Number - 1].picture, Patient_Selection_Global);
    Department_Picture = eng::Sprite::create(picture);
    Department_Picture->setPosition(design(384, 1200));
    Department_Picture->setScale(0);
    addChild(Department_Picture);
    // Both actions start together from scale 0 above the final place: the picture is full size
    // after 2 seconds and comes to rest after 3.
    Department_Picture->runAction(
        eng::Spawn::create({eng::ScaleTo::create(kGrowTime, 0.8f * Scale_X, 0.8f * Scale_Y),
                            eng::EaseBounceOut::create(eng::MoveTo::create(kDropTime, design(384, 550)))}));

    Back_Item = eng::MenuItemImage::create("Menu_Character.png", "Menu_Character.png",
                                           [this](eng::Ref*) { Back_LevelAction(); });
    Back_Item->setScaleX(Scale_X);
    Back_Item->setScaleY(Scale_Y);
    Back_Menu = eng::Menu::create({Back_Item});
    // Starts at negative coordinates, beyond the lower left corner, and bounces in to (150, 85)
    // within a second.
    Back_Menu->setPosition(design(-150, -85));
    addChild(Back_Menu);
    Back_Menu->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(kBounceTime, design(150, 85))));

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("Story_View");
    demoClass::VEKPromotion_ShowHomeScreenPopup(false);
    return true;
}

void Story_View::xtTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    if (touches.empty()) return;
    Touch_Location = touches.front()->getLocation();
    // The test uses the picture's box at the moment of release, so it can be opened while still
    // falling.
    if (!Department_Picture->boundingBox().containsPoint(Touch_Location)) return;
    const Department& department = kDepartments[Department_Number - 1];
    eng::log("%s", department.opened);
    (this->*department.open)();
}

std::vector<eng::Layer::PlayTarget> Story_View::playTargets() const {
    // The pointer stays null until init has made the picture, so there is nothing to offer before
    // then.
    if (!Department_Picture) return {};
    eng::Vec2 at = convertToWorldSpace(Department_Picture->getPosition());
    return {{"Department_Picture", at, at, 0.0f}};
}

void Story_View::StoumuchViewAction() { openDepartment(&Stomuch_View::scene); }
void Story_View::HospitalViewAction() { openDepartment(&Hospital_View::scene); }
void Story_View::DentistViewAction() { openDepartment(&Dentist_View::scene); }

void Story_View::Back_LevelAction() {
    Back_Item->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kPressTime, mean(0.8f)), eng::ScaleTo::create(kPressTime, Scale_X, Scale_Y)}));
    eng::Audio::current().stopAllEffects();
    eng::Director::instance().replaceScene(Character_Selection::scene());
}

void Story_View::keyBackClicked() {
    eng::Director::instance().replaceScene(Character_Selection::scene());
    eng::log("Tested OK");
}
