// WardShelf: building the shelf and its buttons, showing and hiding the
// pages, and turning them.
#include "Hospital_View/WardShelf.h"

#include "Hospital_View/ShelfData.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardTool.h"
#include "MenuPanel.h"
#include "SceneLayout.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr eng::Vec2 kShelfBuiltAt{384, -90};  // design units; display bounces it up to its place
constexpr int kShelfDepth = 20;
constexpr int kButtonDepth = 20;
constexpr int kPillDepth = 50;
constexpr int kPageButtonDepth = 8;

constexpr eng::Vec2 kShelfSunkAt{384, -100};  // design units
constexpr eng::Vec2 kShelfAt{384, 90};        // design units
constexpr float kShelfSinkTime = 0.3f;        // seconds
constexpr float kShelfBounceTime = 0.7f;      // seconds, after the sink
constexpr float kButtonJumpTime = 1.0f;       // seconds
constexpr float kHideTime = 0.3f;             // seconds
constexpr float kSpinHalfTime = 0.2f;         // seconds
constexpr uint8_t kDimmed = 50;               // of 255
constexpr uint8_t kLit = 255;

}  // namespace

void WardShelf::buildShelf(eng::Node& layer, const SceneLayout& layout) {
    // Kept for every later call: the other build steps, display, hide and spin all read layout_,
    // so this must run first.
    layout_ = &layout;
    shelf_ = layout.placeSprite(layer, "Hospital_Play_Shelf.png", kShelfBuiltAt, 1.0f, kShelfDepth);
}

void WardShelf::buildButtons(eng::Node& layer, const WardToolList& tools,
                             std::function<void(const WardTool&)> press) {
    // Only the address of the table is kept. items_ and menus_ are filled in its order, and
    // display, hide and the slot lookups pair them with it by index, so the table mustn't be
    // reordered or shortened afterwards.
    tools_ = &tools;
    items_.clear();
    menus_.clear();
    for (const WardTool* tool : tools) {
        const ShelfButton& button = tool->button;
        eng::MenuItemImage* item =
            eng::MenuItemImage::create(button.picture, button.picture, [press, tool](eng::Ref*) { press(*tool); });
        item->setScaleX(button.factor * layout_->Scale_X);
        item->setScaleY(button.factor * layout_->Scale_Y);
        // One menu to a button lets each be moved and switched off by itself; it is the menu, not
        // the item, that slides.
        eng::Menu* menu = eng::Menu::create({item});
        menu->setPosition(layout_->design(button.startAt));
        layer.addChild(menu, kButtonDepth);
        items_.push_back(item);
        menus_.push_back(menu);
    }
}

void WardShelf::buildPills(eng::Node& layer) {
    for (int i = 0; i < kPills; ++i) {
        // Pills are counted from 0 here and their pictures from 1, so pills_[0] shows picture 1.
        pills_[i] = layout_->placeSprite(layer, ward::numbered(ward::kPillPicture, i + 1), ward::kPillStartAt, 1.0f,
                                         kPillDepth);
    }
}

void WardShelf::buildPageButtons(eng::Node& layer, std::function<void()> onPrevious, std::function<void()> onNext) {
    previousItem_ = eng::MenuItemImage::create("Menu_Previous.png", "Menu_Previous.png",
                                               [onPrevious = std::move(onPrevious)](eng::Ref*) { onPrevious(); });
    nextItem_ = eng::MenuItemImage::create("Menu_Next.png", "Menu_Next.png",
                                           [onNext = std::move(onNext)](eng::Ref*) { onNext(); });
    for (eng::MenuItemImage* item : {previousItem_, nextItem_}) {
        item->setScaleX(ward::kPageButtonFactor * layout_->Scale_X);
        item->setScaleY(ward::kPageButtonFactor * layout_->Scale_Y);
    }
    previousPanel_ = MenuPanel::createWithArray({previousItem_});
    previousPanel_->setPosition(layout_->design(ward::kPreviousAt));
    layer.addChild(previousPanel_, kPageButtonDepth);
    nextPanel_ = MenuPanel::createWithArray({nextItem_});
    nextPanel_->setPosition(layout_->design(ward::kNextAt));
    layer.addChild(nextPanel_, kPageButtonDepth);
}

void WardShelf::display(int page) {
    const SceneLayout& l = *layout_;
    // Both page buttons are lit and enabled first, so one dimmed at an end page comes back when
    // the page is left; the checks at the bottom dim the right one again.
    previousItem_->setOpacity(kLit);
    nextItem_->setOpacity(kLit);
    previousPanel_->setEnabled(true);
    nextPanel_->setEnabled(true);

    // The shelf sinks, and once down bounces up to its place.
    shelf_->stopAllActions();
    shelf_->runAction(eng::MoveTo::create(kShelfSinkTime, l.design(kShelfSunkAt)));
    // Runs alongside the sink above: its delay is as long as the sink, so the bounce starts at 0.3
    // s just as the first move ends, and the shelf settles at 1.0 s.
    shelf_->runAction(eng::Sequence::create({
        eng::DelayTime::create(kShelfSinkTime),
        eng::EaseBounceOut::create(eng::MoveTo::create(kShelfBounceTime, l.design(kShelfAt))),
    }));
    if (page < 1 || page > kPages) return;

    auto jumpIn = [&l](eng::Node* node, float delay, eng::Vec2 at) {
        // Drops the slide that hide may just have started on the same node; otherwise two moves
        // would pull it to different places.
        node->stopAllActions();
        node->runAction(eng::Sequence::create({
            eng::DelayTime::create(delay),
            eng::EaseBounceOut::create(eng::MoveTo::create(kButtonJumpTime, l.design(at))),
        }));
    };
    // Buttons of other pages are left alone here, so it is hide that clears away the page shown
    // before.
    for (std::size_t i = 0; i < menus_.size(); ++i) {
        const ShelfButton& button = (*tools_)[i]->button;
        if (button.page == page) jumpIn(menus_[i], button.jumpDelay, button.shownAt);
    }
    if (page == ward::kPillPage) {
        for (int i = 0; i < kPills; ++i) jumpIn(pills_[i], ward::kPillJumpDelay, ward::kPills[i].shownAt);
    }

    if (page == 1) {
        previousItem_->setOpacity(kDimmed);
        previousPanel_->setEnabled(false);
    }
    if (page == kPages) {
        nextItem_->setOpacity(kDimmed);
        nextPanel_->setEnabled(false);
    }
}

void WardShelf::hide() {
    const SceneLayout& l = *layout_;
    auto slideOut = [&l](eng::Node* node, eng::Vec2 at) {
        node->stopAllActions();
        node->runAction(eng::MoveTo::create(kHideTime, l.design(at)));
    };
    // Sends out the buttons of all pages, not just the one showing, so it needn't know which page
    // that was.
    for (std::size_t i = 0; i < menus_.size(); ++i) slideOut(menus_[i], (*tools_)[i]->button.hiddenAt);
    for (int i = 0; i < kPills; ++i) slideOut(pills_[i], ward::kPills[i].hiddenAt);
}

// Shrinks away while turning half round, then grows back to full size
// completing the turn.
void WardShelf::spin(eng::MenuItemImage* item) const {
    // Two branches run together for 0.4 s. The shrinking and the turn to 180 degrees share the
    // first 0.2 s; the sequence then starts growing the item only when the shrinking has ended, so
    // the two scale actions never overlap.
    item->runAction(eng::Spawn::create({
        eng::ScaleTo::create(kSpinHalfTime, 0.0f),
        eng::Sequence::create({
            eng::RotateTo::create(kSpinHalfTime, 180.0f),
            eng::Spawn::create({
                eng::ScaleTo::create(kSpinHalfTime, layout_->Scale_X, layout_->Scale_Y),
                eng::RotateTo::create(kSpinHalfTime, 360.0f),
            }),
        }),
    }));
}

bool WardShelf::turnBack() {
    // Refuses before anything moves. Pages 0 (none set yet) and 1 both stop here, while page 2
    // goes back to 1. The check doesn't lean on the dimmed button, since enable(true) switches on
    // both panels whatever the page.
    if (page_ < 2) return false;
    spin(previousItem_);
    --page_;
    hide();
    display(page_);
    return true;
}

bool WardShelf::turnOn() {
    if (page_ > kPages - 1) return false;
    spin(nextItem_);
    ++page_;
    // hide must come before display: display replaces the slide with a jump for the new page's
    // buttons. The other way round, hide would stop those jumps and send the new page away too.
    hide();
    display(page_);
    return true;
}

void WardShelf::enable(bool enabled) {
    previousPanel_->setEnabled(enabled);
    nextPanel_->setEnabled(enabled);
    // Pills have no menu, so they aren't affected here; the dimming of the page buttons is also
    // left as display set it.
    for (eng::Menu* menu : menus_) menu->setEnabled(enabled);
}

eng::Sprite* WardShelf::Pill(int pill) const { return pill >= 0 && pill < kPills ? pills_[pill] : nullptr; }

eng::MenuItemImage* WardShelf::Item_At(std::size_t at) const { return at < items_.size() ? items_[at] : nullptr; }

eng::Menu* WardShelf::Menu_At(std::size_t at) const { return at < menus_.size() ? menus_[at] : nullptr; }

eng::MenuItemImage* WardShelf::Tool_Item(int slot) const {
    // Slots needn't follow the table's order, so the record is searched for. Before buildButtons
    // tools_ is null, the loop doesn't start and the answer is null.
    for (std::size_t i = 0; tools_ && i < items_.size(); ++i) {
        if ((*tools_)[i]->slot == slot) return items_[i];
    }
    return nullptr;
}

eng::Menu* WardShelf::Tool_Menu(int slot) const {
    // The same search as Tool_Item, giving the menu around that item, which is what must be moved
    // or disabled.
    for (std::size_t i = 0; tools_ && i < menus_.size(); ++i) {
        if ((*tools_)[i]->slot == slot) return menus_[i];
    }
    return nullptr;
}
