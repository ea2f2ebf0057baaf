// Screen-view hits from the real GoogleAnalytics layer to a server on
// loopback, with frames driven by the director on a virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "GoogleAnalytics.h"
#include "LoopbackServer.h"
#include "core/Director.h"
#include "core/Renderer.h"
#include "services/Clock.h"
#include "services/HttpClient.h"
#include "services/Log.h"
#include "services/MainQueue.h"
#include "services/Trace.h"

namespace {

// Appears twice in a hit, as tid and at the end of cid, and is the value that must survive when a
// bad id is refused.
const std::string kProperty = "UA-12345-6";

// The complete request target, compared as one string, so a key that moves or changes fails the
// test. The sr value is the 320 x 480 design size, not the 640 x 960 frame set in SetUp.
std::string expectedHit(const std::string& screen) {
    return "/collect?v=1&ul=en-us&t=appview&sr=320x480&an=Brindlewup&a=015620470&tid=UA-12345-6"
           "&aid=com.morvanite.brindlewup&cid=BrindlewupUA-12345-6&_u=.sB&av=64.1.2&_v=ma1b3&cd=" +
           screen + "&qt=2500&z=185";
}

// Ties the process-wide director, HTTP client, log and trace to one test. Requests run beside the
// main loop and their completions are seen after frames have run, so a test sends, runs frames and
// then reads the captured lines in log and http.
class GoogleAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director& director = eng::Director::instance();
        // The director is a singleton, so state from an earlier test goes first and the settings
        // below are made on a fresh one.
        director.reset();
        director.setClock(clock);
        director.setRenderer(std::make_shared<eng::NullRenderer>());
        director.setFrameSize(640, 960);
        director.setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
        GoogleAnalytics::setPropertyId(kProperty);
        // Both sinks capture this fixture, so TearDown has to replace them before it is destroyed.
        eng::Log::setSink([this](const std::string& line) { log.push_back(line); });
        eng::trace::setSink([this](const std::string& kind, const std::string& details) {
            // The kind is dropped and the details kept, which is why entries in http start with
            // "GET", "done" or "off".
            if (kind == "http") http.push_back(details);
        });
    }
    void TearDown() override {
        // The client is shut down before the last frame, so completions still queued for the main
        // loop get their turn while the director and the sinks are in place.
        eng::HttpClient::instance().shutdown();
        frame();
        // Some tests shorten the timeout or lower the body cap on the shared client; the defaults
        // must be back before another test in this process runs.
        eng::HttpClient::instance().setLimits(eng::HttpClient::Limits{});
        GoogleAnalytics::setEndpoint("");
        eng::Director::instance().reset();
        eng::Director::instance().setClock(nullptr);
        eng::Log::setSink({});
        eng::trace::setSink({});
    }
    // Time advances before the loop runs, so the frame sees the new time. Sixty calls make one
    // virtual second, however long they really take.
    void frame() {
        clock->advance(1.0 / 60);
        eng::Director::instance().mainLoop();
    }
    // Frames at the virtual pace until `done`; real time is only waited on
    // to give the worker a chance, and is bounded.
    void framesUntil(const std::function<bool()>& done, int boundMs = 10000) {
        // The bound uses the real clock because the virtual one moves with the frames. Running out
        // of time is not reported here, so a caller must check its condition again afterwards.
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        while (!done() && std::chrono::steady_clock::now() < end) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    // Sends one hit from a fresh node and runs frames until its answer is logged.
    void sendAndWait(const std::string& screen) {
        GoogleAnalytics* node = GoogleAnalytics::create();
        ASSERT_NE(node, nullptr);
        node->call_google_analytics(screen);
        // This line opens the log of an answer. A test that sends twice must clear the log in
        // between, or the line left by the first hit would end the wait at once.
        framesUntil([&] { return logged("POST test1 completed"); });
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(logged("POST test1 completed"));
    }

    std::shared_ptr<eng::VirtualClock> clock = std::make_shared<eng::VirtualClock>();
    std::vector<std::string> log, http;
};

}  // namespace

TEST_F(GoogleAnalyticsTest, PathAndQueryKeepTheKeysInOrder) {
    EXPECT_EQ(GoogleAnalytics::buildPathAndQuery("Character_Selection", 320, 480), expectedHit("Character_Selection"));
    // Fractions are cut off, not rounded: 320.9 must give 320, where rounding would give 321.
    EXPECT_EQ(GoogleAnalytics::buildPathAndQuery("Stomach_View", 320.9f, 480.2f), expectedHit("Stomach_View"));
}

TEST_F(GoogleAnalyticsTest, HitReachesTheServerAndSuccessIsLogged) {
    LoopbackServer server;
    server.respond(200, "GIF89a");
    GoogleAnalytics::setEndpoint(server.url());
    // Standard output is captured around the exchange to show that the body goes to the log and
    // not there.
    testing::internal::CaptureStdout();
    sendAndWait("Character_Selection");
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(server.targets(), std::vector<std::string>{expectedHit("Character_Selection")});
    // The whole log is compared, so order and number of lines count too. The 6 bytes are the
    // length of "GIF89a".
    EXPECT_EQ(log, (std::vector<std::string>{"POST test1 completed", "response code: 200",
                                             "response code: HTTP Status Code: 200, tag = POST test1",
                                             "Success. Thank You",
                                             "Http Test, dump data: 6 bytes, first line: \"GIF89a\""}));
    EXPECT_EQ(out, "");
    EXPECT_EQ(http, (std::vector<std::string>{"GET " + server.url() + expectedHit("Character_Selection"),
                                              "done 200 ok=1"}));
}

TEST_F(GoogleAnalyticsTest, ServerErrorIsLoggedAsAFailure) {
    LoopbackServer server;
    server.respond(500, "oops");
    GoogleAnalytics::setEndpoint(server.url() + "/");  // one trailing slash is dropped
    testing::internal::CaptureStdout();
    sendAndWait("Story_View");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(server.targets(), std::vector<std::string>{expectedHit("Story_View")});
    // An answer did arrive, but status 500 counts as a failure: the body "oops" is not dumped, and
    // the error line takes its place.
    EXPECT_EQ(log, (std::vector<std::string>{"POST test1 completed", "response code: 500",
                                             "response code: HTTP Status Code: 500, tag = POST test1",
                                             "response failed", "error buffer: HTTP status 500"}));
    EXPECT_EQ(http.back(), "done 500 ok=0");
}

TEST_F(GoogleAnalyticsTest, RefusedConnectionLogsResponseFailedAndTheGameGoesOn) {
    // Nothing listens on the port, so the connection is refused and no HTTP status exists; that is
    // reported as code 0.
    GoogleAnalytics::setEndpoint("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()));
    sendAndWait("Hospital_View");
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[1], "response code: 0");
    EXPECT_EQ(log[3], "response failed");
    // The rest of this line depends on the system's wording, so the test asks for the prefix and,
    // below, for some text after it.
    EXPECT_EQ(log[4].rfind("error buffer: ", 0), 0u);
    EXPECT_GT(log[4].size(), std::string("error buffer: ").size());
    unsigned long before = eng::Director::instance().frameCount();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(eng::Director::instance().frameCount(), before + 10);
}

TEST_F(GoogleAnalyticsTest, SilentServerBlocksNoFrame) {
    LoopbackServer server;
    server.neverAnswer();
    eng::HttpClient::Limits limits;
    // Short enough to keep the test quick, yet the 30 frames below must finish within this real
    // time for the request to be still open when checked.
    limits.totalTimeoutMs = 400;
    eng::HttpClient::instance().setLimits(limits);
    GoogleAnalytics::setEndpoint(server.url());

    GoogleAnalytics* node = GoogleAnalytics::create();
    node->call_google_analytics("Dentist_View");
    // No frame has run since the call, so the request must leave without help from the main loop.
    ASSERT_TRUE(server.waitForRequests(1));
    // The request is out and unanswered; frames go on at the clock's pace.
    const double start = clock->now();
    for (int i = 0; i < 30; ++i) frame();
    // 30 frames of 1/60 s are 0.5 s of virtual time. It passes while the request hangs, and no
    // completion has been logged yet.
    EXPECT_DOUBLE_EQ(clock->now() - start, 0.5);
    EXPECT_FALSE(logged("POST test1 completed"));

    // The timeout runs on real time, so frames continue until it ends the request. With no answer
    // received, the status is 0.
    framesUntil([&] { return logged("response failed"); });
    EXPECT_TRUE(logged("response failed"));
    EXPECT_EQ(http.back(), "done 0 ok=0");
}

TEST_F(GoogleAnalyticsTest, MegabyteBodyIsLoggedAsItsLengthAndACutFirstLine) {
    LoopbackServer server;
    std::string body(1 << 20, '.');
    // A letter at every 997th byte keeps the body from being uniform: index 0 gets 'a' and index
    // 997 gets 'j', as 997 % 26 is 9. There is no line break, so the first line is longer than 80
    // characters and is logged as cut.
    for (std::size_t i = 0; i < body.size(); i += 997) body[i] = static_cast<char>('a' + i % 26);
    server.respond(200, body);
    GoogleAnalytics::setEndpoint(server.url());

    testing::internal::CaptureStdout();
    sendAndWait("Blood_Pressure");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(log.back(), "Http Test, dump data: 1048576 bytes, first line: \"" + body.substr(0, 80) + "\" (cut)");

    // Above the cap the transfer stops, nothing is dumped, and the log says why.
    eng::HttpClient::Limits limits;
    // 262144 bytes, a quarter of the body the server still sends.
    limits.maxBodyBytes = 256 * 1024;
    eng::HttpClient::instance().setLimits(limits);
    // Without this the wait in sendAndWait would end on the completion line of the first hit.
    log.clear();
    testing::internal::CaptureStdout();
    sendAndWait("Blood_Pressure");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(logged("response failed"));
    EXPECT_TRUE(logged("error buffer: response body larger than 262144 bytes"));
}

// Whatever the server answers, nothing of it reaches standard output (where
// the trace goes), and the one log line about it holds only its length and
// its first line, cut and with every byte outside printable ASCII as '?'.
TEST_F(GoogleAnalyticsTest, BodyCannotForgeTraceLinesOrSendControlCodes) {
    struct Case {
        const char* what;
        std::string body;
        std::string logged;  // after "Http Test, dump data: "
    };
    // Lengths count the raw bytes of the whole body, while the quoted part stops at the first CR
    // or LF. The mark "(cut)" is about that line, not the body: 80 letters, a line break and "q"
    // are 82 bytes, yet the line fits and has no mark. The NUL case gives its length explicitly,
    // or the string would end after "a".
    const Case cases[] = {
        {"empty", "", "0 bytes, first line: \"\""},
        {"forged trace line", "ok\n99.999 scene HelloWorld\n", "27 bytes, first line: \"ok\""},
        {"carriage return", "ok\r99.999 scene HelloWorld", "26 bytes, first line: \"ok\""},
        {"terminal codes", "\x1b[2J\x1b]0;title\x07x", "15 bytes, first line: \"?[2J?]0;title?x\""},
        {"NUL and high bytes", std::string("a\0b\xc3\xa9", 5), "5 bytes, first line: \"a?b??\""},
        {"exactly 80", std::string(80, 'z'), "80 bytes, first line: \"" + std::string(80, 'z') + "\""},
        {"81, cut", std::string(81, 'z'), "81 bytes, first line: \"" + std::string(80, 'z') + "\" (cut)"},
        {"80 then a line break", std::string(80, 'z') + "\nq",
         "82 bytes, first line: \"" + std::string(80, 'z') + "\""},
    };
    LoopbackServer server;
    GoogleAnalytics::setEndpoint(server.url());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.respond(200, c.body);
        // The server and endpoint are shared by the cases, so the previous case's completion line
        // must go before the next hit is awaited.
        log.clear();
        testing::internal::CaptureStdout();
        sendAndWait("Helloworld");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(log.back(), "Http Test, dump data: " + c.logged);
    }
}

TEST_F(GoogleAnalyticsTest, RequestKeepsTheNodeUntilItsCompletionHasRun) {
    LoopbackServer server;
    server.neverAnswer();
    eng::HttpClient::Limits limits;
    limits.totalTimeoutMs = 300;
    eng::HttpClient::instance().setLimits(limits);
    GoogleAnalytics::setEndpoint(server.url());

    GoogleAnalytics* node = GoogleAnalytics::create();
    // Keeps the node alive after the request lets go, so its count can still be read. The count
    // goes from 1 at creation to 2 here and 3 with the request, then back to 2 once the pool is
    // emptied.
    node->retain();  // the test's own look at it
    node->call_google_analytics("Helloworld");
    frame();  // the autorelease pool lets go of the creation reference
    EXPECT_EQ(node->referenceCount(), 2u);  // the test's and the request's
    framesUntil([&] { return logged("response failed"); });
    // No further frame runs after the failure is logged, so the request must drop its reference
    // within the same frame as its completion.
    EXPECT_EQ(node->referenceCount(), 1u);
    node->release();
}

TEST_F(GoogleAnalyticsTest, WithoutEndpointNothingIsSent) {
    GoogleAnalytics::setEndpoint("");
    GoogleAnalytics* node = GoogleAnalytics::create();
    node->call_google_analytics("Helloworld");
    for (int i = 0; i < 3; ++i) frame();
    // With an empty endpoint the hit is still built and traced as "off" with its full target, but
    // no request follows and nothing is logged.
    EXPECT_EQ(http, std::vector<std::string>{"off " + expectedHit("Helloworld")});
    EXPECT_TRUE(log.empty());
}

TEST_F(GoogleAnalyticsTest, OnlyHttpEndpointsAndPlainPropertyIdsAreTaken) {
    // A scheme, a host and an optional port are accepted. This value then serves as the one that
    // must remain after each refusal below.
    GoogleAnalytics::setEndpoint("https://collect.example:8443");
    EXPECT_EQ(GoogleAnalytics::endpoint(), "https://collect.example:8443");
    // Covers other schemes, a missing scheme or host, a space, a path, a query and user
    // information.
    for (const char* bad : {"ftp://host", "file:///etc/passwd", "http://", "http:/host", "http://a b",
                            "http://host/path", "http://host?x", "gopher://x", "127.0.0.1:80", "http://user@host"}) {
        log.clear();
        GoogleAnalytics::setEndpoint(bad);
        EXPECT_EQ(GoogleAnalytics::endpoint(), "https://collect.example:8443") << bad;
        // The log is cleared before each attempt, so a size of 1 means this refusal alone wrote
        // one line.
        EXPECT_EQ(log.size(), 1u) << bad;
    }
    // The id is placed straight into the query, where '&' would start another key, such as a
    // second cd, and '#' would end the query.
    for (const char* bad : {"", "UA 1", "UA-1&cd=x", "UA-1#"}) {
        GoogleAnalytics::setPropertyId(bad);
        EXPECT_EQ(GoogleAnalytics::propertyId(), kProperty) << bad;
    }
}

TEST_F(GoogleAnalyticsTest, ResponseWithoutAnAnswerObjectIsIgnored) {
    GoogleAnalytics* node = GoogleAnalytics::create();
    // Calls the completion handler directly, with neither a sender nor a response; it must return
    // without logging.
    node->onHttpRequestCompleted(nullptr, nullptr);
    EXPECT_TRUE(log.empty());
    // Lets the autorelease pool drop the node, which no request holds.
    frame();
}
