// Launch and lifecycle: the logical window, the volumes, the first scene, and
// the trip to the background and back.
#include "HelloWorld.h"
#include "SplashActivity.h"
#include "media/Audio.h"
#include "shell_support.h"

namespace {

TEST(ShellLaunch, StartsTheSplashOnA320By480WindowWithBothVolumesDown) {
    auto session = shell::launchSession();
    std::vector<std::string> sequence;
    for (const std::string& e : shell::events(*session)) {
        if (e == "sound music-volume 0" || e == "sound effects-volume 0" || e == "scene SplashActivity") {
            sequence.push_back(e);
        }
    }
    EXPECT_EQ(sequence, (std::vector<std::string>{"sound music-volume 0", "sound effects-volume 0",
                                                  "scene SplashActivity"}));
    EXPECT_EQ(eng::Director::instance().getProjection(), eng::Projection::TwoD);
    SplashActivity* splash = shell::running<SplashActivity>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Win_Size, eng::Size(320, 480));
    EXPECT_FLOAT_EQ(splash->Scale_X, 320.0f / 768.0f);
    EXPECT_FLOAT_EQ(splash->Scale_Y, 480.0f / 1024.0f);
    // The game never turns music up; effects are the host's business.
    EXPECT_EQ(eng::Audio::current().getBackgroundMusicVolume(), 0.0f);
}

struct FrameCase {
    int width, height;  // device pixels
};

TEST(ShellLaunch, EveryFrameIsStretchedOverTheSameLogicalWindow) {
    for (FrameCase frame : {FrameCase{1080, 1920}, FrameCase{1536, 2048}, FrameCase{640, 960}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        auto session = shell::launchSession(7, frame.width, frame.height);
        EXPECT_EQ(eng::Director::instance().getWinSize(), eng::Size(320, 480));
        // Exact fit: the frame's corners are the window's, whatever the aspect.
        eng::Vec2 corner = eng::Director::instance().frameToView(eng::Vec2(frame.width, frame.height));
        EXPECT_FLOAT_EQ(corner.x, 320);
        EXPECT_FLOAT_EQ(corner.y, 480);
        eng::Vec2 centre = eng::Director::instance().frameToView(eng::Vec2(frame.width / 2.0f, frame.height / 2.0f));
        EXPECT_FLOAT_EQ(centre.x, 160);
        EXPECT_FLOAT_EQ(centre.y, 240);
        // The centre of the design space is the window's centre.
        size_t from = session->trace().size();
        session->tap(384, 512);
        EXPECT_TRUE(shell::hasEvent(*session, "log ccp(POSX*160,POSY*240)", from));
    }
}

TEST(ShellLaunch, TheBackgroundPausesTheSceneAndSilencesAndTheForegroundResumesIt) {
    auto session = shell::launchSession();
    shell::show(*session, HelloWorld::scene());
    HelloWorld* home = shell::running<HelloWorld>();
    ASSERT_NE(home, nullptr);
    session->wait(1.0);
    const eng::Vec2 titleBefore = home->Title_Sprite->getPosition();

    size_t from = session->trace().size();
    session->background();
    EXPECT_EQ(shell::eventsStarting(*session, "sound", from),
              (std::vector<std::string>{"sound music-volume 0", "sound effects-volume 0"}));
    session->wait(3.0);
    EXPECT_EQ(home->Title_Sprite->getPosition(), titleBefore);
    EXPECT_TRUE(shell::eventsStarting(*session, "host showMore", from).empty());

    session->foreground();
    session->wait(0.5);
    EXPECT_NE(home->Title_Sprite->getPosition(), titleBefore);
    EXPECT_TRUE(shell::eventsStarting(*session, "host showMore", from).empty());
    // The "more" button is due 2 s into the scene's own time.
    session->wait(0.6);
    EXPECT_EQ(shell::eventsStarting(*session, "host showMore", from).size(), 1u);
    EXPECT_EQ(shell::running<HelloWorld>(), home);
    // The game itself turns nothing up again.
    EXPECT_EQ(eng::Audio::current().getBackgroundMusicVolume(), 0.0f);
}

}  // namespace
