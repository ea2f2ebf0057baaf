// KeyDispatcher: the device keys to every signed-up delegate in sign-up
// order; sign-ups and removals during a dispatch wait until it ends.
#include <algorithm>

#include "core/Touch.h"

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

void KeyDispatcher::addDelegate(KeyDelegate* d) {
    if (!d) return;
    Change c{Change::Kind::Add, d};
    if (dispatching_ > 0)
        pending_.push_back(c);
    else
        apply(c);
}

void KeyDispatcher::removeDelegate(KeyDelegate* d) {
    Change c{Change::Kind::Remove, d};
    if (dispatching_ > 0)
        pending_.push_back(c);
    else
        apply(c);
}

void KeyDispatcher::removeAllDelegates() {
    Change c{Change::Kind::RemoveAll, nullptr};
    if (dispatching_ > 0)
        pending_.push_back(c);
    else
        apply(c);
}

namespace {
template <class Call>
bool dispatchKey(std::vector<KeyDelegate*>& delegates, int& dispatching, Call call) {
    if (delegates.empty()) return false;
    ++dispatching;
    std::vector<RefPtr<Ref>> keep;
    for (KeyDelegate* d : delegates) keep.emplace_back(d->delegateRef());
    for (KeyDelegate* d : delegates) call(d);
    --dispatching;
    return true;
}
}  // namespace

bool KeyDispatcher::dispatchBackKey() {
    bool any = dispatchKey(delegates_, dispatching_, [](KeyDelegate* d) { d->keyBackClicked(); });
    if (dispatching_ == 0) {
        std::vector<Change> changes;
        changes.swap(pending_);
        for (const Change& c : changes) apply(c);
    }
    return any;
}

bool KeyDispatcher::dispatchMenuKey() {
    bool any = dispatchKey(delegates_, dispatching_, [](KeyDelegate* d) { d->keyMenuClicked(); });
    if (dispatching_ == 0) {
        std::vector<Change> changes;
        changes.swap(pending_);
        for (const Change& c : changes) apply(c);
    }
    return any;
}

}  // namespace eng
