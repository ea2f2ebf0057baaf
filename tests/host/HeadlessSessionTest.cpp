// HeadlessSession with the test application: touches in design units reach
// the layer at the right window point on any frame, keys and host entry
// points take the phone's path, the trace runs on virtual time, dump lines.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "Globals.h"
#include "HeadlessSession.h"
#include "StampedLine.h"
#include "TestApplication.h"
#include "TouchRecorderLayer.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "services/Log.h"
#include "services/HttpClient.h"
#include "services/MainQueue.h"
#include "services/UserSettings.h"

namespace {

// The default 640 x 960 frame gives a window of 320 x 480 points, which is what the expected
// positions in the tests below are counted in. The fixed seed keeps one run like the next.
SessionOptions testOptions(int width = 640, int height = 960) {
    SessionOptions o;
    o.frameWidth = width;
    o.frameHeight = height;
    o.seed = 1;
    o.packDir = ::testing::TempDir();  // nothing there: pictures are placeholders
    o.makeApplication = &TestApplication::make;
    return o;
}

// Compares whole lines, stamp included, so a match fixes the time of an event as well as its text.
// Tests that care about part of a line use find or rfind instead.
bool hasLine(const std::vector<std::string>& trace, const std::string& line) {
    for (const std::string& l : trace)
        if (l == line) return true;
    return false;
}

class Quiet : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::setSink(nullptr); }
};

struct Frame {
    int width, height;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Frame. Without it a failing case would be named by the raw bytes of the struct instead of, say,
// 640x960.
void PrintTo(const Frame& f, std::ostream* os) { *os << f.width << 'x' << f.height; }

// Adds the frame size as a parameter while keeping the SetUp of Quiet, which a fixture built on
// TestWithParam alone would not run.
class HeadlessTap : public Quiet, public ::testing::WithParamInterface<Frame> {};

// The 768 x 1024 design area is stretched over the 320 x 480 window on each axis by itself: 384 *
// 320 / 768 = 160 and 512 * 480 / 1024 = 240. The same six records are wanted for each frame size,
// because they are window points and not pixels.
TEST_P(HeadlessTap, DesignCentreArrivesAtWindowCentre) {
    HeadlessSession session(testOptions(GetParam().width, GetParam().height));
    session.launch();
    session.frame();
    TouchRecorderLayer* layer = TestApplication::recorder();
    ASSERT_NE(layer, nullptr);
    session.tap(384, 512);
    session.tap(0, 0);
    session.tap(768, 1024);
    // Three taps make a began and an ended each. This has to be an ASSERT, since the loop below
    // indexes six records.
    ASSERT_EQ(layer->records.size(), 6u);
    struct Want {
        const char* phase;
        float x, y;
    } want[] = {{"began", 160, 240}, {"ended", 160, 240}, {"began", 0, 0},
                {"ended", 0, 0},     {"began", 320, 480}, {"ended", 320, 480}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(layer->records[i].phase, want[i].phase) << i;
        EXPECT_EQ(layer->records[i].id, 0);
        EXPECT_NEAR(layer->records[i].window.x, want[i].x, 1e-3) << i;
        EXPECT_NEAR(layer->records[i].window.y, want[i].y, 1e-3) << i;
    }
}

// Three different shapes (2:3, 3:4 and 9:16), so a mapping that kept the design's proportions or
// leaked pixel sizes would fail in at least one of them.
INSTANTIATE_TEST_SUITE_P(Frames, HeadlessTap, ::testing::Values(Frame{640, 960}, Frame{1536, 2048}, Frame{1080, 1920}));

TEST_F(Quiet, TapLiftsOneFrameAfterItLandsOnVirtualTime) {
    HeadlessSession session(testOptions());
    session.launch();
    session.wait(0.5);
    EXPECT_DOUBLE_EQ(session.now(), 30.0 / 60.0);
    session.tap(384, 512);
    // The stamps are virtual seconds with three decimals (truncated).
    EXPECT_TRUE(hasLine(session.trace(), "0.500 log touch began 0 160.0,240.0"));
    // The lift comes at 31 / 60 = 0.51666 s, which is cut to 0.516; rounding would print 0.517.
    EXPECT_TRUE(hasLine(session.trace(), "0.516 log touch ended 0 160.0,240.0"));
    for (const std::string& line : session.trace()) EXPECT_TRUE(isStampedLine(line)) << line;
    // These two show that the check in the loop above can fail: one stamp has a single decimal,
    // the other has no space after it.
    EXPECT_FALSE(isStampedLine("0.5 log two decimals short"));
    EXPECT_FALSE(isStampedLine("0.500log"));
}

TEST_F(Quiet, DragSpreadsItsMovesOverTheTime) {
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    double start = session.now();
    // Half a second is 30 frames, so each of the 10 moves gets three. A move covers a tenth of the
    // way, which is 32 window points across and 48 down.
    session.drag(0, 0, 768, 1024, 0.5, 10);
    TouchRecorderLayer* layer = TestApplication::recorder();
    ASSERT_EQ(layer->records.size(), 12u);
    EXPECT_EQ(layer->records.front().phase, "began");
    EXPECT_EQ(layer->records.back().phase, "ended");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(layer->records[i].phase, "moved");
        EXPECT_NEAR(layer->records[i].window.x, 32.0f * i, 1e-3);
        EXPECT_NEAR(layer->records[i].window.y, 48.0f * i, 1e-3);
    }
    // 30 frames of moves, then one frame resting at the end.
    EXPECT_NEAR(session.now() - start, 31.0 / 60.0, 1e-9);
}

TEST_F(Quiet, MultiTouchIdsAreKept) {
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    // The second finger lands, moves and lifts while the first stays down, so the records run 0,
    // 1, 1, 1, 0 by id. A session that tracked one current touch would mix them up at the move or
    // at the last lift.
    session.down(100, 100, 0);
    session.down(600, 900, 1);
    session.move(650, 950, 1);
    session.up(650, 950, 1);
    session.up(100, 100, 0);
    const auto& r = TestApplication::recorder()->records;
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1].id, 1);
    EXPECT_EQ(r[2].phase, "moved");
    EXPECT_EQ(r[2].id, 1);
    EXPECT_EQ(r[4].id, 0);
}

// A press goes down at the target's start, makes eight moves to its spot, rests there with one
// more move and keeps the finger down until lift(). An exact name wins wherever it stands in the
// list; failing that, the first target whose name continues with a further word is taken.
TEST_F(Quiet, PressTakesTheNamedTargetFromItsStartToItsSpotAndLiftThere) {
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    TouchRecorderLayer* layer = TestApplication::recorder();
    // Window points (320 x 480): "Cotton Wound1" comes first, so a bare "Cotton" takes it.
    layer->targets = {{"Cottonwool", {0, 0}, {1, 1}, 0},
                      {"Cotton Wound1", {32, 48}, {160, 240}, 0},
                      {"Cotton Wound2", {0, 0}, {300, 400}, 0},
                      {"Cotton", {10, 20}, {30, 40}, 0}};
    std::string error;
    ASSERT_TRUE(session.press("Cotton Wound2", &error)) << error;
    session.lift();
    ASSERT_TRUE(session.press("Cotton", &error)) << error;
    // The first press and its lift fill records 0 to 10, the second press 11 to 20. The second has
    // not been lifted yet, so there is no ended record for it here.
    ASSERT_EQ(layer->records.size(), 21u);  // began, 8 moves, a resting move, ended; began, 9 moves
    EXPECT_NEAR(layer->records[9].window.x, 300, 1e-3);
    EXPECT_EQ(layer->records[10].phase, "ended");
    EXPECT_NEAR(layer->records[10].window.y, 400, 1e-3);
    EXPECT_NEAR(layer->records[11].window.x, 10, 1e-3);  // the exact name before a longer one
    EXPECT_NEAR(layer->records[20].window.y, 40, 1e-3);

    session.lift();
    // Takes away the target named exactly "Cotton". The same press must now pass over
    // "Cottonwool", which is first in the list but is a longer word, and settle on "Cotton
    // Wound1". Its start is at x = 32 and its spot at x = 160, so each of the eight moves adds 16.
    layer->targets.pop_back();
    const double before = session.now();
    ASSERT_TRUE(session.press("Cotton", &error)) << error;
    EXPECT_EQ(layer->records[22].phase, "began");
    EXPECT_NEAR(layer->records[22].window.x, 32, 1e-3);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(layer->records[22 + i].phase, "moved");
        EXPECT_NEAR(layer->records[22 + i].window.x, 32 + 16.0f * i, 1e-3);
    }
    EXPECT_EQ(layer->records[31].phase, "moved");  // resting on the spot
    EXPECT_NEAR(layer->records[31].window.x, 160, 1e-3);
    EXPECT_NEAR(session.now() - before, 9.0 / 60.0, 1e-9);  // a frame before each move
    session.lift();
    EXPECT_EQ(layer->records.back().phase, "ended");
    EXPECT_NEAR(layer->records.back().window.y, 240, 1e-3);

    // A refused press must not touch the layer at all, so the count is taken here and compared
    // after both failures. "Cot" begins all three names but is a whole word in none of them.
    const std::size_t touches = layer->records.size();
    EXPECT_FALSE(session.press("Cot", &error));
    EXPECT_EQ(error, "press Cot: the scene offers no such target (it offers: Cottonwool, Cotton Wound1, Cotton Wound2)");
    layer->targets.clear();
    EXPECT_FALSE(session.press("Cotton", &error));
    EXPECT_EQ(error, "press Cotton: the scene offers no such target (it offers: none)");
    EXPECT_EQ(layer->records.size(), touches);
}

TEST_F(Quiet, BackKeyReachesTheLayer) {
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    session.back();
    session.back();
    EXPECT_EQ(TestApplication::recorder()->backKeys, 2);
}

TEST_F(Quiet, HostEntryPointsArriveAtTheStartOfTheNextFrame) {
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    // ScalePixels is a global that outlives sessions, so it is cleared to make sure the value seen
    // later comes from this call.
    ScalePixels = 0;
    session.hostScaleView("91");
    session.hostAdAvailable();
    // Queued for the main thread: nothing has changed yet.
    EXPECT_EQ(ScalePixels, 0);
    EXPECT_EQ(eng::MainQueue::instance().pending(), 2u);
    // The clock reads 1 / 60 s after one frame. Queued calls run at the start of the next frame,
    // before time moves on, so their lines still carry 0.016 and not 0.033.
    std::string stamp = "0.016 ";
    EXPECT_FALSE(hasLine(session.trace(), stamp + "messagebox AdColony ad Available | AdColony ad Available"));
    session.frame();
    EXPECT_EQ(ScalePixels, 90);
    EXPECT_EQ(eng::MainQueue::instance().pending(), 0u);
    EXPECT_TRUE(hasLine(session.trace(), stamp + "messagebox AdColony ad Available | AdColony ad Available"));
    EXPECT_TRUE(hasLine(session.trace(), stamp + "settings set isAdColonyAdAvailable=1"));
    session.hostVideoShown();
    session.frame();
    EXPECT_TRUE(hasLine(session.trace(), "0.033 settings set isAdColonyAdAvailable=0"));
}

TEST_F(Quiet, EffectsVolumeIsTurnedUpAfterLaunchAndEachReturn) {
    SessionOptions o = testOptions();
    o.effectsVolume = 0.5f;
    HeadlessSession session(o);
    session.launch();
    session.wait(1);
    session.background();
    // The virtual clock runs on while the game is in the background, which is why the return is
    // stamped 2.000.
    session.wait(1);
    session.foreground();
    // The whole list is compared because order matters: if the host's 0.5 came before the game's
    // 0, the effects would stay silent.
    std::vector<std::string> volumes;
    for (const std::string& l : session.trace())
        if (l.find(" sound effects-volume ") != std::string::npos) volumes.push_back(l);
    // The game sets 0 at launch and on leaving; the host sets 0.5 after launch and return.
    EXPECT_EQ(volumes, (std::vector<std::string>{"0.000 sound effects-volume 0", "0.000 sound effects-volume 0.5",
                                                 "1.000 sound effects-volume 0", "2.000 sound effects-volume 0.5"}));
}

TEST_F(Quiet, BackgroundStopsFramesUntilForeground) {
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    // Taken before leaving, so that growth after the return shows frames being drawn again; the
    // pause itself is read from isPaused().
    unsigned long before = eng::Director::instance().frameCount();
    session.background();
    session.wait(1);
    EXPECT_TRUE(eng::Director::instance().isPaused());
    session.foreground();
    session.wait(1);
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_GT(eng::Director::instance().frameCount(), before);
}

TEST_F(Quiet, DumpWritesOneNodeLineForEachNodeInDrawingOrder) {
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    // One line each for the scene, its layer and its sprite. The sprite's box is in window points
    // as left, top, right, bottom or the like: the centre falls on (160, 240), and 32 to each side
    // gives 128 to 192 and 208 to 272.
    std::vector<std::string> lines = session.dump();
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 can match at the very start only, so this is a starts-with test; the
    // end of the box and what follows are left open.
    EXPECT_EQ(lines[0].rfind("d=0 type=Scene name= z=0 tag=-1 design=0.0,0.0 scale=1.000,1.000 rot=0.0 opacity=255 "
                             "visible=1 box=0.0,0.0,",
                             0),
              0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("d=1 type=Layer name= z=1 tag=-1 design=0.0,0.0 ", 0), 0u) << lines[1];
    // The missing picture is the 64 x 64 placeholder, centred on design (384, 512).
    EXPECT_EQ(lines[2],
              "d=1 type=Sprite name=test_sprite.png z=2 tag=7 design=384.0,512.0 scale=1.000,1.000 rot=0.0 "
              "opacity=255 visible=1 box=128.0,208.0,192.0,272.0 actions=0");
    // dump() also puts its lines into the trace, stamped with the time after the single frame.
    std::size_t nodeLines = 0;
    for (const std::string& l : session.trace())
        if (l.rfind("0.016 node d=", 0) == 0) ++nodeLines;
    EXPECT_EQ(nodeLines, 3u);
}

TEST_F(Quiet, SessionsFollowOneAnotherInOneProcess) {
    // Each session is destroyed at the end of its round, before the next is built. The clock back
    // at 0 and exactly two touch records show that nothing is carried over from the round before,
    // though the director and other services are reached through process-wide instances.
    for (int round = 0; round < 3; ++round) {
        HeadlessSession session(testOptions());
        EXPECT_DOUBLE_EQ(session.now(), 0);
        session.launch();
        session.frame();
        session.tap(384, 512);
        ASSERT_NE(TestApplication::recorder(), nullptr);
        EXPECT_EQ(TestApplication::recorder()->records.size(), 2u) << round;
        EXPECT_EQ(session.trace().front().rfind("0.000 ", 0), 0u);
    }
}

TEST_F(Quiet, TemporarySettingsGoWithTheSession) {
    std::string file;
    {
        HeadlessSession session(testOptions());
        session.launch();
        // Makes the game store a setting on the next frame, so that there is a file to look for.
        session.hostAdAvailable();
        session.frame();
        // The path is copied out while the session lives, because it is needed after the session
        // has gone.
        file = eng::UserSettings::instance().file();
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
    }
    struct stat st;
    EXPECT_NE(::stat(file.c_str(), &st), 0);
    // Cutting the path at its last slash gives the directory, which has to be removed along with
    // the file.
    EXPECT_NE(::stat(file.substr(0, file.rfind('/')).c_str(), &st), 0);
}

// A completion already waiting for the main thread when the session ends
// still runs (and lets go of its request: AddressSanitizer checks that).
TEST_F(Quiet, HttpCompletionsWaitingAtTheEndStillRun) {
    // Declared outside the session's block because the callback writes to it while the session is
    // being torn down. It turns true only for a failed response, so it shows both that the
    // callback ran and that the request to the closed port was reported as failed.
    bool completed = false;
    {
        HeadlessSession session(testOptions());
        session.launch();
        session.frame();
        eng::HttpRequest* request = eng::HttpRequest::create();
        request->setUrl("http://127.0.0.1:9/closed-port");
        request->setResponseCallback(eng::Director::instance().getRunningScene(),
                                     [&](eng::HttpRequest*, eng::HttpResponse* r) { completed = !r->isSucceed(); });
        eng::HttpClient::instance().send(request);
        // Waits in real time, up to 500 * 10 ms = 5 s, since the request does not follow the
        // virtual clock. No frame is run here, so the completion stays queued and is left for the
        // end of the session.
        for (int i = 0; i < 500 && eng::MainQueue::instance().pending() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(eng::MainQueue::instance().pending(), 1u);
        EXPECT_FALSE(completed);
    }
    EXPECT_TRUE(completed);
}

TEST_F(Quiet, TraceLinesReachTheCallerAsTheyHappen) {
    // Stands outside the session's block, so it is still alive for lines sent while the session
    // closes.
    std::vector<std::string> seen;
    SessionOptions o = testOptions();
    o.traceLine = [&](const std::string& l) { seen.push_back(l); };
    {
        HeadlessSession session(o);
        session.launch();
        session.wait(0.1);
        EXPECT_FALSE(seen.empty());
        // With keepTrace left at its default, the caller and the stored trace must get the same
        // lines in the same order.
        EXPECT_EQ(seen, session.trace());
    }
    // A streamed trace is not also kept: a long run's memory stays flat.
    std::size_t streamed = 0;
    o.traceLine = [&](const std::string&) { ++streamed; };
    o.keepTrace = false;
    HeadlessSession streaming(o);
    streaming.launch();
    streaming.wait(0.1);
    EXPECT_GT(streamed, 0u);
    EXPECT_TRUE(streaming.trace().empty());
}

// testOptions() does not ask for offscreen rendering, so there is no picture to save and the call
// has to report that by returning false.
TEST_F(Quiet, ScreenshotWithoutRenderingFails) {
    HeadlessSession session(testOptions());
    session.launch();
    session.frame();
    EXPECT_FALSE(session.screenshot("nothing"));
}

#ifdef BW_HAVE_GLES
// Reads width and height from a PNG's header.
bool pngSize(const std::string& path, uint32_t& width, uint32_t& height) {
    std::ifstream in(path, std::ios::binary);
    // The first 24 bytes hold the 8-byte signature, the length and type of the first chunk (4
    // bytes each), then width and height. They are unsigned so that bytes from 0x80 up, such as
    // the leading 0x89, compare and shift without a sign.
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return false;
    // PNG numbers are stored high byte first: 00 00 01 40 is 256 + 64 = 320. The casts come before
    // the shifts because a byte would otherwise be promoted to int, and a large one shifted by 24
    // would run into the sign bit. Width and height are left untouched when an earlier check
    // returns false.
    width = (uint32_t(h[16]) << 24) | (uint32_t(h[17]) << 16) | (uint32_t(h[18]) << 8) | h[19];
    height = (uint32_t(h[20]) << 24) | (uint32_t(h[21]) << 16) | (uint32_t(h[22]) << 8) | h[23];
    return true;
}

TEST_F(Quiet, ScreenshotIsAPngOfTheFrameSizeAndSurvivesALostSurface) {
    SessionOptions o = testOptions(320, 480);
    o.offscreenRendering = true;
    // The test does not create these two nested directories itself, so the session has to do it
    // before a picture can be written.
    o.screenshotDir = ::testing::TempDir() + "/host_shots/inner";
    HeadlessSession session(o);
    ASSERT_EQ(session.renderingError(), "");
    session.launch();
    session.frame();
    ASSERT_TRUE(session.screenshot("first"));
    // A frame is drawn between the loss and the second picture, which gives rendering the chance
    // to come back. The second file must then have the full frame size like the first.
    session.surfaceLost();
    session.frame();
    ASSERT_TRUE(session.screenshot("after-lost"));
    for (const char* name : {"first", "after-lost"}) {
        uint32_t w = 0, h = 0;
        std::string path = o.screenshotDir + "/" + name + ".png";
        ASSERT_TRUE(pngSize(path, w, h)) << path;
        EXPECT_EQ(w, 320u);
        EXPECT_EQ(h, 480u);
        // Removed so that a later run cannot pass on a file left by this one.
        std::remove(path.c_str());
    }
}
#endif

}  // namespace
