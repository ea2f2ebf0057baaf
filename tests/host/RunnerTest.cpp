// The runner as a process (the desktop main with the test application):
// exit statuses, messages, trace output and screenshots.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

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

std::string tempPath(const std::string& name) { return ::testing::TempDir() + "/runner_" + name; }

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

Outcome runner(const std::string& args) {
    Outcome r;
    // Named after the test, so tests running side by side keep apart.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string out = tempPath(test + ".stdout"), err = tempPath(test + ".stderr");
    std::string command = std::string(BW_TEST_RUNNER) + " " + args + " > " + out + " 2> " + err;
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
    std::regex stamped(R"(^\d+\.\d{3} [a-z-]+( .*)?$)");
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(std::regex_match(line, stamped)) << line;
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

#ifdef BW_HAVE_GLES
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
