// HelloWorld: the home timeline and the play button.
#include "HelloWorld.h"

#include <string>

#include "Character_Selection.h"
#include "GoogleAnalytics.h"
#include "SceneFactory.h"
#include "core/Director.h"
#include "demoClass.h"
#include "media/Sprite.h"
#include "services/Log.h"
#include "services/Random.h"

namespace {

// The scene is built in one pass by init, which lays out sprites in design units and hands the
// timing to engine actions. This table drives the animals, so a new one needs a row here and a
// higher kAnimalCount. Sprites are plain pointers to nodes added to the layer, while the
// animations and repeated actions are also held by RefPtr members. Pressing the play button leads
// to StartAction, which replaces the scene.
struct HomeAnimal {
    const char* name;     // file names: <name>1_Home.png, <name>2_Home.png
    float x;              // design units
    float restY;          // design units, after the entrance
    float entranceWait;   // seconds
};

constexpr float kHiddenY = -200;  // design units, below the screen
// Row i fills slot i of the Animal_ arrays. The waits rise by 0.5 s so the animals enter one after
// another, and the last lands at 5.0 + 1.0 = 6.0 s, just when kPlayWait runs out.
constexpr HomeAnimal kHomeAnimals[HelloWorld::kAnimalCount] = {
    {"Giraffe", 110, 150, 3.0f},
    {"Cow", 207, 108, 3.5f},
    {"Panda", 645, 90, 4.0f},
    {"Bear", 500, 125, 4.5f},
    {"Lion", 345, 150, 5.0f},
};

constexpr float kFrameTime = 0.1f;      // seconds per animation frame
constexpr float kTitleWait = 2.0f;      // seconds between title animations
constexpr float kDropTime = 3.0f;       // seconds
constexpr float kEntranceTime = 1.0f;   // seconds
constexpr float kPlayWait = 6.0f;       // seconds before the play button shows
constexpr float kPlayGrowTime = 0.5f;   // seconds
constexpr float kPlaySpinTime = 1.0f;   // seconds
constexpr float kPressTime = 0.1f;      // seconds per half of the press bounce

}  // namespace

eng::Scene* HelloWorld::scene() { return sceneHolding(create()); }

HelloWorld* HelloWorld::create() { return initialisedOrNothing(new HelloWorld()); }

bool HelloWorld::init() {
    if (!eng::Layer::init()) return false;
    scheduleOnce("showmore", [this](float) { showmore(); }, 2.0f);
    setKeypadEnabled(true);
    setTouchEnabled(true);

    // Assigns the SceneLayout base alone, leaving the layer part untouched. It must come first,
    // because the scales and each design() call below depend on it.
    SceneLayout::operator=(SceneLayout::fromWindow());
    Home_Scale_X = mean();
    // Halfway between the mean scale and the vertical one: with mean() 1.0 and Scale_Y 1.2 this is
    // 1.1, and homeMean becomes 1.05.
    Home_Scale_Y = (Home_Scale_X + Scale_Y) / 2.0f;
    const float homeMean = (Home_Scale_X + Home_Scale_Y) / 2.0f;

    Background_Sprite = eng::Sprite::create("Home_Bg.png");
    Background_Sprite->setPosition(design(384, 512));
    Background_Sprite->setScaleX(1.05f * Home_Scale_X);
    Background_Sprite->setScaleY(1.2f * Home_Scale_Y);
    addChild(Background_Sprite);

    Stripe_Sprite = eng::Sprite::create("Home_Stripe.png");
    Stripe_Sprite->setPosition(design(384, 512));
    Stripe_Sprite->setScaleX(Home_Scale_X);
    Stripe_Sprite->setScaleY(Home_Scale_Y);
    addChild(Stripe_Sprite);
    Stripe_Sprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 180)));

    Title_Sprite = eng::Sprite::create("Home_Label1.png");
    Title_Sprite->setPosition(design(380, 1200));
    Title_Sprite->setScale(0);
    addChild(Title_Sprite);
    // Six frames of 0.1 s, with the second picture showing from 0.1 to 0.2 s. With the 2 s wait
    // the cycle lasts 2.6 s.
    Title_Animation = eng::Animation::create({"Home_Label1.png", "Home_Label2.png", "Home_Label1.png",
                                              "Home_Label1.png", "Home_Label1.png", "Home_Label1.png"},
                                             kFrameTime);
    Title_Animate = eng::Animate::create(Title_Animation.get());
    Title_Forever = eng::RepeatForever::create(
        eng::Sequence::create({eng::DelayTime::create(kTitleWait), Title_Animate.get()}));
    Title_Sprite->runAction(Title_Forever.get());
    // Runs beside the blinking, which changes the picture while this changes scale and position.
    // The easing wraps the Spawn, so growth and fall bounce together.
    Title_Sprite->runAction(eng::EaseBounceOut::create(eng::Spawn::create(
        {eng::ScaleTo::create(kDropTime, 0.8f * Home_Scale_X, 0.8f * Home_Scale_Y),
         eng::MoveTo::create(kDropTime, design(380, 600))})));

    for (int i = 0; i < kAnimalCount; ++i) {
        const HomeAnimal& animal = kHomeAnimals[i];
        const std::string first = std::string(animal.name) + "1_Home.png";
        const std::string second = std::string(animal.name) + "2_Home.png";
        Animal_Sprite[i] = eng::Sprite::create(first);
        Animal_Sprite[i]->setPosition(design(animal.x, kHiddenY));
        Animal_Sprite[i]->setScaleX(Home_Scale_X);
        Animal_Sprite[i]->setScaleY(Home_Scale_Y);
        addChild(Animal_Sprite[i]);
        Animal_Animation[i] = eng::Animation::create({first, first, second, first, first, first}, kFrameTime);
        Animal_Animate[i] = eng::Animate::create(Animal_Animation[i].get());
        // The lowest bit gives 0 or 1, and adding 2 makes a wait of 2 or 3 s: a random 7 gives 3,
        // an 8 gives 2. The parentheses matter because + binds tighter than &.
        Animal_Idle_Wait[i] = static_cast<float>((eng::Random::instance().next() & 1u) + 2u);
        Animal_Forever[i] = eng::RepeatForever::create(
            eng::Sequence::create({eng::DelayTime::create(Animal_Idle_Wait[i]), Animal_Animate[i].get()}));
        Animal_Sprite[i]->runAction(Animal_Forever[i].get());
    }
    for (int i = 0; i < kAnimalCount; ++i) {
        const HomeAnimal& animal = kHomeAnimals[i];
        // The x is the one set at creation, so the move is straight up: the giraffe waits 3 s,
        // then goes from -200 to 150 in 1 s.
        Animal_Sprite[i]->runAction(eng::Sequence::create(
            {eng::DelayTime::create(animal.entranceWait),
             eng::EaseBounceOut::create(eng::MoveTo::create(kEntranceTime, design(animal.x, animal.restY)))}));
    }

    Play_Item = eng::MenuItemImage::create("Home_Play.png", "Home_Play.png", [this](eng::Ref*) { StartAction(); });
    Play_Item->setScale(0);
    Play_Menu = eng::Menu::create({Play_Item});
    Play_Menu->setPosition(design(138, 570));
    addChild(Play_Menu);
    // Each round lasts 7 s: the 6 s wait, then the longer of the 0.5 s growth and the 1 s spin.
    // ScaleTo aims at a fixed size, so at rest later rounds show just the two turns.
    Play_Item->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::DelayTime::create(kPlayWait),
         eng::Spawn::create({eng::ScaleTo::create(kPlayGrowTime, 0.8f * homeMean),
                             eng::RotateBy::create(kPlaySpinTime, 720)})})));

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("Helloworld");
    demoClass::VEKPromotion_ShowHomeScreenPopup(true);
    return true;
}

void HelloWorld::showmore() { demoClass::VEKPromotion_ShowMoreButton(); }

void HelloWorld::StartAction() {
    const float homeMean = (Home_Scale_X + Home_Scale_Y) / 2.0f;
    // Goes to the resting size in 0.1 s, then to full scale in another 0.1 s. The scene change
    // below is requested in the same call, without waiting for this.
    Play_Item->runAction(eng::Sequence::create({eng::ScaleTo::create(kPressTime, 0.8f * homeMean),
                                                eng::ScaleTo::create(kPressTime, Home_Scale_X, Home_Scale_Y)}));
    eng::Director::instance().replaceScene(Character_Selection::scene());
}

void HelloWorld::ccTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    // front() needs at least one touch; an empty set leaves Touch_Location at its last value.
    if (touches.empty()) return;
    Touch_Location = touches.front()->getLocation();
    eng::log("X: %3.0f -- Y: %3.0f", Touch_Location.x, Touch_Location.y);
}

void HelloWorld::keyBackClicked() { demoClass::getInstance(); }
