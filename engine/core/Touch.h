// Touches and their delivery. The host hands touches in frame pixels (origin
// top-left); the director turns them into view points (origin top-left) and
// the dispatcher hands them out on the main thread between frames:
//   1. single-touch (targeted) handlers, by priority (lower first, ties in
//      sign-up order); one that takes a touch in touchBegan tracks it to its
//      end; a swallowing handler removes what it takes from the set;
//   2. then the standard (multi-touch) handlers, the running scene's layers,
//      get the remaining set.
// Sign-ups and removals made during a dispatch take effect after it.
#pragma once
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace eng {

class Touch : public Ref {
public:
    explicit Touch(int id) : id_(id) {}
    int getID() const { return id_; }
    // View points, origin top-left.
    Vec2 getLocationInView() const { return location_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }
    // Window points, origin bottom-left (convertToGL of the view point).
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;

    // Set by the dispatcher.
    void setTouchInfo(Vec2 viewPoint, bool isStart);

private:
    int id_;
    Vec2 location_, previous_, start_;
};

class Event {};

using TouchSet = std::vector<Touch*>;

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    // Return true to track this touch to its end.
    virtual bool touchBegan(Touch* touch, Event* event) = 0;
    virtual void touchMoved(Touch*, Event*) {}
    virtual void touchEnded(Touch*, Event*) {}
    virtual void touchCancelled(Touch*, Event*) {}
    // The Ref that keeps the delegate alive during a callback.
    virtual Ref* delegateRef() = 0;
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void ccTouchesBegan(const TouchSet&, Event*) {}
    virtual void ccTouchesMoved(const TouchSet&, Event*) {}
    virtual void ccTouchesEnded(const TouchSet&, Event*) {}
    virtual void ccTouchesCancelled(const TouchSet&, Event*) {}
    virtual Ref* delegateRef() = 0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One touch point as the host reports it.
struct TouchInput {
    int id;
    Vec2 viewPoint;  // view points, origin top-left
};

class TouchDispatcher {
public:
    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* d, int priority);
    void removeDelegate(TargetedTouchDelegate* d);
    void removeDelegate(StandardTouchDelegate* d);
    void removeAllDelegates();
    void setDispatchEvents(bool on) { enabled_ = on; }
    bool isDispatchEvents() const { return enabled_; }

    // Delivers one phase for the given touches (main thread). The dispatcher
    // keeps one Touch per id from its begin to its end; a begin for an id
    // that is still down first cancels the old touch. Moves and ends of ids
    // that are not down are dropped.
    void handleTouches(TouchPhase phase, const std::vector<TouchInput>& touches);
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

class KeyDelegate {
public:
    virtual ~KeyDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    virtual Ref* delegateRef() = 0;
};

// The device back key goes to every key-enabled layer of the running scene.
class KeyDispatcher {
public:
    void addDelegate(KeyDelegate* d);
    void removeDelegate(KeyDelegate* d);
    void removeAllDelegates();
    // Returns true when some delegate got the key.
    bool dispatchBackKey();
    bool dispatchMenuKey();

private:
    struct Change {
        enum class Kind { Add, Remove, RemoveAll } kind;
        KeyDelegate* delegate;
    };
    void request(const Change& change);
    void apply(const Change& change);
    bool dispatch(void (KeyDelegate::*key)());
    std::vector<KeyDelegate*> delegates_;  // in sign-up order
    std::vector<Change> pending_;          // made during a dispatch
    int dispatching_ = 0;
};

}  // namespace eng
