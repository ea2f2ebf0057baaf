// FontFace: one TrueType face at one pixel size, laying out and drawing a
// single line of UTF-8 text. Pixel sizes are whole pixels at 72 dpi, where a
// point is a pixel. A face is not safe to use from two threads at once;
// FontLibrary serialises its own faces.
#pragma once
#include <string>

#include "core/Geometry.h"
#include "media/ImageDecoder.h"

namespace eng {

class FontFace {
public:
    virtual ~FontFace() = default;

    // The box the line draws into, in pixels: from its leftmost ink (or the
    // pen's start) to its rightmost ink (or the pen's end), and the face's
    // height, taller only if a glyph reaches past it. Empty text is 0 wide.
    virtual Size measure(const std::string& text) = 0;

    // Draws the line white on clear (coverage in alpha, straight) into an
    // image of exactly measure()'s size. False, with an empty image, when the
    // line has no width or is too large to draw.
    virtual bool draw(const std::string& text, DecodedImage& image) = 0;
};

}  // namespace eng
