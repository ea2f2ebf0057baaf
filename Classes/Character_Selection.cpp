// Character_Selection: building, paging, picking and the ways out.
#include "Character_Selection.h"

#include <cstdio>
#include <string>

#include "Globals.h"
#include "GoogleAnalytics.h"
#include "HelloWorld.h"
#include "MenuPanel.h"
#include "SceneFactory.h"
#include "Story_View.h"
#include "core/Director.h"
#include "demoClass.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "services/Log.h"

namespace {

// Each animal's picture, page and places sit in one table row, and the same row drives building,
// paging and picking. Building parks all six buttons off-screen right, then the first page bounces
// in. A page turn sets a direction flag, sends the old page's animals out, changes Selection_Page
// and brings the new page in, in that order, because the hiding step reads the old page number. A
// pick stores the patient number in a global at once and replaces the scene with the story view
// after a delay.
struct AnimalButton {
    const char* normal;
    const char* pressed;
    int32_t page;
    eng::Vec2 shown;          // design units
    eng::Vec2 particle;       // design units
    float startY;             // design units; every button starts at x kStartX
    // Waits grow by 0.5 s while a bounce lasts 1 s, so neighbours overlap: on page 1 the dog
    // starts at 1.5 s and lands at 2.5 s.
    float bounceWait;         // seconds before it bounces in
    eng::Vec2 hideForward;    // design units, sent here when paging forward
    eng::Vec2 hideBackward;   // design units, sent here when paging backward
};

// Indexed by patient number - 1. The cat's backward and the panda's forward
// places are as the artwork was tuned; both are off-screen either way.
constexpr AnimalButton kAnimals[Character_Selection::kAnimalCount] = {
    {"Bear1.png", "Bear2.png", 1, {200, 550}, {200, 565}, 550, 0.0f, {-200, 550}, {1000, 550}},
    {"Cat1.png", "Cat2.png", 1, {550, 550}, {550, 565}, 550, 0.5f, {-200, 550}, {1000, 650}},
    {"Cow1.png", "Cow2.png", 1, {200, 300}, {200, 220}, 300, 1.0f, {-200, 300}, {1000, 300}},
    {"Dog1.png", "Dog2.png", 1, {550, 300}, {550, 220}, 300, 1.5f, {-200, 300}, {1000, 300}},
    {"Panda1.png", "Panda2.png", 2, {200, 550}, {200, 565}, 550, 0.0f, {-200, 650}, {1000, 550}},
    {"Lion1.png", "Lion2.png", 2, {550, 550}, {550, 565}, 550, 0.5f, {-200, 550}, {1000, 550}},
};
// Patient numbers in the order the buttons are built (and so drawn) and sent out.
constexpr int32_t kListOrder[Character_Selection::kAnimalCount] = {1, 2, 3, 4, 6, 5};

constexpr float kStartX = 1000;          // design units, off-screen right
constexpr float kButtonScale = 0.7f;     // of (Scale_X, Scale_Y)
constexpr float kBounceTime = 1.0f;      // seconds
constexpr float kHideTime = 0.5f;        // seconds
constexpr float kSpinTime = 0.3f;        // seconds per half of the page-button spin
constexpr float kWiggleTime = 0.2f;      // seconds per swing of a picked animal
// Longer than the picked animal's wiggle, which takes 3 x 0.2 = 0.6 s, so the swing ends 0.2 s
// before the scene changes.
constexpr float kOpenDelay = 0.8f;       // seconds from a pick to department selection
constexpr float kPressTime = 0.1f;       // seconds per half of the press bounce
constexpr float kFrameTime = 0.1f;       // seconds per siren frame
constexpr int kSirenFrames = 11;
constexpr uint8_t kFadedOpacity = 50;
constexpr int kPageButtonDepth = 8;
constexpr eng::Vec2 kPageButtonsFrom{384, 750};  // design units: both page buttons start here
constexpr int kParticleDepth = 45;

}  // namespace

eng::Scene* Character_Selection::scene() { return sceneHolding(create()); }

Character_Selection* Character_Selection::create() { return initialisedOrNothing(new Character_Selection()); }

bool Character_Selection::init() {
    if (!XTLayer::init()) return false;
    demoClass::ShowFullScreenAd();
    demoClass::VEKPromotion_ShowMoreButton();
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // Assigns just the SceneLayout base of this object. It must precede the first placement, since
    // design(), Scale_X and Scale_Y take their values from it.
    SceneLayout::operator=(SceneLayout::fromWindow());

    Background_Sprite = placeSprite(*this, "Character_Bg.png", {384, 512});

    // Same order as kAnimals, patient number - 1. A new animal needs its row, its handler and
    // kAnimalCount changed together, or a button would pick the wrong patient.
    const eng::MenuItem::Callback handlers[kAnimalCount] = {
        [this](eng::Ref*) { BearAction(); },  [this](eng::Ref*) { CatAction(); },
        [this](eng::Ref*) { CowAction(); },   [this](eng::Ref*) { DogAction(); },
        [this](eng::Ref*) { PandaAction(); }, [this](eng::Ref*) { LionAction(); },
    };
    for (int32_t patient : kListOrder) {
        const int i = patient - 1;
        Animal_Item[i] = eng::MenuItemImage::create(kAnimals[i].normal, kAnimals[i].pressed, handlers[i]);
        Animal_Item[i]->setScaleX(kButtonScale * Scale_X);
        Animal_Item[i]->setScaleY(kButtonScale * Scale_Y);
        // Each item gets a menu of its own so the two can be animated apart: paging moves the
        // menu, while the wiggle turns the item. Stopping the menu's actions therefore leaves a
        // wiggle running.
        Animal_Menu[i] = eng::Menu::create({Animal_Item[i]});
        Animal_Menu[i]->setPosition(design(kStartX, kAnimals[i].startY));
        addChild(Animal_Menu[i], 0);
    }

    Next_Panel = Add_Page_Button(Next_Item, "Button_Next.png", &Character_Selection::NextAction, 665);
    Previous_Panel = Add_Page_Button(Previous_Item, "Button_Previous.png", &Character_Selection::PreviousAction, 100);

    Siren_Sprite = placeSprite(*this, "Siren1_Animation.png", {370, 380});
    std::vector<std::string> sirenFrames;
    // File names count from 1, so the loop runs to 11 inclusive. At 0.1 s a frame, one round of
    // the siren lasts 1.1 s.
    for (int frame = 1; frame <= kSirenFrames; ++frame) {
        char name[32];
        std::snprintf(name, sizeof name, "Siren%d_Animation.png", frame);
        sirenFrames.push_back(name);
    }
    Siren_Animation = eng::Animation::create(sirenFrames, kFrameTime);
    Siren_Animate = eng::Animate::create(Siren_Animation.get());
    Siren_Forever = eng::RepeatForever::create(Siren_Animate.get());
    Siren_Sprite->runAction(Siren_Forever.get());

    Home_Item = eng::MenuItemImage::create("Home_Screen.png", "Home_Screen.png", [this](eng::Ref*) { HomeAction(); });
    Home_Item->setScaleX(Scale_X);
    Home_Item->setScaleY(Scale_Y);
    Home_Menu = eng::Menu::create({Home_Item});
    Home_Menu->setPosition(design(-235, -90));
    addChild(Home_Menu, 0);
    Home_Menu->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(kBounceTime, design(235, 90))));

    // Has to come after the animal menus and both page buttons are built, because Button_Display
    // uses them without a null check.
    Selection_Page = 1;
    Button_Display(1);

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("Character_Selection");
    demoClass::VEKPromotion_ShowHomeScreenPopup(false);
    return true;
}

// Brings in the animals of `page` and sets the page buttons to match. Both buttons are first
// restored to full, then the one with nowhere to go is faded and disabled, so no state lingers
// from the page before. A page other than 1 or 2 moves no animal and leaves both buttons enabled.
void Character_Selection::Button_Display(int32_t page) {
    Previous_Item->setOpacity(255);
    Next_Item->setOpacity(255);
    Previous_Panel->setEnabled(true);
    Next_Panel->setEnabled(true);
    if (page != 1 && page != 2) return;

    for (int i = 0; i < kAnimalCount; ++i) {
        if (kAnimals[i].page != page) continue;
        // A quick turn there and back can find the 0.5 s hide move still running. It is stopped so
        // that it doesn't pull against the bounce; the button then starts from wherever it had got
        // to.
        Animal_Menu[i]->stopAllActions();
        Animal_Menu[i]->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kAnimals[i].bounceWait),
             eng::EaseBounceOut::create(eng::MoveTo::create(kBounceTime, design(kAnimals[i].shown.x, kAnimals[i].shown.y)))}));
    }
    // The first page has nothing before it, the last nothing after it.
    if (page == 1) {
        Previous_Item->setOpacity(kFadedOpacity);
        Previous_Panel->setEnabled(false);
    } else {
        Next_Item->setOpacity(kFadedOpacity);
        Next_Panel->setEnabled(false);
    }
}

// Sends the animals of Selection_Page off-screen, to the side the paging flags choose. Callers set
// the flags first and change Selection_Page afterwards; with neither flag set nothing moves.
void Character_Selection::HideMenu() {
    if (!Paging_Forward && !Paging_Backward) return;
    for (int32_t patient : kListOrder) {
        const AnimalButton& animal = kAnimals[patient - 1];
        if (animal.page != Selection_Page) continue;
        // Turning from page 1 to 2 sends the bear to x -200, out on the left; turning back sends
        // the panda to x 1000, out on the right.
        const eng::Vec2 to = Paging_Forward ? animal.hideForward : animal.hideBackward;
        eng::Menu* menu = Animal_Menu[patient - 1];
        menu->stopAllActions();
        menu->runAction(eng::MoveTo::create(kHideTime, design(to.x, to.y)));
    }
}

// Takes 0.6 s in all: the shrink to 0 runs beside the turn to 180 degrees, then the growth runs
// beside the turn to 360. The growth waits inside the sequence so that the two scale changes don't
// overlap.
eng::Action* Character_Selection::Page_Button_Spin() const {
    return eng::Spawn::create(
        {eng::ScaleTo::create(kSpinTime, 0),
         eng::Sequence::create({eng::RotateTo::create(kSpinTime, 180),
                                eng::Spawn::create({eng::ScaleTo::create(kSpinTime, Scale_X, Scale_Y),
                                                    eng::RotateTo::create(kSpinTime, 360)})})});
}

void Character_Selection::NextAction() {
    // The guard is needed although the button is disabled on the last page: a swipe calls this
    // method directly, past the button. Without it the page would become 3, which has no animals.
    if (Selection_Page >= 2) return;
    Next_Item->runAction(Page_Button_Spin());
    Paging_Forward = true;
    Paging_Backward = false;
    HideMenu();
    Selection_Page += 1;
    Button_Display(Selection_Page);
}

void Character_Selection::PreviousAction() {
    if (Selection_Page <= 1) return;
    Previous_Item->runAction(Page_Button_Spin());
    Paging_Forward = false;
    Paging_Backward = true;
    // Runs before the page number drops, so it is page 2's animals that leave.
    HideMenu();
    Selection_Page -= 1;
    Button_Display(Selection_Page);
}

// The page follows the finger: a swipe to the left brings the next page. Other directions do
// nothing, and the distance and speed are ignored.
void Character_Selection::xtSwipeGesture(XTTouchDirection direction, float, float) {
    if (direction == XTTouchDirectionRight) PreviousAction();
    if (direction == XTTouchDirectionLeft) NextAction();
}

void Character_Selection::BearAction() { Pick_Animal(1); }
void Character_Selection::CatAction() { Pick_Animal(2); }
void Character_Selection::CowAction() { Pick_Animal(3); }
void Character_Selection::DogAction() { Pick_Animal(4); }
void Character_Selection::PandaAction() { Pick_Animal(5); }
void Character_Selection::LionAction() { Pick_Animal(6); }

// Fills `item` through the reference, so Next_Item or Previous_Item is set by the time
// Button_Display fades it. The click handler keeps the member pointer by value and calls it on
// this layer.
MenuPanel* Character_Selection::Add_Page_Button(eng::MenuItemImage*& item, const char* picture,
                                                void (Character_Selection::*action)(), float toX) {
    item = eng::MenuItemImage::create(picture, picture, [this, action](eng::Ref*) { (this->*action)(); });
    item->setScaleX(kButtonScale * Scale_X);
    item->setScaleY(kButtonScale * Scale_Y);
    MenuPanel* panel = MenuPanel::create(item, nullptr);
    panel->setPosition(design(kPageButtonsFrom));
    addChild(panel, kPageButtonDepth);
    panel->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(kBounceTime, design(toX, kPageButtonsFrom.y))));
    return panel;
}

// `patient` must be 1 to 6, as it indexes the tables without a check. The delayed opening runs on
// the layer, separate from the wiggle on the item.
void Character_Selection::Pick_Animal(int32_t patient) {
    const AnimalButton& animal = kAnimals[patient - 1];
    runAction(eng::Sequence::create({eng::DelayTime::create(kOpenDelay), eng::CallFunc::create([this] { Open_Level(); })}));
    // The angles are absolute, so the last step brings the animal back upright.
    Animal_Item[patient - 1]->runAction(eng::Sequence::create({eng::RotateTo::create(kWiggleTime, 10),
                                                               eng::RotateTo::create(kWiggleTime, -10),
                                                               eng::RotateTo::create(kWiggleTime, 0)}));
    // Stored right away, well before Open_Level runs, so the choice is in place when the next
    // scene is built.
    Patient_Selection_Global = patient;
    Pick_Particle = eng::ParticleSystem::create("Character_Selection_Particals.plist");
    Pick_Particle->setScaleX(Scale_X);
    Pick_Particle->setScaleY(Scale_Y);
    Pick_Particle->setPosition(design(animal.particle.x, animal.particle.y));
    addChild(Pick_Particle, kParticleDepth);
}

// Reached from the delay started by a pick. It first hides the More button that init() asked to
// show.
void Character_Selection::Open_Level() {
    demoClass::VEKPromotion_HideMoreButton();
    eng::Director::instance().replaceScene(Story_View::scene());
}

void Character_Selection::HomeAction() {
    Home_Item->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kPressTime, mean(0.8f)), eng::ScaleTo::create(kPressTime, Scale_X, Scale_Y)}));
    eng::Director::instance().replaceScene(HelloWorld::scene());
}

// Records and logs the first touch only; picking is left to the menu items. An empty set keeps the
// previous location.
void Character_Selection::xtTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    if (touches.empty()) return;
    Touch_Location = touches.front()->getLocation();
    eng::log("X : %3.0f --- Y : %3.0f", Touch_Location.x, Touch_Location.y);
}

// Leads to the same scene as the home button, without the press bounce.
void Character_Selection::keyBackClicked() {
    eng::Director::instance().replaceScene(HelloWorld::scene());
    eng::log("Tested OK");
}
