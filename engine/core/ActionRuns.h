// Running states shared by the action files: TimedRun maps elapsed time onto
// a 0..1 fraction (so easing can drive it), InstantRun does its work once.
// Private to the engine.
#pragma once
#include <memory>

#include "core/Action.h"
#include "core/TimeTolerance.h"

namespace eng {

class TimedRun : public ActionRun {
public:
    explicit TimedRun(float duration) : duration_(duration > 0 ? duration : 0) {}
    // Adds dt, applies the clamped fraction and reports the surplus once the
    // duration is reached (within kTimeTolerance).
    float step(float dt) override;
    // t: fraction of the duration, 0..1 (an easing curve may leave that range).
    virtual void update(float t) = 0;
    // Whether update() alone can drive this run (false for a spawn holding
    // untimed parts such as sequences).
    virtual bool drivable() const { return true; }
    double duration() const { return duration_; }

protected:
    double duration_;  // seconds
    double elapsed_ = 0;  // seconds
};

// Marks runs whose steps only call the target's plain (non-virtual) setters,
// so stepping them cannot free the target and needs no reference held.
class PlainSetterRun {
public:
    virtual ~PlainSetterRun() = default;
};

// A leaf interval run with its step and its curve-driven update both going
// straight to Derived::apply, without a second virtual call per step.
template <class Derived>
class LeafRun : public TimedRun {
public:
    using TimedRun::TimedRun;
    float step(float dt) final {
        elapsed_ += dt;
        if (elapsed_ + kTimeTolerance >= duration_) {
            done_ = true;
            static_cast<Derived*>(this)->apply(1.0f);
            return static_cast<float>(elapsed_ > duration_ ? elapsed_ - duration_ : 0.0);
        }
        static_cast<Derived*>(this)->apply(static_cast<float>(elapsed_ / duration_));
        return -1.0f;
    }
    void update(float t) final { static_cast<Derived*>(this)->apply(t); }
};

class InstantRun : public TimedRun {
public:
    InstantRun() : TimedRun(0) {}
    // Runs the work the first time it is reached, whatever t is.
    void update(float) final {
        if (executed_) return;
        executed_ = true;
        execute();
    }

protected:
    virtual void execute() = 0;

private:
    bool executed_ = false;
};

// An action of fixed duration whose run is built from the target, the
// duration and a parameter block.
template <class Run, class Params>
class TimedAction final : public Action {
public:
    TimedAction(float duration, Params params) : duration_(duration > 0 ? duration : 0), params_(params) {}
    float getDuration() const override { return duration_; }
    std::unique_ptr<ActionRun> start(Node* target) const override {
        return std::make_unique<Run>(target, duration_, params_);
    }

private:
    float duration_;
    Params params_;
};

template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// The fraction a 0..1 value runs along, for integer channels (opacity, colour):
// truncated like the start..end interpolation of a byte.
inline uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v);
}

}  // namespace eng
