// Fuzz target: the PNG/JPEG header reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "media/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ImageInfo info;
    std::string error;
    bool ok = eng::readImageHeader(data, size, info, error);
    // A reading is either a sane size or a reason, never both or neither.
    if (ok != error.empty()) std::abort();
    if (ok && (info.width < 1 || info.height < 1 || info.width > 16384 || info.height > 16384)) std::abort();
    if (!ok && (info.width != 0 || info.height != 0)) std::abort();
    return 0;
}
