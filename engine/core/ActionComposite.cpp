// Composite actions: Sequence, Spawn, Repeat and RepeatForever. Each hands the
// surplus of a finished part on to the next, so chains keep exact time at any
// frame rate. A composite stops between parts once it has been stopped or its
// target has left the running tree (a callback inside it did either).
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ActionRuns.h"
#include "core/Node.h"

namespace eng {

namespace {

// Builds composites in two layers: a description that holds the parts and their total duration,
// and a run that plays them on one target. A run's step takes the time available and returns what
// is left once it has finished, or -1 while it is still going, which lets composites nest and pass
// time along. Cancelling sets a flag and is forwarded to the running parts; the runs test the flag
// between parts, so a call-back may stop the composite it is called from.
ActionList collect(const std::vector<Action*>& actions) {
    ActionList parts;
    for (Action* a : actions)
        if (a) parts.emplace_back(a);
    return parts;
}

class SequenceAction final : public Action {
public:
    explicit SequenceAction(ActionList parts) : parts_(std::move(parts)) {
        // Parts of 0.5, 0 and 1 s add up to 1.5 s; an endless part makes the sum infinite.
        for (const auto& p : parts_) duration_ += p->getDuration();
    }
    float getDuration() const override { return duration_; }
    std::unique_ptr<ActionRun> start(Node* target) const override;
    const ActionList& parts() const { return parts_; }

private:
    ActionList parts_;
    float duration_ = 0;
};

// Plays one part at a time and keeps its place between frames. With parts of 0.1 and 0.2 s, a step
// of 0.15 finishes the first, starts the second and gives it the remaining 0.05.
class SequenceRun final : public ActionRun {
public:
    SequenceRun(Node* target, SequenceAction* action) : target_(target), action_(action) {}
    float step(float dt) override {
        const ActionList& parts = action_->parts();
        float left = dt;
        while (index_ < parts.size()) {
            // Each part reads its start values when it is reached.
            if (!current_) current_ = parts[index_]->start(target_);
            bool last = index_ + 1 == parts.size();
            if (last && parts[index_]->getDuration() == 0) done_ = true;  // before a final call-back
            float surplus = current_->step(left);
            // The part and the index stay as they are, so the next step resumes here.
            if (surplus < 0) return -1;
            current_.reset();
            ++index_;
            left = surplus;
            // Tested only while parts remain: a sequence whose last part stops it still counts as
            // finished.
            if (index_ < parts.size() && (cancelled_ || !target_->isRunning())) return -1;
        }
        done_ = true;
        return left;
    }
    void cancel() override {
        // Cancelling may come from inside current_'s own step, so the part is only flagged here,
        // not destroyed.
        ActionRun::cancel();
        if (current_) current_->cancel();
    }

private:
    Node* target_;
    // Keeps the description alive, since step reads its parts by reference.
    RefPtr<SequenceAction> action_;
    std::size_t index_ = 0;
    std::unique_ptr<ActionRun> current_;
};

std::unique_ptr<ActionRun> SequenceAction::start(Node* target) const {
    // The cast is needed because the run's RefPtr holds a non-const action.
    return std::make_unique<SequenceRun>(target, const_cast<SequenceAction*>(this));
}

class SpawnAction final : public Action {
public:
    explicit SpawnAction(ActionList parts) : parts_(std::move(parts)) {
        // The longest part decides: 0.3 and 0.5 s give 0.5 s, no parts give 0.
        for (const auto& p : parts_) duration_ = std::max(duration_, p->getDuration());
    }
    float getDuration() const override { return duration_; }
    std::unique_ptr<ActionRun> start(Node* target) const override;
    const ActionList& parts() const { return parts_; }

private:
    ActionList parts_;
    float duration_ = 0;
};

// Every part starts with the spawn; the spawn ends with its longest part.
// When all parts are timed it can also be driven by a fraction (easing).
class SpawnRun final : public TimedRun {
public:
    SpawnRun(Node* target, SpawnAction* action) : TimedRun(action->getDuration()), action_(action) {
        for (const auto& p : action->parts()) {
            // All parts read their start values here, before any of them has changed the target.
            runs_.push_back(p->start(target));
            durations_.push_back(p->getDuration());
        }
    }
    float step(float dt) override {
        float least = std::numeric_limits<float>::infinity();
        bool all = true;
        for (auto& run : runs_) {
            // A call-back in an earlier part may have stopped the spawn during this same step.
            if (cancelled_) return -1;
            // Parts finished in earlier frames are skipped and do not count towards the surplus.
            if (run->isDone()) continue;
            float surplus = run->step(dt);
            if (surplus < 0)
                all = false;
            else
                least = std::min(least, surplus);
        }
        if (!all) return -1;
        done_ = true;
        // The smallest surplus belongs to the part that ended last: 0.4 and 0.2 left over give
        // 0.2. It stays infinite only when no part was stepped, as in an empty spawn, and then all
        // of dt is handed on.
        return std::isinf(least) ? dt : least;
    }
    void update(float t) override {
        for (std::size_t i = 0; i < runs_.size() && !cancelled_; ++i) {
            auto* timed = dynamic_cast<TimedRun*>(runs_[i].get());
            if (!timed) continue;
            // Rescales the spawn's fraction to the part's own length: in a 1 s spawn, a 0.5 s part
            // is at 0.5 when t is 0.25. Zero-length parts go straight to their end.
            float local = durations_[i] > 0 ? t * static_cast<float>(duration_) / durations_[i] : 1.0f;
            // At t = 0.75 that part would be at 1.5 and is held at 1. Only a t above 1 lets a part
            // go past its end.
            timed->update(t <= 1.0f ? std::min(local, 1.0f) : local);
        }
    }
    void cancel() override {
        TimedRun::cancel();
        for (auto& run : runs_) run->cancel();
    }
    bool drivable() const override {
        return std::all_of(runs_.begin(), runs_.end(),
                           [](const auto& r) { return dynamic_cast<TimedRun*>(r.get()) != nullptr; });
    }

private:
    RefPtr<SpawnAction> action_;
    std::vector<std::unique_ptr<ActionRun>> runs_;
    std::vector<float> durations_;
};

std::unique_ptr<ActionRun> SpawnAction::start(Node* target) const {
    return std::make_unique<SpawnRun>(target, const_cast<SpawnAction*>(this));
}

class RepeatAction final : public Action {
public:
    // times 0 means for ever.
    RepeatAction(Action* inner, unsigned times) : inner_(inner), times_(times) {}
    float getDuration() const override {
        // Infinity also carries into the duration of a sequence or spawn around this action.
        if (times_ == 0) return std::numeric_limits<float>::infinity();
        return inner_->getDuration() * static_cast<float>(times_);
    }
    std::unique_ptr<ActionRun> start(Node* target) const override;
    Action* inner() const { return inner_.get(); }
    unsigned times() const { return times_; }

private:
    RefPtr<Action> inner_;
    unsigned times_;
};

class RepeatRun final : public ActionRun {
public:
    RepeatRun(Node* target, RepeatAction* action) : target_(target), action_(action) {}
    float step(float dt) override {
        const unsigned times = action_->times();
        const bool forever = times == 0;
        float left = dt;
        while (forever || count_ < times) {
            // Each pass gets a fresh run, so it reads its start values from where the previous
            // pass left the target.
            if (!current_) current_ = action_->inner()->start(target_);
            float surplus = current_->step(left);
            if (surplus < 0) return -1;
            current_.reset();
            ++count_;
            // A pass that used no time (an instant inner action) waits for the
            // next frame instead of spinning.
            if (forever && surplus >= left) return -1;
            // With an inner action of 0.4 s, a step of 1.0 completes two passes and leaves 0.2 for
            // the third.
            left = surplus;
            if ((forever || count_ < times) && (cancelled_ || !target_->isRunning())) return -1;
        }
        // Reached only by a counted repeat; an endless one leaves the loop through a return of -1.
        done_ = true;
        return left;
    }
    void cancel() override {
        ActionRun::cancel();
        if (current_) current_->cancel();
    }

private:
    Node* target_;
    RefPtr<RepeatAction> action_;
    unsigned count_ = 0;
    std::unique_ptr<ActionRun> current_;
};

std::unique_ptr<ActionRun> RepeatAction::start(Node* target) const {
    return std::make_unique<RepeatRun>(target, const_cast<RepeatAction*>(this));
}

// Does nothing and finishes in the step it starts, which gives callers a usable action where there
// is nothing to repeat.
class NoAction final : public Action {
public:
    float getDuration() const override { return 0; }
    std::unique_ptr<ActionRun> start(Node*) const override {
        struct Run final : InstantRun {
            void execute() override {}
        };
        return std::make_unique<Run>();
    }
};

}  // namespace

Action* Sequence::create(std::initializer_list<Action*> actions) { return create(std::vector<Action*>(actions)); }
Action* Sequence::create(const std::vector<Action*>& actions) {
    return autoreleased(new SequenceAction(collect(actions)));
}
Action* Spawn::create(std::initializer_list<Action*> actions) { return create(std::vector<Action*>(actions)); }
Action* Spawn::create(const std::vector<Action*>& actions) {
    return autoreleased(new SpawnAction(collect(actions)));
}
Action* Repeat::create(Action* action, unsigned times) {
    // Zero must be caught here, because RepeatAction takes 0 as endless.
    if (!action || times == 0) return autoreleased(new NoAction);
    return autoreleased(new RepeatAction(action, times));
}
Action* RepeatForever::create(Action* action) {
    if (!action) return autoreleased(new NoAction);
    return autoreleased(new RepeatAction(action, 0));
}

}  // namespace eng
