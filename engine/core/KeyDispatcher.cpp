// KeyDispatcher: the device keys to every signed-up delegate in sign-up
// order; sign-ups and removals during a dispatch wait until it ends.
#include "core/KeyDispatcher.h"

#include <algorithm>

#include "core/KeyDelegate.h"

namespace eng {

void KeyDispatcher::apply(const Change& c) {
    switch (c.kind) {
        case Change::Kind::Add:
            if (std::find(delegates_.begin(), delegates_.end(), c.delegate) == delegates_.end())
                delegates_.push_back(c.delegate);
            break;
        case Change::Kind::Remove:
            delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), c.delegate), delegates_.end());
            break;
        case Change::Kind::RemoveAll: delegates_.clear(); break;
    }
}

void KeyDispatcher::request(const Change& c) {
    if (dispatching_ > 0)
        pending_.push_back(c);
    else
        apply(c);
}

void KeyDispatcher::addDelegate(KeyDelegate* d) {
    if (d) request({Change::Kind::Add, d});
}

void KeyDispatcher::removeDelegate(KeyDelegate* d) { request({Change::Kind::Remove, d}); }

void KeyDispatcher::removeAllDelegates() { request({Change::Kind::RemoveAll, nullptr}); }

bool KeyDispatcher::dispatch(void (KeyDelegate::*key)()) {
    if (delegates_.empty()) return false;
    ++dispatching_;
    // Every delegate stays alive until the changes made meanwhile are applied.
    std::vector<RefPtr<Ref>> keep;
    for (KeyDelegate* d : delegates_) keep.emplace_back(d->delegateRef());
    for (KeyDelegate* d : delegates_) (d->*key)();
    if (--dispatching_ == 0) {
        std::vector<Change> changes;
        changes.swap(pending_);
        for (const Change& c : changes) apply(c);
    }
    return true;
}

bool KeyDispatcher::dispatchBackKey() { return dispatch(&KeyDelegate::keyBackClicked); }

bool KeyDispatcher::dispatchMenuKey() { return dispatch(&KeyDelegate::keyMenuClicked); }

}  // namespace eng
