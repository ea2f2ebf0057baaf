// NotificationCenter: observers by owner and name; a post runs the observers
// present when it starts, skipping any removed meanwhile.
#include "core/NotificationCenter.h"

#include <algorithm>
#include <memory>

namespace eng {

NotificationCenter& NotificationCenter::instance() {
    // Never destroyed: nodes going away at exit still remove their observers.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Handler handler) {
    if (!handler) return;
    for (const Observer& o : observers_)
        if (o.owner == owner && o.name == name && !o.removed) return;  // one per owner and name
    observers_.push_back(Observer{owner, name, std::make_shared<Handler>(std::move(handler)), false});
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    for (Observer& o : observers_)
        if (o.owner == owner && o.name == name) o.removed = true;
    sweep();
}

void NotificationCenter::removeAllObservers(const void* owner) {
    bool any = false;
    for (Observer& o : observers_)
        if (o.owner == owner) o.removed = any = true;
    if (any) sweep();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++posting_;
    // The handlers are shared so one can remove itself while it runs.
    std::vector<std::shared_ptr<Handler>> calls;
    for (const Observer& o : observers_)
        if (o.name == name && !o.removed) calls.push_back(o.handler);
    for (const auto& handler : calls) {
        // Removed by an earlier handler of this post: skipped (it may be gone).
        bool live = false;
        for (const Observer& o : observers_)
            if (o.handler == handler && !o.removed) live = true;
        if (live) (*handler)(object);
    }
    --posting_;
    sweep();
}

void NotificationCenter::sweep() {
    if (posting_ > 0) return;
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return o.removed; }),
                     observers_.end());
}

}  // namespace eng
