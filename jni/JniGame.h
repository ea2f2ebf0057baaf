// JniGame: the game as the phone host drives it through the EngineRenderer
// natives. The thread of the first surface hand-over is the engine's main
// thread; rendering and the hand-over happen there, input from any other
// thread is handed over through MainQueue.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Application.h"
#include "core/TouchInput.h"

namespace eng {
class Renderer;
namespace gles {
class GlesBackend;
}
}  // namespace eng

class JniGame {
public:
    static JniGame& instance();

    // The asset folder and the folder for the settings file; empty keeps the
    // one given before. Safe from any thread, before or after the launch.
    void setPaths(const std::string& assetsDir, const std::string& writableDir);
    // The surface hand-over: the first creates and launches the application,
    // later ones are a lost and re-created context.
    void surfaceCreated(int width, int height);
    void renderFrame();
    void pause();
    void resume();
    void touches(eng::TouchPhase phase, std::vector<eng::TouchInput> framePixels);
    // True when the key was handled (4, the back key, reached a scene).
    bool keyDown(int keyCode);
    bool screenshot(const std::string& pngPath);

    static constexpr int kBackKey = 4;  // the platform's key code

private:
    JniGame() = default;
    bool isMainThread() const { return launched_ && std::this_thread::get_id() == mainThread_; }
    // Runs now on the main thread, else at the start of its next frame.
    void onMainThread(std::function<void()> work);
    void launch(int width, int height);
    // A renderer for the host's current context, else one with an off-screen
    // context of its own (kept in offscreen_); null when neither can be made.
    std::shared_ptr<eng::Renderer> makeRenderer(int width, int height);

    struct Paths {
        std::string assetsDir, writableDir;
        bool changed = false;  // handed over since last taken
    };
    Paths takePaths();
    void applyPaths();  // main thread

    // The first surface hand-over claims the launch, so two at once launch once.
    std::atomic<bool> launchClaimed_{false};
    // Read by input from any thread: set once, after mainThread_ is known.
    std::atomic<bool> launched_{false};
    std::mutex pathsMutex_;
    Paths paths_;             // under pathsMutex_
    bool pathsLive_ = false;  // under pathsMutex_: the launch has taken them; later ones go through MainQueue
    std::thread::id mainThread_;
    std::unique_ptr<eng::Application> app_;
    // Only when no context was current at the first hand-over.
    std::shared_ptr<eng::gles::GlesBackend> offscreen_;
};
