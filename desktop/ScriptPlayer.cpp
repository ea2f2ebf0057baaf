// ScriptPlayer: a small state machine stepped by the window's frame loop.
#include "ScriptPlayer.h"

#include <cmath>

#include "DesignSpace.h"
#include "PlayTargetLookup.h"
#include "services/Log.h"

void ScriptPlayer::touch(HostControls& controls, eng::TouchPhase phase, int id, float x, float y) {
    controls.touch(phase, id, DesignSpace::toFramePixels({x, y}));
}

void ScriptPlayer::update(double now, HostControls& controls) {
    if (pending_ == Pending::TapUp) {
        touch(controls, eng::TouchPhase::Ended, 0, current_->x, current_->y);
        pending_ = Pending::None;
    } else if (pending_ == Pending::Drag) {
        const ScriptCommand& c = *current_;
        double f = c.seconds > 0 ? (now - dragStart_) / c.seconds : 1.0;
        int due = f >= 1 ? c.moves : static_cast<int>(std::floor(f * c.moves));
        for (; movesDone_ < due; ++movesDone_) {
            float k = static_cast<float>(movesDone_ + 1) / static_cast<float>(c.moves);
            touch(controls, eng::TouchPhase::Moved, 0, c.x + (c.x2 - c.x) * k, c.y + (c.y2 - c.y) * k);
        }
        if (movesDone_ < c.moves) return;
        pending_ = Pending::DragUp;  // rests one frame at the end, then lifts
        return;
    } else if (pending_ == Pending::DragUp) {
        touch(controls, eng::TouchPhase::Ended, 0, current_->x2, current_->y2);
        pending_ = Pending::None;
    }
    if (now < resumeAt_) return;
    runCommands(now, controls);
}

void ScriptPlayer::runCommands(double now, HostControls& controls) {
    using Kind = ScriptCommand::Kind;
    while (next_ < script_.commands().size()) {
        const ScriptCommand& c = script_.commands()[next_++];
        switch (c.kind) {
            case Kind::Wait:
                if (c.seconds > 0) {
                    resumeAt_ = now + c.seconds;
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
                dragStart_ = now;
                movesDone_ = 0;
                pending_ = Pending::Drag;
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
            case Kind::Screenshot: controls.screenshot(c.text); break;
            case Kind::Press: {
                // In the window the finger goes straight onto the spot.
                PlayTargetLookup::Found t;
                std::string offered;
                if (!PlayTargetLookup::find(c.text, t, offered)) {
                    eng::log("%s:%d: press %s: the scene offers no such target (it offers: %s)",
                             script_.fileName().c_str(), c.line, c.text.c_str(), offered.c_str());
                    break;
                }
                touch(controls, eng::TouchPhase::Began, 0, t.from.x, t.from.y);
                touch(controls, eng::TouchPhase::Moved, 0, t.to.x, t.to.y);
                touch(controls, eng::TouchPhase::Moved, 0, t.to.x, t.to.y);  // resting there
                pressedAt_ = t.to;
                break;
            }
            case Kind::Lift: touch(controls, eng::TouchPhase::Ended, 0, pressedAt_.x, pressedAt_.y); break;
        }
    }
}
