// HeadlessSession: a fresh director on a virtual clock, the recording audio
// back end, the desktop's host interface, and frames run on demand; scripts
// and the touch helpers play through the ScriptPlayer.
#include "HeadlessSession.h"

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cmath>

#include "AssetPaths.h"
#include "DesktopNativeInterface.h"
#include "ScriptPlayer.h"
#include "OffscreenCanvas.h"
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
    setGame(nullptr, s.options.effectsVolume);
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
    setGame(s.app.get(), s.options.effectsVolume);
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
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Wait;
    c.seconds = seconds;
    play(c);
}

double HeadlessSession::now() const { return impl_->clock->now(); }

namespace {

// Frames run until the player is done: one tick a frame. Where the last press
// left touch 0 goes from one player to the next.
void playOut(HeadlessSession& session, ScriptPlayer& player, eng::Vec2& pressedAt) {
    player.setPressedAt(pressedAt);
    long long tick = 0;
    player.update(tick, session);
    while (!player.finished()) {
        session.frame();
        player.update(++tick, session);
    }
    pressedAt = player.pressedAt();
}

bool reportFailure(const std::string& why, std::string* error) {
    if (error) *error = why;
    else eng::log("%s", why.c_str());
    return false;
}

}  // namespace

bool HeadlessSession::play(const Script& script, std::string* error) {
    launch();
    if (script.commands().empty()) frame();  // at least the first scene starts
    ScriptPlayer player(script.commands(), impl_->options.fps);
    playOut(*this, player, impl_->pressedAt);
    const ScriptCommand* failed = player.failedCommand();
    if (!failed) return true;
    return reportFailure(script.fileName() + ":" + std::to_string(failed->line) + ": " + player.error(), error);
}

bool HeadlessSession::play(const ScriptCommand& command, std::string* error) {
    ScriptPlayer player({command}, impl_->options.fps);
    playOut(*this, player, impl_->pressedAt);
    return player.failedCommand() ? reportFailure(player.error(), error) : true;
}

namespace {

ScriptCommand touchCommand(ScriptCommand::Kind kind, float x, float y, int id) {
    ScriptCommand c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.id = id;
    return c;
}

}  // namespace

void HeadlessSession::tap(float x, float y) { play(touchCommand(ScriptCommand::Kind::Tap, x, y, 0)); }
void HeadlessSession::down(float x, float y, int id) { play(touchCommand(ScriptCommand::Kind::Down, x, y, id)); }
void HeadlessSession::move(float x, float y, int id) { play(touchCommand(ScriptCommand::Kind::Move, x, y, id)); }
void HeadlessSession::up(float x, float y, int id) { play(touchCommand(ScriptCommand::Kind::Up, x, y, id)); }

bool HeadlessSession::press(const std::string& name, std::string* error) {
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Press;
    c.text = name;
    std::string why;
    if (play(c, &why)) return true;
    if (error) *error = why;
    return false;
}

void HeadlessSession::lift() {
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Lift;
    play(c);
}

void HeadlessSession::drag(float x1, float y1, float x2, float y2, double seconds, int moves) {
    ScriptCommand c = touchCommand(ScriptCommand::Kind::Drag, x1, y1, 0);
    c.x2 = x2;
    c.y2 = y2;
    c.seconds = seconds;
    c.moves = moves;
    play(c);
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
    HostVerbs::surfaceLost();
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
