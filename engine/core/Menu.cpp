// Menu: a window-sized layer of items that takes single touches at priority
// 0 without swallowing; it fires an item the moment a touch begins on it.
#include "core/Menu.h"

#include "core/Director.h"

namespace eng {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu;
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Size win = Director::instance().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::instance().touchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}

void Menu::unregisterWithTouchDispatcher() {
    Director::instance().touchDispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    // A menu shrunk to nothing on an axis covers no point: inverting its
    // transform would map every touch onto its origin, where an item may stand.
    const AffineTransform toWorld = nodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return nullptr;
    Vec2 local = toWorld.inverted().apply(touch->getLocation());
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // An item scaled to nothing cannot be pressed, not even on its very centre.
        const Rect box = item->rect();
        if (box.size.width > 0 && box.size.height > 0 && box.containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch, Event*) {
    // A menu out of the running tree (removed during this dispatch) takes nothing.
    if (tracking_ || !enabled_ || !isRunning()) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    tracking_ = true;
    selectedItem_ = item;
    item->selected();
    item->activate();
    return true;
}

void Menu::touchMoved(Touch* touch, Event*) {
    if (!tracking_) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch*, Event*) {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
    tracking_ = false;
}

void Menu::touchCancelled(Touch* touch, Event* event) { touchEnded(touch, event); }

void Menu::setOpacity(uint8_t o) {
    Layer::setOpacity(o);
    for (Node* child : getChildren()) child->setOpacity(o);
}

void Menu::setColor(Color3B c) {
    Layer::setColor(c);
    for (Node* child : getChildren()) child->setColor(c);
}

void Menu::onExit() {
    // The dispatcher drops this menu's touches when it signs off; forget them too.
    if (tracking_) {
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_.reset();
        tracking_ = false;
    }
    Layer::onExit();
}

}  // namespace eng
