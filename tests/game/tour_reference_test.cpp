// The demo tour against its recorded run: the same trace line for line and
// the same screenshots pixel for pixel.
//
// Pictures are compared exactly: when decoding moved from SDL2_image to
// libpng/libjpeg-turbo and text from SDL2_ttf to FreeType, every screenshot of
// this tour stayed the same pixel for pixel. The tour shows no label, so no
// tolerance applies here; text is held to SDL2_ttf in FontFaceTest (boxes
// exact, coverage within 8 of 255).
//
// The tour runs with the seed scripts/play gives it. A change meant to alter
// the tour (a new step in scripts/tour.script, another seed in scripts/play, a
// scene that draws or sounds differently) is recorded again with
//   BW_RECORD_TOUR=1 build/game_tests --gtest_filter='TourReference.*'
// which rewrites tests/game/data/tour.trace and tour_screenshots.txt, and with
//   BW_RECORD_TOUR=1 GALLIUM_DRIVER=softpipe build/game_tests --gtest_filter='TourReference.*'
// which rewrites tour_screenshots_softpipe.txt. Look at the screenshots they
// leave in build/tour-screenshots/ (and tour-screenshots-softpipe/) and read
// the diff of the trace before committing the files with the change.
//
// Two sets of screenshots: Mesa's llvmpipe compiles its drawing code for the
// processor it runs on, and on ARM it filters and blends a few levels (5 of
// 255 at most over this tour) away from its x86-64 code. Its pictures are held
// on x86-64 only. softpipe draws alike on 64-bit processors, so its pictures
// are held there: the 64-bit ARM build under emulation matches x86-64 exactly.
// On 32-bit ARM the two labels of the blood-pressure check come out with a
// few edge pixels one level off (16 channels in two screenshots), so no
// pictures are held there. The trace is held everywhere, with either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "Script.h"
#include "media/ImageDecoder.h"
#include "shell_support.h"

namespace {

namespace fs = std::filesystem;

const std::string kDataDir = std::string(BW_SOURCE_DIR) + "/tests/game/data/";

std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// FNV-1a over the decoded pixels, so a reference is a line, not a picture.
uint64_t pixelHash(const eng::DecodedImage& image) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t byte : image.rgba) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

std::string describeScreenshots(const fs::path& folder) {
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(folder)) shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    std::ostringstream lines;
    for (const fs::path& shot : shots) {
        eng::DecodedImage image;
        std::string error;
        if (!eng::ImageDecoder::standard().decodeFile(shot.string(), image, error)) {
            ADD_FAILURE() << shot << ": " << error;
            continue;
        }
        lines << shot.filename().string() << ' ' << image.width << 'x' << image.height << ' ' << std::hex
              << pixelHash(image) << std::dec << '\n';
    }
    return lines.str();
}

// The seed scripts/play runs the tour with: the one place the tour's seed is written.
bool tourSeed(uint32_t& seed, std::string& error) {
    std::istringstream play(readText(std::string(BW_SOURCE_DIR) + "/scripts/play"));
    for (std::string line; std::getline(play, line);) {
        std::size_t at = line.find("--seed ");
        if (line.rfind("#", 0) == 0 || line.find("scripts/tour.script") == std::string::npos ||
            at == std::string::npos)
            continue;
        seed = static_cast<uint32_t>(std::strtoul(line.c_str() + at + 7, nullptr, 10));
        return true;
    }
    error = "scripts/play runs no tour with --seed N";
    return false;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Empty when equal, else the first line that differs, which says more than
// two pages of trace side by side.
std::string firstDifference(const std::string& actual, const std::string& recorded) {
    std::vector<std::string> a = splitLines(actual), r = splitLines(recorded);
    for (std::size_t i = 0; i < std::max(a.size(), r.size()); ++i) {
        const std::string got = i < a.size() ? a[i] : "(the run ends)";
        const std::string want = i < r.size() ? r[i] : "(the recording ends)";
        if (got != want) return "line " + std::to_string(i + 1) + ":\n  this run: " + got + "\n  recorded: " + want;
    }
    return "";
}

// The recorded screenshots for the Mesa driver this run draws with, or
// empty where none are held (llvmpipe away from x86-64, 32-bit processors).
std::string screenshotsFile() {
    const char* driver = std::getenv("GALLIUM_DRIVER");
    if (driver && std::string(driver) == "softpipe") return sizeof(void*) == 8 ? "tour_screenshots_softpipe.txt" : "";
#if defined(__x86_64__)
    return "tour_screenshots.txt";
#else
    return "";
#endif
}

const char* const kRecordAgain =
    "\nIf the tour was meant to change, record it again (see the top of tour_reference_test.cpp).";

}  // namespace

TEST(TourReference, TraceAndScreenshotsAreTheRecordedOnes) {
    Script script;
    std::string error;
    ASSERT_TRUE(Script::parse(readText(std::string(BW_SOURCE_DIR) + "/scripts/tour.script"), "tour.script", script,
                              error))
        << error;
    // Kept after the run, to look at after a failure or a new recording.
    const char* driver = std::getenv("GALLIUM_DRIVER");
    const fs::path shots =
        fs::path(BW_BINARY_DIR) / (driver && *driver ? "tour-screenshots-" + std::string(driver) : "tour-screenshots");
    fs::remove_all(shots);
    fs::create_directories(shots);
    shell::resetGlobals();
    SessionOptions options;
    uint32_t seed = 0;
    ASSERT_TRUE(tourSeed(seed, error)) << error;
    options.seed = seed;
    options.packDir = BW_ASSET_DIR;
    options.screenshotDir = shots.string();
    options.offscreenRendering = true;
    HeadlessSession session(options);
    if (!session.renderingError().empty()) GTEST_SKIP() << session.renderingError();
    ASSERT_TRUE(session.play(script, &error)) << error;

    std::string trace;
    for (const std::string& line : session.trace()) trace += line + "\n";
    std::string screenshots = describeScreenshots(shots);
    const std::string shotsFile = screenshotsFile();
    if (std::getenv("BW_RECORD_TOUR")) {
        std::ofstream(kDataDir + "tour.trace", std::ios::binary) << trace;
        if (!shotsFile.empty()) std::ofstream(kDataDir + shotsFile, std::ios::binary) << screenshots;
        GTEST_SKIP() << "recorded the tour into " << kDataDir << "; its screenshots are in " << shots;
    }
    std::string traceDifference = firstDifference(trace, readText(kDataDir + "tour.trace"));
    EXPECT_TRUE(traceDifference.empty()) << "the trace differs from tests/game/data/tour.trace at " << traceDifference
                                   << kRecordAgain;
    if (shotsFile.empty()) return;
    std::string shotDifference = firstDifference(screenshots, readText(kDataDir + shotsFile));
    EXPECT_TRUE(shotDifference.empty()) << "a screenshot differs from tests/game/data/" << shotsFile << " at "
                                  << shotDifference << "\nThis run's screenshots are in " << shots << kRecordAgain;
}
