// KeyDispatcher: the device keys handed out on the main thread.
#pragma once
#include <vector>

namespace eng {

class KeyDelegate;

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
