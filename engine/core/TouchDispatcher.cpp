// TouchDispatcher: single-touch handlers by priority (claiming and
// swallowing), then the multi-touch handlers with what is left. The lists
// are frozen during a dispatch; sign-ups and removals wait until it ends.
// At most kMaxActiveTouches touches are down at once: a host that never ends
// its touches has its oldest ones cancelled.
#include "core/TouchDispatcher.h"

#include <algorithm>
#include <map>
#include <memory>

#include "services/Log.h"

#include "core/StandardTouchDelegate.h"
#include "core/TargetedTouchDelegate.h"
#include "core/Touch.h"

namespace eng {

// Turns batches of view points into Touch objects and hands them to two lists of handlers. A batch
// enters through handleTouches, which looks up or creates the Touch for each id in the active map,
// then calls dispatch, where targeted handlers may claim and swallow touches before the standard
// ones get the rest. Sign-ups and removals go through request, which applies them at once or
// queues them while a dispatch walks the lists. The active map owns a touch while it is down; the
// claim lists hold bare pointers into it, so the two must be cleared together.
struct TouchDispatcher::Impl {
    struct Targeted {
        TargetedTouchDelegate* delegate;
        int priority;
        bool swallows;
        std::vector<Touch*> claimed;  // touches this handler took in touchBegan
    };
    struct Standard {
        StandardTouchDelegate* delegate;
        int priority;
    };
    struct Change {
        enum class Kind { AddTargeted, AddStandard, RemoveTargeted, RemoveStandard, RemoveAll } kind;
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority = 0;
        bool swallows = false;
    };

    // Both lists: priority order (lower first), ties in sign-up order.
    std::vector<std::unique_ptr<Targeted>> targeted;
    std::vector<Standard> standard;
    struct Active {
        RefPtr<Touch> touch;
        unsigned long long began;  // begin order, for finding the oldest
    };
    std::map<int, Active> active;
    unsigned long long begins = 0;
    bool fullLogged = false;  // said so since the table was last below the bound
    std::vector<Change> pending;
    // Depth, not a flag: a callback may feed in touches and start a dispatch inside this one, and
    // the lists must stay frozen until the outermost has ended.
    int dispatching = 0;
    // Lists a dispatch borrows and gives back, so a drag allocates nothing
    // per move; a dispatch inside another finds them lent out and makes its own.
    std::vector<RefPtr<Touch>> touchesSpare;
    std::vector<Touch*> setSpare, remainingSpare;
    std::vector<RefPtr<Ref>> keepSpare;

    void request(const Change& change) {
        if (dispatching > 0)
            pending.push_back(change);
        else
            apply(change);
    }

    void apply(const Change& c) {
        switch (c.kind) {
            case Change::Kind::AddTargeted: {
                // A second sign-up of the same handler is ignored and the first priority and
                // swallow flag stay. To change them, remove the handler and add it again; queued
                // changes keep that order.
                for (const auto& t : targeted)
                    if (t->delegate == c.targeted) return;
                // Inserting before the first larger priority keeps ties in sign-up order: with 0,
                // 0, 5 in the list, a new 0 goes in at index 2, behind its equals.
                auto at = std::find_if(targeted.begin(), targeted.end(),
                                       [&](const auto& t) { return t->priority > c.priority; });
                targeted.insert(at, std::make_unique<Targeted>(Targeted{c.targeted, c.priority, c.swallows, {}}));
                break;
            }
            case Change::Kind::AddStandard: {
                for (const auto& s : standard)
                    if (s.delegate == c.standard) return;
                auto at = std::find_if(standard.begin(), standard.end(),
                                       [&](const Standard& s) { return s.priority > c.priority; });
                standard.insert(at, Standard{c.standard, c.priority});
                break;
            }
            case Change::Kind::RemoveTargeted:
                // The claims go with the entry, so later moves and the end of a finger this
                // handler had swallowed pass to the handlers after it that claimed it and to the
                // standard ones.
                targeted.erase(std::remove_if(targeted.begin(), targeted.end(),
                                              [&](const auto& t) { return t->delegate == c.targeted; }),
                               targeted.end());
                break;
            case Change::Kind::RemoveStandard:
                standard.erase(std::remove_if(standard.begin(), standard.end(),
                                              [&](const Standard& s) { return s.delegate == c.standard; }),
                               standard.end());
                break;
            case Change::Kind::RemoveAll:
                targeted.clear();
                standard.clear();
                break;
        }
    }

    void dispatch(TouchPhase phase, const std::vector<Touch*>& touches);
};

TouchDispatcher::~TouchDispatcher() { delete impl_; }

TouchDispatcher::Impl* TouchDispatcher::impl() {
    // Made on first use. The methods that only read or clear test impl_ for null instead, so they
    // allocate nothing.
    if (!impl_) impl_ = new Impl;
    return impl_;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallowsTouches) {
    if (!d) return;
    Impl::Change c{Impl::Change::Kind::AddTargeted};
    c.targeted = d;
    c.priority = priority;
    c.swallows = swallowsTouches;
    impl()->request(c);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, int priority) {
    if (!d) return;
    Impl::Change c{Impl::Change::Kind::AddStandard};
    c.standard = d;
    c.priority = priority;
    impl()->request(c);
}

// Searches the targeted list only; the overload below does the same for the standard list. A
// handler that was never added is simply not found.
void TouchDispatcher::removeDelegate(TargetedTouchDelegate* d) {
    Impl::Change c{Impl::Change::Kind::RemoveTargeted};
    c.targeted = d;
    impl()->request(c);
}

void TouchDispatcher::removeDelegate(StandardTouchDelegate* d) {
    Impl::Change c{Impl::Change::Kind::RemoveStandard};
    c.standard = d;
    impl()->request(c);
}

void TouchDispatcher::removeAllDelegates() { impl()->request(Impl::Change{Impl::Change::Kind::RemoveAll}); }

std::size_t TouchDispatcher::activeTouchCount() const { return impl_ ? impl_->active.size() : 0; }

void TouchDispatcher::clearTouches() {
    if (!impl_) return;
    impl_->active.clear();
    // Claims are compared by address, so one left behind could match a later Touch allocated at
    // the same place.
    for (const auto& t : impl_->targeted) t->claimed.clear();
}

void TouchDispatcher::Impl::dispatch(TouchPhase phase, const std::vector<Touch*>& touches) {
    ++dispatching;
    // Every handler stays alive for the whole dispatch, even one whose node a
    // callback removes from the tree.
    std::vector<RefPtr<Ref>> keep;
    keep.swap(keepSpare);
    keep.reserve(targeted.size() + standard.size());
    for (const auto& t : targeted) keep.emplace_back(t->delegate->delegateRef());
    for (const auto& s : standard) keep.emplace_back(s.delegate->delegateRef());

    Event event;
    TouchSet remaining;
    remaining.swap(remainingSpare);
    // A copy, because swallowing shrinks this set while the loop below still walks the full one.
    remaining.assign(touches.begin(), touches.end());
    for (Touch* touch : touches) {
        for (const auto& handler : targeted) {
            bool claimed = false;
            if (phase == TouchPhase::Began) {
                // A claim can only be made here. A handler that declines the begin, or signs up
                // while the finger is down, hears nothing more of that touch.
                claimed = handler->delegate->touchBegan(touch, &event);
                if (claimed) handler->claimed.push_back(touch);
            } else {
                auto it = std::find(handler->claimed.begin(), handler->claimed.end(), touch);
                if (it != handler->claimed.end()) {
                    claimed = true;
                    if (phase == TouchPhase::Moved) {
                        handler->delegate->touchMoved(touch, &event);
                    } else {
                        // The claim goes before the callback: the callback may start another
                        // dispatch that changes this list, which would leave the iterator invalid,
                        // and a touch already ended must not be found there again.
                        handler->claimed.erase(it);
                        if (phase == TouchPhase::Ended)
                            handler->delegate->touchEnded(touch, &event);
                        else
                            handler->delegate->touchCancelled(touch, &event);
                    }
                }
            }
            if (claimed && handler->swallows) {
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                // Later targeted handlers don't see a swallowed touch at all. A claim without
                // swallowing goes on down the list and leaves the touch in the remaining set.
                break;
            }
        }
    }

    // When every touch was swallowed, the standard handlers are not called, so they never get an
    // empty set. They have no claims: each gets whatever is left in every phase.
    if (!remaining.empty()) {
        for (const Standard& s : standard) {
            switch (phase) {
                case TouchPhase::Began: s.delegate->ccTouchesBegan(remaining, &event); break;
                case TouchPhase::Moved: s.delegate->ccTouchesMoved(remaining, &event); break;
                case TouchPhase::Ended: s.delegate->ccTouchesEnded(remaining, &event); break;
                case TouchPhase::Cancelled: s.delegate->ccTouchesCancelled(remaining, &event); break;
            }
        }
    }

    remaining.clear();
    remainingSpare.swap(remaining);
    // Only the outermost dispatch applies the queue, in the order of the requests. An inner one
    // brings the depth from 2 to 1 and leaves the changes waiting, since the outer loops still
    // walk both lists.
    if (--dispatching == 0) {
        std::vector<Change> changes;
        changes.swap(pending);
        for (const Change& c : changes) apply(c);
    }
    keep.clear();  // handlers may go now, after the changes they asked for
    keepSpare.swap(keep);
}

void TouchDispatcher::handleTouches(TouchPhase phase, const std::vector<ViewTouch>& inputs) {
    // Input that arrives while disabled is dropped before the map is looked at. A touch whose end
    // is missed this way stays down until a begin with its id or a full table cancels it, or
    // clearTouches forgets it.
    if (!enabled_) return;
    Impl& m = *impl();
    std::vector<RefPtr<Touch>> touches;
    touches.swap(m.touchesSpare);
    for (const ViewTouch& input : inputs) {
        auto it = m.active.find(input.id);
        if (phase == TouchPhase::Began) {
            if (it != m.active.end()) {
                // The host lost the end of this finger: close it for whoever tracks it.
                RefPtr<Touch> stale = it->second.touch;
                // Erased before the callbacks run, as they may change the map themselves; the
                // reference in stale keeps the touch alive until its cancel has been delivered.
                m.active.erase(it);
                m.dispatch(TouchPhase::Cancelled, {stale.get()});
            }
            // With 64 down, the next begin fails this test, the oldest is cancelled to leave 63,
            // and the new touch makes 64 again. The log flag is reset only by a begin that finds
            // room.
            if (m.active.size() < kMaxActiveTouches) {
                m.fullLogged = false;
            } else {
                // Far more fingers than a screen has: the host loses its ends. The
                // oldest is closed for whoever tracks it, like a lost end above.
                auto oldest = std::min_element(m.active.begin(), m.active.end(), [](const auto& a, const auto& b) {
                    return a.second.began < b.second.began;
                });
                if (!m.fullLogged) {
                    m.fullLogged = true;
                    log("touches: %zu are down and none ends; the oldest are cancelled", kMaxActiveTouches);
                }
                RefPtr<Touch> stale = oldest->second.touch;
                m.active.erase(oldest);
                m.dispatch(TouchPhase::Cancelled, {stale.get()});
            }
            Touch* touch = new Touch(input.id);
            touch->setTouchInfo(input.viewPoint, true);
            // The counter gives each touch its begin order, which the map, sorted by id, can't
            // tell.
            m.active[input.id] = Impl::Active{RefPtr<Touch>(touch), m.begins++};
            touch->release();  // the map holds it now
            touches.emplace_back(touch);
        } else {
            if (it == m.active.end()) continue;
            // Shifts the last location into the previous one: after a begin at (10, 10), a move to
            // (14, 10) reports (10, 10) as previous.
            it->second.touch->setTouchInfo(input.viewPoint, false);
            touches.push_back(it->second.touch);
        }
    }
    if (!touches.empty()) {
        std::vector<Touch*> set;
        set.swap(m.setSpare);
        for (const auto& t : touches) set.push_back(t.get());
        // The whole batch goes out in one call, so a standard handler sees all fingers of the
        // phase together. Ended touches are still in the map during it and still count as active.
        m.dispatch(phase, set);
        set.clear();
        m.setSpare.swap(set);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            for (const auto& t : touches) {
                auto it = m.active.find(t->getID());
                // A callback may have begun a new touch under the same id meanwhile; comparing the
                // objects keeps that one in the map.
                if (it != m.active.end() && it->second.touch == t) m.active.erase(it);
            }
    }
    touches.clear();
    m.touchesSpare.swap(touches);
}

}  // namespace eng
