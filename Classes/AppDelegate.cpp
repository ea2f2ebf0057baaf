// AppDelegate: launch steps and the background / foreground calls.
#include "AppDelegate.h"

#include <memory>

#include "ScenePictures.h"
#include "SplashActivity.h"
#include "core/Director.h"
#include "media/Audio.h"
#include "media/PictureLoader.h"

namespace {
// Launch fixes the 320 by 480 logical window, mutes music and effects, registers two picture
// planners and then runs the splash scene. Going to the background stops the animation and pauses
// the director; coming back undoes both in the same order.
constexpr float kDesignWidth = 320;   // points
constexpr float kDesignHeight = 480;  // points
}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    director.setProjection(eng::Projection::TwoD);
    // The director is its own view here: there is no separate view to attach.
    director.setDesignResolutionSize(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::ExactFit);

    eng::Audio::current().setBackgroundMusicVolume(0.0f);
    eng::Audio::current().setEffectsVolume(0.0f);

    // Both planners go in before the first scene is built and run, so they are already set when
    // the splash starts.
    eng::PictureLoader::instance().setPlanner(&ScenePictures::ahead);
    eng::PictureLoader::instance().setSizePlanner(&ScenePictures::sizedAhead);
    director.runWithScene(SplashActivity::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
    eng::Director::instance().pause();
    // The return to the foreground sets no volume, so this zero is still in force there.
    eng::Audio::current().setBackgroundMusicVolume(0.0f);
    eng::Audio::current().setEffectsVolume(0.0f);
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
    eng::Director::instance().resume();
}

std::unique_ptr<eng::Application> createApplication() { return std::make_unique<AppDelegate>(); }
