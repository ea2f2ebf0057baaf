// The departments' pulsing home button.
#include "DepartmentHomeButton.h"

#include "core/Action.h"

namespace {
// Builds a one-item menu, adds it to the parent and starts an endless pulse on the item, then
// hands both pointers back. The menu carries the position and depth, the item the scale, so the
// pulse never moves the button.
constexpr float kRestFactor = 0.8f;   // of (Scale_X, Scale_Y)
constexpr float kPulseFactor = 0.6f;  // of (Scale_X, Scale_Y)
constexpr float kPulseTime = 0.5f;    // seconds each way
}  // namespace

DepartmentHomeButton addDepartmentHomeButton(eng::Node& parent, const SceneLayout& layout, const char* normal,
                                             const char* pressed, eng::Vec2 designPlace, int depth,
                                             std::function<void()> onPress) {
    DepartmentHomeButton button;
    button.item = eng::MenuItemImage::create(normal, pressed, [onPress](eng::Ref*) { onPress(); });
    // The starting scale equals the scale each pulse ends on, so no repeat begins with a jump.
    // With Scale_X at 1.5 the horizontal scale runs 1.2, 0.9, 1.2.
    button.item->setScaleX(kRestFactor * layout.Scale_X);
    button.item->setScaleY(kRestFactor * layout.Scale_Y);
    button.menu = eng::Menu::create({button.item});
    button.menu->setPosition(layout.design(designPlace.x, designPlace.y));
    parent.addChild(button.menu, depth);
    button.item->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(kPulseTime, kPulseFactor * layout.Scale_X, kPulseFactor * layout.Scale_Y),
        eng::ScaleTo::create(kPulseTime, kRestFactor * layout.Scale_X, kRestFactor * layout.Scale_Y),
    })));
    return button;
}
