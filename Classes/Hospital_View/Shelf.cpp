// Hospital_View: the tool shelf. A button for each tool of the ward's table
// and the note's, each alone in a menu; five pages of tool buttons that jump
// in as the shelf bounces, the page buttons, the switching of all buttons on
// and off, and the pending sound requests.
#include <algorithm>

#include "Hospital_View.h"
#include "Hospital_View/ShelfData.h"
#include "Hospital_View/WardTool.h"
#include "Hospital_View/WardPictures.h"
#include "MenuPanel.h"
#include "core/Menu.h"
#include "media/Audio.h"
#include "media/MenuItemImage.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr eng::Vec2 kDustPlateAt{1000, 300};  // design units: just right of the screen
constexpr int kDustPlateDepth = 20;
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

void Hospital_View::Create_All_Button() {
    Dust_Plate = placeSprite(*this, "Dustcontainer_Plate.png", kDustPlateAt, 1.0f, kDustPlateDepth);
    Dust_Plate->setFlipX(true);

    Tool_Items.clear();
    Tool_Menus.clear();
    for (const WardTool* tool : Tools) {
        const ShelfButton& button = tool->button;
        const auto press = tool->press;
        eng::MenuItemImage* item = eng::MenuItemImage::create(button.picture, button.picture,
                                                              [this, press](eng::Ref*) { press(*this); });
        item->setScaleX(button.factor * Scale_X);
        item->setScaleY(button.factor * Scale_Y);
        eng::Menu* menu = eng::Menu::create({item});
        menu->setPosition(design(button.startAt));
        addChild(menu, kButtonDepth);
        Tool_Items.push_back(item);
        Tool_Menus.push_back(menu);
        if (tool->item) this->*(tool->item) = item;
        if (tool->menu) this->*(tool->menu) = menu;
    }

}

void Hospital_View::Create_Pills() {
    for (int i = 0; i < kPills; ++i) {
        Pill[i] = placeSprite(*this, ward::numbered(ward::kPillPicture, i + 1), ward::kPillStartAt, 1.0f, kPillDepth);
    }
}

void Hospital_View::Create_Page_Buttons() {
    Previous_Item = eng::MenuItemImage::create("Menu_Previous.png", "Menu_Previous.png",
                                               [this](eng::Ref*) { PreviousAction(); });
    Next_Item = eng::MenuItemImage::create("Menu_Next.png", "Menu_Next.png", [this](eng::Ref*) { NextAction(); });
    for (eng::MenuItemImage* item : {Previous_Item, Next_Item}) {
        item->setScaleX(ward::kPageButtonFactor * Scale_X);
        item->setScaleY(ward::kPageButtonFactor * Scale_Y);
    }
    Previous_Panel = MenuPanel::createWithArray({Previous_Item});
    Previous_Panel->setPosition(design(ward::kPreviousAt));
    addChild(Previous_Panel, kPageButtonDepth);
    Next_Panel = MenuPanel::createWithArray({Next_Item});
    Next_Panel->setPosition(design(ward::kNextAt));
    addChild(Next_Panel, kPageButtonDepth);
}

void Hospital_View::Button_Display(int page) {
    Previous_Item->setOpacity(kLit);
    Next_Item->setOpacity(kLit);
    Previous_Panel->setEnabled(true);
    Next_Panel->setEnabled(true);

    // The shelf sinks, and once down bounces up to its place.
    Shelf_Sprite->stopAllActions();
    Shelf_Sprite->runAction(eng::MoveTo::create(kShelfSinkTime, design(kShelfSunkAt)));
    Shelf_Sprite->runAction(eng::Sequence::create({
        eng::DelayTime::create(kShelfSinkTime),
        eng::EaseBounceOut::create(eng::MoveTo::create(kShelfBounceTime, design(kShelfAt))),
    }));
    if (page < 1 || page > kPages) return;

    auto jumpIn = [this](eng::Node* node, float delay, eng::Vec2 at) {
        node->stopAllActions();
        node->runAction(eng::Sequence::create({
            eng::DelayTime::create(delay),
            eng::EaseBounceOut::create(eng::MoveTo::create(kButtonJumpTime, design(at))),
        }));
    };
    for (std::size_t i = 0; i < Tools.size(); ++i) {
        const ShelfButton& button = Tools[i]->button;
        if (button.page == page) jumpIn(Tool_Menus[i], button.jumpDelay, button.shownAt);
    }
    if (page == ward::kPillPage) {
        for (int i = 0; i < kPills; ++i) jumpIn(Pill[i], ward::kPillJumpDelay, ward::kPills[i].shownAt);
    }

    if (page == 1) {
        Previous_Item->setOpacity(kDimmed);
        Previous_Panel->setEnabled(false);
    }
    if (page == kPages) {
        Next_Item->setOpacity(kDimmed);
        Next_Panel->setEnabled(false);
    }
}

void Hospital_View::HideMenu() {
    auto slideOut = [this](eng::Node* node, eng::Vec2 at) {
        node->stopAllActions();
        node->runAction(eng::MoveTo::create(kHideTime, design(at)));
    };
    for (std::size_t i = 0; i < Tools.size(); ++i) slideOut(Tool_Menus[i], Tools[i]->button.hiddenAt);
    for (int i = 0; i < kPills; ++i) slideOut(Pill[i], ward::kPills[i].hiddenAt);
}

// Shrinks away while turning half round, then grows back to full size
// completing the turn.
void Hospital_View::Page_Button_Spin(eng::MenuItemImage* item) {
    item->runAction(eng::Spawn::create({
        eng::ScaleTo::create(kSpinHalfTime, 0.0f),
        eng::Sequence::create({
            eng::RotateTo::create(kSpinHalfTime, 180.0f),
            eng::Spawn::create({
                eng::ScaleTo::create(kSpinHalfTime, Scale_X, Scale_Y),
                eng::RotateTo::create(kSpinHalfTime, 360.0f),
            }),
        }),
    }));
}

void Hospital_View::PreviousAction() {
    if (Shelf_Page < 2) return;
    Page_Button_Spin(Previous_Item);
    --Shelf_Page;
    HideMenu();
    Button_Display(Shelf_Page);
}

void Hospital_View::NextAction() {
    if (Shelf_Page > kPages - 1) return;
    Page_Button_Spin(Next_Item);
    ++Shelf_Page;
    HideMenu();
    Button_Display(Shelf_Page);
}

void Hospital_View::Enable_Disable_Button(bool enabled) {
    Previous_Panel->setEnabled(enabled);
    Next_Panel->setEnabled(enabled);
    for (eng::Menu* menu : Tool_Menus) menu->setEnabled(enabled);
}

void Hospital_View::Stop_All_Button_Action() {
    std::fill(Tool_Active.begin(), Tool_Active.end(), false);
    Hide_All_Hints();
}

void Hospital_View::Sound_Effect_Play_Action() {
    for (const ward::SoundRow& sound : ward::kSoundPlayOrder) {
        if (!Sound_Request[sound.request]) continue;
        eng::Audio::current().playEffect(sound.file, sound.loop);
        Sound_Request[sound.request] = false;
    }
}
