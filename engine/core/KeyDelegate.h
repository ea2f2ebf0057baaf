// KeyDelegate: a handler of the device keys (key-enabled layers).
#pragma once
#include "services/Ref.h"

namespace eng {

class KeyDelegate {
public:
    virtual ~KeyDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    virtual Ref* delegateRef() = 0;
};

}  // namespace eng
