// Menus: fire on touch begin at priority 0 without swallowing, pressed
// pictures follow the finger, touches that begin beside every item are not
// followed, hidden or disabled menus take nothing, items are hit in the
// menu's space, and a handler may tear its own menu down.
#include "EngineTestSupport.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "media/Sprite.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::RecordingLayer;

namespace {

// Window point (origin bottom-left) to the view point the dispatcher takes.
void touchAt(TouchPhase phase, Vec2 window, int id = 1) {
    // Flips y against the fixture's window height of 480: window (100, 100) becomes view (100,
    // 380). It goes straight to the dispatcher, past the director's mapping of frame pixels.
    Director::instance().touchDispatcher().handleTouches(phase, {{id, {window.x, 480 - window.y}}});
}

struct Button {
    MenuItemImage* item;
    int fired = 0;
};

// The handler keeps the pointer, so the counter must outlive the item.
MenuItemImage* makeItem(int* counter) {
    // Missing pictures give 64 x 64 placeholders: the item is 64 x 64, centred on its position.
    return MenuItemImage::create("normal.png", "pressed.png", [counter](Ref*) { ++*counter; });
}

// Both halves matter: exactly the pressed picture must show, not the two on top of each other.
bool pressedShown(const MenuItemImage* item) {
    return item->selectedImage()->isVisible() && !item->normalImage()->isVisible();
}

// The item sits at the menu's origin, so with its 64 x 64 box it covers 68 to 132 on both window
// axes. The layer around the menu listens to touches too, and its log shows what the menu lets
// through.
class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer = RecordingLayer::create(&log, "layer");
        scene->addChild(layer);
        item = makeItem(&fired);
        menu = Menu::create({item});
        menu->setPosition(100, 100);
        layer->addChild(menu);
    }
    std::vector<std::string> log;
    RecordingLayer* layer = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    int fired = 0;
};

}  // namespace

TEST_F(MenuTest, FiresWhenTheTouchBeginsAndTheLayerStillGetsTheTouch) {
    item->setCallback([this](Ref*) {
        ++fired;
        log.push_back("fired");
    });
    touchAt(TouchPhase::Began, {100, 100});
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(pressedShown(item));
    EXPECT_EQ(log, (std::vector<std::string>{"fired", "layer began 1"}));  // the menu first, then the layer
    touchAt(TouchPhase::Moved, {101, 101});
    touchAt(TouchPhase::Ended, {101, 101});
    EXPECT_EQ(fired, 1);  // nothing on move or release
    EXPECT_FALSE(pressedShown(item));
    EXPECT_EQ(log, (std::vector<std::string>{"fired", "layer began 1", "layer moved 1", "layer ended 1"}));
}

// While a touch is followed, sliding changes only which item looks pressed. Handlers run at the
// beginning of the touch alone, so the second item lights up but its counter stays 0.
TEST_F(MenuTest, PressedPictureFollowsTheFinger) {
    int otherFired = 0;
    MenuItemImage* other = makeItem(&otherFired);
    other->setPosition(100, 0);  // in the menu's space: window (200, 100)
    menu->addChild(other);
    touchAt(TouchPhase::Began, {100, 100});
    touchAt(TouchPhase::Moved, {200, 100});
    EXPECT_FALSE(pressedShown(item));
    EXPECT_TRUE(pressedShown(other));
    touchAt(TouchPhase::Moved, {150, 300});  // off every item
    EXPECT_FALSE(pressedShown(item));
    EXPECT_FALSE(pressedShown(other));
    // Back inside the first item's 68 to 132, it looks pressed again although the finger had left
    // every item in between. Cancelling then restores the normal picture just as an end does.
    touchAt(TouchPhase::Moved, {90, 110});
    EXPECT_TRUE(pressedShown(item));
    touchAt(TouchPhase::Cancelled, {90, 110});
    EXPECT_FALSE(pressedShown(item));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(otherFired, 0);
}

TEST_F(MenuTest, TouchBeginningBesideTheButtonFiresNothing) {
    // x = 140 is 8 points beyond the item's right edge at 132. The menu does not take this touch,
    // so its later moves do not count either.
    touchAt(TouchPhase::Began, {100 + 40, 100});
    touchAt(TouchPhase::Moved, {100, 100});  // slides onto it
    EXPECT_FALSE(pressedShown(item));
    touchAt(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"layer began 1", "layer moved 1", "layer ended 1"}));
}

TEST_F(MenuTest, HiddenOrDisabledMenusAndItemsTakeNothing) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;  // true: the blocking state
    };
    // Each entry can be switched on and off again, so one menu serves every case and no blocking
    // state carries over into the next.
    const Case cases[] = {
        {"menu hidden", [&](bool b) { menu->setVisible(!b); }},
        {"ancestor hidden", [&](bool b) { layer->setVisible(!b); }},
        {"menu disabled", [&](bool b) { menu->setEnabled(!b); }},
        {"item disabled", [&](bool b) { item->setEnabled(!b); }},
        {"item hidden", [&](bool b) { item->setVisible(!b); }},
        {"menu scaled to nothing", [&](bool b) { menu->setScale(b ? 0.0f : 1.0f); }},
        {"ancestor flattened", [&](bool b) { layer->setScaleY(b ? 0.0f : 1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        touchAt(TouchPhase::Began, {100, 100});
        touchAt(TouchPhase::Ended, {100, 100});
        EXPECT_EQ(fired, 0);
        c.set(false);
    }
    // With all of them undone the same touch fires, so the zeros above came from the blocking
    // states and not from a wrong point.
    touchAt(TouchPhase::Began, {100, 100});
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, ItemsAreHitByTheirBoxInTheMenusSpace) {
    struct Case {
        Vec2 window;
        bool hit;
    };
    menu->setScale(2);  // about the menu's centre: its origin stays put only for scale 1
    // With the anchor at the origin the scaled menu keeps its origin at window (100, 100). The
    // item's half width grows from 32 to 64, so it covers 36 to 164: 163 and 37 hit, 165 and 35
    // miss.
    menu->setAnchorPoint({0, 0});
    const Case cases[] = {
        {{100, 100}, true}, {{100 + 63, 100}, true}, {{100 + 65, 100}, false},
        {{100, 100 - 63}, true}, {{100 - 65, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "," << c.window.y);
        // Cleared for each case, so a hit counts as 1 whatever came before.
        fired = 0;
        touchAt(TouchPhase::Began, c.window);
        touchAt(TouchPhase::Ended, c.window);
        EXPECT_EQ(fired, c.hit ? 1 : 0);
    }
}

TEST_F(MenuTest, SecondFingerIsNotTakenWhileTracking) {
    touchAt(TouchPhase::Began, {100, 100}, 1);
    // The menu follows one touch at a time, so a second finger on the same item does not fire.
    // Once the first has ended, a new touch is taken again.
    touchAt(TouchPhase::Began, {100, 100}, 2);
    EXPECT_EQ(fired, 1);
    touchAt(TouchPhase::Ended, {100, 100}, 1);
    touchAt(TouchPhase::Ended, {100, 100}, 2);
    touchAt(TouchPhase::Began, {100, 100}, 3);
    EXPECT_EQ(fired, 2);
}

TEST_F(MenuTest, HandlerMayRemoveItsOwnMenuAndReplaceTheScene) {
    item->setCallback([this](Ref* sender) {
        ++fired;
        // The sender's parent is the menu. The handler takes it out, then the layer, and then asks
        // for another scene, all while the touch is still being dispatched.
        static_cast<Node*>(sender)->getParent()->removeFromParent();
        layer->removeFromParent();
        director().replaceScene(Scene::create());
    });
    // Drains the autorelease pool. Otherwise the pool would keep the removed nodes alive and the
    // test would not show that dispatch copes with their release.
    frame();  // only the tree holds the nodes
    touchAt(TouchPhase::Began, {100, 100});
    // The rest of the touch still arrives after the menu that took it has left the tree, and it
    // must pass without a second firing.
    touchAt(TouchPhase::Moved, {100, 120});
    touchAt(TouchPhase::Ended, {100, 120});
    frame();
    EXPECT_EQ(fired, 1);
    EXPECT_NE(director().getRunningScene(), scene);
}

TEST_F(EngineTest, MenuStandsAtTheWindowCentreWithItsItemsAtItsOrigin) {
    int fired = 0;
    MenuItemImage* item = makeItem(&fired);
    Menu* menu = Menu::create({item});
    scene->addChild(menu);
    EXPECT_EQ(menu->getPosition(), Vec2(160, 240));
    EXPECT_EQ(item->getPosition(), Vec2(0, 0));
    // The item's own origin is its lower left corner: half of 64 off the centre, 160 - 32 = 128
    // and 240 - 32 = 208.
    EXPECT_EQ(item->convertToWorldSpace({0, 0}), Vec2(128, 208));  // the item's corner
    touchAt(TouchPhase::Began, {160, 240});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Menu::create()->getChildren().size(), 0u);  // an empty menu is valid
}

TEST_F(EngineTest, ImageItemTakesItsSizeFromTheNormalPictureAndTintsItsPictures) {
    MenuItemImage* item = MenuItemImage::create("n.png", "s.png", "d.png", nullptr);
    EXPECT_EQ(item->getContentSize(), item->normalImage()->getContentSize());
    EXPECT_EQ(item->getContentSize(), Size(64, 64));  // the placeholder of a missing picture
    EXPECT_EQ(item->normalImage()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(item->dumpName(), "n.png");
    item->setOpacity(50);
    item->setColor({1, 2, 3});
    // Opacity and colour reach all three pictures, including those not showing, so a later switch
    // of state keeps the tint.
    for (Sprite* s : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        EXPECT_EQ(s->getOpacity(), 50);
        EXPECT_EQ(s->getColor(), (Color3B{1, 2, 3}));
    }
    item->setEnabled(false);
    EXPECT_TRUE(item->disabledImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(item->normalImage()->isVisible());
    Menu* menu = Menu::create({item});
    // The value goes from the menu through the item to its picture and replaces the 50 set
    // earlier; it is not multiplied with it.
    menu->setOpacity(80);  // a faded menu fades its items
    EXPECT_EQ(item->normalImage()->getOpacity(), 80);
}
