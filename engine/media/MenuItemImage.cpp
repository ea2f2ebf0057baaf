// MenuItemImage: normal, pressed and disabled sprites, one shown at a time.
#include "media/MenuItemImage.h"

#include "media/Sprite.h"

namespace eng {

// Builds a menu item that holds up to three child sprites and makes at most one of them visible.
// Both create calls end in initWithNames, which adds the sprites and sizes the item; later the
// state setters run the MenuItem code first and then updateImages, which picks the sprite from
// enabled_ and selected_. Opacity and colour are copied to the sprites, hidden ones too.
MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback cb) {
    return create(normal, selected, "", std::move(cb));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback cb) {
    auto* item = new MenuItemImage;
    if (!item->initWithNames(normal, selected, disabled, std::move(cb))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithNames(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, Callback cb) {
    if (!Node::init()) return false;
    callback_ = std::move(cb);
    auto picture = [this](const std::string& name) -> Sprite* {
        if (name.empty()) return nullptr;
        Sprite* s = Sprite::create(name);
        // Pictures fill the item's box from its corner.
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(0, 0);
        addChild(s);
        return s;
    };
    normal_ = picture(normal);
    selected_image_ = picture(selected);
    disabled_ = picture(disabled);
    // The item's box comes from the normal picture alone, so a larger pressed picture sticks out
    // of it.
    if (normal_) setContentSize(normal_->getContentSize());
    updateImages();
    return true;
}

void MenuItemImage::updateImages() {
    Sprite* shown = normal_;
    // Disabled beats pressed: a pressed item that gets disabled shows the disabled picture, or the
    // normal one when none was given.
    if (!enabled_) {
        if (disabled_) shown = disabled_;
    } else if (selected_ && selected_image_) {
        shown = selected_image_;
    }
    for (Sprite* s : {normal_, selected_image_, disabled_})
        if (s) s->setVisible(s == shown);
}

void MenuItemImage::selected() {
    // Base call first: updateImages reads selected_, which this class does not set itself.
    MenuItem::selected();
    updateImages();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemImage::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    updateImages();
}

void MenuItemImage::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    for (Sprite* s : {normal_, selected_image_, disabled_})
        if (s) s->setOpacity(o);
}

void MenuItemImage::setColor(Color3B c) {
    Node::setColor(c);
    for (Sprite* s : {normal_, selected_image_, disabled_})
        if (s) s->setColor(c);
}

std::string MenuItemImage::dumpName() const { return normal_ ? normal_->dumpName() : ""; }

}  // namespace eng
