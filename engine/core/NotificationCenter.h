// NotificationCenter: engine-wide named notifications (e.g.
// "event_come_to_foreground"). Observers are keyed by owner so a node can
// remove all of its observers when it goes.
#pragma once
#include <functional>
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
    // Observers added or removed by a handler take effect for the next post.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        const void* owner;
        std::string name;
        Handler handler;
    };
    std::vector<Observer> observers_;
};

}  // namespace eng
