// The pack's fonts: each name the game asks for resolves to the pack's own
// file (no fallback), has a glyph for every character the game shows in it,
// and draws each of the game's strings at the game's size.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "MediaTestSupport.h"
#include "media/FileUtils.h"
#include "media/FontLibrary.h"
#include "media/Label.h"

namespace {

namespace fs = std::filesystem;

struct Use {
    const char* font;
    int size;  // pixels, as the game makes the label
    std::vector<std::string> texts;
};

// Every label text the game shows, by font: the heartbeat (start and pulses
// 70..74) and the pressure (start and 100.0..119.0); the thermometer (start
// and 100..119) and the reading; the countdown 5..0.
const Use kUses[] = {
    {"LiquidCrystal-Bold", 70, {"00", "70", "71", "72", "73", "74"}},
    {"LiquidCrystal-Bold", 60, {"0", "100.0", "107.0", "110.0", "119.0"}},
    {"Calculator", 25, {"00", "100", "118", "119"}},
    {"Calculator", 50, {"LOW", "NORMAL", "HIGH"}},
    {"AVENGEANCE MIGHTIEST AVENGER", 30, {"5", "4", "3", "2", "1", "0"}},
};

class PackFonts : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(BW_TEST_PACK_DIR)) GTEST_SKIP() << "no asset pack at " << BW_TEST_PACK_DIR;
        eng::FileUtils::instance().setSearchPaths({BW_TEST_PACK_DIR});
        ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    }
    void TearDown() override {
        eng::FileUtils::instance().setSearchPaths({});
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Library library_ = nullptr;
};

}  // namespace

TEST_F(PackFonts, EveryGameFontIsThePacksOwnAndDrawsTheGamesStrings) {
    for (const Use& use : kUses) {
        SCOPED_TRACE(std::string(use.font) + " at " + std::to_string(use.size));
        mediatest::Capture capture;
        const std::string path = eng::LabelTTF::resolveFont(use.font);
        EXPECT_EQ(fs::path(path), fs::path(BW_TEST_PACK_DIR) / "fonts" / (std::string(use.font) + ".ttf"));
        EXPECT_NE(path, eng::FontLibrary::fallbackPath());

        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library_, path.c_str(), 0, &face), 0) << path;
        for (const std::string& text : use.texts) {
            SCOPED_TRACE(text);
            for (char c : text) EXPECT_NE(FT_Get_Char_Index(face, static_cast<unsigned char>(c)), 0u) << c;
            eng::DecodedImage image;
            ASSERT_TRUE(eng::FontLibrary::shared()->draw(text, path, static_cast<float>(use.size), image));
            ASSERT_GT(image.width, 0);
            ASSERT_GT(image.height, 0);
            // Ink: coverage is in alpha, every fourth byte.
            int inked = 0;
            for (std::size_t i = 3; i < image.rgba.size(); i += 4) inked += image.rgba[i] > 128;
            EXPECT_GT(inked, use.size) << "hardly any ink";
        }
        FT_Done_Face(face);
        EXPECT_EQ(capture.logs, std::vector<std::string>{});  // no "not found" or "cannot open"
    }
}
