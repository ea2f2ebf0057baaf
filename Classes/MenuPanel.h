// MenuPanel: the engine's menu signed up for touches at priority 0 without
// swallowing, so a touch that begins on one of its buttons fires the button at
// once and still reaches the scene's own touch handling (and its gestures).
#pragma once
#include <cstdarg>
#include <vector>

#include "core/Menu.h"

class MenuPanel : public eng::Menu {
public:
    // The items up to the first null one; no items at all gives an empty panel.
    static MenuPanel* create();
    static MenuPanel* create(eng::MenuItem* item, ...);
    // `item` and then every item of `args` up to the null one.
    static MenuPanel* createWithItems(eng::MenuItem* item, va_list args);
    // Null when the menu cannot be initialised.
    static MenuPanel* createWithArray(const std::vector<eng::MenuItem*>& items);

    void registerWithTouchDispatcher() override;
    const char* className() const override { return "MenuPanel"; }

protected:
    MenuPanel() = default;
};
