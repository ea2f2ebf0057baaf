// HeadlessSession: the game on the virtual clock with no window. It is a host
// like the window (the same HostControls and host verbs), and scripts play on
// it through the same ScriptPlayer, one frame per tick. Used by the binary's
// headless runs, the monkey and scenario tests. The touch helpers take design
// units (768 x 1024, origin bottom-left); they are mapped to frame pixels and
// go through the engine's touch path.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostVerbs.h"
#include "Script.h"
#include "core/Application.h"

struct SessionOptions {
    int frameWidth = 640, frameHeight = 960;  // pixels
    int fps = 60;                              // virtual frames per second
    std::optional<uint32_t> seed;              // unset: seeded from the system
    std::vector<std::string> assetDirs;        // searched before the generated pack
    std::string packDir;                       // the generated pack ("" = next to the binary)
    std::string settingsFile;                  // "" = a temporary file
    std::string screenshotDir = "screenshots";
    bool offscreenRendering = false;           // draw frames (needed for screenshots)
    bool drawEveryFrame = false;               // the off-screen renderer draws every frame, finished
    bool stats = false;                        // a `frame` trace line after every frame
    float effectsVolume = 0.8f;                // the host turns effects up to this after launch and resume
    // Makes the application object; empty = the game's createApplication().
    std::function<std::unique_ptr<eng::Application>()> makeApplication;
    // Receives every trace event with its time stamp; may be empty.
    std::function<void(const std::string& line)> traceLine;
    // trace() keeps every line. Runs that stream their trace (the binary)
    // turn this off, so a long run's memory does not grow with it.
    bool keepTrace = true;
};

class HeadlessSession : public HostVerbs {
public:
    explicit HeadlessSession(SessionOptions options);
    ~HeadlessSession() override;
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // First surface hand-over: creates the application object and launches it.
    void launch();
    // Runs frames for `seconds` of virtual time (at least one frame if > 0).
    void wait(double seconds);
    void frame();
    double now() const;  // seconds since launch

    // Plays a script from the first command to the last (at least one frame
    // runs for an empty one). False when a command failed (only a screenshot
    // can): the script stops there and `error` (when given) reads
    // "FILE:LINE: reason", else it goes to the log.
    bool play(const Script& script, std::string* error = nullptr);
    // One command, played as a script of its own.
    bool play(const ScriptCommand& command, std::string* error = nullptr);

    // The script commands of the same names.
    void tap(float x, float y);
    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    void drag(float x1, float y1, float x2, float y2, double seconds = 0.5, int moves = 10);
    // Touch 0 down on the running scene's play target `name` and over to its
    // spot in eight moves, then one more on the spot, a frame before each
    // move; it stays down. False, with the reason in
    // `error`, when the scene offers no such target.
    bool press(const std::string& name, std::string* error);
    // Touch 0 up where the last press left it.
    void lift();

    // The host verbs are HostVerbs'; these are the headless session's own.
    void surfaceLost() override;
    // NAME.png in the screenshot folder, drawn as the frame stands now. False
    // without off-screen rendering or when writing fails.
    bool screenshot(const std::string& name, std::string* error = nullptr) override;
    // No window and no title: nothing to do.
    void toggleFullscreen() override {}
    void toggleStats() override {}
    // Why off-screen rendering was asked for but cannot work, or "". Waits for
    // the GL context, which is made while the game launches.
    const std::string& renderingError() const;

    // Every trace line so far ("<t> <kind> <details>"); empty unless keepTrace.
    const std::vector<std::string>& trace() const { return trace_; }

private:
    struct Impl;
    Impl* impl_;
    std::vector<std::string> trace_;
};
