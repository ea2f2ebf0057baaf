// TargetedTouchDelegate: a single-touch handler (menus). It is offered each
// touch first, by priority, and tracks the ones it takes to their end.
#pragma once
#include "core/Event.h"
#include "core/Touch.h"
#include "services/Ref.h"

namespace eng {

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

}  // namespace eng
