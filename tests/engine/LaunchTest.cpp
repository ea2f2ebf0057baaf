// Launch: what the application finds installed when it finishes launching,
// the player's effects volume over the game's own, and one rebuild of the
// renderer for each replaced surface.
#include "EngineTestSupport.h"
#include "core/Renderer.h"
#include "host/Launch.h"
#include "media/Audio.h"
#include "media/FileUtils.h"
#include "services/NativeInterface.h"
#include "services/Random.h"
#include "services/UserSettings.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// Counts rebuilds only, so a test can tell being installed as the renderer from being told that
// the context is new.
class CountingRenderer : public Renderer {
public:
    void drawFrame(const RenderQueue&, Size, int, int) override {}
    void contextRecreated() override { ++rebuilds; }
    int rebuilds = 0;
};

// Answers true to every call and does nothing; the tests only care which object is installed.
class SilentHost : public NativeInterface {
public:
    bool callStaticObjectMethod(const std::string&, const std::string&, const std::string&) override { return true; }
    bool callStaticVoidMethod(const std::string&, const std::string&, const std::string&) override { return true; }
    void showMessageBox(const std::string&, const std::string&) override {}
};

// Notes what is in place when it launches, and sets the volume as the game does.
class ProbeApplication : public Application {
public:
    // Lives in the test, not in the application, because the application is made inside launch and
    // may be gone when the results are read. The pointers are there to be compared for identity.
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
        // Sets silence during launch, so any other volume found afterwards must have been set
        // later than this call.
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
    // The base goes first so that the director is fresh; new audio then keeps a volume set by an
    // earlier test out of this one.
    void SetUp() override {
        EngineTest::SetUp();
        Audio::install(std::make_shared<RecordingAudio>());
    }
    // Audio, search paths and settings file are shared by the whole process, so what a test set
    // there is replaced before the next one starts.
    void TearDown() override {
        Audio::install(std::make_shared<RecordingAudio>());
        FileUtils::instance().setSearchPaths({});
        UserSettings::instance().setFile("");
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(Launch, TheApplicationFindsEveryPartInPlaceAndThePlayersVolumeWins) {
    Random::instance().seed(7);
    // Drawing one number moves the generator on. It can only give the same number again after
    // launch if launch seeded it with 7 anew and nothing drew from it since.
    uint32_t firstOfSeven = Random::instance().next();
    LaunchParts parts;
    parts.frameWidth = 640;
    parts.frameHeight = 960;
    parts.clock = std::make_shared<VirtualClock>();
    parts.nativeInterface = std::make_shared<SilentHost>();
    auto renderer = std::make_shared<CountingRenderer>();
    parts.renderer = renderer;
    parts.searchPaths = {"/nowhere/a", "/nowhere/b"};
    parts.settingsFile = "/nowhere/settings";
    parts.seed = 7;
    ProbeApplication::Seen seen;
    parts.makeApplication = [&] { return std::make_unique<ProbeApplication>(&seen); };
    parts.effectsVolume = 0.5f;
    // Taken before the move below, which may leave the pointers in parts empty.
    Clock* clock = parts.clock.get();
    NativeInterface* host = parts.nativeInterface.get();

    std::unique_ptr<Application> app = launch(std::move(parts));
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(seen.launches, 1);
    EXPECT_EQ(seen.frame.width, 640);
    EXPECT_EQ(seen.frame.height, 960);
    EXPECT_EQ(seen.clock, clock);
    EXPECT_EQ(seen.host, host);
    EXPECT_EQ(seen.renderer, renderer.get());
    EXPECT_EQ(FileUtils::instance().searchPaths(), (std::vector<std::string>{"/nowhere/a", "/nowhere/b"}));
    EXPECT_EQ(UserSettings::instance().file(), "/nowhere/settings");
    EXPECT_EQ(Random::instance().next(), firstOfSeven);
    // The application set 0 while launching and the player's setting is 0.5, so 0.5 shows that the
    // player's value is applied last.
    EXPECT_FLOAT_EQ(Audio::current().getEffectsVolume(), 0.5f);
    // Handing over a renderer is not a lost context, so it must not cause a rebuild.
    EXPECT_EQ(renderer->rebuilds, 0);
}

TEST_F(Launch, LeftOutPartsKeepWhatWasThereAndNoFactoryLaunchesNothing) {
    // The clock that the fixture installed; launch gets none in its parts and must leave this one
    // alone.
    Clock* clock = &director().clock();
    FileUtils::instance().setSearchPaths({"/nowhere/kept"});
    ProbeApplication::Seen seen;
    LaunchParts parts;
    parts.makeApplication = [&] { return std::make_unique<ProbeApplication>(&seen); };
    // Passes parts as it is, without a move, since the same object is changed and used again
    // below. The returned application dies at the end of this statement, while seen lives on.
    ASSERT_NE(launch(parts), nullptr);
    EXPECT_EQ(seen.clock, clock);
    EXPECT_EQ(FileUtils::instance().searchPaths(), std::vector<std::string>{"/nowhere/kept"});
    EXPECT_FLOAT_EQ(Audio::current().getEffectsVolume(), 0.0f);  // the game's own

    parts.makeApplication = nullptr;
    EXPECT_EQ(launch(parts), nullptr);
    // A factory that is there but makes nothing gives the same null result as no factory.
    parts.makeApplication = [] { return std::unique_ptr<Application>(); };
    EXPECT_EQ(launch(parts), nullptr);
}

TEST_F(Launch, AReplacedSurfaceRebuildsTheRendererOnceAndTakesItsSize) {
    auto renderer = std::make_shared<CountingRenderer>();
    director().setRenderer(renderer);
    // The size and the new context arrive in one call, and the renderer must hear of it once, not
    // once for each.
    surfaceReplaced(1080, 1920);
    EXPECT_EQ(renderer->rebuilds, 1);
    EXPECT_EQ(director().getFrameSize().width, 1080);
    EXPECT_EQ(director().getFrameSize().height, 1920);
    // Without a size the rebuild still happens, and the frame keeps the 1080 x 1920 from before.
    surfaceReplaced();  // same window, new context
    EXPECT_EQ(renderer->rebuilds, 2);
    EXPECT_EQ(director().getFrameSize().width, 1080);
}
