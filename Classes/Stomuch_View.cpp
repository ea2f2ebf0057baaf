// Stomuch_View: building the stomach check, the finder that follows the
// finger, the find test when the finger lifts, and the completed level.
#include "Stomuch_View.h"

#include <cstdio>
#include <string>

#include "Globals.h"
#include "SceneFactory.h"
#include "SceneGeometry.h"
#include "StomachCavityData.h"
#include "core/Scene.h"
#include "media/Audio.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "services/Random.h"

namespace {

constexpr float kHeartFrameDelay = 0.1f;  // seconds per frame
constexpr float kHeartPause = 0.5f;       // seconds between beats
constexpr float kJumpTime = 2.0f;         // seconds per hop
constexpr float kJumpHeight = 10.0f;      // design units
constexpr float kCoverFactor = 1.5f;
constexpr eng::Vec2 kCoverAt{384, 512};  // design units: centred on the screen until the finger moves

constexpr int kCoverZ = 5;
constexpr int kFindEffectZ = 50;
constexpr int kCompleteEffectZ = 100;

}  // namespace

eng::Scene* Stomuch_View::scene() { return sceneHolding(create()); }

Stomuch_View* Stomuch_View::create() { return initialisedOrNothing(new Stomuch_View()); }

bool Stomuch_View::init() {
    if (!Department_Begin()) return false;
    Department_Room();
    addHeart();
    addCavities();
    Cavity_Finder = parkSprite(*this, "Stomuch_Cavities_Finder.png");
    Black_Hider = placeSprite(*this, "Stomuch_Black_Hider.png", kCoverAt, kCoverFactor, kCoverZ);
    Department_Home_Button();
    Department_Announce();
    return true;
}

void Stomuch_View::addHeart() {
    Heart_Sprite = placeSprite(*this, "Stomuch_Heart1.png", {525, 658});
    Heart_Animation = eng::Animation::create(
        {"Stomuch_Heart1.png", "Stomuch_Heart2.png", "Stomuch_Heart1.png"}, kHeartFrameDelay);
    Heart_Animate = eng::Animate::create(Heart_Animation.get());
    Heart_Forever = eng::RepeatForever::create(
        eng::Sequence::create({Heart_Animate.get(), eng::DelayTime::create(kHeartPause)}));
    Heart_Sprite->runAction(Heart_Forever.get());
}

void Stomuch_View::addCavities() {
    for (int i = 1; i <= kCavities; ++i) {
        char file[40];
        std::snprintf(file, sizeof file, "Stomuch_Cavities_%d.png", i);
        Cavity_Sprite[i] = parkSprite(*this, file);
        Cavity_Found[i] = false;
    }

    Cavity_Layout_Index = static_cast<int>(eng::Random::instance().next() % kLayouts);
    for (int i = 1; i <= kCavities; ++i) {
        const eng::Vec2 at = Cavity_Layout[Cavity_Layout_Index][i - 1];
        Cavity_Sprite[i]->setPosition(design(at));
    }

    // A hop keeps the place it starts from, so it starts once the cavity is in place.
    eng::Action* hop = eng::RepeatForever::create(
        eng::JumpBy::create(kJumpTime, eng::Vec2(0, 0), kJumpHeight * Scale_Y, 1));
    for (int i = 1; i <= kCavities; ++i) Cavity_Sprite[i]->runAction(hop);
}

void Stomuch_View::ccTouchesBegan(const eng::TouchSet& touches, eng::Event*) {
    scene_geometry::firstTouch(touches, Touch_Point);
}

void Stomuch_View::ccTouchesMoved(const eng::TouchSet& touches, eng::Event*) {
    if (!scene_geometry::firstTouch(touches, Touch_Point)) return;
    // Finder and cover are centred on their position: both stay under the finger.
    Cavity_Finder->setPosition(Touch_Point);
    Black_Hider->setPosition(Touch_Point);
}

void Stomuch_View::ccTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    // The finder stays where the last move left it.
    scene_geometry::firstTouch(touches, Touch_Point);
    findCavitiesUnderFinder();
    if (allCavitiesFound()) completeLevel();
}

void Stomuch_View::findCavitiesUnderFinder() {
    const eng::Rect finder = Cavity_Finder->boundingBox();
    for (int i = 1; i <= kCavities; ++i) {
        eng::Sprite* cavity = Cavity_Sprite[i];
        if (!cavity->boundingBox().intersectsRect(finder)) continue;

        Cavity_Find_Particle = addEffect("Cavitiy_Find_Particals.plist", cavity->getPosition(), kFindEffectZ);

        cavity->stopAllActions();
        Cavity_Found[i] = true;
        cavity->setPosition(parked());  // out of the finder's reach for good

        eng::Audio::current().stopAllEffects();
        eng::Audio::current().playEffect("Stomuch_Remove.mp3", false);
    }
}

eng::ParticleSystem* Stomuch_View::addEffect(const std::string& file, eng::Vec2 window, int z) {
    eng::ParticleSystem* effect = eng::ParticleSystem::create(file);
    effect->setPosition(window);
    effect->setScaleX(Scale_X);
    effect->setScaleY(Scale_Y);
    addChild(effect, z);
    return effect;
}

std::vector<eng::Layer::PlayTarget> Stomuch_View::playTargets() const {
    std::vector<PlayTarget> targets;
    for (int i = 1; i <= kCavities; ++i) {
        if (Cavity_Found[i] || !Cavity_Sprite[i]) continue;
        eng::Vec2 at = convertToWorldSpace(Cavity_Sprite[i]->getPosition());
        if (at.x > Win_Size.width || at.y > Win_Size.height) continue;  // parked
        // The finder comes under the finger at the first move: start a little off.
        targets.push_back({"Cavity" + std::to_string(i), at + design(60, 60), at, 0.0f});
    }
    return targets;
}

uint64_t Stomuch_View::doneFlags() const {
    // Completion clears the found flags (every cavity is parked by then), so
    // a cavity counts as done once found or once the level is complete.
    bool complete = Level_Complete_Particle != nullptr;
    uint64_t flags = complete ? uint64_t{1} << kCavities : 0;
    for (int i = 1; i <= kCavities; ++i)
        if (Cavity_Found[i] || complete) flags |= uint64_t{1} << (i - 1);
    return flags;
}

bool Stomuch_View::allCavitiesFound() const {
    for (int i = 1; i <= kCavities; ++i) {
        if (!Cavity_Found[i]) return false;
    }
    return true;
}

void Stomuch_View::completeLevel() {
    // Every cavity is parked now, so clearing the flags cannot complete the level twice.
    for (int i = 1; i <= kCavities; ++i) Cavity_Found[i] = false;
    Black_Hider->setVisible(false);

    Level_Complete_Particle =
        addEffect("Stomuch_Level_Complete.plist", design(384, 544), kCompleteEffectZ);

    eng::Audio::current().stopAllEffects();
    eng::Audio::current().playEffect("GoodJob.mp3", false);
    LVL_Complete_Create();
}

void Stomuch_View::LVL_Complete_Create() {
    // Nothing closes the panel here: it stays until the player leaves.
    LVL_Panel_Build(this, LevelCompleteDepartment::Stomach, *this,
                    Patient_Selection_Global);
}
