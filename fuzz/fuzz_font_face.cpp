// Fuzz target: a font file of arbitrary bytes, opened, measured and drawn;
// every line draws at the size it measured.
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
    // Lines that share glyphs, measured in one order and drawn in another:
    // whatever the font's hinting does between loads, each line draws into
    // exactly the box it measured, and measures the same again.
    const std::string texts[] = {"AVWa Hi 0123/\xc3\xa9", "Hi", "gjpqy \xe2\x82\xac 0123456789", "AVWa"};
    eng::Size boxes[4];
    for (int i = 0; i < 4; ++i) boxes[i] = face->measure(texts[i]);
    for (int i = 3; i >= 0; --i) {
        eng::DecodedImage image;
        if (face->draw(texts[i], image)) {
            if (image.width != static_cast<int>(boxes[i].width) || image.height != static_cast<int>(boxes[i].height))
                std::abort();
            if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) std::abort();
        }
        eng::Size again = face->measure(texts[i]);
        if (again.width != boxes[i].width || again.height != boxes[i].height) std::abort();
    }
    return 0;
}
