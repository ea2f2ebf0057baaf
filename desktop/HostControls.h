// HostControls: what the desktop's input and a playing script can do to the
// running game. Touches are in frame pixels, origin top-left, as a phone's
// host hands them over.
#pragma once
#include <string>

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
    virtual void dump() = 0;
    // NAME.png in the screenshot folder; "" picks the next free numbered name.
    virtual void screenshot(const std::string& name) = 0;
    virtual void toggleFullscreen() = 0;
    // Frame figures shown in the window or not.
    virtual void toggleStats() = 0;
};
