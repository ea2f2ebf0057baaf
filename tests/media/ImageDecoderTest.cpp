// The picture decoder: every picture of the generated pack decodes to the very
// pixels SDL2_image gives, and bad bytes are refused with a reason.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <zlib.h>

#include <filesystem>

#include "MediaTestSupport.h"
#include "media/ImageDecoder.h"
#include "media/PngWriter.h"

using eng::DecodedImage;
using eng::ImageDecoder;

namespace {

// SDL2_image's reading of a file as RGBA rows, or an empty image.
DecodedImage decodeWithSdl(const std::string& path) {
    // Every failure leaves this empty image, so a file SDL cannot read shows up in the caller as a
    // width of 0 rather than as a crash.
    DecodedImage image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which is what
    // allows a plain byte comparison with the decoder's output.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        image.width = rgba->w;
        image.height = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            // A surface row may be padded, so rows start pitch bytes apart while only w * 4 bytes
            // are copied; taking the pixels as one block would carry the padding along.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            image.rgba.insert(image.rgba.end(), row, row + rgba->w * 4);
        }
    }
    // SDL_FreeSurface accepts null, so the failed paths need no branch of their own. The converted
    // surface is a separate copy, and both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return image;
}

// Works on its own copy, so the caller's bytes stay whole. The min keeps resize from growing the
// vector with zeros when n is past the end.
std::vector<uint8_t> prefix(std::vector<uint8_t> bytes, std::size_t n) {
    bytes.resize(std::min(n, bytes.size()));
    return bytes;
}

}  // namespace

TEST(ImageDecoder, PackPicturesMatchSdlImagePixelForPixel) {
    namespace fs = std::filesystem;
    // A checkout without the pack skips the test instead of failing it.
    if (!fs::is_directory(BW_TEST_PACK_DIR)) GTEST_SKIP() << "no asset pack at " << BW_TEST_PACK_DIR;
    int pngs = 0, jpegs = 0;
    for (const auto& entry : fs::recursive_directory_iterator(BW_TEST_PACK_DIR)) {
        std::string ext = entry.path().extension().string();
        // The match is exact and case-sensitive: files ending in ".jpeg" or ".PNG" are passed over
        // and not counted.
        if (ext != ".png" && ext != ".jpg") continue;
        (ext == ".png" ? pngs : jpegs)++;
        DecodedImage ours;
        std::string error;
        ASSERT_TRUE(ImageDecoder::standard().decodeFile(entry.path().string(), ours, error))
            << entry.path() << ": " << error;
        DecodedImage sdl = decodeWithSdl(entry.path().string());
        ASSERT_EQ(ours.width, sdl.width) << entry.path();
        ASSERT_EQ(ours.height, sdl.height) << entry.path();
        // Compared inside ASSERT_TRUE, so that a mismatch reports the path and not a dump of pixel
        // values. The sizes are checked first because equal bytes alone would not tell a 2 x 8
        // picture from a 4 x 4 one.
        ASSERT_TRUE(ours.rgba == sdl.rgba) << entry.path() << " decodes to other pixels";
    }
    // Without these two checks an empty pack, or one with a single kind of picture, would pass
    // with nothing compared.
    EXPECT_GT(pngs, 0);
    EXPECT_GT(jpegs, 0);
}

TEST(ImageDecoder, DecodesSmallPicturesOfBothKinds) {
    struct Case { std::vector<uint8_t> bytes; int w, h; };
    const Case cases[] = {{mediatest::makePng(37, 21), 37, 21}, {mediatest::makeJpeg(40, 30), 40, 30},
                          {mediatest::makePng(1, 1), 1, 1}};
    for (const Case& c : cases) {
        DecodedImage image;
        std::string error;
        ASSERT_TRUE(ImageDecoder::standard().decode(c.bytes.data(), c.bytes.size(), image, error)) << error;
        EXPECT_EQ(image.width, c.w);
        EXPECT_EQ(image.height, c.h);
        // Four bytes per pixel with no row padding: 37 x 21 gives 3108 bytes. This is asserted
        // before the first pixel is indexed below.
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(c.w * c.h * 4));
        // The fill colour of the test pictures; JPEG is lossy by a step or two.
        EXPECT_NEAR(image.rgba[0], 200, 3);
        EXPECT_NEAR(image.rgba[1], 40, 3);
        EXPECT_NEAR(image.rgba[2], 90, 3);
        EXPECT_EQ(image.rgba[3], 255);
        EXPECT_TRUE(image.opaque);  // no alpha channel, or JPEG
    }
}

TEST(ImageDecoder, APictureWithAnAlphaChannelIsOpaqueOnlyIfEveryAlphaIsFull) {
    mediatest::ScratchDir dir;
    struct Case {
        const char* name;
        uint8_t lastAlpha;
        bool opaque;
    };
    const Case cases[] = {{"full.png", 255, true}, {"one-below.png", 254, false}, {"clear.png", 0, false}};
    for (const Case& c : cases) {
        // A 3 x 2 picture takes 24 bytes, all 255 at first. Changing only byte 23, the very last
        // alpha, means a scan that stops early or skips the last pixel would wrongly report the
        // picture as opaque.
        std::vector<uint8_t> rgba(3 * 2 * 4, 255);
        rgba.back() = c.lastAlpha;  // the bottom-right pixel
        const std::string path = dir.path() + "/" + c.name;
        ASSERT_TRUE(eng::PngWriter::write(path, 3, 2, rgba.data(), nullptr));
        DecodedImage image;
        std::string error;
        ASSERT_TRUE(ImageDecoder::standard().decodeFile(path, image, error)) << error;
        EXPECT_EQ(image.opaque, c.opaque) << c.name;
    }
}

TEST(ImageDecoder, RefusesBadBytesWithAReasonAndAnEmptyImage) {
    std::vector<uint8_t> png = mediatest::makePng(64, 64);
    std::vector<uint8_t> jpg = mediatest::makeJpeg(64, 64);
    std::vector<uint8_t> pngBadData = png;
    // XOR with a non-zero value is certain to change the byte, whatever it was, and the length
    // stays the same, so this case differs from the truncated ones.
    pngBadData[pngBadData.size() / 2] ^= 0x55;  // inside the image data, so the checksum fails
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* reason; };
    // The first 33 bytes of a PNG are the 8-byte signature and the 25-byte IHDR chunk. That case
    // therefore has a complete header and must be refused for its absent image data. The text case
    // is refused earlier, as neither kind of picture.
    const Case cases[] = {
        {"empty", {}, "empty file"},
        {"text", std::vector<uint8_t>(10, 'a'), "not a PNG or JPEG"},
        {"png header only", prefix(png, 33), "bad PNG"},
        {"png cut in its data", prefix(png, png.size() / 2), "bad PNG"},
        {"png damaged data", pngBadData, "bad PNG"},
        {"jpeg cut in its data", prefix(jpg, jpg.size() * 2 / 3), "bad JPEG"},
    };
    for (const Case& c : cases) {
        DecodedImage image;
        // Stale values are put in on purpose: a refused decode has to clear the caller's image,
        // not merely leave it untouched, as the width and rgba checks below require.
        image.width = 5;  // left over from an earlier decode
        image.rgba.assign(4, 1);
        std::string error;
        EXPECT_FALSE(ImageDecoder::standard().decode(c.bytes.data(), c.bytes.size(), image, error)) << c.what;
        // Only a part of the message is matched, so the wording around the reason can change
        // without breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(image.width, 0) << c.what;
        EXPECT_TRUE(image.rgba.empty()) << c.what;
    }
}

TEST(ImageDecoder, RefusesPicturesOverThePixelLimitBeforeDecoding) {
    // 8192 x 4096 is a valid header size, but twice the pixel limit.
    std::vector<uint8_t> png = mediatest::makePng(8192, 1);
    DecodedImage image;
    std::string error;
    std::vector<uint8_t> tall = png;
    // Bytes 20 to 23 hold the IHDR height, high byte first, so 00 00 10 00 is 4096. The image data
    // still describes a single row, and the picture has to be refused for its declared size.
    tall[20] = 0x00, tall[21] = 0x00, tall[22] = 0x10, tall[23] = 0x00;  // height 4096
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored high byte first at offset 29. If it were left stale, the header could be refused for
    // its checksum before the limit was reached.
    uint32_t crc = static_cast<uint32_t>(crc32(0L, tall.data() + 12, 17));
    for (int i = 0; i < 4; ++i) tall[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    EXPECT_FALSE(ImageDecoder::standard().decode(tall.data(), tall.size(), image, error));
    EXPECT_NE(error.find("over the limit"), std::string::npos) << error;
}

TEST(ImageDecoder, AMissingFileIsAnError) {
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(ImageDecoder::standard().decodeFile("/nonexistent/picture.png", image, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}
