// Actions: descriptions of timed changes to a node. A description is not
// consumed by running it: Node::runAction starts a fresh running copy, so one
// description can be kept and run again, on the same or another node.
//
// Timing rules: start values are read when a run starts (runAction for the
// top action, the moment it is reached for a sequence's later parts); a run
// steps from the next frame's actions pass, and its first step already counts
// that frame's delta. Interval actions map elapsed/duration clamped to 0..1;
// instant and zero-length actions finish in the step they start; composites
// hand surplus time on to the next part, so sequences and repeats do not
// drift with the frame rate. A run is marked done before its last call-back,
// and a composite stops between parts once it has been stopped or its target
// has left the running tree.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "services/Ref.h"

namespace eng {

class Node;

// The running state of one action on one target.
class ActionRun {
public:
    virtual ~ActionRun() = default;
    // Advances by dt seconds. Returns the time left over once the run has
    // finished (>= 0), or a negative value while it is still running.
    virtual float step(float dt) = 0;
    bool isDone() const { return done_; }
    // Called when the run is stopped, possibly from a call-back inside its own
    // step: a composite then starts no further part. Composites pass it on to
    // the parts they are running.
    virtual void cancel() { cancelled_ = true; }

protected:
    bool done_ = false;
    bool cancelled_ = false;
};

class Action : public Ref {
public:
    // Seconds; 0 for instant actions; infinity for endless ones.
    virtual float getDuration() const = 0;
    // Reads the target's start values and returns the running state.
    virtual std::unique_ptr<ActionRun> start(Node* target) const = 0;
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    int tag_ = -1;
};

using ActionList = std::vector<RefPtr<Action>>;

// --- interval actions ---
struct MoveTo { static Action* create(float duration, Vec2 position); };
struct MoveBy { static Action* create(float duration, Vec2 delta); };
struct ScaleTo {
    static Action* create(float duration, float scale);
    static Action* create(float duration, float scaleX, float scaleY);
};
struct ScaleBy {
    static Action* create(float duration, float scale);
    static Action* create(float duration, float scaleX, float scaleY);
};
// RotateTo reduces the start angle modulo 360 keeping its sign and takes the
// short way: the difference to the target is wrapped into -180..180.
struct RotateTo { static Action* create(float duration, float degrees); };
// RotateBy also starts from the angle reduced modulo 360, so a RepeatForever of
// it keeps the rotation within one or two turns however long it runs.
struct RotateBy { static Action* create(float duration, float degrees); };
struct FadeTo { static Action* create(float duration, uint8_t opacity); };
// From fully transparent to opaque, whatever the opacity was.
struct FadeIn { static Action* create(float duration); };
// From opaque to fully transparent, whatever the opacity was.
struct FadeOut { static Action* create(float duration); };
struct TintTo { static Action* create(float duration, uint8_t r, uint8_t g, uint8_t b); };
// Parabolic hops: `jumps` hops of `height` over the move.
struct JumpBy { static Action* create(float duration, Vec2 delta, float height, unsigned jumps); };
struct JumpTo { static Action* create(float duration, Vec2 position, float height, unsigned jumps); };
struct DelayTime { static Action* create(float duration); };

// --- composites ---
// Null entries are skipped; an empty sequence or spawn finishes at once.
struct Sequence {
    static Action* create(std::initializer_list<Action*> actions);
    static Action* create(const std::vector<Action*>& actions);
};
// Runs its parts together; the shorter parts wait for the longest.
struct Spawn {
    static Action* create(std::initializer_list<Action*> actions);
    static Action* create(const std::vector<Action*>& actions);
};
// Repeat 0 times (or of null) does nothing and finishes at once.
struct Repeat { static Action* create(Action* action, unsigned times); };
// An endless repeat of an instant action runs it once a frame.
struct RepeatForever { static Action* create(Action* action); };

// --- easing ---
// An eased action is driven by the curved fraction of its time. That works for
// every interval action and for spawns of them; a wrapped sequence or repeat
// runs at its own linear pace. A null action gives null.
// The classic bounce-out curve.
struct EaseBounceOut { static Action* create(Action* action); };
struct EaseBounceIn { static Action* create(Action* action); };
struct EaseBounceInOut { static Action* create(Action* action); };
// The bounce-out curve itself, for tests and tables: t in 0..1.
float bounceOutTime(float t);

// --- instant actions ---
struct CallFunc { static Action* create(std::function<void()> fn); };
struct CallFuncN { static Action* create(std::function<void(Node*)> fn); };
struct Show { static Action* create(); };
struct Hide { static Action* create(); };
struct Place { static Action* create(Vec2 position); };

}  // namespace eng
