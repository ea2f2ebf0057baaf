// StandardTouchDelegate: a multi-touch handler (touch-enabled layers). It is
// handed the set of touches no single-touch handler swallowed.
#pragma once
#include "core/Event.h"
#include "core/Touch.h"
#include "services/Ref.h"

namespace eng {

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void ccTouchesBegan(const TouchSet&, Event*) {}
    virtual void ccTouchesMoved(const TouchSet&, Event*) {}
    virtual void ccTouchesEnded(const TouchSet&, Event*) {}
    virtual void ccTouchesCancelled(const TouchSet&, Event*) {}
    virtual Ref* delegateRef() = 0;
};

}  // namespace eng
