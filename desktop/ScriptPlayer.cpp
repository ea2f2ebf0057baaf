// ScriptPlayer: a small state machine stepped by the host's frame loop.
#include "ScriptPlayer.h"

#include <cmath>
#include <utility>

#include "DesignSpace.h"
#include "PlayTargetLookup.h"

namespace {

constexpr int kDefaultFps = 60;  // ticks per second

}  // namespace

// The player owns its command list and leaves it unchanged after this, so the pointers kept in
// current_ and failed_ stay valid from one frame to the next.
ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, int fps)
    : commands_(std::move(commands)), fps_(fps < 1 ? kDefaultFps : fps) {}

long long ScriptPlayer::ticksFor(double seconds) const {
    // Written as a negated test so that NaN also gives 0 instead of reaching llround.
    if (!(seconds > 0)) return 0;
    // At 60 fps, 0.5 s gives 30 ticks; 0.001 s rounds to 0 and is raised to 1, so a positive wait
    // costs at least one frame.
    const long long ticks = std::llround(seconds * fps_);
    return ticks < 1 ? 1 : ticks;
}

void ScriptPlayer::touch(HostControls& controls, eng::TouchPhase phase, int id, float x, float y) {
    controls.touch(phase, id, DesignSpace::toFramePixels({x, y}));
}

// Finishes whatever the last command left pending, then goes on to the next commands in the same
// call. A state that needs more frames returns early; the others break out of the switch and fall
// through to runCommands.
void ScriptPlayer::update(long long tick, HostControls& controls) {
    if (failed_) return;
    switch (pending_) {
        case Pending::None: break;
        case Pending::Hold:
            // Compared with "less than" because the tick may jump past resumeAt_ when frames are
            // slow.
            if (tick < resumeAt_) return;
            break;
        case Pending::TapUp: touch(controls, eng::TouchPhase::Ended, 0, current_->x, current_->y); break;
        case Pending::Drag:
            if (moveDragOn(tick, controls)) pending_ = Pending::DragUp;  // rests one frame, then lifts
            return;
        case Pending::DragUp: touch(controls, eng::TouchPhase::Ended, 0, current_->x2, current_->y2); break;
        case Pending::Press:
            if (!movePressOn(controls)) return;
            break;
    }
    // Cleared before the commands run, because runCommands sets it again when one has to wait. If
    // none does, it stays None and finished() can turn true.
    pending_ = Pending::None;
    runCommands(tick, controls);
}

bool ScriptPlayer::moveDragOn(long long tick, HostControls& controls) {
    const ScriptCommand& c = *current_;
    // A drag of 0.5 s at 60 fps with 10 moves has 30 ticks, so move 1 is due at tick 3 and move 10
    // at tick 30. If the tick jumps from 3 to 9, moves 2 and 3 both go out in one call, and
    // movesDone_ remembers where to resume.
    for (; movesDone_ < dragMoves_; ++movesDone_) {
        // Move i is due once i/N of the drag's ticks have passed.
        const long long due = dragTicks_ * (movesDone_ + 1) / dragMoves_;
        if (tick - dragStart_ < due) return false;
        const float f = static_cast<float>(movesDone_ + 1) / static_cast<float>(dragMoves_);
        touch(controls, eng::TouchPhase::Moved, 0, c.x + (c.x2 - c.x) * f, c.y + (c.y2 - c.y) * f);
    }
    return true;
}

bool ScriptPlayer::movePressOn(HostControls& controls) {
    // Counted before use, so the fraction runs from 1/8 to 8/8 and the ninth call is the resting
    // one. From x 100 to x 180 the first move lands on 110, the eighth on 180.
    ++movesDone_;
    // kPressMoves moves glide onto the spot; one more rests there, as a resting
    // finger makes: a tool that follows the finger is tested against its spot
    // where the last move left it.
    const bool resting = movesDone_ > kPressMoves;
    eng::Vec2 at = pressTo_;
    if (!resting) {
        const float f = static_cast<float>(movesDone_) / kPressMoves;
        at = {pressFrom_.x + (pressTo_.x - pressFrom_.x) * f, pressFrom_.y + (pressTo_.y - pressFrom_.y) * f};
    }
    touch(controls, eng::TouchPhase::Moved, 0, at.x, at.y);
    if (!resting) return false;
    pressedAt_ = pressTo_;
    return true;
}

void ScriptPlayer::runCommands(long long tick, HostControls& controls) {
    using Kind = ScriptCommand::Kind;
    while (next_ < commands_.size()) {
        // next_ moves on before the command runs, so one that returns to wait is not started again
        // on the next frame.
        const ScriptCommand& c = commands_[next_++];
        switch (c.kind) {
            case Kind::Wait:
                if (c.seconds > 0) {
                    resumeAt_ = tick + ticksFor(c.seconds);
                    pending_ = Pending::Hold;
                    return;
                }
                break;
            case Kind::Tap:
                current_ = &c;
                touch(controls, eng::TouchPhase::Began, 0, c.x, c.y);
                pending_ = Pending::TapUp;
                return;
            case Kind::Drag:
                current_ = &c;
                touch(controls, eng::TouchPhase::Began, 0, c.x, c.y);
                dragStart_ = tick;
                // Unlike ticksFor, this may round down to 0 ticks; then all moves are due at once
                // and the finger lifts on the next update.
                dragTicks_ = c.seconds > 0 ? std::llround(c.seconds * fps_) : 0;
                // At least one move, since moveDragOn divides by this count.
                dragMoves_ = c.moves < 1 ? 1 : c.moves;
                movesDone_ = 0;
                pending_ = moveDragOn(tick, controls) ? Pending::DragUp : Pending::Drag;
                return;
            case Kind::Down: touch(controls, eng::TouchPhase::Began, c.id, c.x, c.y); break;
            case Kind::Move: touch(controls, eng::TouchPhase::Moved, c.id, c.x, c.y); break;
            case Kind::Up: touch(controls, eng::TouchPhase::Ended, c.id, c.x, c.y); break;
            case Kind::Back: controls.back(); break;
            case Kind::Background: controls.background(); break;
            case Kind::Foreground: controls.foreground(); break;
            case Kind::SurfaceLost: controls.surfaceLost(); break;
            case Kind::HostScaleView: controls.hostScaleView(c.text); break;
            case Kind::HostAdAvailable: controls.hostAdAvailable(); break;
            case Kind::HostVideoShown: controls.hostVideoShown(); break;
            case Kind::Dump: controls.dump(); break;
            case Kind::Screenshot:
                // Setting failed_ makes later updates return at once, while the command's line
                // stays readable through failedCommand().
                if (!controls.screenshot(c.text, &error_)) {
                    failed_ = &c;
                    return;
                }
                break;
            case Kind::Press: {
                PlayTargetLookup::Found t;
                std::string offered;
                // The target is looked up when the command is reached, so earlier commands can
                // still change what the scene offers.
                if (!PlayTargetLookup::find(c.text, t, offered)) {
                    error_ = "press " + c.text + ": the scene offers no such target (it offers: " + offered + ")";
                    failed_ = &c;
                    return;
                }
                pressFrom_ = t.from;
                pressTo_ = t.to;
                touch(controls, eng::TouchPhase::Began, 0, t.from.x, t.from.y);
                // Drags and presses share this counter; only one can be pending at a time, and
                // each resets it at its start.
                movesDone_ = 0;
                pending_ = Pending::Press;
                return;
            }
            // Lifts where the last completed press ended, or at the spot handed over through
            // setPressedAt.
            case Kind::Lift: touch(controls, eng::TouchPhase::Ended, 0, pressedAt_.x, pressedAt_.y); break;
        }
    }
}
