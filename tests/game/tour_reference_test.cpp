// The demo tour against its recorded run: the same trace line for line and
// the same screenshots pixel for pixel. The tour draws pictures only, so
// nothing here needs a tolerance (text is held to its own in the media tests).
//
// After a change that is meant to alter the tour, record it again with
//   BW_RECORD_TOUR=1 build/game_tests --gtest_filter='TourReference.*'
// and commit the files under tests/game/data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "HeadlessRunner.h"
#include "HeadlessSession.h"
#include "Script.h"
#include "media/ImageDecoder.h"
#include "shell_support.h"

namespace {

namespace fs = std::filesystem;

const std::string kDataDir = std::string(BW_SOURCE_DIR) + "/tests/game/data/";
constexpr uint32_t kTourSeed = 5;  // the seed the tour is written for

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

class ScratchFolder {
public:
    ScratchFolder() : path_(fs::temp_directory_path() / ("bw-tour-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

TEST(TourReference, TraceAndScreenshotsAreTheRecordedOnes) {
    Script script;
    std::string error;
    ASSERT_TRUE(Script::parse(readText(std::string(BW_SOURCE_DIR) + "/scripts/tour.script"), "tour.script", script,
                              error))
        << error;
    ScratchFolder shots;
    shell::resetGlobals();
    SessionOptions options;
    options.seed = kTourSeed;
    options.packDir = BW_ASSET_DIR;
    options.screenshotDir = shots.path().string();
    options.offscreenRendering = true;
    HeadlessSession session(options);
    if (!session.renderingError().empty()) GTEST_SKIP() << session.renderingError();
    ASSERT_EQ(HeadlessRunner::run(session, script), 0);

    std::string trace;
    for (const std::string& line : session.trace()) trace += line + "\n";
    std::string screenshots = describeScreenshots(shots.path());
    if (std::getenv("BW_RECORD_TOUR")) {
        std::ofstream(kDataDir + "tour.trace", std::ios::binary) << trace;
        std::ofstream(kDataDir + "tour_screenshots.txt", std::ios::binary) << screenshots;
        GTEST_SKIP() << "recorded the tour into " << kDataDir;
    }
    EXPECT_EQ(trace, readText(kDataDir + "tour.trace"));
    EXPECT_EQ(screenshots, readText(kDataDir + "tour_screenshots.txt"));
}
