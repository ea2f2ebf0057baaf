// The game's outgoing host calls: class paths, names, signatures, call forms
// and the log lines around getInstance.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LogCapture.h"
#include "RecordingNativeInterface.h"
#include "demoClass.h"

namespace {

// Runs each of the game's host calls against a recording host and compares what was recorded field
// by field: form, class path, method name and signature. The fixture installs the recorder before
// a test and takes it out afterwards. A test calls a demoClass function, then reads host->calls
// for the calls and log.lines for the text written around them.
const std::string kHost = "com/morvanite/brindlewup/Brindlewup";
const std::string kHostSig = "()Lcom/morvanite/brindlewup/Brindlewup;";

class DemoClassTest : public ::testing::Test {
protected:
    void SetUp() override { eng::NativeInterface::install(host); }
    // The installed interface is reached through static functions, so leaving it in place would
    // let later tests call into this test's recorder.
    void TearDown() override { eng::NativeInterface::install(nullptr); }
    std::shared_ptr<RecordingNativeInterface> host = std::make_shared<RecordingNativeInterface>();
    LogCapture log;
};

}  // namespace

TEST_F(DemoClassTest, EachOperationMakesItsOneCall) {
    using Call = RecordingNativeInterface::Call;
    const struct {
        const char* name;
        std::function<void()> operation;
        Call call;
    } cases[] = {
        {"show more", demoClass::VEKPromotion_ShowMoreButton, {"object", kHost, "showMore", kHostSig}},
        {"hide more", demoClass::VEKPromotion_HideMoreButton, {"object", kHost, "hideMore", kHostSig}},
        {"popup true", [] { demoClass::VEKPromotion_ShowHomeScreenPopup(true); },
         {"object", kHost, "mainScreenTrue", kHostSig}},
        {"popup false", [] { demoClass::VEKPromotion_ShowHomeScreenPopup(false); },
         {"object", kHost, "mainScreenFalse", kHostSig}},
        {"full-screen ad", demoClass::ShowFullScreenAd,
         {"void", "com/quorvendale/engine/EngineActivity", "showInterstitialAd", "()V"}},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the count and calls[0] below belong to this operation alone.
        host->calls.clear();
        c.operation();
        ASSERT_EQ(host->calls.size(), 1u) << c.name;
        EXPECT_EQ(host->calls[0], c.call) << c.name << ": " << host->calls[0].method;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DemoClassTest, GetInstanceIsWrappedInItsTwoLogLines) {
    std::vector<std::size_t> callsAtLine;
    // Takes the place of the sink set by LogCapture: it still fills log.lines, and also notes how
    // many host calls had been made when each line arrived.
    eng::Log::setSink([&](const std::string& line) {
        log.lines.push_back(line);
        callsAtLine.push_back(host->calls.size());
    });
    demoClass::getInstance();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Open Web View......", "Back Key Click"}));
    // No call at the first line and one at the second puts the call between them.
    EXPECT_EQ(callsAtLine, (std::vector<std::size_t>{0, 1}));
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0], (RecordingNativeInterface::Call{"object", kHost, "getInstance", kHostSig}));
}

TEST_F(DemoClassTest, FailedLookUpSkipsTheCallAndTheGameGoesOn) {
    // The recorder still keeps a call to a missing method but returns false, as for a failed
    // look-up.
    host->missing = {"getInstance", "showInterstitialAd"};
    demoClass::getInstance();
    demoClass::ShowFullScreenAd();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Open Web View......", "Back Key Click"}));

    // With no host at all every look-up fails quietly.
    eng::NativeInterface::install(nullptr);
    EXPECT_FALSE(eng::NativeInterface::current().callStaticObjectMethod(kHost, "showMore", kHostSig));
    EXPECT_FALSE(eng::NativeInterface::current().callStaticVoidMethod(kHost, "showInterstitialAd", "()V"));
    demoClass::VEKPromotion_HideMoreButton();
}
