// ParticlePlist: the particle-designer keys read from a pugixml tree, with
// base64 and zlib decoding of the embedded picture.
#include "media/ParticlePlist.h"

#include <zlib.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>

#include "media/ImageHeader.h"

namespace eng {

namespace {

// Turns designer XML into a filled ParticlePlist or a one-line reason. parse loads the document,
// wraps its dict in a Dict, and hands that to readSettings and then readTexture; the latter runs
// the picture text through decodeBase64, inflateBounded and readImageHeader. Helpers report bad
// input by throwing ParseError, which parse catches, so callers see a bool and a string. Dict
// holds handles into the XML document, so it has to be used while that document is alive.
class ParseError {
public:
    explicit ParseError(std::string reason) : reason(std::move(reason)) {}
    std::string reason;
};

// Text from the file shown in a reason: short, and on one line.
std::string quoted(const std::string& text) {
    // At most 40 bytes are copied, and control characters become '?', so a tab or line break in
    // the file cannot split the reason.
    std::string out = "'";
    for (std::size_t i = 0; i < text.size() && i < 40; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        out += c < 0x20 || c == 0x7F ? '?' : text[i];
    }
    return out + (text.size() > 40 ? "...'" : "'");
}

std::string lineOf(const std::string& text, std::ptrdiff_t offset) {
    std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    std::size_t line = 1;
    for (std::size_t i = 0; i < end; ++i) line += text[i] == '\n';
    return std::to_string(line);
}

// The <dict> of a plist: key name -> value element.
class Dict {
public:
    explicit Dict(pugi::xml_node dict) {
        for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element) continue;
            if (std::string(n.name()) != "key") throw ParseError("expected <key>, found " + quoted(n.name()));
            pugi::xml_node value = n.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            if (!value) throw ParseError("key " + quoted(n.child_value()) + " has no value");
            // A key that occurs twice keeps its last value.
            values_[n.child_value()] = value;
            // Moves on to the value, so that the loop's next_sibling lands on the following key.
            n = value;
        }
    }

    bool has(const char* key) const { return values_.count(key) != 0; }

    // An absent key gives the fallback, while a key that is present but not numeric throws. The
    // elements true and false read as 1 and 0, which lets flags such as rotationIsDir go through
    // here.
    float number(const char* key, float fallback = 0) const {
        auto found = values_.find(key);
        if (found == values_.end()) return fallback;
        pugi::xml_node v = found->second;
        std::string type = v.name();
        if (type == "true") return 1;
        if (type == "false") return 0;
        if (type != "real" && type != "integer" && type != "string") {
            throw ParseError("key '" + std::string(key) + "': expected a number, found " + quoted(type));
        }
        std::string text = v.child_value();
        const char* begin = text.c_str();
        char* end = nullptr;
        errno = 0;
        double d = std::strtod(begin, &end);
        while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
        // The number has to use up the whole text apart from trailing blanks: for 12px the scan
        // stops at p and the key is refused. The 1e30 limit keeps the cast to float in range.
        if (end == begin || *end != '\0' || !std::isfinite(d) || std::fabs(d) > 1e30) {
            throw ParseError("key '" + std::string(key) + "': " + quoted(text) + " is not a number");
        }
        return static_cast<float>(d);
    }

    std::string string(const char* key) const {
        auto found = values_.find(key);
        if (found == values_.end()) return "";
        if (std::string(found->second.name()) != "string") {
            throw ParseError("key '" + std::string(key) + "': expected <string>");
        }
        return found->second.child_value();
    }

private:
    std::map<std::string, pugi::xml_node> values_;
};

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::vector<uint8_t> decodeBase64(const std::string& text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0, padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        int v = base64Value(c);
        // Once an = has been seen, a further data character is an error, so padding can stand only
        // at the end.
        if (v < 0 || padding) throw ParseError("textureImageData is not valid base64");
        // Four six-bit values fill 24 bits, read out high byte first: TWFu gives 19, 22, 5, 46 and
        // so the bytes 77, 97, 110.
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // One leftover character holds six bits, too few for a byte. Padding may be left out, but if
    // present it has to complete the group: TQ and TQ== pass, TQ= does not.
    if (count == 1 || padding > 2 || (padding && count + padding != 4)) {
        throw ParseError("textureImageData is not valid base64");
    }
    // Two characters are 12 bits, of which the low four are filler: TQ gives 19 * 64 + 16 = 1232,
    // and 1232 >> 4 = 77.
    if (count == 2) out.push_back(static_cast<uint8_t>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

// Inflates gzip or zlib data (detected from its header), refusing output beyond the bound.
std::vector<uint8_t> inflateBounded(const std::vector<uint8_t>& packed, std::size_t maxBytes) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) throw ParseError("textureImageData: zlib initialisation failed");
    zs.next_in = const_cast<Bytef*>(packed.data());
    zs.avail_in = static_cast<uInt>(packed.size());
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        // Out of input before the stream's end, inflate makes no progress and returns Z_BUF_ERROR,
        // which ends the loop and is reported as truncated.
        rc = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = sizeof chunk - zs.avail_out;
        // The bound is tested before the insert, so out never grows past maxBytes and the
        // subtraction cannot wrap below zero.
        if (produced > maxBytes - out.size()) {
            inflateEnd(&zs);
            throw ParseError("textureImageData inflates beyond " + std::to_string(maxBytes) + " bytes");
        }
        out.insert(out.end(), chunk, chunk + produced);
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        throw ParseError(rc == Z_BUF_ERROR ? "textureImageData is truncated"
                                           : "textureImageData is not gzip or zlib data");
    }
    return out;
}

// Compares as floats, so fractions and negative values are refused before blendFactor casts to an
// unsigned integer.
bool isBlendFactor(float f) {
    static const uint32_t kFactors[] = {blend::ZERO, blend::ONE, blend::SRC_COLOR, blend::ONE_MINUS_SRC_COLOR,
                                        blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA, blend::DST_ALPHA,
                                        blend::ONE_MINUS_DST_ALPHA, blend::DST_COLOR, blend::ONE_MINUS_DST_COLOR};
    for (uint32_t k : kFactors) {
        if (f == static_cast<float>(k)) return true;
    }
    return false;
}

uint32_t blendFactor(const Dict& d, const char* key, uint32_t fallback) {
    if (!d.has(key)) return fallback;
    float f = d.number(key);
    if (!isBlendFactor(f)) throw ParseError("key '" + std::string(key) + "': unknown blend factor");
    return static_cast<uint32_t>(f);
}

// A channel without a key reads as 0, alpha included, so a start colour with no alpha key is fully
// transparent before its variance is added.
Color4F color(const Dict& d, const std::string& prefix) {
    Color4F c;
    c.r = d.number((prefix + "Red").c_str());
    c.g = d.number((prefix + "Green").c_str());
    c.b = d.number((prefix + "Blue").c_str());
    c.a = d.number((prefix + "Alpha").c_str());
    return c;
}

void readSettings(const Dict& d, ParticlePlist& out) {
    ParticleSystem::Settings& s = out.settings;
    s = ParticleSystem::Settings();
    if (!d.has("maxParticles")) throw ParseError("key 'maxParticles' is missing");
    float total = d.number("maxParticles");
    if (!(total >= 1 && total <= ParticlePlist::kMaxParticles)) {
        throw ParseError("maxParticles must be 1.." + std::to_string(ParticlePlist::kMaxParticles));
    }
    s.totalParticles = static_cast<unsigned>(total);
    float type = d.number("emitterType");
    if (type != 0 && type != 1) throw ParseError("emitterType must be 0 (gravity) or 1 (radius)");
    s.mode = type == 0 ? ParticleSystem::Mode::Gravity : ParticleSystem::Mode::Radius;

    // -1 means endless emission; a missing key gives 0, which ends emission in the first update
    // that advances time.
    s.duration = d.number("duration");
    s.life = d.number("particleLifespan");
    s.lifeVar = d.number("particleLifespanVariance");
    s.angle = d.number("angle");
    s.angleVar = d.number("angleVariance");
    out.sourcePosition = Vec2(d.number("sourcePositionx"), d.number("sourcePositiony"));
    s.sourcePosVar = Vec2(d.number("sourcePositionVariancex"), d.number("sourcePositionVariancey"));
    s.startSize = d.number("startParticleSize");
    s.startSizeVar = d.number("startParticleSizeVariance");
    // -1 is kept as it is, since addParticle takes it to mean the start size; a missing key gives
    // 0 and the particles shrink towards nothing.
    s.endSize = d.number("finishParticleSize");
    s.endSizeVar = d.number("finishParticleSizeVariance");
    s.startSpin = d.number("rotationStart");
    s.startSpinVar = d.number("rotationStartVariance");
    s.endSpin = d.number("rotationEnd");
    s.endSpinVar = d.number("rotationEndVariance");
    s.startColor = color(d, "startColor");
    s.startColorVar = color(d, "startColorVariance");
    s.endColor = color(d, "finishColor");
    s.endColorVar = color(d, "finishColorVariance");

    s.gravity = Vec2(d.number("gravityx"), d.number("gravityy"));
    s.speed = d.number("speed");
    s.speedVar = d.number("speedVariance");
    s.radialAccel = d.number("radialAcceleration");
    s.radialAccelVar = d.number("radialAccelVariance");
    s.tangentialAccel = d.number("tangentialAcceleration");
    s.tangentialAccelVar = d.number("tangentialAccelVariance");
    s.rotationIsDir = d.number("rotationIsDir") != 0;

    // Radius mode: the designer's "max" radius is where particles start, "min" where they end.
    s.startRadius = d.number("maxRadius");
    s.startRadiusVar = d.number("maxRadiusVariance");
    s.endRadius = d.number("minRadius");
    s.endRadiusVar = d.number("minRadiusVariance");
    s.rotatePerSecond = d.number("rotatePerSecond");
    s.rotatePerSecondVar = d.number("rotatePerSecondVariance");

    // Unlike the numbers above, a missing blend key keeps the default that Settings() put there.
    s.blend.src = blendFactor(d, "blendFuncSource", s.blend.src);
    s.blend.dst = blendFactor(d, "blendFuncDestination", s.blend.dst);

    float rate = d.number("emissionRate");
    if (rate < 0) throw ParseError("emissionRate must not be negative");
    // Without a rate, the total is spread over one lifespan: 500 particles living 2.5 seconds give
    // 200 a second. A life of 0 gives rate 0 instead of dividing by it.
    s.emissionRate = rate > 0 ? rate : (s.life > 0 ? static_cast<float>(s.totalParticles) / s.life : 0);
}

void readTexture(const Dict& d, ParticlePlist& out) {
    out.textureFileName = d.string("textureFileName");
    std::string data = d.string("textureImageData");
    if (data.find_first_not_of(" \t\r\n") == std::string::npos) return;
    std::vector<uint8_t> image = inflateBounded(decodeBase64(data), ParticlePlist::kMaxEmbeddedImageBytes);
    ImageInfo info;
    std::string error;
    // Read before the move below empties image; a picture whose header cannot be read fails the
    // whole file, even if it also names a texture file.
    if (!readImageHeader(image.data(), image.size(), info, error)) {
        throw ParseError("textureImageData: " + error);
    }
    out.textureImage = std::move(image);
    out.textureWidth = info.width;
    out.textureHeight = info.height;
}

}  // namespace

bool ParticlePlist::parse(const std::string& text, ParticlePlist& out, std::string& error) {
    out = ParticlePlist();
    error.clear();
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        error = "line " + lineOf(text, result.offset) + ": malformed XML (" + result.description() + ")";
        return false;
    }
    pugi::xml_node root = doc.document_element();
    pugi::xml_node dict = std::string(root.name()) == "plist" ? root.child("dict") : root;
    if (std::string(dict.name()) != "dict") {
        error = "not a property list: no <plist><dict>";
        return false;
    }
    try {
        Dict d(dict);
        readSettings(d, out);
        readTexture(d, out);
    } catch (const ParseError& e) {
        // Some fields may already be filled when a later key throws, so out is reset and the
        // caller gets defaults, not half a file.
        out = ParticlePlist();
        error = e.reason;
        return false;
    } catch (const std::bad_alloc&) {
        out = ParticlePlist();
        error = "out of memory";
        return false;
    }
    return true;
}

}  // namespace eng
