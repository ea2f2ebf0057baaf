// LabelTTF: a line of text in a named TrueType font. The font name is looked
// up as fonts/NAME.ttf and NAME.ttf along the search paths, falling back to
// DejaVu Sans Bold. Metrics come from the text back end (TextMetrics); the
// headless default estimates them. The colour tints the text.
#pragma once
#include <memory>
#include <string>

#include "media/Sprite.h"

namespace eng {

// Measures text for labels; the renderer back end installs the real one.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Size in pixels of `text` in the font file at `fontPath` and `fontSize`.
    virtual Size measure(const std::string& text, const std::string& fontPath, float fontSize) = 0;
    static void install(std::shared_ptr<TextMetrics> metrics);
    static TextMetrics& current();
};

class LabelTTF : public Sprite {
public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }
    const char* typeName() const override { return "Label"; }
    std::string dumpName() const override { return text_; }

    // Resolves a font name to a file path (with the fallback and its log line).
    static std::string resolveFont(const std::string& fontName);

protected:
    LabelTTF() = default;

private:
    void rebuild();
    std::string text_, fontName_, fontPath_;
    float fontSize_ = 0;
};

}  // namespace eng
