// Builds particle property-list text for tests from key/value rows.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace mediatest {

// Each row is a key and its value element, e.g. {"angle", "<real>90</real>"}.
using PlistRows = std::vector<std::pair<std::string, std::string>>;

// Rows go in as they stand, in order and without escaping: a value must already be a whole XML
// element, and a key must not hold characters such as & or <. A key given twice appears twice, and
// no rows give an empty dict.
inline std::string plistText(const PlistRows& rows) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // {"angle", real(90)} becomes a key line holding angle, then a line with
    // <real>90.000000</real>.
    for (const auto& [key, value] : rows) text += "  <key>" + key + "</key>\n  " + value + "\n";
    return text + "</dict>\n</plist>\n";
}

// std::to_string writes six decimals, so 0.25 becomes 0.250000 and anything finer is rounded away.
inline std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }
inline std::string integer(long v) { return "<integer>" + std::to_string(v) + "</integer>"; }

// A short fountain: gravity mode, 50 particles, a 0.5 s burst.
inline PlistRows gravityBurstRows() {
    // The rows come back by value, so a test can change or extend its own copy. emitterType is a
    // real element here and an integer one in radiusSwirlRows; code that reads both sets has to
    // take either form.
    return {
        {"maxParticles", integer(50)}, {"emitterType", real(0)}, {"duration", real(0.5)},
        {"particleLifespan", real(1.0)}, {"particleLifespanVariance", real(0.25)},
        {"angle", real(90)}, {"angleVariance", real(20)},
        {"speed", real(120)}, {"speedVariance", real(30)},
        {"gravityx", real(0)}, {"gravityy", real(-300)},
        {"radialAcceleration", real(5)}, {"radialAccelVariance", real(1)},
        {"tangentialAcceleration", real(-7)}, {"tangentialAccelVariance", real(2)},
        {"sourcePositionx", real(160)}, {"sourcePositiony", real(240)},
        {"sourcePositionVariancex", real(8)}, {"sourcePositionVariancey", real(4)},
        {"startParticleSize", real(32)}, {"startParticleSizeVariance", real(6)},
        {"finishParticleSize", real(4)}, {"finishParticleSizeVariance", real(1)},
        {"rotationStart", real(0)}, {"rotationStartVariance", real(90)},
        {"rotationEnd", real(180)}, {"rotationEndVariance", real(45)},
        {"startColorRed", real(1)}, {"startColorGreen", real(0.5)}, {"startColorBlue", real(0.25)},
        {"startColorAlpha", real(1)},
        {"startColorVarianceRed", real(0)}, {"startColorVarianceGreen", real(0.1)},
        {"startColorVarianceBlue", real(0)}, {"startColorVarianceAlpha", real(0)},
        {"finishColorRed", real(0)}, {"finishColorGreen", real(0)}, {"finishColorBlue", real(1)},
        {"finishColorAlpha", real(0)},
        {"finishColorVarianceRed", real(0)}, {"finishColorVarianceGreen", real(0)},
        {"finishColorVarianceBlue", real(0)}, {"finishColorVarianceAlpha", real(0)},
        {"blendFuncSource", integer(770)}, {"blendFuncDestination", integer(771)},
        {"textureFileName", "<string>spark.png</string>"},
    };
}

// A swirl: radius mode, endless.
inline PlistRows radiusSwirlRows() {
    // Many keys of gravityBurstRows are left out here, among them gravity, speed, the red, green
    // and blue colour parts, the blend functions and the texture name. A reader of this text
    // therefore meets missing keys as well as present ones. The negative duration and
    // finishParticleSize go in unchanged.
    return {
        {"maxParticles", integer(300)}, {"emitterType", integer(1)}, {"duration", real(-1)},
        {"particleLifespan", real(2)}, {"angle", real(0)}, {"angleVariance", real(180)},
        {"maxRadius", real(100)}, {"maxRadiusVariance", real(10)},
        {"minRadius", real(0)}, {"minRadiusVariance", real(0)},
        {"rotatePerSecond", real(90)}, {"rotatePerSecondVariance", real(15)},
        {"startParticleSize", real(12)}, {"finishParticleSize", real(-1)},
        {"startColorAlpha", real(1)}, {"finishColorAlpha", real(1)},
    };
}

}  // namespace mediatest
