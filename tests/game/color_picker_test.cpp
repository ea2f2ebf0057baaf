// ColorPicker on its own: built closed and out of reach, popping in on the
// grid, a choice firing at the touch's begin with its item, the close button,
// and putting it away again, also in the middle of its pop.
#include <string>
#include <vector>

#include "ColorPicker.h"
#include "core/Layer.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "shell_support.h"

namespace {

constexpr ColorPickerLayout kSix{"EnergyBottle%d_Color.png", 6, 501, 2, {800, 500}, {720, 35}};
constexpr float kScaleX = 320.0f / 768, kScaleY = 480.0f / 1024;
constexpr float kMean = (kScaleX + kScaleY) / 2;

struct Fixture {
    explicit Fixture(HeadlessSession& session, const ColorPickerLayout& shape = kSix) {
        eng::Scene* scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        picker.Next_Choice_Tag = shape.tagBase;
        picker.Build(*layer, SceneLayout::fromWindow(), shape,
                     [this](eng::Ref* item) { chosen.push_back(static_cast<eng::Node*>(item)->getTag()); },
                     [this] { ++closed; });
        shell::show(session, scene);
    }
    eng::Layer* layer = nullptr;
    ColorPicker picker;
    std::vector<int> chosen;
    int closed = 0;
};

bool parked(const eng::Node* node) { return node->getPositionX() == 10000 && node->getPositionY() == 10000; }

}  // namespace

TEST(ColorPicker, ClosedPickerIsOutOfReachAndChoicesFireAtTouchBegin) {
    auto session = shell::launchSession();
    Fixture f(*session);
    ColorPicker& p = f.picker;
    ASSERT_EQ(p.Choice_Count, 6);
    EXPECT_EQ(p.Next_Choice_Tag, 507);
    EXPECT_TRUE(parked(p.Backdrop_Menu));
    EXPECT_TRUE(parked(p.Close_Menu));
    EXPECT_EQ(p.Backdrop_Menu->getZOrder(), 200);
    EXPECT_EQ(p.Backdrop_Item->getScaleX(), kScaleX);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Choice_Item[i]->getTag(), 501 + i);
        EXPECT_EQ(p.Choice_Item[i]->getScaleX(), 0);
        EXPECT_EQ(p.Choice_Menu[i]->getZOrder(), 200);
        EXPECT_EQ(p.Choice_Item[i]->normalImage()->dumpName(), "EnergyBottle" + std::to_string(i + 1) + "_Color.png");
    }
    // Four to a row from the top down: choice 5 starts the second row.
    EXPECT_DESIGN_AT(p.Choice_Menu[0], 100, 800);
    EXPECT_DESIGN_AT(p.Choice_Menu[3], 670, 800);
    EXPECT_DESIGN_AT(p.Choice_Menu[4], 100, 500);
    EXPECT_DESIGN_AT(p.Choice_Menu[5], 290, 500);

    // Closed, a touch on a choice's place or on the close button's does nothing.
    session->tap(100, 800);
    session->tap(720, 35);
    EXPECT_TRUE(f.chosen.empty());
    EXPECT_EQ(f.closed, 0);

    p.Show();
    EXPECT_TRUE(p.isOpen());
    EXPECT_DESIGN_AT(p.Backdrop_Menu, 384, 512);
    EXPECT_DESIGN_AT(p.Close_Menu, 720, 35);
    session->wait(0.3);
    EXPECT_NEAR(p.Choice_Item[2]->getScaleX(), 1.2f * kMean, 0.01f);
    EXPECT_NEAR(p.Close_Item->getScaleY(), 1.2f * kMean, 0.01f);
    session->wait(0.25);
    EXPECT_FLOAT_EQ(p.Choice_Item[2]->getScaleX(), kScaleX);
    EXPECT_FLOAT_EQ(p.Choice_Item[2]->getScaleY(), kScaleY);

    // A choice fires as the finger comes down, with its own item.
    session->down(480, 800);
    EXPECT_EQ(f.chosen, std::vector<int>{503});
    session->up(480, 800);
    session->down(290, 500);
    EXPECT_EQ(f.chosen, (std::vector<int>{503, 506}));
    session->up(290, 500);
    // The backdrop beside the buttons has no handler.
    session->tap(384, 650);
    EXPECT_EQ(f.chosen.size(), 2u);
    session->tap(720, 35);
    EXPECT_EQ(f.closed, 1);

    p.Hide();
    EXPECT_FALSE(p.isOpen());
    EXPECT_TRUE(parked(p.Backdrop_Menu));
    session->wait(0.25);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.Choice_Item[i]->getScaleX(), 0) << i;
    EXPECT_EQ(p.Close_Item->getScaleX(), 0);
    session->tap(480, 800);
    EXPECT_EQ(f.chosen.size(), 2u);
}

TEST(ColorPicker, PutAwayInTheMiddleOfItsPopStaysAway) {
    auto session = shell::launchSession();
    Fixture f(*session);
    f.picker.Show();
    session->wait(0.1);
    f.picker.Hide();
    session->wait(1.0);
    EXPECT_EQ(f.picker.Close_Item->getScaleX(), 0);
    for (int i = 0; i < f.picker.Choice_Count; ++i) EXPECT_EQ(f.picker.Choice_Item[i]->getScaleX(), 0) << i;
}

TEST(ColorPicker, ALayoutLargerThanItsGridIsCutToWhatFits) {
    constexpr ColorPickerLayout kTooMany{"Bandaid_Color_Thumb%d.png", 30, 1, 2, {860, 680}, {600, 35}};
    auto session = shell::launchSession();
    Fixture f(*session, kTooMany);
    EXPECT_EQ(f.picker.Choice_Count, 8);
    EXPECT_EQ(f.picker.Next_Choice_Tag, 9);
}
