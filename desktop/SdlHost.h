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
#include "HostVerbs.h"
#include "Script.h"
#include "core/Application.h"
#include "core/FrameStats.h"

class SdlHost : public HostVerbs {
public:
    using ApplicationFactory = std::function<std::unique_ptr<eng::Application>()>;
    using TraceSink = std::function<void(const std::string& line)>;

    // Opens the window and plays until it is closed. Exit status: 0, or 1 when
    // the window or its GL context cannot be made.
    static int run(const DesktopOptions& options, const Script& script, const ApplicationFactory& makeApplication,
                   TraceSink traceSink);

    // The host verbs are HostVerbs'; these are the window's own. A
    // screenshot is taken right after the next frame is drawn, so asking for
    // one always succeeds and a failure to write it is logged then.
    bool screenshot(const std::string& name, std::string* error = nullptr) override;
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
