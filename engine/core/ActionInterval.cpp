// Interval actions: moves, scales, rotations, fades, tints, jumps and delays.
// Each run reads its start values from the target when it starts.
#include <algorithm>
#include <cmath>

#include "core/ActionRuns.h"
#include "core/Node.h"

namespace eng {

// Drives the runs that LeafRun does not cover, such as EaseRun and InstantRun; LeafRun repeats the
// same arithmetic without the virtual update. With a duration of 0.5, steps of 0.3 give
// update(0.6) and -1, then update(1) and a surplus of 0.1.
float TimedRun::step(float dt) {
    elapsed_ += dt;
    // The tolerance lets a run end now when rounding leaves the sum a hair short, instead of one
    // frame later. A zero duration also ends here and never reaches the division below.
    if (elapsed_ + kTimeTolerance >= duration_) {
        done_ = true;  // before the last update: a callback inside may start new work
        update(1.0f);
        // An end reached within the tolerance makes the difference slightly negative, which the
        // caller would read as still running, hence the floor at 0.
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }
    update(static_cast<float>(elapsed_ / duration_));
    return -1.0f;
}

namespace {

// Every step sets start plus a share of the delta, not an increment, so rounding does not build
// up, and a position set from elsewhere is overwritten at the next step.
class MoveRun final : public LeafRun<MoveRun>, public PlainSetterRun {
public:
    struct Params { Vec2 value; bool relative; };
    MoveRun(Node* target, float duration, Params p) : LeafRun(duration), target_(target) {
        start_ = target->getPosition();
        // An absolute goal becomes a delta here, so apply needs no second case: from x 10 to x 30
        // the delta is 20, and t = 0.5 gives 20.
        delta_ = p.relative ? p.value : p.value - start_;
    }
    void apply(float t) { target_->setPosition(start_ + delta_ * t); }

private:
    Node* target_;
    Vec2 start_, delta_;
};

class ScaleRun final : public LeafRun<ScaleRun>, public PlainSetterRun {
public:
    struct Params { float x, y; bool relative; };
    ScaleRun(Node* target, float duration, Params p) : LeafRun(duration), target_(target) {
        startX_ = target->getScaleX();
        startY_ = target->getScaleY();
        // A relative scale is a factor on the start value: 2 scaled by 1.5 ends at 3, so the delta
        // is 1 and halfway gives 2.5.
        float endX = p.relative ? startX_ * p.x : p.x;
        float endY = p.relative ? startY_ * p.y : p.y;
        deltaX_ = endX - startX_;
        deltaY_ = endY - startY_;
    }
    void apply(float t) {
        target_->setScaleX(startX_ + deltaX_ * t);
        target_->setScaleY(startY_ + deltaY_ * t);
    }

private:
    Node* target_;
    float startX_, startY_, deltaX_, deltaY_;
};

class RotateRun final : public LeafRun<RotateRun>, public PlainSetterRun {
public:
    struct Params { float degrees; bool relative; };
    RotateRun(Node* target, float duration, Params p) : LeafRun(duration), target_(target) {
        // Both start from the angle reduced modulo 360 (fmod keeps the sign):
        // the same on screen, and a rotation repeated for ever stays small
        // enough for a float to turn it smoothly.
        start_ = std::fmod(target->getRotation(), 360.0f);
        // A relative turn is not wrapped, so 720 degrees makes two full turns.
        if (p.relative) {
            delta_ = p.degrees;
            return;
        }
        // The short way round: the difference wrapped into -180..180.
        delta_ = p.degrees - start_;
        // From 350 to 10 the difference is -340, which becomes 20: the node turns forward and ends
        // at 370, the same angle on screen.
        if (delta_ > 180) delta_ -= 360;
        if (delta_ < -180) delta_ += 360;
    }
    void apply(float t) { target_->setRotation(start_ + delta_ * t); }

private:
    Node* target_;
    float start_, delta_;
};

// Not marked as a PlainSetterRun, so ActionManager holds a reference to the target during each
// step; TintRun does the same.
class FadeRun final : public LeafRun<FadeRun> {
public:
    enum class From { Current, Transparent, Opaque };
    struct Params { uint8_t to; From from; };
    FadeRun(Node* target, float duration, Params p) : LeafRun(duration), target_(target), to_(p.to) {
        switch (p.from) {
            case From::Current: from_ = target->getOpacity(); break;
            case From::Transparent: from_ = 0; break;
            case From::Opaque: from_ = 255; break;
        }
    }
    // lerpByte drops the fraction: halfway from 0 to 255 is 127. At t = 1 the result is exactly
    // to_.
    void apply(float t) { target_->setOpacity(lerpByte(from_, to_, t)); }

private:
    Node* target_;
    uint8_t from_ = 0, to_;
};

class TintRun final : public LeafRun<TintRun> {
public:
    struct Params { Color3B to; };
    TintRun(Node* target, float duration, Params p) : LeafRun(duration), target_(target), to_(p.to) {
        from_ = target->getColor();
    }
    void apply(float t) {
        target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
    }

private:
    Node* target_;
    Color3B from_, to_;
};

class JumpRun final : public LeafRun<JumpRun>, public PlainSetterRun {
public:
    struct Params { Vec2 value; bool relative; float height; unsigned jumps; };
    JumpRun(Node* target, float duration, Params p)
        : LeafRun(duration), target_(target), height_(p.height), jumps_(p.jumps) {
        start_ = target->getPosition();
        delta_ = p.relative ? p.value : p.value - start_;
    }
    void apply(float t) {
        // Each hop is a parabola over its share of the time, on top of the straight move.
        float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
        // The factor 4 makes the peak equal height_, since frac * (1 - frac) is at most 0.25. With
        // two jumps, t = 0.25 is the top of the first hop and t = 0.5 its landing.
        float lift = height_ * 4.0f * frac * (1.0f - frac);
        // Past t = 1 frac would begin another hop; this keeps the end on the straight move.
        if (t >= 1.0f) lift = 0;
        target_->setPosition(start_ + delta_ * t + Vec2(0, lift));
    }

private:
    Node* target_;
    Vec2 start_, delta_;
    float height_;
    unsigned jumps_;
};

// Changes nothing on the target; LeafRun still counts the time and returns the surplus to a
// composite.
class DelayRun final : public LeafRun<DelayRun>, public PlainSetterRun {
public:
    struct Params {};
    DelayRun(Node*, float duration, Params) : LeafRun(duration) {}
    void apply(float) {}
};

}  // namespace

// The target is read only in start, so one description gives a different delta for each node it
// runs on. It is handed out autoreleased: keep it in a RefPtr to use it in later frames.
Action* MoveTo::create(float duration, Vec2 position) {
    return autoreleased(new TimedAction<MoveRun, MoveRun::Params>(duration, {position, false}));
}
Action* MoveBy::create(float duration, Vec2 delta) {
    return autoreleased(new TimedAction<MoveRun, MoveRun::Params>(duration, {delta, true}));
}
Action* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
Action* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new TimedAction<ScaleRun, ScaleRun::Params>(duration, {scaleX, scaleY, false}));
}
Action* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }
Action* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new TimedAction<ScaleRun, ScaleRun::Params>(duration, {scaleX, scaleY, true}));
}
Action* RotateTo::create(float duration, float degrees) {
    return autoreleased(new TimedAction<RotateRun, RotateRun::Params>(duration, {degrees, false}));
}
Action* RotateBy::create(float duration, float degrees) {
    return autoreleased(new TimedAction<RotateRun, RotateRun::Params>(duration, {degrees, true}));
}
Action* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new TimedAction<FadeRun, FadeRun::Params>(duration, {opacity, FadeRun::From::Current}));
}
// The opacity drops at the first step, not when the run starts: with a duration of 1 and a delta
// of 0.1 an opaque node goes to 25.
Action* FadeIn::create(float duration) {
    return autoreleased(new TimedAction<FadeRun, FadeRun::Params>(duration, {255, FadeRun::From::Transparent}));
}
Action* FadeOut::create(float duration) {
    return autoreleased(new TimedAction<FadeRun, FadeRun::Params>(duration, {0, FadeRun::From::Opaque}));
}
Action* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return autoreleased(new TimedAction<TintRun, TintRun::Params>(duration, {Color3B{r, g, b}}));
}
Action* JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    return autoreleased(new TimedAction<JumpRun, JumpRun::Params>(duration, {delta, true, height, jumps}));
}
Action* JumpTo::create(float duration, Vec2 position, float height, unsigned jumps) {
    return autoreleased(new TimedAction<JumpRun, JumpRun::Params>(duration, {position, false, height, jumps}));
}
Action* DelayTime::create(float duration) {
    return autoreleased(new TimedAction<DelayRun, DelayRun::Params>(duration, {}));
}

}  // namespace eng
