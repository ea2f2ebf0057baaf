// Particle property lists: both emitter modes, embedded pictures, bad input.
#include "media/ParticlePlist.h"

#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "PlistText.h"

using eng::ParticlePlist;
using eng::ParticleSystem;
using mediatest::integer;
using mediatest::plistText;
using mediatest::real;

namespace {

// Replaces the first row with this key in place, or appends a new row if there is none. That lets
// one helper both spoil a value of a good file and add an optional key. The rows are a copy, so
// the shared sample is not altered.
mediatest::PlistRows withRow(mediatest::PlistRows rows, const std::string& key, const std::string& value) {
    for (auto& row : rows) {
        if (row.first == key) {
            row.second = value;
            return rows;
        }
    }
    rows.emplace_back(key, value);
    return rows;
}

}  // namespace

TEST(ParticlePlist, GravityModeFile) {
    ParticlePlist p;
    std::string error;
    ASSERT_TRUE(ParticlePlist::parse(plistText(mediatest::gravityBurstRows()), p, error)) << error;
    const ParticleSystem::Settings& s = p.settings;
    EXPECT_EQ(s.mode, ParticleSystem::Mode::Gravity);
    EXPECT_EQ(s.totalParticles, 50u);
    EXPECT_FLOAT_EQ(s.duration, 0.5f);
    EXPECT_FLOAT_EQ(s.life, 1.0f);
    EXPECT_FLOAT_EQ(s.lifeVar, 0.25f);
    EXPECT_FLOAT_EQ(s.emissionRate, 50.0f);  // total / life
    EXPECT_FLOAT_EQ(s.angle, 90);
    EXPECT_FLOAT_EQ(s.angleVar, 20);
    EXPECT_FLOAT_EQ(s.speed, 120);
    EXPECT_FLOAT_EQ(s.speedVar, 30);
    EXPECT_FLOAT_EQ(s.gravity.y, -300);
    EXPECT_FLOAT_EQ(s.radialAccel, 5);
    EXPECT_FLOAT_EQ(s.tangentialAccel, -7);
    EXPECT_FLOAT_EQ(s.tangentialAccelVar, 2);
    // The emitter position is kept beside the settings rather than in them; only its variance is a
    // setting.
    EXPECT_EQ(p.sourcePosition, eng::Vec2(160, 240));
    EXPECT_EQ(s.sourcePosVar, eng::Vec2(8, 4));
    EXPECT_FLOAT_EQ(s.startSize, 32);
    EXPECT_FLOAT_EQ(s.endSize, 4);
    EXPECT_FLOAT_EQ(s.endSpin, 180);
    EXPECT_FLOAT_EQ(s.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(s.startColorVar.g, 0.1f);
    EXPECT_FLOAT_EQ(s.endColor.b, 1);
    EXPECT_FLOAT_EQ(s.endColor.a, 0);
    EXPECT_EQ(s.blend, eng::BlendFunc::alpha());
    EXPECT_EQ(p.textureFileName, "spark.png");
    // The file only names its picture, so no embedded bytes may appear.
    EXPECT_TRUE(p.textureImage.empty());
}

TEST(ParticlePlist, RadiusModeFile) {
    ParticlePlist p;
    std::string error;
    ASSERT_TRUE(ParticlePlist::parse(plistText(mediatest::radiusSwirlRows()), p, error)) << error;
    const ParticleSystem::Settings& s = p.settings;
    EXPECT_EQ(s.mode, ParticleSystem::Mode::Radius);
    EXPECT_EQ(s.totalParticles, 300u);
    // A duration of -1 marks an emitter without an end, and the parser has to pass it on
    // unchanged.
    EXPECT_EQ(s.duration, -1);
    EXPECT_FLOAT_EQ(s.startRadius, 100);
    EXPECT_FLOAT_EQ(s.startRadiusVar, 10);
    EXPECT_FLOAT_EQ(s.endRadius, 0);
    EXPECT_FLOAT_EQ(s.rotatePerSecond, 90);
    EXPECT_FLOAT_EQ(s.rotatePerSecondVar, 15);
    EXPECT_FLOAT_EQ(s.endSize, -1);
    // The file gives no rate, so it is derived as particles over life: 300 / 2 s = 150.
    EXPECT_FLOAT_EQ(s.emissionRate, 150);
    EXPECT_EQ(s.blend, eng::BlendFunc::additive());  // not given in the file
}

TEST(ParticlePlist, ExplicitEmissionRateWins) {
    ParticlePlist p;
    std::string error;
    // The same file without this key would get the derived 150, so a result of 12 can only come
    // from the key itself.
    ASSERT_TRUE(ParticlePlist::parse(plistText(withRow(mediatest::radiusSwirlRows(), "emissionRate", real(12))), p,
                                     error));
    EXPECT_FLOAT_EQ(p.settings.emissionRate, 12);
}

TEST(ParticlePlist, EmbeddedPictureDecodes) {
    std::vector<uint8_t> png = mediatest::makePng(9, 7);
    for (int windowBits : {31, 15}) {  // gzip, zlib
        std::string text = plistText(withRow(mediatest::gravityBurstRows(), "textureImageData",
                                             "<string>" + mediatest::base64(mediatest::pack(png, windowBits)) + "</string>"));
        ParticlePlist p;
        std::string error;
        ASSERT_TRUE(ParticlePlist::parse(text, p, error)) << error;
        // The picture is unpacked from base64 and deflate but stays an encoded PNG, byte for byte;
        // its width and height are given separately.
        EXPECT_EQ(p.textureImage, png);
        EXPECT_EQ(p.textureWidth, 9);
        EXPECT_EQ(p.textureHeight, 7);
    }
}

TEST(ParticlePlist, BadInputIsRejectedWithOneLineReason) {
    using mediatest::gravityBurstRows;
    std::string good = plistText(gravityBurstRows());
    std::vector<uint8_t> png = mediatest::makePng(9, 7);
    std::string packed = mediatest::base64(mediatest::pack(png, 31));
    // One byte over the limit is the smallest size that must be refused. Zeros deflate to a tiny
    // part of their length, so the text in the list stays short although its content is too large
    // when inflated.
    std::vector<uint8_t> zeros(ParticlePlist::kMaxEmbeddedImageBytes + 1, 0);
    std::string bomb = mediatest::base64(mediatest::pack(zeros, 31));
    // Valid base64 around valid gzip, so that only the last step, recognising a picture, can
    // refuse it.
    std::string notPicture = mediatest::base64(mediatest::pack(std::vector<uint8_t>(100, 'x'), 31));
    struct Case { const char* what; std::string text; const char* reason; };
    // Most entries start from the good file and spoil one value, so the reason must name that
    // value. The cut image data has a length that is a multiple of four, the size of a base64
    // group, so that the shortage is found when inflating. "AAAAAAAA" is valid base64 for six zero
    // bytes, which form no gzip header.
    const Case cases[] = {
        {"empty", "", "line 1"},
        {"truncated", good.substr(0, good.size() / 2), "line"},
        {"not xml", "maxParticles = 50", "line 1"},
        {"not a plist", "<html><body/></html>", "no <plist><dict>"},
        {"no maxParticles", plistText({{"angle", real(1)}}), "maxParticles"},
        {"zero particles", plistText(withRow(gravityBurstRows(), "maxParticles", integer(0))), "maxParticles"},
        {"absurd particles", plistText(withRow(gravityBurstRows(), "maxParticles", integer(5000000))), "maxParticles"},
        {"word for number", plistText(withRow(gravityBurstRows(), "speed", "<real>fast</real>")), "'speed'"},
        {"infinite", plistText(withRow(gravityBurstRows(), "speed", "<real>inf</real>")), "'speed'"},
        {"nan", plistText(withRow(gravityBurstRows(), "angle", "<real>nan</real>")), "'angle'"},
        {"array for number", plistText(withRow(gravityBurstRows(), "angle", "<array/>")), "'angle'"},
        {"unknown mode", plistText(withRow(gravityBurstRows(), "emitterType", real(2))), "emitterType"},
        {"bad blend", plistText(withRow(gravityBurstRows(), "blendFuncSource", integer(12345))), "blend"},
        {"bad base64", plistText(withRow(gravityBurstRows(), "textureImageData", "<string>@@@@</string>")),
         "base64"},
        {"truncated image data",
         plistText(withRow(gravityBurstRows(), "textureImageData",
                           "<string>" + packed.substr(0, packed.size() / 2 / 4 * 4) + "</string>")),
         "truncated"},
        {"not gzip", plistText(withRow(gravityBurstRows(), "textureImageData", "<string>AAAAAAAA</string>")),
         "not gzip"},
        {"inflate bomb", plistText(withRow(gravityBurstRows(), "textureImageData", "<string>" + bomb + "</string>")),
         "beyond"},
        {"embedded non-picture",
         plistText(withRow(gravityBurstRows(), "textureImageData", "<string>" + notPicture + "</string>")),
         "not a PNG or JPEG"},
    };
    for (const Case& c : cases) {
        ParticlePlist p;
        std::string error;
        EXPECT_FALSE(ParticlePlist::parse(c.text, p, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // The reason ends up in a log line, so it must not contain a line break, even when the
        // input does.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
        // The good file asks for 50 particles; a refusal must not leave that, or any other
        // half-read count, behind in the result.
        EXPECT_EQ(p.settings.totalParticles, 0u) << c.what;
    }
}

TEST(ParticlePlist, KeyWithoutValueIsMalformed) {
    ParticlePlist p;
    std::string error;
    // The first pair is complete and valid, so the last key, followed directly by the end of the
    // dict, is the only thing left to report.
    std::string text = "<plist><dict><key>maxParticles</key><integer>5</integer><key>angle</key></dict></plist>";
    EXPECT_FALSE(ParticlePlist::parse(text, p, error));
    EXPECT_NE(error.find("'angle' has no value"), std::string::npos) << error;
}
