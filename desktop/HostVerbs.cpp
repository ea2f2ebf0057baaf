// HostVerbs: each verb is the call the phone's host makes for it.
#include "HostVerbs.h"

#include "HostEntryPoints.h"
#include "NodeDump.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "host/Launch.h"
#include "media/Audio.h"
#include "services/Trace.h"

// Keeps a plain pointer and does not own the object, so the caller must pass nullptr before
// destroying it. The volume is only stored here; foreground() applies it.
void HostVerbs::setGame(eng::Application* app, float effectsVolume) {
    app_ = app;
    effectsVolume_ = effectsVolume;
}

// Each call hands over a list of one touch, so several fingers arrive as separate calls told apart
// by `id`.
void HostVerbs::touch(eng::TouchPhase phase, int id, eng::Vec2 framePixels) {
    eng::Director::instance().handleTouches(phase, {eng::TouchInput{id, framePixels}});
}

void HostVerbs::back() { eng::Director::instance().handleBackKey(); }

void HostVerbs::background() {
    if (app_) app_->applicationDidEnterBackground();
}

void HostVerbs::foreground() {
    // Without a game the effects volume is left alone too.
    if (!app_) return;
    app_->applicationWillEnterForeground();
    // Set after the application's own handler, so this volume wins over one set there.
    eng::Audio::current().setEffectsVolume(effectsVolume_);
}

void HostVerbs::surfaceLost() { eng::surfaceReplaced(); }

void HostVerbs::hostScaleView(const std::string& text) { Host_ScaleMyView(text.c_str()); }
void HostVerbs::hostAdAvailable() { Host_isAdColonyAdAvailable(); }
void HostVerbs::hostVideoShown() { Host_AdColonyVideoShown(); }

std::vector<std::string> HostVerbs::dump() {
    std::vector<std::string> lines = NodeDump::lines(eng::Director::instance().getRunningScene());
    for (const std::string& line : lines) eng::trace::emit("node", line);
    return lines;
}
