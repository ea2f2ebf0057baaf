// SdlHost: window, GL ES context, event pump and frame loop.
#include "SdlHost.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <tuple>

#include "AssetPaths.h"
#include "DesktopNativeInterface.h"
#include "MessageOverlay.h"
#include "ScriptPlayer.h"
#include "SdlAudio.h"
#include "SdlInput.h"
#include "StatsText.h"
#include "TraceWriter.h"
#include "core/Director.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "host/Launch.h"
#include "media/Audio.h"
#include "media/TextureCache.h"
#include "services/Clock.h"
#include "services/Log.h"
#include "services/NativeInterface.h"
#include "services/Trace.h"

#ifdef BW_HAVE_GLES
#include "render/gles/EglOffscreenContext.h"
#include "render/gles/GlesRenderer.h"
#endif

namespace {

// Opens the window and its GL ES context, starts the game in it and runs the frame loop until the
// user quits. run() goes through open(), launch() and loop(), and the destructor takes everything
// down, also after a failed open(). In each turn of the loop, events and then the script act on
// the director, a frame runs, and a wanted screenshot is saved before the buffers swap. Input and
// script player both work through the host's own control methods, so a scripted touch takes the
// same way as a real one.
[[maybe_unused]] bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

struct SdlHost::Impl {
    DesktopOptions options;
    const Script& script;
    std::unique_ptr<SdlInput> input;
    std::unique_ptr<ScriptPlayer> player;
    std::shared_ptr<eng::RealClock> clock;  // starts at launch, so the trace counts from there
    std::unique_ptr<TraceWriter> trace;
    SDL_Window* window = nullptr;
    // Full screen is a borderless window over the whole display, so it works
    // the same with or without a window manager; `windowed` is the window as
    // it was before, given back exactly on the way out.
    bool fullscreen = false;
    SDL_Rect windowed{0, 0, 0, 0};
    SDL_GLContext gl = nullptr;
    bool sdlStarted = false;
#ifdef BW_HAVE_GLES
    std::shared_ptr<eng::gles::GlesRenderer> renderer;
#endif
    std::shared_ptr<eng::Audio> audio;
    std::unique_ptr<eng::Application> app;
    bool quit = false;
    bool screenshotWanted = false;
    std::string screenshotName;
    int screenshotCounter = 0;
    bool showStats = false;
    double statsShownAt = -1;  // clock seconds of the title's last figures

    Impl(const DesktopOptions& o, const Script& s) : options(o), script(s) {}
};

SdlHost::SdlHost(const DesktopOptions& options, const Script& script)
    : impl_(std::make_unique<Impl>(options, script)) {
    impl_->input = std::make_unique<SdlInput>(*this);
    if (!script.commands().empty()) impl_->player = std::make_unique<ScriptPlayer>(script.commands(), options.fps);
}

int SdlHost::run(const DesktopOptions& options, const Script& script, const ApplicationFactory& makeApplication,
                 TraceSink traceSink) {
    SdlHost host(options, script);
    Impl* impl = host.impl_.get();
    // The writer exists before the clock does, so anything traced before launch() is stamped 0.
    // The lambda holds a plain pointer to Impl, which owns the writer.
    impl->trace = std::make_unique<TraceWriter>([impl] { return impl->clock ? impl->clock->now() : 0.0; },
                                                std::move(traceSink));
    std::string error;
    if (!host.open(error)) {
        std::fprintf(stderr, "brindlewup: %s\n", error.c_str());
        return 1;
    }
    host.launch(makeApplication);
    host.loop();
    return 0;
}

namespace {

const char* envOrEmpty(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

// The drivers that show a window: Wayland or X11 where their display is
// named, else the console. Left to itself SDL ends its list with an
// off-screen driver, and a game nobody can see would play on.
std::string windowDrivers() {
    std::string drivers;
    if (*envOrEmpty("WAYLAND_DISPLAY")) drivers += "wayland,";
    if (*envOrEmpty("DISPLAY")) drivers += "x11,";
    if (drivers.empty()) drivers = "KMSDRM,";
    drivers.pop_back();
    return drivers;
}

}  // namespace

bool SdlHost::open(std::string& error) {
#ifndef BW_HAVE_GLES
    error = "this build has no OpenGL ES renderer, so it cannot open a window";
    return false;
#else
    Impl& s = *impl_;
    // Touch screens give finger events only; the mouse gives mouse events only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The renderer calls libGLESv2 directly: have SDL make the context through EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // A driver the caller names in SDL_VIDEODRIVER wins over this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, windowDrivers().c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: no display answers (DISPLAY=") + envOrEmpty("DISPLAY") +
                ", WAYLAND_DISPLAY=" + envOrEmpty("WAYLAND_DISPLAY") + "; " + SDL_GetError() + ")";
        return false;
    }
    s.sdlStarted = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    s.window = SDL_CreateWindow("Brindlewup", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.options.frameWidth,
                                s.options.frameHeight,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    s.gl = SDL_GL_CreateContext(s.window);
    if (!s.gl) {
        error = std::string("cannot make an OpenGL ES 2 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(s.window, s.gl);
    if (SDL_GL_SetSwapInterval(1) != 0) eng::log("Window: no vsync (%s); frames are paced by the clock", SDL_GetError());
    s.renderer = std::make_shared<eng::gles::GlesRenderer>();
    // Big pictures and pages are made on a thread of their own in a context
    // sharing the window's; without one the renderer makes them itself.
    std::string why;
    std::unique_ptr<eng::gles::SharedGlContext> uploads = eng::gles::shareCurrentEglContext(&why);
    if (!uploads) eng::log("Window: textures are made between frames (%s)", why.c_str());
    s.renderer->startUploads(std::move(uploads));
    return true;
#endif
}

void SdlHost::launch(const ApplicationFactory& makeApplication) {
    Impl& s = *impl_;
    s.clock = std::make_shared<eng::RealClock>();
    s.audio = SdlAudio::open();
    eng::LaunchParts parts;
    std::tie(parts.frameWidth, parts.frameHeight) = readSizes();
    parts.clock = s.clock;
    parts.nativeInterface = std::make_shared<DesktopNativeInterface>(&MessageOverlay::show);
#ifdef BW_HAVE_GLES
    parts.renderer = s.renderer;
#endif
    parts.audio = s.audio;
    parts.searchPaths = AssetPaths::searchPaths(s.options.assetDirs, "");
    parts.settingsFile = s.options.settingsFile.empty() ? AssetPaths::defaultSettingsFile() : s.options.settingsFile;
    parts.seed = s.options.seed;
    parts.makeApplication = makeApplication;
    parts.effectsVolume = s.options.volume;
    s.app = eng::launch(std::move(parts));
    setGame(s.app.get(), s.options.volume);
    s.showStats = s.options.stats;
    eng::Director::instance().setFrameObserver([this](const eng::FrameStats& stats) { frameDone(stats); });
}

void SdlHost::frameDone(const eng::FrameStats& stats) {
    Impl& s = *impl_;
    // Frame traces follow the command-line option alone; toggling the title figures does not start
    // or stop them.
    if (s.options.stats) eng::trace::emit("frame", StatsText::traceDetails(stats));
    // Twice a second: a title that changes every frame cannot be read.
    constexpr double kTitleInterval = 0.5;  // seconds
    double now = s.clock->now();
    // A negative statsShownAt means show at once. After figures at 10.0 seconds, a frame at 10.3
    // is passed over and one at 10.5 is shown.
    if (!s.showStats || (s.statsShownAt >= 0 && now - s.statsShownAt < kTitleInterval)) return;
    s.statsShownAt = now;
    SDL_SetWindowTitle(s.window, ("Brindlewup  " + StatsText::overlayLine(stats)).c_str());
}

void SdlHost::toggleStats() {
    Impl& s = *impl_;
    s.showStats = !s.showStats;
    // Forgets the last time, so figures switched on again appear with the next frame instead of up
    // to half a second later.
    s.statsShownAt = -1;
    if (!s.showStats) SDL_SetWindowTitle(s.window, "Brindlewup");
}

// Reads the window's size in screen units and in pixels and gives both to the input. The two
// differ on high-density screens, where a window 768 wide may have 1536 pixels. Needs an open
// window.
std::pair<int, int> SdlHost::readSizes() {
    Impl& s = *impl_;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(s.window, &w, &h);
    SDL_GL_GetDrawableSize(s.window, &pw, &ph);
    // Returns before the input is told, so it keeps its last usable sizes.
    if (pw <= 0 || ph <= 0) return {0, 0};  // minimised
    s.input->setSizes(w, h, pw, ph);
    return {pw, ph};
}

void SdlHost::updateSizes() {
    auto [pw, ph] = readSizes();
    // A minimised window gives 0 here, and the director then keeps the frame size it had.
    if (pw > 0) eng::Director::instance().setFrameSize(static_cast<float>(pw), static_cast<float>(ph));
}

void SdlHost::loop() {
    Impl& s = *impl_;
    const double step = 1.0 / s.options.fps;  // seconds
    double nextFrame = s.clock->now();
    while (!s.quit) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) s.quit = true;
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              e.window.event == SDL_WINDOWEVENT_RESTORED))
                updateSizes();
            s.input->handle(e);
        }
        // The script's ticks are frames of 1/fps on the real clock.
        if (s.player) {
            s.player->update(static_cast<long long>(std::floor(s.clock->now() * s.options.fps)), *this);
            if (const ScriptCommand* failed = s.player->failedCommand()) {
                // The script stops there; the window stays open.
                eng::log("%s:%d: %s", s.script.fileName().c_str(), failed->line, s.player->error().c_str());
                s.player.reset();
            }
        }
        eng::Director& director = eng::Director::instance();
        bool drawing = director.isAnimating() && !s.input->inBackground();
        director.mainLoop();
        if (drawing) {
            saveRequestedScreenshot();
            SDL_GL_SwapWindow(s.window);
        }
        // Vsync paces most screens; the clock paces the rest and the --fps cap.
        nextFrame += step;
        double now = s.clock->now();
        if (nextFrame > now) SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000));
        else if (now - nextFrame > 0.25) nextFrame = now;  // after a stall, do not race to catch up
    }
}

void SdlHost::saveRequestedScreenshot() {
#ifdef BW_HAVE_GLES
    Impl& s = *impl_;
    if (!s.screenshotWanted) return;
    // Cleared before anything can fail, so a failed screenshot is logged once and not tried again
    // each frame.
    s.screenshotWanted = false;
    if (!AssetPaths::makeFolders(s.options.screenshotDir)) {
        eng::log("screenshot: cannot make the folder %s", s.options.screenshotDir.c_str());
        return;
    }
    std::string path;
    if (!s.screenshotName.empty()) {
        // A screenshot with a name replaces an older file of that name; only the numbered ones
        // below look for a free name.
        path = s.options.screenshotDir + "/" + s.screenshotName + ".png";
    } else {
        do {
            char name[32];
            // The counter goes up before use, so the first name is screenshot-001.png, and it
            // keeps its value, so later screenshots do not test the same names again.
            std::snprintf(name, sizeof name, "screenshot-%03d.png", ++s.screenshotCounter);
            path = s.options.screenshotDir + "/" + name;
        } while (fileExists(path));
    }
    if (s.renderer->saveScreenshot(path)) eng::log("screenshot written to %s", path.c_str());
    else eng::log("screenshot: cannot write %s", path.c_str());
#endif
}

SdlHost::~SdlHost() {
    Impl& s = *impl_;
    setGame(nullptr, s.options.volume);
    eng::finish(std::move(s.app));
    eng::Director::instance().setFrameObserver(nullptr);  // it points at this host
    if (s.gl) {
        // GPU copies are freed while their context is current.
        SDL_GL_MakeCurrent(s.window, s.gl);
        eng::TextureCache::instance().removeAll();
        eng::Director::instance().setRenderer(std::make_shared<eng::NullRenderer>());
#ifdef BW_HAVE_GLES
        s.renderer.reset();
#endif
        SDL_GL_DeleteContext(s.gl);
    }
    eng::Audio::install(std::make_shared<eng::RecordingAudio>());
    s.audio.reset();
    if (s.window) SDL_DestroyWindow(s.window);
    if (s.sdlStarted) SDL_Quit();
    s.trace.reset();
}

// --- what input and scripts do ---

bool SdlHost::screenshot(const std::string& name, std::string*) {
    // Taken right after the next frame is drawn, before the buffers swap.
    impl_->screenshotWanted = true;
    impl_->screenshotName = name;
    return true;
}

// SDL's own desktop full screen asks the window manager for it; with none
// (a bare X server) the window stays as it is while SDL reports it screen
// sized, so touches land where nothing is drawn, and leaving it does not give
// the old size back. Moving and sizing the window ourselves needs no manager.
void SdlHost::toggleFullscreen() {
    Impl& s = *impl_;
    if (!s.fullscreen) {
        SDL_Rect display;
        const int index = SDL_GetWindowDisplayIndex(s.window);
        if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) {
            eng::log("Window: no full screen (%s)", SDL_GetError());
            return;
        }
        SDL_GetWindowPosition(s.window, &s.windowed.x, &s.windowed.y);
        SDL_GetWindowSize(s.window, &s.windowed.w, &s.windowed.h);
        SDL_SetWindowBordered(s.window, SDL_FALSE);
        SDL_SetWindowPosition(s.window, display.x, display.y);
        SDL_SetWindowSize(s.window, display.w, display.h);
        SDL_RaiseWindow(s.window);
    } else {
        SDL_SetWindowBordered(s.window, SDL_TRUE);
        SDL_SetWindowSize(s.window, s.windowed.w, s.windowed.h);
        SDL_SetWindowPosition(s.window, s.windowed.x, s.windowed.y);
    }
    s.fullscreen = !s.fullscreen;
    updateSizes();
}
