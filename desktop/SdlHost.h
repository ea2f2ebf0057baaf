// SdlHost: the game in a desktop window. SDL2 gives the window, an OpenGL ES
// 2 context, input and sound; the game's renderer draws each frame on the
// real clock with vsync. A script given with --script plays in real time,
// then the window stays interactive.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "CommandLine.h"
#include "HostControls.h"
#include "Script.h"
#include "core/Application.h"
#include "core/FrameStats.h"

class SdlHost : public HostControls {
public:
    using ApplicationFactory = std::function<std::unique_ptr<eng::Application>()>;
    using TraceSink = std::function<void(const std::string& line)>;

    // Opens the window and plays until it is closed. Exit status: 0, or 1 when
    // the window or its GL context cannot be made.
    static int run(const DesktopOptions& options, const Script& script, const ApplicationFactory& makeApplication,
                   TraceSink traceSink);

    void touch(eng::TouchPhase phase, int id, eng::Vec2 framePixels) override;
    void back() override;
    void background() override;
    void foreground() override;
    void surfaceLost() override;
    void hostScaleView(const std::string& text) override;
    void hostAdAvailable() override;
    void hostVideoShown() override;
    void dump() override;
    void screenshot(const std::string& name) override;
    void toggleFullscreen() override;
    void toggleStats() override;

    ~SdlHost() override;

private:
    SdlHost(const DesktopOptions& options, const Script& script);
    bool open(std::string& error);
    void launch(const ApplicationFactory& makeApplication);
    void loop();
    // The window's points and its drawable's pixels go to the input; returns
    // the pixels, 0 x 0 while the window is minimised.
    std::pair<int, int> readSizes();
    void updateSizes();
    void saveRequestedScreenshot();
    void frameDone(const eng::FrameStats& stats);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};
