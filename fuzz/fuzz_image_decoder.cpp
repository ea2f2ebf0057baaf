// Fuzz target: the PNG/JPEG decoder on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "media/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::DecodedImage image;
    std::string error;
    bool ok = eng::ImageDecoder::standard().decode(data, size, image, error);
    // Pixels or a reason, never both or neither; the pixels fill the stated size exactly.
    if (ok != error.empty()) std::abort();
    if (ok && image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) std::abort();
    if (!ok && (image.width != 0 || !image.rgba.empty())) std::abort();
    return 0;
}
