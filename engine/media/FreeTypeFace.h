// FreeTypeFace: a FontFace read from the bytes of a TrueType or OpenType file
// with FreeType, shaped with HarfBuzz (kerning on, left to right). The face
// owns a copy of the bytes it was opened from.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "media/FontFace.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace eng {

class FreeTypeFace : public FontFace {
public:
    static constexpr int kMaxPixelSize = 1024;  // pixels; larger sizes are refused

    // Null, with the reason in `error`, if the bytes are not a scalable font
    // or the size is out of range (1..kMaxPixelSize). `library` must outlive the face.
    static std::unique_ptr<FreeTypeFace> open(FT_LibraryRec_* library, std::vector<uint8_t> bytes, int pixelSize,
                                              std::string& error);
    ~FreeTypeFace() override;
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    Size measure(const std::string& text) override;
    bool draw(const std::string& text, DecodedImage& image) override;

    int ascent() const { return ascent_; }  // pixels above the baseline
    int height() const { return height_; }  // pixels from the highest ascender to the lowest descender
    // A glyph's advance in 26.6 pixels, as first loaded (the shaper's advances).
    int advance(unsigned glyph);

private:
    struct Line;
    // What the first load of a glyph gave, kept for every later line.
    struct GlyphMetrics {
        bool loads = false;      // false: the glyph cannot be loaded and has no ink
        int advance = 0;         // 26.6 pixels
        int left = 0, top = 0;   // pixels from the pen to the bitmap's left and top edges
        int width = 0, rows = 0;  // pixels
    };
    FreeTypeFace() = default;
    const GlyphMetrics& metrics(unsigned glyph);
    void layOut(const std::string& text, Line& line);

    std::vector<uint8_t> bytes_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    int ascent_ = 0, height_ = 0;
    std::unordered_map<unsigned, GlyphMetrics> metrics_;
};

}  // namespace eng
