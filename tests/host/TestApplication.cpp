// TestApplication: launch steps in the game's order, one small scene.
#include "TestApplication.h"

#include "TouchRecorderLayer.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "media/Audio.h"
#include "media/Sprite.h"

// Builds the small scene that host tests launch, and answers the background and foreground calls.
// Launching sets the projection, design size and volumes before the scene is made and handed to
// the director. Going to the background stops and pauses the director and mutes the sound;
// returning undoes only the first two, so the volumes stay 0. Tests reach the recorded touches
// through recorder.
bool TestApplication::applicationDidFinishLaunching() {
    eng::Director& d = eng::Director::instance();
    d.setProjection(eng::Projection::TwoD);
    d.setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
    eng::Audio::current().setBackgroundMusicVolume(0);
    eng::Audio::current().setEffectsVolume(0);

    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* sprite = eng::Sprite::create(kSpriteFile);
    sprite->setPosition(160, 240);
    scene->addChild(sprite, 2, kSpriteTag);
    scene->addChild(TouchRecorderLayer::create(), 1);
    d.runWithScene(scene);
    return true;
}

void TestApplication::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
    eng::Director::instance().pause();
    eng::Audio::current().setBackgroundMusicVolume(0);
    eng::Audio::current().setEffectsVolume(0);
}

void TestApplication::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
    eng::Director::instance().resume();
}

TouchRecorderLayer* TestApplication::recorder() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    // The recorder has no tag of its own, so it is found by type; the sprite fails the cast and is
    // passed over.
    for (eng::Node* child : scene->getChildren())
        if (auto* r = dynamic_cast<TouchRecorderLayer*>(child)) return r;
    return nullptr;
}
