// Easing: a wrapper that feeds its inner action a curved fraction of time.
// The curves sit in a table by kind. A wrapped action must be drivable by a
// fraction (every interval action, and spawns of them); anything else (a
// sequence, a repeat) runs at its own linear pace inside the wrapper.
#include <cmath>

#include "core/ActionRuns.h"
#include "core/Node.h"

namespace eng {

float bounceOutTime(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Four parabolas of the same curvature, each touching 1 at its ends.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

namespace {

float bounceInTime(float t) { return 1 - bounceOutTime(1 - t); }

float bounceInOutTime(float t) {
    if (t < 0.5f) return (1 - bounceOutTime(1 - 2 * t)) * 0.5f;
    return bounceOutTime(2 * t - 1) * 0.5f + 0.5f;
}

enum class Curve { BounceOut, BounceIn, BounceInOut };
using CurveFn = float (*)(float);
constexpr CurveFn kCurves[] = {bounceOutTime, bounceInTime, bounceInOutTime};

class EaseAction final : public Action {
public:
    EaseAction(Action* inner, Curve curve) : inner_(inner), curve_(kCurves[static_cast<int>(curve)]) {}
    float getDuration() const override { return inner_->getDuration(); }
    std::unique_ptr<ActionRun> start(Node* target) const override;
    Action* inner() const { return inner_.get(); }
    CurveFn curve() const { return curve_; }

private:
    RefPtr<Action> inner_;
    CurveFn curve_;
};

class EaseRun final : public TimedRun {
public:
    EaseRun(Node* target, const EaseAction& action)
        : TimedRun(action.getDuration()), inner_(action.inner()->start(target)), curve_(action.curve()) {
        auto* timed = dynamic_cast<TimedRun*>(inner_.get());
        timed_ = timed && timed->drivable() ? timed : nullptr;
    }
    float step(float dt) override {
        if (timed_) return TimedRun::step(dt);
        float surplus = inner_->step(dt);
        if (surplus >= 0) done_ = true;
        return surplus;
    }
    void update(float t) override {
        if (timed_) timed_->update(t >= 1 ? 1.0f : curve_(t));
    }
    bool drivable() const override { return timed_ != nullptr; }
    void cancel() override {
        TimedRun::cancel();
        inner_->cancel();
    }

private:
    std::unique_ptr<ActionRun> inner_;
    TimedRun* timed_;
    CurveFn curve_;
};

std::unique_ptr<ActionRun> EaseAction::start(Node* target) const { return std::make_unique<EaseRun>(target, *this); }

Action* makeEase(Action* inner, Curve curve) {
    if (!inner) return nullptr;
    return autoreleased(new EaseAction(inner, curve));
}

}  // namespace

Action* EaseBounceOut::create(Action* action) { return makeEase(action, Curve::BounceOut); }
Action* EaseBounceIn::create(Action* action) { return makeEase(action, Curve::BounceIn); }
Action* EaseBounceInOut::create(Action* action) { return makeEase(action, Curve::BounceInOut); }

}  // namespace eng
