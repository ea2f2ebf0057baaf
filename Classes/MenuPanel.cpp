// MenuPanel: the three factories and the touch sign-up.
#include "MenuPanel.h"

#include "core/Director.h"

// Builds menu panels from no items, an argument list or a vector; every route ends in
// createWithArray, which hands back an autoreleased panel, or null when initialisation fails.
MenuPanel* MenuPanel::create() { return createWithArray({}); }

MenuPanel* MenuPanel::create(eng::MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    MenuPanel* panel = createWithItems(item, args);
    va_end(args);
    return panel;
}

MenuPanel* MenuPanel::createWithItems(eng::MenuItem* item, va_list args) {
    std::vector<eng::MenuItem*> items;
    // The argument list must end with a null pointer, since nothing else stops the loop; a null
    // first item gives an empty panel.
    for (eng::MenuItem* next = item; next != nullptr; next = va_arg(args, eng::MenuItem*)) {
        items.push_back(next);
    }
    return createWithArray(items);
}

MenuPanel* MenuPanel::createWithArray(const std::vector<eng::MenuItem*>& items) {
    auto* panel = new MenuPanel();
    if (!panel->initWithArray(items)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

void MenuPanel::registerWithTouchDispatcher() {
    eng::Director::instance().touchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}
