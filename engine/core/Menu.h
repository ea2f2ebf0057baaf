// Menu and menu items. Every menu signs up as a single-touch handler at
// priority 0 and never swallows, so the touch also reaches the scene's layers.
// A menu fires its item's handler the moment a touch begins on the item;
// while the finger moves the pressed picture follows the item under it; the
// end (or cancel) of the touch restores the normal picture and fires nothing.
// A touch that begins beside every item is not followed at all.
// A new menu covers the window and stands at its centre; each item stands
// where it was placed in the menu's space (at the menu's origin unless moved),
// so a one-item menu's position is the centre of its button.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Layer.h"
#include "core/TargetedTouchDelegate.h"

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    // Runs the handler (if enabled). The item stays alive through the call,
    // which may remove it or its menu.
    virtual void activate();
    // The item's box in its parent's space (the menu's).
    Rect rect() const { return boundingBox(); }
    const char* typeName() const override { return "MenuItem"; }

protected:
    MenuItem();
    ~MenuItem() override;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Layer, public TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 0;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);
    bool init() override;

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

    // Priority 0, not swallowing.
    void registerWithTouchDispatcher() override;
    void unregisterWithTouchDispatcher() override;

    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;
    Ref* delegateRef() override { return this; }

    // Opacity and colour reach the items (and through them their pictures).
    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;

    void onExit() override;
    const char* typeName() const override { return "Menu"; }

protected:
    Menu() = default;
    // The enabled, visible item whose box holds the touch, or null; the top
    // one where items overlap. A menu scaled to nothing holds no touch.
    MenuItem* itemForTouch(Touch* touch) const;

private:
    bool enabled_ = true;
    bool tracking_ = false;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace eng
