// NotificationCenter: engine-wide named notifications (e.g.
// "event_come_to_foreground"). Observers are keyed by owner so a node can
// remove all of its observers when it goes.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Ref;

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;
    static NotificationCenter& instance();
    void addObserver(const void* owner, const std::string& name, Handler handler);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    // Observers added by a handler take effect for the next post; one removed
    // by a handler is not called again, not even later in the same post.
    // Adding an owner's observer for a name it already observes does nothing.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        const void* owner;
        std::string name;
        std::shared_ptr<Handler> handler;
        bool removed;
    };
    void sweep();
    std::vector<Observer> observers_;
    int posting_ = 0;
};

}  // namespace eng
