// HeadlessSession: a fresh director on a virtual clock, the recording audio
// back end, the desktop's host interface, and frames run on demand.
#include "HeadlessSession.h"

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cmath>

#include "AssetPaths.h"
#include "DesignSpace.h"
#include "DesktopNativeInterface.h"
#include "HostEntryPoints.h"
#include "NodeDump.h"
#include "OffscreenCanvas.h"
#include "PlayTargetLookup.h"
#include "StatsText.h"
#include "TraceWriter.h"
#include "core/Director.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "host/Launch.h"
#include "media/Audio.h"
#include "media/FontLibrary.h"
#include "media/TextureCache.h"
#include "services/Clock.h"
#include "services/HttpClient.h"
#include "services/Log.h"
#include "services/MainQueue.h"
#include "services/NativeInterface.h"
#include "services/Trace.h"
#include "services/UserSettings.h"

struct HeadlessSession::Impl {
    SessionOptions options;
    std::shared_ptr<eng::VirtualClock> clock = std::make_shared<eng::VirtualClock>();
    std::atomic<double> time{0};  // seconds; read by the trace from any thread
    std::unique_ptr<TraceWriter> trace;
    std::unique_ptr<eng::Application> app;
    std::unique_ptr<OffscreenCanvas> canvas;
    std::string renderingError;
    bool canvasSettled = false;  // the canvas's context is made, or it is gone
    std::string tempSettingsFolder;
    eng::Vec2 pressedAt;  // design units: where the last press left touch 0

    // Waits for the canvas's context (made while the game launches); without one, no canvas.
    void settleCanvas() {
        if (canvasSettled) return;
        canvasSettled = true;
        if (canvas && !canvas->ready(&renderingError)) canvas.reset();
    }

    void touch(eng::TouchPhase phase, float x, float y, int id) {
        eng::Vec2 pixels = DesignSpace::toFramePixels({x, y});
        eng::Director::instance().handleTouches(phase, {eng::TouchInput{id, pixels}});
    }
};

HeadlessSession::HeadlessSession(SessionOptions options) : impl_(new Impl) {
    Impl& s = *impl_;
    s.options = std::move(options);
    if (s.options.fps < 1) s.options.fps = 60;

    s.trace = std::make_unique<TraceWriter>([this] { return impl_->time.load(); },
                                            [this](const std::string& line) {
                                                if (impl_->options.keepTrace) trace_.push_back(line);
                                                if (impl_->options.traceLine) impl_->options.traceLine(line);
                                            });

    eng::TextureCache::instance().removeAll();
#ifdef BW_HAVE_GLES
    // Labels measure the same with and without screenshots, and as in the window.
    eng::installFontMetrics();
#endif

    if (s.options.settingsFile.empty()) {
        char folder[] = "/tmp/brindlewup-settings-XXXXXX";
        if (::mkdtemp(folder)) s.tempSettingsFolder = folder;
    }

    if (s.options.offscreenRendering || s.options.drawEveryFrame) {
        // Its context is made while the game launches; renderingError() waits for it.
        s.canvas = OffscreenCanvas::create(s.options.frameWidth, s.options.frameHeight, &s.renderingError);
        if (!s.canvas && s.renderingError.empty()) s.renderingError = "no off-screen GL context";
    }
    // Set either way: the director keeps an observer from an earlier session.
    eng::Director::instance().setFrameObserver(
        s.options.stats ? [](const eng::FrameStats& stats) { eng::trace::emit("frame", StatsText::traceDetails(stats)); }
                        : std::function<void(const eng::FrameStats&)>());
}

HeadlessSession::~HeadlessSession() {
    Impl& s = *impl_;
    // Requests in flight or still queued finish or time out, and their
    // completions run (log lines and all) before the end empties the
    // main-thread queue: each holds its request and the node it was sent for.
    eng::HttpClient::instance().waitForRequests();
    eng::MainQueue::instance().drain();
    eng::finish(std::move(s.app));
    eng::TextureCache::instance().removeAll();  // while the canvas can still free GPU copies
    eng::Director::instance().setRenderer(std::make_shared<eng::NullRenderer>());
    s.canvas.reset();
    eng::UserSettings::instance().setFile("");
    if (!s.tempSettingsFolder.empty()) {
        // The folder is this session's own (mkdtemp): the file, its temporary
        // and any copy kept aside all go.
        if (DIR* dir = ::opendir(s.tempSettingsFolder.c_str())) {
            while (dirent* entry = ::readdir(dir)) {
                std::string name = entry->d_name;
                if (name != "." && name != "..") ::unlink((s.tempSettingsFolder + "/" + name).c_str());
            }
            ::closedir(dir);
        }
        ::rmdir(s.tempSettingsFolder.c_str());
    }
    s.trace.reset();
    delete impl_;
}

const std::string& HeadlessSession::renderingError() const {
    impl_->settleCanvas();
    return impl_->renderingError;
}

void HeadlessSession::launch() {
    Impl& s = *impl_;
    if (s.app) return;
    eng::LaunchParts parts;
    parts.frameWidth = s.options.frameWidth;
    parts.frameHeight = s.options.frameHeight;
    parts.clock = s.clock;
    parts.nativeInterface = std::make_shared<DesktopNativeInterface>();
    // Screenshots draw through the canvas's own renderer; a measured run draws every frame with it.
    if (s.canvas && s.options.drawEveryFrame) parts.renderer = s.canvas->frameRenderer();
    else parts.renderer = std::make_shared<eng::NullRenderer>();
    parts.audio = std::make_shared<eng::RecordingAudio>();
    parts.searchPaths = AssetPaths::searchPaths(s.options.assetDirs, s.options.packDir);
    parts.settingsFile = s.tempSettingsFolder.empty() ? s.options.settingsFile : s.tempSettingsFolder + "/settings";
    parts.seed = s.options.seed;
    parts.makeApplication = s.options.makeApplication ? s.options.makeApplication : createApplication;
    parts.effectsVolume = s.options.effectsVolume;
    s.app = eng::launch(std::move(parts));
}

void HeadlessSession::frame() {
    Impl& s = *impl_;
    // The virtual clock never passes a request in flight: its completion runs
    // at the start of the frame after the one that sent it, on every run.
    eng::HttpClient::instance().waitForRequests();
    eng::Director::instance().mainLoop();
    s.clock->advance(1.0 / s.options.fps);
    s.time = s.clock->now();
}

void HeadlessSession::wait(double seconds) {
    if (!(seconds > 0)) return;
    long long frames = std::llround(seconds * impl_->options.fps);
    if (frames < 1) frames = 1;
    for (long long i = 0; i < frames; ++i) frame();
}

double HeadlessSession::now() const { return impl_->clock->now(); }

void HeadlessSession::tap(float x, float y) {
    down(x, y, 0);
    frame();
    up(x, y, 0);
}

void HeadlessSession::down(float x, float y, int id) { impl_->touch(eng::TouchPhase::Began, x, y, id); }
void HeadlessSession::move(float x, float y, int id) { impl_->touch(eng::TouchPhase::Moved, x, y, id); }
void HeadlessSession::up(float x, float y, int id) { impl_->touch(eng::TouchPhase::Ended, x, y, id); }

bool HeadlessSession::press(const std::string& name, std::string* error) {
    constexpr int kMoves = 8;  // one a frame, from the target's start to its spot
    PlayTargetLookup::Found t;
    std::string offered;
    if (!PlayTargetLookup::find(name, t, offered)) {
        if (error) *error = "press " + name + ": the scene offers no such target (it offers: " + offered + ")";
        return false;
    }
    down(t.from.x, t.from.y, 0);
    for (int i = 1; i <= kMoves; ++i) {
        frame();
        const float f = static_cast<float>(i) / kMoves;
        move(t.from.x + (t.to.x - t.from.x) * f, t.from.y + (t.to.y - t.from.y) * f, 0);
    }
    // One more move on the spot, as a resting finger makes: a tool that
    // follows the finger is tested against its spot where the last move left it.
    frame();
    move(t.to.x, t.to.y, 0);
    impl_->pressedAt = t.to;
    return true;
}

void HeadlessSession::lift() { up(impl_->pressedAt.x, impl_->pressedAt.y, 0); }

void HeadlessSession::drag(float x1, float y1, float x2, float y2, double seconds, int moves) {
    if (moves < 1) moves = 1;
    long long totalFrames = seconds > 0 ? std::llround(seconds * impl_->options.fps) : 0;
    down(x1, y1, 0);
    long long framesRun = 0;
    for (int i = 1; i <= moves; ++i) {
        // The frames are shared out evenly, so move i happens at i/N of the time.
        long long due = totalFrames * i / moves;
        for (; framesRun < due; ++framesRun) frame();
        float f = static_cast<float>(i) / static_cast<float>(moves);
        move(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f, 0);
    }
    frame();  // the finger rests at the end for one frame, as a tap does
    up(x2, y2, 0);
}

void HeadlessSession::back() { eng::Director::instance().handleBackKey(); }

void HeadlessSession::background() {
    if (impl_->app) impl_->app->applicationDidEnterBackground();
}

void HeadlessSession::foreground() {
    if (!impl_->app) return;
    impl_->app->applicationWillEnterForeground();
    eng::Audio::current().setEffectsVolume(impl_->options.effectsVolume);
}

void HeadlessSession::surfaceLost() {
    impl_->settleCanvas();
    Impl& s = *impl_;
    if (s.canvas) {
        std::string error;
        if (!s.canvas->recreateContext(&error)) {
            eng::log("surface-lost: the off-screen GL context cannot be made again: %s", error.c_str());
            s.canvas.reset();
            s.renderingError = error;
        }
    }
    eng::surfaceReplaced();
}

void HeadlessSession::hostScaleView(const std::string& text) { Host_ScaleMyView(text.c_str()); }
void HeadlessSession::hostAdAvailable() { Host_isAdColonyAdAvailable(); }
void HeadlessSession::hostVideoShown() { Host_AdColonyVideoShown(); }

std::vector<std::string> HeadlessSession::dump() {
    std::vector<std::string> lines = NodeDump::lines(eng::Director::instance().getRunningScene());
    for (const std::string& line : lines) eng::trace::emit("node", line);
    return lines;
}

bool HeadlessSession::screenshot(const std::string& name, std::string* error) {
    impl_->settleCanvas();
    Impl& s = *impl_;
    std::string why;
    if (!s.canvas) {
        why = "no off-screen renderer" + (s.renderingError.empty() ? "" : ": " + s.renderingError);
    } else if (!AssetPaths::makeFolders(s.options.screenshotDir)) {
        why = "cannot make the folder " + s.options.screenshotDir;
    } else {
        std::string path = s.options.screenshotDir + "/" + name + ".png";
        if (s.canvas->drawAndSave(eng::Director::instance().getRunningScene(), path, &why)) return true;
    }
    if (error) *error = "screenshot " + name + ": " + why;
    else eng::log("screenshot %s: %s", name.c_str(), why.c_str());
    return false;
}
