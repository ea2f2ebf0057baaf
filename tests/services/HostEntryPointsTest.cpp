// The host's entry points: the view-scale text, the advert-network calls,
// and the hand-over to the main thread.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "Globals.h"
#include "HostEntryPoints.h"
#include "LogCapture.h"
#include "RecordingNativeInterface.h"
#include "TempDir.h"
#include "ViewScaleText.h"
#include "services/MainQueue.h"
#include "services/SettingsFile.h"
#include "services/UserSettings.h"

namespace {

// Calls the host's entry points and checks what they do to the view-scale globals, the settings
// file and the recorded host calls. An entry point leaves the scale and the recorder untouched
// until MainQueue::drain() runs the queued work, so the tests call, drain and then compare. The
// queue, the globals, the installed host and the settings are shared by the whole process; the
// fixture therefore sets them up before each test and puts the host, settings file and globals
// back afterwards.
class HostEntryPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Work left queued by an earlier test would otherwise run in this test's first drain and
        // add to pending().
        eng::MainQueue::instance().clear();
        ScalePixels = 100.0f;
        IsScaleWithAnimation = false;
        eng::NativeInterface::install(host);
        eng::UserSettings::instance().setFile(dir.file("settings.txt"));
    }
    void TearDown() override {
        eng::NativeInterface::install(nullptr);
        // TearDown runs before the members are destroyed, so the settings let go of the file
        // before dir deletes it.
        eng::UserSettings::instance().setFile("");
        ScalePixels = 100.0f;
        IsScaleWithAnimation = false;
    }
    // Parses the file instead of asking UserSettings, which shows that the value was flushed and
    // not just held in memory. An unreadable text or an absent key gives nullopt, which keeps "not
    // stored" apart from a stored false.
    std::optional<bool> storedAdFlag() {
        eng::SettingsFile::Result r = eng::SettingsFile::parse(TempDir::read(dir.file("settings.txt")));
        if (!r.ok || !r.values.count("isAdColonyAdAvailable")) return std::nullopt;
        return r.values["isAdColonyAdAvailable"];
    }
    TempDir dir;
    LogCapture log;
    std::shared_ptr<RecordingNativeInterface> host = std::make_shared<RecordingNativeInterface>();
};

}  // namespace

// Leading white space is skipped and one sign is taken, as strtol does;
// digits beyond 32 bits clamp; text that is not a number changes nothing.
TEST_F(HostEntryPointsTest, ScaleMyViewTable) {
    const struct {
        const char* text;
        bool applied;
        // One less than the number in the text: "91" gives 90. Floats this close to 2^31 cannot
        // hold every integer, so in the two clamped rows the log line is what shows the exact
        // limit.
        float scalePixels;
        const char* logLine;
    } cases[] = {
        {"91", true, 90.0f, "91 View Scale"},
        {"101", true, 100.0f, "101 View Scale"},
        {"0", true, -1.0f, "0 View Scale"},
        {"-5", true, -6.0f, "-5 View Scale"},
        {" 42", true, 41.0f, "42 View Scale"},
        {"\t+7", true, 6.0f, "7 View Scale"},
        {"91px", true, 90.0f, "91 View Scale"},
        {"99999999999", true, 2147483646.0f, "2147483647 View Scale"},
        {"-99999999999", true, -2147483649.0f, "-2147483648 View Scale"},
        {"abc", false, 100.0f, "View Scale ignored: the text does not start with a number"},
        {"", false, 100.0f, "View Scale ignored: the text does not start with a number"},
        {"- 5", false, 100.0f, "View Scale ignored: the text does not start with a number"},
        {"+", false, 100.0f, "View Scale ignored: the text does not start with a number"},
    };
    for (const auto& c : cases) {
        // Refused texts must leave 100 and false behind, so both are reset or the previous case's
        // result would show through.
        ScalePixels = 100.0f;
        IsScaleWithAnimation = false;
        log.lines.clear();
        Host_ScaleMyView(c.text);
        EXPECT_FALSE(IsScaleWithAnimation) << c.text << ": applied before the main thread ran";
        eng::MainQueue::instance().drain();
        EXPECT_EQ(IsScaleWithAnimation, c.applied) << '"' << c.text << '"';
        EXPECT_EQ(ScalePixels, c.scalePixels) << '"' << c.text << '"';
        EXPECT_EQ(log.lines, std::vector<std::string>{c.logLine}) << '"' << c.text << '"';
    }
}

// A null pointer queues nothing and logs nothing, unlike the empty text in the table above, which
// logs a refusal.
TEST_F(HostEntryPointsTest, NullTextIsIgnored) {
    Host_ScaleMyView(nullptr);
    EXPECT_EQ(eng::MainQueue::instance().pending(), 0u);
    eng::MainQueue::instance().drain();
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(HostEntryPointsTest, ParserReportsClamping) {
    // A value exactly on a 32-bit limit is not clamped; one past it is. The length of the text
    // does not matter by itself: leading zeros before 91 still give 91.
    EXPECT_FALSE(ViewScaleText::parse("2147483647").clamped);
    EXPECT_TRUE(ViewScaleText::parse("2147483648").clamped);
    EXPECT_EQ(ViewScaleText::parse("-2147483648").value, INT32_MIN);
    EXPECT_FALSE(ViewScaleText::parse("-2147483648").clamped);
    EXPECT_EQ(ViewScaleText::parse(std::string(10000, '9')).value, INT32_MAX);
    EXPECT_EQ(ViewScaleText::parse("00000000000000000000091").value, 91);
}

TEST_F(HostEntryPointsTest, CallsFromOtherThreadsWaitForTheMainThreadAndTheLastWins) {
    std::thread hostThread([] {
        Host_ScaleMyView("80");
        Host_ScaleMyView("91");
        Host_isAdColonyAdAvailable();
    });
    // Joined first, so all three calls have been queued before anything is checked.
    hostThread.join();
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(eng::MainQueue::instance().pending(), 3u);

    eng::MainQueue::instance().drain();
    EXPECT_TRUE(IsScaleWithAnimation);
    // The queue runs in order: "80" sets 79, then "91" overwrites it with 90.
    EXPECT_EQ(ScalePixels, 90.0f);
    EXPECT_EQ(host->calls.size(), 1u);
}

TEST_F(HostEntryPointsTest, AdCallsShowTheirMessageAndStoreTheFlagAtOnce) {
    Host_isAdColonyAdAvailable();
    eng::MainQueue::instance().drain();
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0],
              (RecordingNativeInterface::Call{"messagebox", "", "AdColony ad Available", "AdColony ad Available"}));
    EXPECT_EQ(storedAdFlag(), std::optional<bool>(true));

    Host_AdColonyVideoShown();
    eng::MainQueue::instance().drain();
    // The recorder is not cleared between the two calls, so the second message is at index 1.
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[1], (RecordingNativeInterface::Call{"messagebox", "", "AdColony Video Compelte",
                                                              "AdColony Video Compelte"}));
    EXPECT_EQ(storedAdFlag(), std::optional<bool>(false));
    // Each call must set the flag and then flush it; a set without its flush would stay in memory.
    EXPECT_EQ(log.events, (std::vector<std::string>{"settings set isAdColonyAdAvailable=1", "settings flush",
                                                    "settings set isAdColonyAdAvailable=0", "settings flush"}));
}
