// MenuItem: the base item (handler, enabled and pressed states).
#include "core/Menu.h"

namespace eng {

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

MenuItem::~MenuItem() = default;

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this);
    Callback callback = callback_;  // the handler may replace itself
    callback(this);
}

}  // namespace eng
