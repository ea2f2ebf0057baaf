// Scheduler: named timers per target, fired once a frame in the order they
// were scheduled. Owned by the director; nodes reach it through their
// schedule/unschedule calls.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Ref;

class Scheduler {
public:
    using TimerFn = std::function<void(float dt)>;

    // interval 0 fires every frame (with the frame's delta); a positive
    // interval fires once per elapsed interval (with the interval), catching
    // up when a frame is longer than the interval. `once` fires a single time
    // after `interval` seconds. Scheduling a key the target already has
    // changes its callback and interval and restarts its wait; it keeps its
    // place in the firing order. `paused` is the target's current state.
    // The target is retained while its callback runs.
    void schedule(Ref* target, const std::string& key, TimerFn fn, float interval, bool once, bool paused);
    // Safe inside any callback, including the timer's own.
    void unschedule(const Ref* target, const std::string& key);
    void unscheduleAll(const Ref* target);
    void unscheduleEverything();
    bool isScheduled(const Ref* target, const std::string& key) const;
    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);

    // Fires what is due. Timers scheduled during this call start on the next.
    void update(float dt);
    // Live timers (scheduled and not yet removed).
    std::size_t size() const;

    Scheduler();
    ~Scheduler();

private:
    struct Timer;
    Timer* find(const Ref* target, const std::string& key) const;
    void fire(Timer& timer, float dt);
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;  // in scheduling order
    bool updating_ = false;
    bool needsSweep_ = false;
};

}  // namespace eng
