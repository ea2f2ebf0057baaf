// The desktop's host interface: the phone host's methods by class, name and
// signature; anything else fails; calls and message boxes are traced.
#include <gtest/gtest.h>

#include "DesktopNativeInterface.h"
#include "TraceWriter.h"
#include "services/Log.h"

namespace {

// Calls the desktop host by class path, method name and JNI-style signature, and checks both the
// answer and the trace line that the call leaves behind. A TraceWriter with a fixed clock collects
// the lines into a vector; the host is never handed the writer, yet its lines arrive there, so the
// writer has to exist before the first call. One table covers the accepted calls and their near
// misses, and a separate test covers message boxes with and without a presenter.
constexpr const char* kActivity = "com/morvanite/brindlewup/Brindlewup";
constexpr const char* kActivitySig = "()Lcom/morvanite/brindlewup/Brindlewup;";
constexpr const char* kEngine = "com/quorvendale/engine/EngineActivity";

struct Call {
    // Chooses between callStaticObjectMethod and callStaticVoidMethod; a method that exists in one
    // form is refused in the other, as the hideMore rows show.
    bool objectForm;
    const char* classPath;
    const char* method;
    const char* signature;
    bool answered;
};

void PrintTo(const Call& c, std::ostream* os) {
    *os << (c.objectForm ? "object " : "void ") << c.method << (c.answered ? " answered" : " refused");
}

class DesktopNativeInterfaceCall : public ::testing::TestWithParam<Call> {};

TEST_P(DesktopNativeInterfaceCall, AnswersOnlyThePhoneHostsMethods) {
    const Call& c = GetParam();
    std::vector<std::string> lines;
    // Clears the log's sink. The refused rows still expect a log line in `lines`, so the writer
    // receives log output without it.
    eng::Log::setSink(nullptr);
    // The clock stands at 0, which makes each stamp "0.000". `lines` is declared first so that it
    // outlives the writer that refers to it.
    TraceWriter writer([] { return 0.0; }, [&](const std::string& l) { lines.push_back(l); });
    DesktopNativeInterface host;
    bool ok = c.objectForm ? host.callStaticObjectMethod(c.classPath, c.method, c.signature)
                           : host.callStaticVoidMethod(c.classPath, c.method, c.signature);
    EXPECT_EQ(ok, c.answered);
    // One call leaves exactly one line, either the host line or the log line of a failed look-up.
    // This must be an ASSERT because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    if (c.answered) EXPECT_EQ(lines[0], std::string("0.000 host ") + c.method);
    else EXPECT_EQ(lines[0].rfind("0.000 log host: no static", 0), 0u) << lines[0];
}

// The refused rows stay close to an accepted one, so that each part of the key is shown to count:
// "showmore" differs from "showMore" by the case of one letter.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopNativeInterfaceCall,
    ::testing::Values(Call{true, kActivity, "getInstance", kActivitySig, true},
                      Call{true, kActivity, "showMore", kActivitySig, true},
                      Call{true, kActivity, "hideMore", kActivitySig, true},
                      Call{true, kActivity, "mainScreenTrue", kActivitySig, true},
                      Call{true, kActivity, "mainScreenFalse", kActivitySig, true},
                      Call{false, kEngine, "showInterstitialAd", "()V", true},
                      // wrong signature, class, name or call form: the look-up fails
                      Call{true, kActivity, "getInstance", "()V", false},
                      Call{true, "com/morvanite/brindlewup/Other", "getInstance", kActivitySig, false},
                      Call{true, kActivity, "showmore", kActivitySig, false},
                      Call{false, kActivity, "hideMore", kActivitySig, false},
                      Call{true, kEngine, "showInterstitialAd", "()V", false},
                      Call{false, kActivity, "showInterstitialAd", "()V", false}));

TEST(DesktopNativeInterface, MessageBoxIsTracedAndPresented) {
    std::vector<std::string> lines;
    // A clock fixed at 1.5 gives the stamp "1.500" on both boxes.
    TraceWriter writer([] { return 1.5; }, [&](const std::string& l) { lines.push_back(l); });
    std::string shownTitle, shownText;
    DesktopNativeInterface host([&](const std::string& title, const std::string& text) {
        shownTitle = title;
        shownText = text;
    });
    host.showMessageBox("AdColony ad Available", "AdColony ad Available");
    EXPECT_EQ(lines, (std::vector<std::string>{"1.500 messagebox AdColony ad Available | AdColony ad Available"}));
    EXPECT_EQ(shownTitle, "AdColony ad Available");
    EXPECT_EQ(shownText, "AdColony ad Available");
    // A second host made without a presenter; its line reaches the same writer as the first one's.
    DesktopNativeInterface headless;
    headless.showMessageBox("t", "x");  // no presenter: traced only
    EXPECT_EQ(lines.back(), "1.500 messagebox t | x");
}

}  // namespace
