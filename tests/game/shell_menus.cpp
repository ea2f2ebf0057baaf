// The menu rules on patient selection: a button fires as the touch begins, the
// same touch reaches the gesture layer, and only touches begun on a button are
// followed by it.
#include "Character_Selection.h"
#include "MenuPanel.h"
#include "shell_support.h"

namespace {

Character_Selection* showSelection(HeadlessSession& session) {
    shell::show(session, Character_Selection::scene());
    session.wait(1.1);  // the page buttons have bounced into place
    return shell::running<Character_Selection>();
}

TEST(ShellMenus, AButtonFiresAsTheTouchBeginsAndTheSceneStillGetsTheTouch) {
    auto session = shell::launchSession();
    Character_Selection* selection = showSelection(*session);
    ASSERT_NE(selection, nullptr);
    const size_t from = session->trace().size();

    session->down(665, 750);
    EXPECT_EQ(selection->Selection_Page, 2);
    EXPECT_TRUE(selection->Next_Item->isSelected());
    EXPECT_TRUE(shell::eventsStarting(*session, "log X :", from).empty());
    session->wait(0.1);
    session->up(665, 750);
    EXPECT_FALSE(selection->Next_Item->isSelected());
    // The touch-ended line of the scene comes when the finger lifts.
    EXPECT_EQ(shell::eventsStarting(*session, "log X :", from).size(), 1u);
    EXPECT_EQ(selection->Selection_Page, 2);
}

TEST(ShellMenus, ADragBegunOnAButtonFiresItAndMayAlsoBeASwipe) {
    auto session = shell::launchSession();
    Character_Selection* selection = showSelection(*session);
    ASSERT_NE(selection, nullptr);

    // Begun on "next": page 2 at once; the quick stroke to the right is a
    // swipe that turns back to page 1.
    session->down(665, 750);
    EXPECT_EQ(selection->Selection_Page, 2);
    session->frame();
    session->move(700, 750);
    session->frame();
    session->up(740, 750);
    EXPECT_EQ(selection->Selection_Page, 1);
    EXPECT_TRUE(selection->Paging_Backward);
}

TEST(ShellMenus, ATouchBegunBesideAButtonNeverPressesIt) {
    auto session = shell::launchSession();
    Character_Selection* selection = showSelection(*session);
    ASSERT_NE(selection, nullptr);
    session->down(480, 750);
    session->wait(0.6);
    session->move(600, 750);
    session->wait(0.6);
    session->move(665, 750);
    EXPECT_FALSE(selection->Next_Item->isSelected());
    session->wait(0.6);
    session->up(665, 750);
    EXPECT_EQ(selection->Selection_Page, 1);
}

TEST(ShellMenus, PanelsAreBuiltFromAListEndedByNullOrFromAnArray) {
    auto session = shell::launchSession();
    MenuPanel* empty = MenuPanel::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getChildren().empty());
    MenuPanel* alsoEmpty = MenuPanel::create(nullptr);
    ASSERT_NE(alsoEmpty, nullptr);
    EXPECT_TRUE(alsoEmpty->getChildren().empty());

    auto* a = eng::MenuItemImage::create("Button_Next.png", "Button_Next.png", nullptr);
    auto* b = eng::MenuItemImage::create("Button_Previous.png", "Button_Previous.png", nullptr);
    MenuPanel* listed = MenuPanel::create(a, b, nullptr);
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->getChildren().size(), 2u);
    EXPECT_EQ(listed->getChildren()[0], a);
    EXPECT_EQ(listed->getChildren()[1], b);
    // Everything after the null item is left out.
    auto* c = eng::MenuItemImage::create("Home_Screen.png", "Home_Screen.png", nullptr);
    MenuPanel* cut = MenuPanel::create(c, nullptr, a);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getChildren().size(), 1u);

    auto* d = eng::MenuItemImage::create("Menu_Back.png", "Menu_Back.png", nullptr);
    MenuPanel* arrayed = MenuPanel::createWithArray({d});
    ASSERT_NE(arrayed, nullptr);
    EXPECT_EQ(arrayed->getChildren().size(), 1u);
    session->frame();  // the pool takes the unused panels
}

}  // namespace
