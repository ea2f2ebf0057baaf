// The splash: the tap on the play picture and the host's view rescale.
#include "HelloWorld.h"
#include "SplashActivity.h"
#include "shell_support.h"

namespace {

// One rescale and its expected outcome. The host's number is one more than the percentage it
// stands for: "91" is stored as 90 and ends as a vertical scale of 0.90.
struct RescaleCase {
    const char* text;  // the host's number
    float scalePixels;
    float scaleY;      // of the splash layer once the animation is over
};

// "101" is the full-size case: the scale ends where it began, at 1.00, yet an action must still
// run.
const RescaleCase kRescales[] = {
    {"91", 90, 0.90f},
    {"101", 100, 1.00f},
    {"51", 50, 0.50f},
};

TEST(ShellSplash, TheHostsNumberRescalesTheSplashAboutItsBottomCentreInHalfASecond) {
    for (const RescaleCase& c : kRescales) {
        SCOPED_TRACE(c.text);
        auto session = shell::launchSession();
        SplashActivity* splash = shell::running<SplashActivity>();
        ASSERT_NE(splash, nullptr);
        session->hostScaleView(c.text);
        // The splash takes up the request during this frame, clearing the flag and starting the
        // action, so the checks below need it to run first.
        session->frame();
        EXPECT_FLOAT_EQ(ScalePixels, c.scalePixels);
        EXPECT_FALSE(IsScaleWithAnimation);
        // Scaling happens about the anchor, so a y of 0 is what keeps the bottom edge in place
        // while the top comes down.
        EXPECT_EQ(splash->getAnchorPoint(), eng::Vec2(0.5f, 0.0f));
        EXPECT_EQ(splash->numberOfRunningActions(), 1u);
        session->wait(0.5);
        EXPECT_FLOAT_EQ(splash->getScaleX(), 1.0f);
        EXPECT_NEAR(splash->getScaleY(), c.scaleY, 1e-5);
        EXPECT_EQ(splash->numberOfRunningActions(), 0u);
        // The bottom edge stays where it was.
        EXPECT_NEAR(splash->convertToWorldSpace(eng::Vec2(0, 0)).y, 0.0f, 1e-4);
        // The layer's top is at 480 in its own space; for "91" it is drawn at 480 * 0.90 = 432.
        EXPECT_NEAR(splash->convertToWorldSpace(eng::Vec2(0, 480)).y, 480 * c.scaleY, 1e-3);
    }
}

// The host's number read as it is while the play button stays whole on the
// screen and at least half its height; beyond that the nearest such scale.
// Every time a tap on the button where it is drawn opens home.
TEST(ShellSplash, ARescaleNeverPutsThePlayButtonOutOfReach) {
    constexpr float kButtonTop = 236 * 480.0f / 1024 + 80 * 480.0f / 1024;  // window points at scale 1
    constexpr float kMost = 480 / kButtonTop;                               // about 3.24
    const RescaleCase cases[] = {
        {"1", 0, 0.5f},           // would be nothing at all
        {"0", -1, 0.5f},          // 1 %
        {"26", 25, 0.5f},
        {"50", 49, 0.5f},
        {"51", 50, 0.5f},         // the least kept as asked
        {"-91", -92, 0.92f},      // the magnitude, as read
        {"301", 300, 3.0f},       // taller than the screen, the button still on it
        {"326", 325, kMost},      // the button's top would leave the screen
        {"2147483647", 2147483648.0f, kMost},
    };
    for (const RescaleCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto session = shell::launchSession();
        SplashActivity* splash = shell::running<SplashActivity>();
        ASSERT_NE(splash, nullptr);
        session->hostScaleView(c.text);
        session->wait(0.6);
        EXPECT_FLOAT_EQ(ScalePixels, c.scalePixels);
        EXPECT_NEAR(splash->getScaleY(), c.scaleY, 1e-5);
        const eng::Rect box = splash->Play_Sprite->boundingBox();
        const eng::Vec2 bottom = splash->convertToWorldSpace(eng::Vec2(box.midX(), box.minY()));
        const eng::Vec2 top = splash->convertToWorldSpace(eng::Vec2(box.midX(), box.maxY()));
        EXPECT_GE(bottom.y, 0.0f);
        EXPECT_LE(top.y, 480.0f + 1e-3f);
        EXPECT_GE(top.y - bottom.y, box.size.height / 2 - 1e-3f);
        const eng::Vec2 centre = splash->convertToWorldSpace(eng::Vec2(box.midX(), box.midY()));
        session->tap(centre.x * 768 / 320, centre.y * 1024 / 480);
        session->frame();
        EXPECT_EQ(shell::runningName(), "HelloWorld");
    }
}

// The request lives in globals that hold one number, so with no frame in between "91" overwrites
// "81" and the layer ends at 0.9, not 0.8.
TEST(ShellSplash, TwoCallsBeforeAFrameRunOneAnimationToTheLastNumber) {
    auto session = shell::launchSession();
    SplashActivity* splash = shell::running<SplashActivity>();
    session->hostScaleView("81");
    session->hostScaleView("91");
    session->frame();
    EXPECT_EQ(splash->numberOfRunningActions(), 1u);
    session->wait(0.6);
    EXPECT_NEAR(splash->getScaleY(), 0.9f, 1e-5);
}

TEST(ShellSplash, ACallAfterTheSplashChangesNoScene) {
    auto session = shell::launchSession();
    // The tap hits the centre of the play picture; the frame after it puts the home scene in
    // place.
    session->tap(398, 236);
    session->frame();
    HelloWorld* home = shell::running<HelloWorld>();
    ASSERT_NE(home, nullptr);
    const eng::Vec2 anchor = home->getAnchorPoint();
    session->hostScaleView("51");
    session->wait(1.0);
    EXPECT_FLOAT_EQ(ScalePixels, 50);
    EXPECT_TRUE(IsScaleWithAnimation);  // nobody is left to take it
    EXPECT_EQ(home->getScaleX(), 1.0f);
    EXPECT_EQ(home->getScaleY(), 1.0f);
    EXPECT_EQ(home->getAnchorPoint(), anchor);
}

TEST(ShellSplash, OnlyATouchEndingOnThePlayPictureOpensHome) {
    auto session = shell::launchSession();
    SplashActivity* splash = shell::running<SplashActivity>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Splash_Sprite->fileName(), "splash_trelquin_portarit.png");
    EXPECT_DESIGN_AT(splash->Splash_Sprite, 384, 512);
    EXPECT_EQ(splash->Play_Sprite->fileName(), "play_portrait.png");
    EXPECT_DESIGN_AT(splash->Play_Sprite, 398, 236);

    // Beside the picture: only the point is logged.
    size_t from = session->trace().size();
    session->tap(100, 900);
    session->wait(0.1);
    // Logged points are in window units, rounded: 100 * 320 / 768 = 41.67 gives 42, and 900 * 480
    // / 1024 = 421.9 gives 422.
    EXPECT_EQ(shell::eventsStarting(*session, "log", from), std::vector<std::string>{"log ccp(POSX*42,POSY*422)"});
    EXPECT_EQ(shell::running<SplashActivity>(), splash);

    // Begun beside it and ended on it: only the end point counts.
    from = session->trace().size();
    session->down(100, 900);
    session->move(300, 500);
    session->up(398, 236);
    // A hit logs an extra line ahead of the point, which is how the trace tells it from a miss.
    EXPECT_EQ(shell::eventsStarting(*session, "log", from),
              (std::vector<std::string>{"log method called", "log ccp(POSX*166,POSY*111)"}));
    session->frame();
    EXPECT_EQ(shell::runningName(), "HelloWorld");
}

TEST(ShellSplash, ARescaledPlayPictureIsHitWhereItIsNowDrawn) {
    auto session = shell::launchSession();
    session->hostScaleView("51");
    session->wait(0.6);
    SplashActivity* splash = shell::running<SplashActivity>();

    // Where the picture was: now below its box in the layer's own space.
    size_t from = session->trace().size();
    session->tap(398, 236);
    // The touch is converted into the layer's space before the hit test: window y 110.6 divided by
    // the scale 0.5 is 221, while x keeps its 166.
    EXPECT_EQ(shell::eventsStarting(*session, "log", from), std::vector<std::string>{"log ccp(POSX*166,POSY*221)"});
    session->frame();
    EXPECT_EQ(shell::running<SplashActivity>(), splash);

    // Where it is drawn at half height.
    from = session->trace().size();
    // Half of the picture's design height 236 is 118. Undoing the scale gives 111 again, the same
    // point as a hit on the unscaled splash.
    session->tap(398, 118);
    EXPECT_EQ(shell::eventsStarting(*session, "log", from),
              (std::vector<std::string>{"log method called", "log ccp(POSX*166,POSY*111)"}));
    // The stored location is in the layer's space too: 110.6, not the 55.3 at which the finger met
    // the window.
    EXPECT_NEAR(splash->Touch_Location.y, 236 * 480.0f / 1024.0f, 0.01);
    session->frame();
    EXPECT_EQ(shell::runningName(), "HelloWorld");
}

}  // namespace
