// MenuItemImage: a menu item drawn with pictures. It belongs to the media
// layer, as its pictures are sprites; the menu itself only knows MenuItem.
#pragma once
#include <string>

#include "core/Menu.h"

namespace eng {

class Sprite;

// An item drawn with a normal and a pressed (selected) picture, and optionally
// a disabled one. Opacity and colour apply to the pictures.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback cb);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback cb);
    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;
    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selected_image_; }
    Sprite* disabledImage() const { return disabled_; }
    std::string dumpName() const override;
    // An empty name leaves that picture out (the normal one shows instead).
    bool initWithNames(const std::string& normal, const std::string& selected, const std::string& disabled,
                       Callback cb);

protected:
    MenuItemImage() = default;

private:
    void updateImages();
    Sprite* normal_ = nullptr;
    Sprite* selected_image_ = nullptr;
    Sprite* disabled_ = nullptr;
};

}  // namespace eng
