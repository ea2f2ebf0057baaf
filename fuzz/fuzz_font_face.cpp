// Fuzz target: a font file of arbitrary bytes, opened, measured and drawn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "media/FreeTypeFace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) std::abort();
        return made;
    }();
    std::string error;
    auto face = eng::FreeTypeFace::open(library, std::vector<uint8_t>(data, data + size), 24, error);
    // A face or a reason, never both or neither.
    if (!face != !error.empty()) std::abort();
    if (!face) return 0;
    const std::string text = "AVWa Hi 0123/\xc3\xa9";
    eng::Size box = face->measure(text);
    eng::DecodedImage image;
    if (face->draw(text, image)) {
        // The drawing is exactly the measured box.
        if (image.width != static_cast<int>(box.width) || image.height != static_cast<int>(box.height)) std::abort();
        if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) std::abort();
    }
    return 0;
}
