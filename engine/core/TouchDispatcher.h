// TouchDispatcher: touches handed out on the main thread between frames:
//   1. single-touch (targeted) handlers, by priority (lower first, ties in
//      sign-up order); one that takes a touch in touchBegan tracks it to its
//      end; a swallowing handler removes what it takes from the set;
//   2. then the standard (multi-touch) handlers, the running scene's layers,
//      get the remaining set.
// Sign-ups and removals made during a dispatch take effect after it.
#pragma once
#include <cstddef>
#include <vector>

#include "core/TouchInput.h"

namespace eng {

class StandardTouchDelegate;
class TargetedTouchDelegate;

class TouchDispatcher {
public:
    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* d, int priority);
    void removeDelegate(TargetedTouchDelegate* d);
    void removeDelegate(StandardTouchDelegate* d);
    void removeAllDelegates();
    void setDispatchEvents(bool on) { enabled_ = on; }
    bool isDispatchEvents() const { return enabled_; }

    static constexpr std::size_t kMaxActiveTouches = 64;  // touches down at once

    // Delivers one phase for the given touches (main thread). The dispatcher
    // keeps one Touch per id from its begin to its end; a begin for an id
    // that is still down first cancels the old touch, and a begin with
    // kMaxActiveTouches down first cancels the oldest (one log line while
    // the table stays full). Moves and ends of ids that are not down are
    // dropped.
    void handleTouches(TouchPhase phase, const std::vector<ViewTouch>& touches);
    // Touches between their begin and their end.
    std::size_t activeTouchCount() const;
    // Forgets every touch that is down without telling anyone (host reset).
    void clearTouches();

    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    ~TouchDispatcher();

private:
    struct Impl;
    Impl* impl();
    Impl* impl_ = nullptr;
    bool enabled_ = true;
};

}  // namespace eng
