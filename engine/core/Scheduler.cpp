// Scheduler: timers kept in one list in scheduling order; removals during a
// pass are marked and swept after it, additions wait for the next pass.
#include "core/Scheduler.h"

#include <algorithm>

#include "core/TimeTolerance.h"
#include "services/Ref.h"

namespace eng {

struct Scheduler::Timer {
    Ref* target;
    std::string key;
    TimerFn fn;
    TimerFn nextFn;        // a new callback given while this one runs
    double interval = 0;   // seconds
    double elapsed = 0;    // seconds waited since the last firing
    unsigned generation = 0;  // bumped when rescheduled: stops a catch-up run
    bool once = false;
    bool paused = false;
    bool removed = false;
    bool fresh = false;    // added during the current pass
    bool firing = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::find(const Ref* target, const std::string& key) const {
    for (const auto& t : timers_)
        if (!t->removed && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Ref* target, const std::string& key, TimerFn fn, float interval, bool once,
                         bool paused) {
    if (!fn) return;
    double seconds = interval > 0 ? interval : 0;
    if (Timer* t = find(target, key)) {
        if (t->firing)
            t->nextFn = std::move(fn);  // the running callback must outlive its own call
        else
            t->fn = std::move(fn);
        t->interval = seconds;
        t->elapsed = 0;
        t->once = once;
        ++t->generation;
        return;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = seconds;
    t->once = once;
    t->paused = paused;
    t->fresh = updating_;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const Ref* target, const std::string& key) {
    if (Timer* t = find(target, key)) {
        t->removed = true;
        needsSweep_ = true;
    }
    if (!updating_) sweep();
}

void Scheduler::unscheduleAll(const Ref* target) {
    for (auto& t : timers_)
        if (t->target == target) {
            t->removed = true;
            needsSweep_ = true;
        }
    if (!updating_) sweep();
}

void Scheduler::unscheduleEverything() {
    for (auto& t : timers_) t->removed = true;
    needsSweep_ = !timers_.empty();
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::pauseTarget(const Ref* target) {
    for (auto& t : timers_)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(const Ref* target) {
    for (auto& t : timers_)
        if (t->target == target) t->paused = false;
}

std::size_t Scheduler::size() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; }));
}

void Scheduler::fire(Timer& timer, float dt) {
    // The target may remove itself (and drop its last reference) inside.
    RefPtr<Ref> keep(timer.target);
    timer.firing = true;
    timer.fn(dt);
    timer.firing = false;
    if (timer.nextFn) {
        timer.fn = std::move(timer.nextFn);
        timer.nextFn = nullptr;
    }
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Timers added while firing land past `count` and wait for the next pass.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& t = *timers_[i];
        if (t.removed || t.paused || t.fresh) continue;
        if (t.interval <= 0 && !t.once) {
            fire(t, dt);
            continue;
        }
        t.elapsed += dt;
        while (!t.removed && !t.paused && t.elapsed + kTimeTolerance >= t.interval) {
            t.elapsed = std::max(0.0, t.elapsed - t.interval);
            const unsigned generation = t.generation;
            if (t.once) {
                // Marked before the call, so the callback sees it gone and may schedule the key anew.
                t.removed = true;
                needsSweep_ = true;
            }
            fire(t, t.interval > 0 ? static_cast<float>(t.interval) : dt);
            // Nothing left to catch up: an interval inside the margin would
            // otherwise count as due for ever.
            if (t.generation != generation || t.interval <= 0 || t.elapsed <= 0) break;
        }
    }
    updating_ = false;
    for (auto& t : timers_) t->fresh = false;
    sweep();
}

void Scheduler::sweep() {
    if (!needsSweep_ || updating_) return;
    needsSweep_ = false;
    // Take the dead timers out first: destroying a callback can release the
    // last reference to a node, whose destructor unschedules again.
    std::vector<std::unique_ptr<Timer>> dead;
    auto live = std::stable_partition(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; });
    for (auto it = live; it != timers_.end(); ++it) dead.push_back(std::move(*it));
    timers_.erase(live, timers_.end());
}

}  // namespace eng
