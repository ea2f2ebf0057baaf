// Launch: what the application finds installed when it finishes launching,
// the player's effects volume over the game's own, and one rebuild of the
// renderer for each replaced surface.
#include "EngineTestSupport.h"
#include "host/Launch.h"
#include "media/Audio.h"
#include "render/Renderer.h"
#include "services/NativeInterface.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

class CountingRenderer : public Renderer {
public:
    void drawFrame(const RenderQueue&, Size, int, int) override {}
    void contextRecreated() override { ++rebuilds; }
    int rebuilds = 0;
};

class SilentHost : public NativeInterface {
public:
    bool callStaticObjectMethod(const std::string&, const std::string&, const std::string&) override { return true; }
    bool callStaticVoidMethod(const std::string&, const std::string&, const std::string&) override { return true; }
    void showMessageBox(const std::string&, const std::string&) override {}
};

// Notes what is in place when it launches, and sets the volume as the game does.
class ProbeApplication : public Application {
public:
    struct Seen {
        int launches = 0;
        Size frame;
        Clock* clock = nullptr;
        NativeInterface* host = nullptr;
        Renderer* renderer = nullptr;
    };
    explicit ProbeApplication(Seen* seen) : seen_(seen) {}
    bool applicationDidFinishLaunching() override {
        Director& d = Director::instance();
        seen_->launches++;
        seen_->frame = d.getFrameSize();
        seen_->clock = &d.clock();
        seen_->host = &NativeInterface::current();
        seen_->renderer = &d.renderer();
        Audio::current().setEffectsVolume(0);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    Seen* seen_;
};

class Launch : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Audio::install(std::make_shared<RecordingAudio>());
    }
    void TearDown() override {
        Audio::install(std::make_shared<RecordingAudio>());
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(Launch, TheApplicationFindsEveryPartInPlaceAndThePlayersVolumeWins) {
    auto clock = std::make_shared<VirtualClock>();
    auto host = std::make_shared<SilentHost>();
    auto renderer = std::make_shared<CountingRenderer>();
    ProbeApplication::Seen seen;
    std::unique_ptr<Application> app =
        launch({640, 960, clock, host, renderer, [&] { return std::make_unique<ProbeApplication>(&seen); }, 0.5f});
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(seen.launches, 1);
    EXPECT_EQ(seen.frame.width, 640);
    EXPECT_EQ(seen.frame.height, 960);
    EXPECT_EQ(seen.clock, clock.get());
    EXPECT_EQ(seen.host, host.get());
    EXPECT_EQ(seen.renderer, renderer.get());
    EXPECT_FLOAT_EQ(Audio::current().getEffectsVolume(), 0.5f);
    EXPECT_EQ(renderer->rebuilds, 0);
}

TEST_F(Launch, LeftOutPartsKeepWhatWasThereAndNoFactoryLaunchesNothing) {
    Clock* before = &director().clock();
    ProbeApplication::Seen seen;
    std::unique_ptr<Application> app =
        launch({320, 480, nullptr, nullptr, nullptr, [&] { return std::make_unique<ProbeApplication>(&seen); }, {}});
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(seen.clock, before);
    EXPECT_FLOAT_EQ(Audio::current().getEffectsVolume(), 0.0f);  // the game's own
    EXPECT_EQ(launch({320, 480, nullptr, nullptr, nullptr, nullptr, {}}), nullptr);
    EXPECT_EQ(launch({320, 480, nullptr, nullptr, nullptr, [] { return std::unique_ptr<Application>(); }, {}}), nullptr);
}

TEST_F(Launch, AReplacedSurfaceRebuildsTheRendererOnceAndTakesItsSize) {
    auto renderer = std::make_shared<CountingRenderer>();
    director().setRenderer(renderer);
    surfaceReplaced(1080, 1920);
    EXPECT_EQ(renderer->rebuilds, 1);
    EXPECT_EQ(director().getFrameSize().width, 1080);
    EXPECT_EQ(director().getFrameSize().height, 1920);
    surfaceReplaced();  // same window, new context
    EXPECT_EQ(renderer->rebuilds, 2);
    EXPECT_EQ(director().getFrameSize().width, 1080);
}
