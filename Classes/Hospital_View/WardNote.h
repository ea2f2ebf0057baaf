// WardNote: the ward's patient note. The card with its close button and its
// fourteen ticks, closed (scale 0) until the note opens, and the note button
// at the top right that drops in once and steps aside while the note is open.
// What the ward does around opening and closing (the shelf and the touches)
// stays with the ward; this part only moves, grows and shrinks its own nodes.
//
// Ownership: the nodes belong to the layer they are built in; the members are
// plain pointers into its tree, valid for the layer's life.
#pragma once
#include <functional>

namespace eng {
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace eng
struct SceneLayout;

class WardNote {
public:
    static constexpr int kTicks = 14;

    // The card, its close button (calling `onClose`) and the ticks, closed,
    // in `layer`, placed and scaled by `layout`, which must outlive the note
    // (as for the button).
    void build(eng::Node& layer, const SceneLayout& layout, std::function<void()> onClose);
    // The note button (calling `onOpen`), made off the right edge; it drops
    // in once, after a pause.
    void buildButton(eng::Node& layer, const SceneLayout& layout, std::function<void()> onOpen);

    // The button steps aside; the card and then its parts grow in.
    void open();
    // The button answers again and drops back; the card and its parts shrink away.
    void close();

    // Turns tick `tick` to its done picture; again, or a tick outside
    // 0..kTicks-1, changes nothing.
    void markTick(int tick);
    // Whether tick `tick` shows its done picture (false outside 0..kTicks-1).
    bool isTicked(int tick) const;

    eng::Sprite* Note_Bg() const { return bg_; }
    eng::MenuItemImage* Note_Close_Item() const { return closeItem_; }
    eng::Menu* Note_Close_Panel() const { return closePanel_; }
    // Null outside 0..kTicks-1.
    eng::Sprite* Note_Tick(int tick) const;
    eng::MenuItemImage* Btn_Note_Item() const { return buttonItem_; }
    eng::Menu* Btn_Note_Menu() const { return buttonMenu_; }

private:
    const SceneLayout* layout_ = nullptr;
    eng::Sprite* bg_ = nullptr;
    eng::MenuItemImage* closeItem_ = nullptr;
    eng::Menu* closePanel_ = nullptr;
    eng::Sprite* ticks_[kTicks] = {};
    eng::MenuItemImage* buttonItem_ = nullptr;
    eng::Menu* buttonMenu_ = nullptr;
};
