// The home button of the three departments: alone in a menu of its own, at
// 0.8 of the layout scale, breathing down to 0.6 and back once a second.
#pragma once
#include <functional>

#include "SceneLayout.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"

struct DepartmentHomeButton {
    eng::MenuItemImage* item = nullptr;
    eng::Menu* menu = nullptr;
};

// Adds the button's menu to `parent` at `designPlace` and `depth`.
DepartmentHomeButton addDepartmentHomeButton(eng::Node& parent, const SceneLayout& layout, const char* normal,
                                             const char* pressed, eng::Vec2 designPlace, int depth,
                                             std::function<void()> onPress);
