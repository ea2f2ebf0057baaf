// JniGame: launch, frames, lost surfaces and input for the phone host.
#include "JniGame.h"

#include <EGL/egl.h>

#include "JniNativeInterface.h"
#include "core/Director.h"
#include "host/Launch.h"
#include "media/FileUtils.h"
#include "render/gles/GlesBackend.h"
#include "render/gles/GlesRenderer.h"
#include "services/Clock.h"
#include "services/Log.h"
#include "services/MainQueue.h"
#include "services/UserSettings.h"

JniGame& JniGame::instance() {
    // Never destroyed: at process exit the JVM's threads may still call in,
    // and the renderer's statics may already be gone.
    static JniGame* game = new JniGame;
    return *game;
}

// The folders may come from any thread, before or after the launch; the
// search paths and the settings file are only ever set on the main thread:
// by the launch itself, or at the start of the next frame after it.
void JniGame::setPaths(const std::string& assetsDir, const std::string& writableDir) {
    std::lock_guard<std::mutex> lock(pathsMutex_);
    if (!assetsDir.empty()) paths_.assetsDir = assetsDir;
    if (!writableDir.empty()) paths_.writableDir = writableDir;
    if (assetsDir.empty() && writableDir.empty()) return;
    paths_.changed = true;
    if (pathsLive_) eng::MainQueue::instance().post([this] { applyPaths(); });
}

JniGame::Paths JniGame::takePaths() {
    std::lock_guard<std::mutex> lock(pathsMutex_);
    Paths taken = paths_;
    paths_.changed = false;
    return taken;
}

void JniGame::applyPaths() {
    Paths p = takePaths();
    if (!p.changed) return;
    if (!p.assetsDir.empty()) eng::FileUtils::instance().setSearchPaths({p.assetsDir});
    if (!p.writableDir.empty()) eng::UserSettings::instance().setFile(p.writableDir + "/settings");
}

std::shared_ptr<eng::Renderer> JniGame::makeRenderer(int width, int height) {
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) return std::make_shared<eng::gles::GlesRenderer>();
    std::string error;
    offscreen_ = eng::gles::GlesBackend::createOffscreen(width, height, &error);
    if (!offscreen_) {
        eng::log("JNI: no GL context is current and none can be made (%s); frames are not drawn", error.c_str());
        return nullptr;
    }
    return offscreen_;
}

void JniGame::launch(int width, int height) {
    mainThread_ = std::this_thread::get_id();
    eng::LaunchParts parts;
    Paths p = takePaths();
    if (!p.assetsDir.empty()) parts.searchPaths = {p.assetsDir};
    if (!p.writableDir.empty()) parts.settingsFile = p.writableDir + "/settings";
    parts.frameWidth = width;
    parts.frameHeight = height;
    parts.clock = std::make_shared<eng::RealClock>();
    parts.nativeInterface = std::make_shared<JniNativeInterface>();
    parts.renderer = makeRenderer(width, height);
    parts.makeApplication = createApplication;  // the game sets its own volume
    app_ = eng::launch(std::move(parts));
    // Input from other threads counts from here: what came before the
    // application was made is dropped, as before any surface.
    launched_ = true;
    {
        // Folders handed over while the launch ran (its fresh director
        // emptied the main-thread queue) are not lost: they apply now.
        std::lock_guard<std::mutex> lock(pathsMutex_);
        pathsLive_ = true;
    }
    applyPaths();
}

void JniGame::surfaceCreated(int width, int height) {
    if (width <= 0 || height <= 0) {
        eng::log("JNI: surface of %d x %d pixels ignored", width, height);
        return;
    }
    bool unclaimed = false;
    if (launchClaimed_.compare_exchange_strong(unclaimed, true)) {
        launch(width, height);
        return;
    }
    if (!isMainThread()) {
        eng::log("JNI: surface handed over on another thread than the first; ignored");
        return;
    }
    // With our own off-screen context standing in for the host's, the
    // renderer is that backend: it loses its context and makes a new one.
    eng::surfaceReplaced(width, height);
}

void JniGame::renderFrame() {
    if (!isMainThread()) return;
    if (offscreen_ && eglGetCurrentContext() == EGL_NO_CONTEXT) offscreen_->makeCurrent();
    eng::Director::instance().mainLoop();
}

void JniGame::onMainThread(std::function<void()> work) {
    if (isMainThread())
        work();
    else
        eng::MainQueue::instance().post(std::move(work));
}

// app_ is the main thread's: other threads only look at launched_.
void JniGame::pause() {
    if (!launched_) return;
    onMainThread([this] {
        if (app_) app_->applicationDidEnterBackground();
    });
}

void JniGame::resume() {
    if (!launched_) return;
    onMainThread([this] {
        if (app_) app_->applicationWillEnterForeground();
    });
}

void JniGame::touches(eng::TouchPhase phase, std::vector<eng::TouchInput> framePixels) {
    if (!launched_ || framePixels.empty()) return;
    onMainThread([phase, framePixels = std::move(framePixels)] {
        eng::Director::instance().handleTouches(phase, framePixels);
    });
}

bool JniGame::keyDown(int keyCode) {
    if (!launched_ || keyCode != kBackKey) return false;
    if (isMainThread()) return eng::Director::instance().handleBackKey();
    // From another thread the answer would come too late; every scene takes
    // the back key, so it counts as handled.
    eng::MainQueue::instance().post([] { eng::Director::instance().handleBackKey(); });
    return true;
}

bool JniGame::screenshot(const std::string& pngPath) {
    if (!isMainThread() || pngPath.empty()) return false;
    return eng::Director::instance().renderer().saveScreenshot(pngPath);
}
