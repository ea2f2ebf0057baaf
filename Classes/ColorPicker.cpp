// ColorPicker: building the closed picker, popping it in and putting it away.
#include "ColorPicker.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Action.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "core/Node.h"

namespace {

constexpr int kColumns = 4;
constexpr float kColumnX[kColumns] = {100, 290, 480, 670};  // design units

constexpr float kPopFactor = 1.2f;   // of the mean scale, at the top of the pop
constexpr float kPopUpTime = 0.3f;   // seconds
constexpr float kPopBackTime = 0.2f; // seconds
constexpr float kShrinkTime = 0.2f;  // seconds

const char* const kBackdrop = ColorPicker::kBackdropPicture;
const char* const kClose = "close.png";

eng::Menu* addAlone(eng::Node& parent, eng::MenuItemImage* item) {
    eng::Menu* menu = eng::Menu::create({item});
    parent.addChild(menu, ColorPicker::kDepth);
    return menu;
}

}  // namespace

void ColorPicker::Build(eng::Node& parent, const SceneLayout& layout, const ColorPickerLayout& shape,
                        std::function<void(eng::Ref* item)> choose, std::function<void()> close) {
    layout_ = layout;
    shape_ = &shape;

    // The backdrop has no handler: a touch on it beside the buttons does nothing.
    Backdrop_Item = eng::MenuItemImage::create(kBackdrop, kBackdrop, nullptr);
    Backdrop_Item->setScaleX(layout.Scale_X);
    Backdrop_Item->setScaleY(layout.Scale_Y);
    Backdrop_Menu = addAlone(parent, Backdrop_Item);
    Backdrop_Menu->setPosition(SceneLayout::parked());

    Close_Item = eng::MenuItemImage::create(kClose, kClose, [close](eng::Ref*) { close(); });
    Close_Item->setScale(0);
    Close_Menu = addAlone(parent, Close_Item);
    Close_Menu->setPosition(SceneLayout::parked());

    const int rows = std::clamp(shape.rows, 0, ColorPickerLayout::kMaxRows);
    Choice_Count = std::clamp(shape.choices, 0, std::min(kMaxChoices, rows * kColumns));
    for (int i = 0; i < Choice_Count; ++i) {
        char picture[64];
        std::snprintf(picture, sizeof picture, shape.choicePicture, i + 1);
        Choice_Item[i] = eng::MenuItemImage::create(picture, picture, choose);
        Choice_Item[i]->setScale(0);
        Choice_Item[i]->setTag(Next_Choice_Tag++);
        Choice_Menu[i] = addAlone(parent, Choice_Item[i]);
        // Rows from the top down, left to right along each row.
        Choice_Menu[i]->setPosition(layout.design(kColumnX[i % kColumns], shape.rowY[i / kColumns]));
    }
}

void ColorPicker::Show() {
    if (!shape_) return;
    Open = true;
    const eng::Size win = layout_.Win_Size;
    Backdrop_Menu->setPosition(win.width / 2, win.height / 2);

    auto pop = [this](eng::MenuItemImage* item) {
        item->stopAllActions();
        item->runAction(eng::Sequence::create({
            eng::ScaleTo::create(kPopUpTime, layout_.mean(kPopFactor)),
            eng::ScaleTo::create(kPopBackTime, layout_.Scale_X, layout_.Scale_Y),
        }));
    };
    pop(Close_Item);
    Close_Menu->setPosition(layout_.design(shape_->closeAt));
    for (int i = 0; i < Choice_Count; ++i) pop(Choice_Item[i]);
}

void ColorPicker::Hide() {
    if (!shape_) return;
    Open = false;
    // Each button stops popping first, or a pop still running would bring it
    // back once the shrink is over.
    for (int i = 0; i < Choice_Count; ++i) {
        Choice_Item[i]->stopAllActions();
        Choice_Item[i]->runAction(eng::ScaleTo::create(kShrinkTime, 0));
    }
    Close_Item->stopAllActions();
    Close_Item->runAction(eng::ScaleTo::create(kShrinkTime, 0));
    Backdrop_Menu->setPosition(SceneLayout::parked());
}
