// ScriptPlayer: plays a script in real time alongside a live window, a few
// commands each frame: `wait` holds the script, not the game; a tap lifts one
// frame after it lands; a drag's moves follow the clock. When the script is
// done the window stays interactive.
#pragma once
#include <cstddef>

#include "HostControls.h"
#include "Script.h"

class ScriptPlayer {
public:
    explicit ScriptPlayer(const Script& script) : script_(script) {}
    // Once per frame, before the frame runs; `now` in seconds since launch.
    void update(double now, HostControls& controls);
    bool finished() const { return next_ >= script_.commands().size() && pending_ == Pending::None; }

private:
    enum class Pending { None, TapUp, Drag, DragUp };
    void touch(HostControls& controls, eng::TouchPhase phase, int id, float x, float y);
    // Runs commands until one has to wait for a later frame.
    void runCommands(double now, HostControls& controls);

    const Script& script_;
    std::size_t next_ = 0;
    double resumeAt_ = 0;  // seconds
    Pending pending_ = Pending::None;
    const ScriptCommand* current_ = nullptr;
    double dragStart_ = 0;  // seconds
    int movesDone_ = 0;
    eng::Vec2 pressedAt_;  // design units: where the last press left touch 0
};
