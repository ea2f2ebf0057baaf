// Text through FreeType and HarfBuzz: boxes the very size SDL2_ttf gave for
// the same text (labels keep their boxes), coverage within a small
// anti-aliasing tolerance of it, and fonts that cannot be read.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "MediaTestSupport.h"
#include "media/FontLibrary.h"
#include "media/FreeTypeFace.h"

using eng::DecodedImage;
using eng::FontLibrary;

namespace {

// Coverage may differ by this much on a pixel (of 255): the two lay glyphs
// down alike but overlapping edges combine differently.
constexpr int kCoverageTolerance = 8;

// Measures and draws each sample twice from the same font file, with FontLibrary and with SDL_ttf
// as the reference, then compares the boxes exactly and the alpha of each pixel within the
// tolerance. The other tests cover empty text, bytes and sizes that FreeTypeFace::open must
// refuse, and a broken file for which FontLibrary has to use its fallback font. The fixture starts
// and stops SDL_ttf around each test.
struct Sample {
    const char* text;
    int size;  // pixels
};
// The game's kinds of label: numbers, words, a title with spaces and kerning pairs.
const Sample kSamples[] = {{"120 / 80", 20}, {"00", 70}, {"LOW", 25}, {"NORMAL", 25}, {"HIGH", 31},
                           {"AVAWAY To", 40}, {"3", 92}, {"Hello, world!", 13}, {" ", 18}, {"Wj", 9}};

class FontFaceTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so no test uses SDL_ttf
    // uninitialised.
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }
    std::shared_ptr<FontLibrary> fonts_ = FontLibrary::shared();
    const std::string font_ = FontLibrary::fallbackPath();
};

}  // namespace

TEST_F(FontFaceTest, BoxesMatchSdlTtfExactlyAndCoverageWithinTolerance) {
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(std::string(sample.text) + " at " + std::to_string(sample.size));
        // SDL_ttf takes points at 72 DPI, where one point is one pixel, so the same number goes to
        // both sides.
        TTF_Font* reference = TTF_OpenFont(font_.c_str(), sample.size);
        ASSERT_NE(reference, nullptr) << TTF_GetError();
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(reference, sample.text, &w, &h), 0);
        eng::Size size = fonts_->measure(sample.text, font_, static_cast<float>(sample.size));
        EXPECT_EQ(size.width, float(w));
        EXPECT_EQ(size.height, float(h));

        SDL_Surface* drawn = TTF_RenderUTF8_Blended(reference, sample.text, SDL_Color{255, 255, 255, 255});
        // RGBA32 puts the bytes in memory as R, G, B, A on any byte order, which the offset of 3
        // for alpha below relies on.
        SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        DecodedImage ours;
        ASSERT_TRUE(fonts_->draw(sample.text, font_, static_cast<float>(sample.size), ours));
        ASSERT_NE(rgba, nullptr);
        // These must stop the test, not just fail: the loop below indexes our pixels with the
        // reference's width and height.
        ASSERT_EQ(ours.width, rgba->w);
        ASSERT_EQ(ours.height, rgba->h);
        int worst = 0, inked = 0;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows of a surface may be padded, so they are stepped by pitch. Our image has no
            // padding and is indexed by its width alone.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                int theirs = row[x * 4 + 3];
                // In an image 10 wide, pixel x=2, y=1 has its alpha at (1 * 10 + 2) * 4 + 3 = 51.
                int mine = ours.rgba[(static_cast<std::size_t>(y) * ours.width + x) * 4 + 3];
                worst = std::max(worst, std::abs(theirs - mine));
                inked += mine > 0;
                // Red is 255 even where alpha is 0: coverage lives in alpha alone, and the colour
                // does not darken towards the edges.
                EXPECT_EQ(ours.rgba[(static_cast<std::size_t>(y) * ours.width + x) * 4], 255);
            }
        }
        EXPECT_LE(worst, kCoverageTolerance);
        // A space has a box but no ink. For the other samples this catches a blank image, whatever
        // the tolerance says.
        if (std::string(sample.text) != " ") {
            EXPECT_GT(inked, 0);
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(drawn);
        TTF_CloseFont(reference);
    }
}

TEST_F(FontFaceTest, EmptyTextIsNoWiderThanNothingAndDrawsNothing) {
    TTF_Font* reference = TTF_OpenFont(font_.c_str(), 30);
    ASSERT_NE(reference, nullptr);
    eng::Size size = fonts_->measure("", font_, 30);
    EXPECT_EQ(size.width, 0);
    // Empty text has no width but keeps the height of a line, as the reference font reports it.
    EXPECT_EQ(size.height, float(TTF_FontHeight(reference)));
    TTF_CloseFont(reference);
    DecodedImage image;
    EXPECT_FALSE(fonts_->draw("", font_, 30, image));
    EXPECT_TRUE(image.rgba.empty());
}

TEST_F(FontFaceTest, FilesThatAreNotFontsAreRefusedWithAReason) {
    mediatest::ScratchDir scratch;
    std::vector<uint8_t> bytes;
    {
        std::ifstream file(font_, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Makes sure the font was really read, and that the first 64 bytes used below are a true cut
    // and lie within the vector.
    ASSERT_GT(bytes.size(), 1000u);
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    // The two size cases use the whole, valid font, so only the size can be the reason for
    // refusal.
    struct Case { const char* what; std::vector<uint8_t> bytes; int size; const char* reason; };
    const Case cases[] = {
        {"empty", {}, 20, "not a font"},
        {"text", std::vector<uint8_t>(200, 'x'), 20, "not a font"},
        {"cut short", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 64), 20, "not a font"},
        {"size zero", bytes, 0, "out of range"},
        {"size huge", bytes, 5000, "out of range"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(eng::FreeTypeFace::open(library, c.bytes, c.size, error), nullptr) << c.what;
        // Looks for a part of the message, so the rest of its wording may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    // Comes after the loop because open() works with this library; each case expects null, so no
    // face should be left that uses it.
    FT_Done_FreeType(library);
}

TEST_F(FontFaceTest, AnUnreadableFontFallsBackToDejaVuWithOneLogLine) {
    mediatest::ScratchDir scratch;
    std::string broken = scratch.write("Broken.ttf", std::string("not a font"));
    mediatest::Capture capture;
    // font_ is the fallback's own path, so this is the width the broken font has to give as well.
    eng::Size fallback = fonts_->measure("HH", font_, 40);
    EXPECT_EQ(fonts_->measure("HH", broken, 40).width, fallback.width);
    // A second size of the same broken file has to fall back again, yet without a second log line.
    EXPECT_EQ(fonts_->measure("HH", broken, 41).width, fonts_->measure("HH", font_, 41).width);
    int lines = 0;
    // Counts the lines that name the file, each match adding 1; other log lines do not matter.
    for (const std::string& line : capture.logs) lines += line.find("Broken.ttf") != std::string::npos;
    EXPECT_EQ(lines, 1);
}
