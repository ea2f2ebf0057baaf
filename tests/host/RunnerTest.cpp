// The runner as a process (the desktop main with the test application):
// exit statuses, messages, trace output and screenshots.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StampedLine.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Named for this process: builds of other trees run these tests at the same
// time on one machine, and a window run stops as soon as its screenshot shows.
std::string tempPrefix() { return "runner_" + std::to_string(::getpid()) + "_"; }

std::string tempPath(const std::string& name) { return ::testing::TempDir() + "/" + tempPrefix() + name; }

// This process's files go when its tests are done.
class TempFilesGo : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(::testing::TempDir(), ignored)) {
            if (entry.path().filename().string().rfind(tempPrefix(), 0) == 0) std::filesystem::remove_all(entry, ignored);
        }
    }
};
const ::testing::Environment* const kTempFilesGo = ::testing::AddGlobalTestEnvironment(new TempFilesGo);

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

// Runs the runner with `args`, after `env` (NAME=VALUE ...) if any.
Outcome runner(const std::string& args, const std::string& env = "") {
    Outcome r;
    // Named after the test, so tests running side by side keep apart.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string out = tempPath(test + ".stdout"), err = tempPath(test + ".stderr");
    std::string command = (env.empty() ? "" : "env " + env + " ") + BW_TEST_RUNNER + " " + args + " > " + out + " 2> " + err;
    int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readAll(out);
    r.err = readAll(err);
    return r;
}

const std::string kPack = " --assets " + ::testing::TempDir() + " ";

TEST(Runner, BadScriptLineStopsBeforeAnythingPlays) {
    std::string script = tempPath("bad.script");
    writeFile(script, "wait 1\ntap 384 512\nleap 3\nwait 1\n");
    Outcome r = runner("--headless --trace --script " + script + kPack);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, script + ":3: unknown command 'leap'\n");
    EXPECT_EQ(r.out, "");  // no trace: nothing ran
}

TEST(Runner, MissingScriptFileExits2) {
    Outcome r = runner("--headless --script " + tempPath("absent.script"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("absent.script: cannot open the script file"), std::string::npos) << r.err;
}

TEST(Runner, BadOptionExits2WithAReason) {
    Outcome r = runner("--headless --frame 12");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("brindlewup: --frame needs WxH", 0), 0u) << r.err;
    r = runner("--bogus");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "brindlewup: unknown option '--bogus' (see --help)\n");
}

// Paths that cannot work stop the run before it starts: exit 2, one line.
TEST(Runner, UnusablePathsAreRefusedAtStart) {
    const std::string file = tempPath("plain-file");
    writeFile(file, "x");
    struct Case {
        std::string args, line;
    };
    const Case cases[] = {
        {"--assets /no/such/dir", "brindlewup: --assets /no/such/dir: no such folder\n"},
        {"--assets " + file, "brindlewup: --assets " + file + ": not a folder\n"},
        {"--screenshot-dir " + file, "brindlewup: --screenshot-dir " + file + ": not a folder\n"},
        {"--screenshot-dir " + file + "/shots",
         "brindlewup: --screenshot-dir " + file + "/shots: cannot be made: Not a directory\n"},
    };
    for (const Case& c : cases) {
        Outcome r = runner("--headless --trace " + c.args + kPack);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err, c.line) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
    }
}

// No display server behind DISPLAY (or none named at all): one line and exit
// status 1, never a game played on SDL's off-screen driver that nobody sees.
TEST(Runner, NoDisplayForTheWindowExits1WithOneLine) {
    // Each run is bounded by timeout(1), should a game start playing after all.
    const char* envs[] = {
        "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=x11 timeout 30",
        "-u SDL_VIDEODRIVER DISPLAY=:4242 WAYLAND_DISPLAY= timeout 30",  // a display no server has here
        "-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY timeout 30",
    };
    for (const char* env : envs) {
        Outcome r = runner("", env);
        EXPECT_EQ(r.status, 1) << env;
        EXPECT_EQ(r.err.rfind("brindlewup: cannot open a window", 0), 0u) << env << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << env << "\n" << r.err;
        EXPECT_EQ(r.out, "") << env;
    }
}

TEST(Runner, HelpGoesToStandardOutput) {
    Outcome r = runner("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Usage: brindlewup", 0), 0u);
    EXPECT_EQ(r.err, "");
}

TEST(Runner, TracePrintsStampedLinesOnVirtualTime) {
    std::string script = tempPath("good.script");
    writeFile(script, "# touch the middle\nwait 0.5\ntap 384 512\ndump\nback\n");
    std::string traceFile = tempPath("trace.txt");
    Outcome r = runner("--headless --trace --trace-file " + traceFile + " --seed 7 --script " + script + kPack);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("0.500 log touch began 0 160.0,240.0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0.516 log touch ended 0 160.0,240.0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0.516 node d=1 type=Sprite name=test_sprite.png"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0.516 log back key\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0.000 sound effects-volume 0.8\n"), std::string::npos) << r.out;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(isStampedLine(line)) << line;
    EXPECT_EQ(readAll(traceFile), r.out);
}

TEST(Runner, SameSeedSameTrace) {
    std::string script = tempPath("seeded.script");
    writeFile(script, "wait 1\ntap 100 100\nwait 1\n");
    Outcome a = runner("--headless --trace --seed 42 --script " + script + kPack);
    Outcome b = runner("--headless --trace --seed 42 --script " + script + kPack);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
}

TEST(Runner, SettingsFileIsTheOneGiven) {
    std::string script = tempPath("settings.script");
    writeFile(script, "wait 0.1\nhost ad-available\nwait 0.1\n");
    std::string settings = tempPath("settings.txt");
    std::remove(settings.c_str());
    Outcome r = runner("--headless --trace --settings " + settings + " --script " + script + kPack);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(" settings flush\n"), std::string::npos) << r.out;
    EXPECT_NE(readAll(settings).find("isAdColonyAdAvailable"), std::string::npos);
    std::remove(settings.c_str());
}

// The game itself: the analytics options reach the screen-view sender. The
// endpoint is a closed loopback port, so the hit fails and the game goes on.
TEST(Runner, AnalyticsOptionsReachTheGame) {
    std::string script = tempPath("analytics.script");
    writeFile(script, "wait 1\ntap 398 236\nwait 1\n");
    std::string out = tempPath("analytics.stdout");
    std::string command = std::string(BW_BRINDLEWUP) + " --headless --trace --seed 1 --script " + script +
                          " --analytics-endpoint http://127.0.0.1:9 --analytics-property UA-9-9 > " + out +
                          " 2> /dev/null";
    int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    std::string trace = readAll(out);
    EXPECT_NE(trace.find(" http GET http://127.0.0.1:9/collect?"), std::string::npos) << trace;
    EXPECT_NE(trace.find("&tid=UA-9-9&"), std::string::npos) << trace;
}

#ifdef BW_HAVE_GLES
// Runs the runner in a window on a virtual X server with `script` until the
// screenshot `png` is written, then closes it (SDL turns SIGTERM into a quit).
//
// Under AddressSanitizer, leak checking is off for these runs: the X11 and GL
// driver libraries SDL unloads at exit leave allocations no stack can name.
// The headless runs check our own code for leaks.
Outcome runWindow(const std::string& script, const std::string& dir, const std::string& png,
                  const std::string& trace) {
    std::remove(png.c_str());
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string err = tempPath(test + ".window.stderr");
    const std::string inner = std::string(BW_TEST_RUNNER) + " --frame 320x480 --script " + script +
                              " --screenshot-dir " + dir + " --trace-file " + trace + kPack +
                              " & pid=$!; for i in $(seq 150); do [ -f " + png +
                              " ] && break; sleep 0.2; done; sleep 0.5; kill -TERM $pid; wait $pid";
    const std::string command =
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a sh -c '" + inner + "' > /dev/null 2> " + err;
    Outcome r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = readAll(err);
    return r;
}

// The window on a virtual X server: the script plays in real time, the window
// then stays open until it is closed.
TEST(Runner, WindowPlaysTheScriptThenStaysOpenUntilClosed) {
    if (std::system("command -v xvfb-run > /dev/null") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    std::string script = tempPath("window.script");
    writeFile(script, "wait 0.2\ntap 384 512\nback\nscreenshot window-shot\n");
    std::string dir = tempPath("window-shots");
    std::string png = dir + "/window-shot.png", trace = tempPath("window-trace.txt");
    const Outcome window = runWindow(script, dir, png, trace);
    EXPECT_EQ(window.status, 0) << window.err;
    std::string lines = readAll(trace);
    EXPECT_NE(lines.find(" log touch began 0 160.0,240.0\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" log back key\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" sound effects-volume 0.8\n"), std::string::npos) << lines;
    std::ifstream in(png, std::ios::binary);
    char sig[4] = {};
    ASSERT_TRUE(in.read(sig, 4)) << "no screenshot from the window";
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

// The trace lines the host verbs cause, without their time stamps.
std::vector<std::string> verbLines(const std::string& trace) {
    std::vector<std::string> kept;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const std::string details = line.substr(line.find(' ') + 1);
        for (const char* kind : {"log touch ", "log back key", "settings set ", "messagebox ", "sound effects-volume ",
                                 "host "}) {
            if (details.rfind(kind, 0) == 0) kept.push_back(details);
        }
    }
    return kept;
}

TEST(Runner, TheSameVerbsReachTheGameAlikeThroughBothHosts) {
    if (std::system("command -v xvfb-run > /dev/null") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string verbs =
        "wait 0.2\ntap 384 512\ndrag 100 100 600 900 0.2 4\ndown 200 300 3\nup 200 300 3\nback\n"
        "host scale-view 91\nhost ad-available\nwait 0.2\nhost video-shown\nwait 0.2\n"
        "background\nwait 0.2\nforeground\nwait 0.2\n";
    const std::string headlessScript = tempPath("verbs-headless.script");
    const std::string windowScript = tempPath("verbs-window.script");
    writeFile(headlessScript, verbs);
    writeFile(windowScript, verbs + "screenshot verbs-done\n");  // tells the test the window is through

    const std::string headlessTrace = tempPath("verbs-headless.txt");
    Outcome headless = runner("--headless --frame 320x480 --trace-file " + headlessTrace + " --script " +
                              headlessScript + kPack);
    ASSERT_EQ(headless.status, 0) << headless.err;

    const std::string dir = tempPath("verbs-shots"), png = dir + "/verbs-done.png";
    const std::string windowTrace = tempPath("verbs-window.txt");
    const Outcome window = runWindow(windowScript, dir, png, windowTrace);
    ASSERT_EQ(window.status, 0) << window.err;

    const std::vector<std::string> expected = verbLines(readAll(headlessTrace));
    ASSERT_GE(expected.size(), 12u) << readAll(headlessTrace);
    EXPECT_EQ(verbLines(readAll(windowTrace)), expected);
}

TEST(Runner, NoGlContextForScreenshotsExits1) {
    std::string script = tempPath("nogl.script");
    writeFile(script, "wait 0.1\nscreenshot never\n");
    // With no EGL vendor library to load, no context can be made.
    Outcome r = runner("--headless --script " + script + kPack, "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json");
    EXPECT_EQ(r.status, 1);
    // The game launches while the context is made, so its own log lines may come first.
    EXPECT_NE(r.err.find("brindlewup: cannot draw off-screen for screenshots: "), std::string::npos) << r.err;
}

TEST(Runner, ScreenshotLandsInTheScreenshotFolder) {
    std::string script = tempPath("shot.script");
    writeFile(script, "wait 0.1\nscreenshot runner-first\n");
    std::string dir = tempPath("shots");
    Outcome r = runner("--headless --frame 160x240 --screenshot-dir " + dir + " --script " + script + kPack);
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream png(dir + "/runner-first.png", std::ios::binary);
    char sig[4] = {};
    ASSERT_TRUE(png.read(sig, 4));
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}
#endif

}  // namespace
