// Picture headers: real PNG/JPEG files and the ways a header can be bad.
#include <gtest/gtest.h>
#include <zlib.h>

#include "MediaTestSupport.h"
#include "media/ImageHeader.h"

using eng::ImageInfo;

namespace {

// Overwrites four bytes in place, high byte first, as PNG stores its numbers: 100000 becomes 00 01
// 86 A0. The vector must already reach at + 4, because nothing is appended or checked.
void putBE32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// A PNG with the IHDR width replaced and its checksum recomputed.
std::vector<uint8_t> pngWithWidth(uint32_t width) {
    std::vector<uint8_t> png = mediatest::makePng(4, 4);
    // The width follows the 8-byte signature, the 4-byte chunk length and the 4-byte type, hence
    // offset 16.
    putBE32(png, 16, width);
    // This has to come after the width is written, since the checksum covers it. A matching
    // checksum lets the range check be the one that refuses the picture.
    putBE32(png, 29, static_cast<uint32_t>(crc32(0L, png.data() + 12, 17)));
    return png;
}

// A JPEG with the frame header's height set to zero.
std::vector<uint8_t> jpegWithZeroHeight() {
    std::vector<uint8_t> jpg = mediatest::makeJpeg(8, 8);
    // Starts behind the two-byte SOI marker and looks for FF C0, the baseline frame header.
    // Marker, segment length and precision take five bytes, so the height lies at i + 5 and i + 6;
    // the loop bound keeps both inside the vector. If no such marker is found, the bytes come back
    // unchanged.
    for (std::size_t i = 2; i + 6 < jpg.size(); ++i) {
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC0) {
            jpg[i + 5] = 0;
            jpg[i + 6] = 0;
            break;
        }
    }
    return jpg;
}

// Takes a copy and only shortens it; an n beyond the end gives back the whole file.
std::vector<uint8_t> prefix(std::vector<uint8_t> bytes, std::size_t n) {
    bytes.resize(std::min(n, bytes.size()));
    return bytes;
}

}  // namespace

TEST(ImageHeader, ReadsRealPictures) {
    struct Case { std::vector<uint8_t> bytes; int w, h; ImageInfo::Format format; };
    const Case cases[] = {
        {mediatest::makePng(37, 21), 37, 21, ImageInfo::Format::Png},
        {mediatest::makePng(1, 1), 1, 1, ImageInfo::Format::Png},
        {mediatest::makeJpeg(40, 30), 40, 30, ImageInfo::Format::Jpeg},
        {mediatest::makeJpeg(3, 200), 3, 200, ImageInfo::Format::Jpeg},
    };
    // The sizes include unequal sides, such as 3 x 200, so that swapped width and height would be
    // noticed.
    for (const Case& c : cases) {
        ImageInfo info;
        std::string error;
        ASSERT_TRUE(eng::readImageHeader(c.bytes.data(), c.bytes.size(), info, error)) << error;
        EXPECT_EQ(info.width, c.w);
        EXPECT_EQ(info.height, c.h);
        EXPECT_EQ(info.format, c.format);
    }
}

TEST(ImageHeader, RejectsBadHeadersWithAReason) {
    std::vector<uint8_t> png = mediatest::makePng(8, 8);
    std::vector<uint8_t> jpg = mediatest::makeJpeg(8, 8);
    std::vector<uint8_t> badCrc = png;
    // Byte 20 is the high byte of the height, so 8 turns into 16777224. That is also an absurd
    // height, yet the expected reason is the checksum, which fixes the order: the checksum is
    // judged before the range.
    badCrc[20] ^= 1;  // height byte changed, checksum not
    std::vector<uint8_t> wrongMagic = png;
    // Changes the 'P' of the signature, so the bytes are no longer recognised as a PNG and no
    // header field matters.
    wrongMagic[1] = 'X';
    const std::string text = "GIF89a is not supported, nor is text";
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* reason; };
    // The cut at 24 keeps both width and height, bytes 16 to 23, but loses the rest of IHDR and
    // its checksum; a size that cannot be verified must not be reported. Three JPEG bytes are
    // enough to be recognised as a JPEG, so the reason is truncation and not an unknown format.
    const Case cases[] = {
        {"empty", {}, "empty file"},
        {"png signature only", prefix(png, 8), "truncated PNG header"},
        {"png cut inside IHDR", prefix(png, 24), "truncated PNG header"},
        {"png bad checksum", badCrc, "checksum"},
        {"png wrong magic", wrongMagic, "not a PNG or JPEG"},
        {"png absurd width", pngWithWidth(100000), "out of range"},
        {"png zero width", pngWithWidth(0), "out of range"},
        {"jpeg SOI only", prefix(jpg, 3), "truncated JPEG"},
        {"jpeg cut in first segment", prefix(jpg, 10), "truncated JPEG"},
        {"jpeg zero height", jpegWithZeroHeight(), "out of range"},
        {"text", std::vector<uint8_t>(text.begin(), text.end()), "not a PNG or JPEG"},
    };
    for (const Case& c : cases) {
        ImageInfo info;
        std::string error;
        EXPECT_FALSE(eng::readImageHeader(c.bytes.data(), c.bytes.size(), info, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // Even a case whose width was readable, such as 100000, must leave no size behind in the
        // result.
        EXPECT_EQ(info.width, 0) << c.what;
    }
}

TEST(ImageHeader, EveryPrefixOfAJpegIsSafe) {
    // The frame header sits behind the JFIF and quantisation segments; every
    // cut before it must fail cleanly, every cut after it must succeed.
    std::vector<uint8_t> jpg = mediatest::makeJpeg(16, 9);
    // A one-way switch: once a prefix has been long enough, each longer one has to succeed as
    // well, so a success followed by a failure is caught.
    bool seenSuccess = false;
    // Runs from the empty input to the whole file inclusive, one byte at a time.
    for (std::size_t n = 0; n <= jpg.size(); ++n) {
        std::vector<uint8_t> cut = prefix(jpg, n);
        ImageInfo info;
        std::string error;
        bool ok = eng::readImageHeader(cut.data(), cut.size(), info, error);
        if (seenSuccess) {
            EXPECT_TRUE(ok) << n;
        }
        if (ok) {
            seenSuccess = true;
            EXPECT_EQ(info.width, 16);
            EXPECT_EQ(info.height, 9);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    // Guards against a reader that refuses every prefix, which would satisfy all the checks inside
    // the loop.
    EXPECT_TRUE(seenSuccess);
}
