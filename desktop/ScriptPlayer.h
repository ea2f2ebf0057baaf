// ScriptPlayer: the one interpreter of scripts, for the window and for the
// headless session alike. The host calls update() once per frame, before the
// frame runs, with its tick: frames of 1/fps counted from its start (the
// headless session counts the frames it runs; the window counts its clock).
// `wait` holds the script, not the game; a tap lifts at the next frame; a
// drag's moves are shared out over its ticks and the finger rests one frame
// at the end before it lifts; a press takes touch 0 from the running scene's
// play target to its spot in kPressMoves moves and one more on the spot, one
// a frame, and leaves it down until `lift`. Commands that need no frame run back to back.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "HostControls.h"
#include "Script.h"

class ScriptPlayer {
public:
    static constexpr int kPressMoves = 8;  // one a frame


    // `fps`: how many ticks make one second (below 1: 60).
    ScriptPlayer(std::vector<ScriptCommand> commands, int fps);

    void update(long long tick, HostControls& controls);
    // Every command ran and the last touch has lifted, or a command failed.
    bool finished() const { return failed_ || (next_ >= commands_.size() && pending_ == Pending::None); }
    // The command that failed (only a screenshot can) and why; the script
    // stops there. Null while nothing failed.
    const ScriptCommand* failedCommand() const { return failed_; }
    const std::string& error() const { return error_; }

    // Where the last press left touch 0 (design units), so a later player's
    // `lift` can take it up there.
    eng::Vec2 pressedAt() const { return pressedAt_; }
    void setPressedAt(eng::Vec2 at) { pressedAt_ = at; }

    // The ticks `seconds` of script time take: 0 for no time, else at least one.
    long long ticksFor(double seconds) const;

private:
    enum class Pending { None, Hold, TapUp, Drag, DragUp, Press };
    void touch(HostControls& controls, eng::TouchPhase phase, int id, float x, float y);
    // Runs commands until one has to wait for a later frame.
    void runCommands(long long tick, HostControls& controls);
    // The moves of the current drag that are due at `tick`; true once all are made.
    bool moveDragOn(long long tick, HostControls& controls);
    // The next move of the press under way; true once it has reached the spot.
    bool movePressOn(HostControls& controls);

    std::vector<ScriptCommand> commands_;
    int fps_;
    std::size_t next_ = 0;
    Pending pending_ = Pending::None;
    const ScriptCommand* current_ = nullptr;
    long long resumeAt_ = 0;   // ticks: the end of a wait
    long long dragStart_ = 0;  // ticks
    long long dragTicks_ = 0;  // ticks the moves are shared out over
    int dragMoves_ = 1;
    int movesDone_ = 0;
    eng::Vec2 pressFrom_, pressTo_;  // design units: the press under way
    eng::Vec2 pressedAt_;            // design units: where the last press left touch 0
    const ScriptCommand* failed_ = nullptr;
    std::string error_;
};
