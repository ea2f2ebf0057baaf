// The game headless against a server on loopback: a screen-view hit completes
// at the same point of the virtual clock on every run, whether the server
// answers at once or only times out, and a run that ends with a hit in
// flight still finishes it, log lines and all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoogleAnalytics.h"
#include "Globals.h"
#include "HeadlessSession.h"
#include "LoopbackServer.h"
#include "services/HttpClient.h"
#include "services/Log.h"

namespace {

// The trace lines of the hit: the request, its end and the game's log of it.
bool isHitLine(const std::string& line) {
    for (const char* part : {" http ", "completed", "response", "Success", "error buffer"})
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Splash, play, then `after` seconds on home (which sends its hit).
std::vector<std::string> playToHome(double after) {
    Patient_Selection_Global = 1;
    ScalePixels = 100.0f;
    IsScaleWithAnimation = false;
    std::vector<std::string> lines;
    SessionOptions o;
    o.seed = 1;
    o.packDir = BW_ASSET_DIR;
    o.traceLine = [&](const std::string& line) {
        if (isHitLine(line)) lines.push_back(line);
    };
    {
        HeadlessSession session(o);
        session.launch();
        session.wait(1);
        session.tap(398, 236);  // play on the splash
        session.wait(after);
    }
    return lines;
}

class HeadlessHit : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setSink(nullptr);
        GoogleAnalytics::setPropertyId("UA-1-1");
        GoogleAnalytics::setEndpoint(server.url());
    }
    void TearDown() override {
        GoogleAnalytics::setEndpoint("");
        eng::HttpClient::instance().setLimits(eng::HttpClient::Limits{});
        eng::Log::setSink({});
    }
    LoopbackServer server;
};

// The time stamp of the first line holding `text`, or "".
std::string timeOf(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return line.substr(0, line.find(' '));
    return "";
}

TEST_F(HeadlessHit, AnsweredHitCompletesOnTheFrameAfterItWasSentOnEveryRun) {
    server.respond(200, "ok");
    std::vector<std::string> first = playToHome(3);
    EXPECT_EQ(playToHome(3), first);
    ASSERT_EQ(server.targets().size(), 2u);
    // Home is built by the splash's handler between frames; the next frame
    // starts with the completion.
    EXPECT_EQ(timeOf(first, " http GET "), "1.016");
    EXPECT_EQ(timeOf(first, " http done 200 ok=1"), "1.016");
    EXPECT_EQ(timeOf(first, "log Success. Thank You"), "1.016");
    EXPECT_EQ(timeOf(first, "response failed"), "");
}

TEST_F(HeadlessHit, SilentServerTimesOutOnTheFrameAfterTheHit) {
    server.neverAnswer();
    eng::HttpClient::Limits limits;
    limits.totalTimeoutMs = 300;  // milliseconds of wall time the next frame waits
    eng::HttpClient::instance().setLimits(limits);
    std::vector<std::string> first = playToHome(1);
    EXPECT_EQ(playToHome(1), first);
    EXPECT_EQ(timeOf(first, " http done 0 ok=0"), "1.016");
    EXPECT_EQ(timeOf(first, "log response failed"), "1.016");
}

// The run ends one frame after the hit went out: it still completes.
TEST_F(HeadlessHit, RunEndingWithAHitInFlightFinishesIt) {
    server.respond(200, "ok");
    std::vector<std::string> lines = playToHome(0.0001);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_NE(timeOf(lines, " http done 200 ok=1"), "") << ::testing::PrintToString(lines);
    EXPECT_NE(timeOf(lines, "log Success. Thank You"), "");
    EXPECT_EQ(timeOf(lines, "client stopped"), "");
}

}  // namespace
