// LabelTTF: font look-up with the DejaVu fallback, estimated metrics until a
// back end installs real ones, and text textures sized from the metrics.
#include "media/Label.h"

#include <cmath>
#include <set>

#include "media/FileUtils.h"
#include "media/Texture.h"
#include "services/Log.h"

namespace eng {

namespace {

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Headless estimate: a fixed advance per character and a fixed line height.
class EstimatedTextMetrics : public TextMetrics {
public:
    static constexpr float kAdvance = 0.55f;     // of the font size, per character
    static constexpr float kLineHeight = 1.25f;  // of the font size
    Size measure(const std::string& text, const std::string&, float fontSize) override {
        std::size_t characters = 0;
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80;  // UTF-8 lead bytes
        return Size(kAdvance * fontSize * static_cast<float>(characters), kLineHeight * fontSize);
    }
};

std::shared_ptr<TextMetrics>& installedMetrics() {
    static std::shared_ptr<TextMetrics> metrics;
    return metrics;
}

int pixels(float extent) {
    if (!(extent > 0)) return 0;
    return static_cast<int>(std::ceil(std::min(extent, 16384.0f)));
}

}  // namespace

void TextMetrics::install(std::shared_ptr<TextMetrics> metrics) { installedMetrics() = std::move(metrics); }

TextMetrics& TextMetrics::current() {
    if (!installedMetrics()) installedMetrics() = std::make_shared<EstimatedTextMetrics>();
    return *installedMetrics();
}

std::string LabelTTF::resolveFont(const std::string& fontName) {
    std::string stem = fontName;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".ttf") == 0) stem.resize(stem.size() - 4);
    const FileUtils& files = FileUtils::instance();
    for (const std::string& candidate : {"fonts/" + stem + ".ttf", stem + ".ttf"}) {
        std::string path = files.fullPathFor(candidate);
        if (!path.empty()) return path;
    }
    static std::set<std::string> reported;  // one line per missing font name
    if (reported.insert(fontName).second) {
        log("font %s not found, using DejaVu Sans Bold", fontName.c_str());
    }
    return kFallbackFont;
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    LabelTTF* label = new LabelTTF();
    label->init();
    label->text_ = text;
    label->fontName_ = fontName;
    label->fontPath_ = resolveFont(fontName);
    label->fontSize_ = fontSize;
    label->rebuild();
    label->autorelease();
    return label;
}

void LabelTTF::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void LabelTTF::rebuild() {
    Size size = TextMetrics::current().measure(text_, fontPath_, fontSize_);
    Sprite::setTexture(Texture::createText(text_, fontPath_, fontSize_, pixels(size.width), pixels(size.height)));
}

}  // namespace eng
