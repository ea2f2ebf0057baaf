// The stomach check as it opens: its pictures, depths and animations, the
// screen-view hit and the host call, and the two ways out to patient selection.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "media/Sprite.h"
#include "stomach_support.h"

using namespace stomach_test;

namespace {

// Both axes have their own ratio, 320/768 = 0.4167 across and 480/1024 = 0.46875 down, so a
// picture with factor 1 is not scaled evenly. The default tolerance suits still nodes; a node
// caught in mid-animation needs a wider one.
void expectScaled(const eng::Node* node, float factor, const char* what, float tolerance = 1e-5f) {
    EXPECT_NEAR(node->getScaleX(), factor * kWinW / 768, tolerance) << what;
    EXPECT_NEAR(node->getScaleY(), factor * kWinH / 1024, tolerance) << what;
}

// Takes design units and compares in window points: {384, 512} becomes (160, 240), the middle of
// the window.
void expectAt(const eng::Node* node, eng::Vec2 design, const char* what) {
    const eng::Vec2 w = toWindow(design);
    EXPECT_NEAR(node->getPositionX(), w.x, 0.01) << what;
    EXPECT_NEAR(node->getPositionY(), w.y, 0.01) << what;
}

// Matches the end of a trace line, since each starts with a time stamp. The space required before
// `details` keeps a longer word with the same ending from matching, and the strict size test makes
// sure there is a character to look at there. Lines before `from` are skipped.
bool hasLine(const HeadlessSession& session, const std::string& details, std::size_t from) {
    for (std::size_t i = from; i < session.trace().size(); ++i) {
        const std::string& line = session.trace()[i];
        if (line.size() > details.size() && line.compare(line.size() - details.size(), details.size(), details) == 0 &&
            line[line.size() - details.size() - 1] == ' ')
            return true;
    }
    return false;
}

}  // namespace

TEST(StomachCheck, OpensWithItsPicturesAndLeavesForPatientSelection) {
    HeadlessSession session(options());
    session.launch();
    session.frame();
    // Taken before the scene opens, because the lines checked next are written while it opens.
    std::size_t mark = session.trace().size();
    Stomuch_View* view = openStomach(session, 6, 11);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(hasLine(session, "scene Stomuch_View", mark));
    EXPECT_TRUE(hasLine(session, "host mainScreenFalse", mark));
    int analytics = 0;
    for (eng::Node* child : view->getChildren()) analytics += std::string(child->className()) == "GoogleAnalytics";
    EXPECT_EQ(analytics, 1);

    EXPECT_EQ(view->Win_Size, eng::Size(kWinW, kWinH));
    EXPECT_FLOAT_EQ(view->Scale_X, kWinW / 768);
    EXPECT_FLOAT_EQ(view->Scale_Y, kWinH / 1024);

    EXPECT_EQ(view->Background_Sprite->dumpName(), "Stomuch_Bg.png");
    expectAt(view->Background_Sprite, {384, 512}, "background");
    expectScaled(view->Background_Sprite, 1, "background");
    expectAt(view->Heart_Sprite, {525, 658}, "heart");
    expectScaled(view->Heart_Sprite, 1, "heart");
    for (int i = 1; i <= 8; ++i) {
        char file[40];
        std::snprintf(file, sizeof file, "Stomuch_Cavities_%d.png", i);
        EXPECT_EQ(view->Cavity_Sprite[i]->dumpName(), file);
        EXPECT_EQ(view->Cavity_Sprite[i]->getZOrder(), 0);
        expectScaled(view->Cavity_Sprite[i], 1, file);
    }
    EXPECT_EQ(view->Cavity_Finder->dumpName(), "Stomuch_Cavities_Finder.png");
    expectScaled(view->Cavity_Finder, 1, "finder");
    EXPECT_EQ(view->Black_Hider->dumpName(), "Stomuch_Black_Hider.png");
    EXPECT_EQ(view->Black_Hider->getZOrder(), 5);
    // The cover is half as large again as its design size: 0.625 across and about 0.703 down.
    expectScaled(view->Black_Hider, 1.5f, "cover");

    // Drawing order: background, heart, the eight cavities, then the finder above them.
    std::vector<const eng::Node*> zeroDepth;
    // The cover at depth 5 and the menu at 500 fall out here, which leaves 1 + 1 + 8 + 1 = 11
    // sprites.
    for (eng::Node* child : view->getChildren()) {
        if (child->getZOrder() == 0 && std::string(child->typeName()) == "Sprite") zeroDepth.push_back(child);
    }
    ASSERT_EQ(zeroDepth.size(), 11u);
    EXPECT_EQ(zeroDepth[0], view->Background_Sprite);
    EXPECT_EQ(zeroDepth[1], view->Heart_Sprite);
    // Cavities count from 1 and follow two sprites, so cavity 1 is at index 2 and cavity 8 at
    // index 9.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(zeroDepth[1 + i], view->Cavity_Sprite[i]);
    EXPECT_EQ(zeroDepth[10], view->Cavity_Finder);

    ASSERT_NE(view->Home_Menu, nullptr);
    EXPECT_EQ(view->Home_Menu->getZOrder(), 500);
    expectAt(view->Home_Menu, {140, 800}, "home menu");
    EXPECT_EQ(view->Home_Item->getParent(), view->Home_Menu);
    EXPECT_EQ(view->Home_Item->normalImage()->dumpName(), "Menu_Back.png");
    EXPECT_EQ(view->Home_Item->selectedImage()->dumpName(), "Menu_Home.png");
    EXPECT_TRUE(view->Heart_Animation && view->Heart_Animate && view->Heart_Forever);

    // The heart beats Heart1, Heart2, Heart1 at 0.1 s a frame and rests 0.5 s;
    // the home button pulses from 0.8 to 0.6 and back, 0.5 s each way (checked to a
    // frame's worth of scale).
    const double start = session.now();
    struct Beat {
        double at;
        const char* picture;
    };
    // One round lasts 3 x 0.1 + 0.5 = 0.8 s, so 0.95 and 1.75 both fall 0.15 s into a later round,
    // on the second picture. The times near a picture change sit mid-frame, so being slightly off
    // does not matter.
    const Beat beats[] = {{0.05, "Stomuch_Heart1.png"}, {0.15, "Stomuch_Heart2.png"}, {0.25, "Stomuch_Heart1.png"},
                          {0.5, "Stomuch_Heart1.png"}, {0.95, "Stomuch_Heart2.png"}, {1.75, "Stomuch_Heart2.png"}};
    const float frameOfPulse = 0.004f;
    for (const Beat& b : beats) {
        // Waits are measured from `start`, so errors don't add up; the beats must stay in rising
        // order.
        waitUntil(session, start, b.at);
        EXPECT_EQ(view->Heart_Sprite->dumpName(), b.picture) << b.at;
        if (b.at == 0.5) expectScaled(view->Home_Item, 0.6f, "home button pulled in", frameOfPulse);
    }
    // Two whole pulses of 1 s each end here.
    waitUntil(session, start, 2.0);
    expectScaled(view->Home_Item, 0.8f, "home button back", frameOfPulse);

    // The home button dims and leaves for patient selection.
    mark = session.trace().size();
    session.down(140, 800);
    // Checked while the finger is still down, as the dimming belongs to the press.
    EXPECT_EQ(view->Home_Item->getOpacity(), 50);
    session.up(140, 800);
    session.frame();
    EXPECT_TRUE(hasLine(session, "scene Character_Selection", mark));

    // So does the device back key, with its log line.
    view = openStomach(session, 6, 12);
    ASSERT_NE(view, nullptr);
    // Taken anew after reopening, so the line left by the home button's exit can't satisfy the
    // check for the back key.
    mark = session.trace().size();
    session.back();
    session.frame();
    EXPECT_TRUE(hasLine(session, "log Tested OK", mark));
    EXPECT_TRUE(hasLine(session, "scene Character_Selection", mark));
}
