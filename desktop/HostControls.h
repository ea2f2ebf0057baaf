// HostControls: what the desktop's input and a playing script can do to the
// running game, the one interface of both hosts (the window and the headless
// session). Touches are in frame pixels, origin top-left, as a phone's host
// hands them over.
#pragma once
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/TouchInput.h"

class HostControls {
public:
    virtual ~HostControls() = default;
    virtual void touch(eng::TouchPhase phase, int id, eng::Vec2 framePixels) = 0;
    virtual void back() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void surfaceLost() = 0;
    virtual void hostScaleView(const std::string& text) = 0;
    virtual void hostAdAvailable() = 0;
    virtual void hostVideoShown() = 0;
    // The running scene's node tree as `node` lines, also written to the
    // trace; each entry is the line's details, "d=0 type=Scene ...".
    virtual std::vector<std::string> dump() = 0;
    // NAME.png in the screenshot folder; "" picks the next free numbered name.
    // False when it cannot be written (the reason in `error` when given, else
    // one log line); a host that writes it later says so in its log then.
    virtual bool screenshot(const std::string& name, std::string* error = nullptr) = 0;
    virtual void toggleFullscreen() = 0;
    // Frame figures shown or not.
    virtual void toggleStats() = 0;
};
