// MessageOverlay: the window's message box shows over the running scene on
// the main thread, frames keep coming, and it goes away by itself.
#include <gtest/gtest.h>

#include "HeadlessSession.h"
#include "MessageOverlay.h"
#include "TestApplication.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "media/Label.h"

namespace {

// Shows messages through MessageOverlay in a headless session and inspects the running scene's
// children to see the label come, get replaced and go. Waits are fractions of kSeconds, so the
// checks follow the overlay's own duration. The label is looked up afresh for each check, so no
// pointer is kept across a replacement or removal.
SessionOptions testOptions() {
    SessionOptions o;
    o.seed = 1;
    o.packDir = ::testing::TempDir();
    o.makeApplication = &TestApplication::make;
    return o;
}

eng::LabelTTF* overlay() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    // Null stands for no scene, no child with the tag, or a tagged child that is not a label.
    return scene ? dynamic_cast<eng::LabelTTF*>(scene->getChildByTag(MessageOverlay::kTag)) : nullptr;
}

}  // namespace

TEST(MessageOverlay, ShowsOverTheSceneWhileFramesRunThenGoes) {
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    // Counted before the first message, so one overlay reads as children + 1 and a full removal as
    // children again.
    std::size_t children = eng::Director::instance().getRunningScene()->getChildren().size();

    MessageOverlay::show("AdColony ad Available", "AdColony ad Available");
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getString(), "AdColony ad Available");
    session.wait(MessageOverlay::kSeconds / 2);
    ASSERT_NE(overlay(), nullptr);

    // A second message replaces the first and shows for the whole time again.
    MessageOverlay::show("AdColony Video Compelte", "AdColony Video Compelte");
    EXPECT_EQ(eng::Director::instance().getRunningScene()->getChildren().size(), children + 1);
    EXPECT_EQ(overlay()->getString(), "AdColony Video Compelte");
    // This ends 1.4 kSeconds after the first message but only 0.9 after the second, so a timer
    // left from the first would already have removed the label.
    session.wait(MessageOverlay::kSeconds * 0.9);
    ASSERT_NE(overlay(), nullptr);
    session.wait(MessageOverlay::kSeconds * 0.2);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(eng::Director::instance().getRunningScene()->getChildren().size(), children);
}

TEST(MessageOverlay, LineJoinsTitleAndTextOnlyWhenTheyDiffer) {
    struct Case {
        const char *title, *text, *line;
    };
    // An empty title or text also drops the ": " separator.
    for (const Case& c : {Case{"Same", "Same", "Same"}, Case{"Title", "Text", "Title: Text"}, Case{"", "Text", "Text"},
                          Case{"Title", "", "Title"}})
        EXPECT_EQ(MessageOverlay::line(c.title, c.text), c.line) << c.title << " / " << c.text;
}

TEST(MessageOverlay, WithoutARunningSceneNothingHappens) {
    // The session is not launched, so the Director has no running scene to hold a label.
    HeadlessSession session(testOptions());
    MessageOverlay::show("Title", "Text");
    EXPECT_EQ(eng::Director::instance().getRunningScene(), nullptr);
}
