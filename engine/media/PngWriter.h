// PngWriter: RGBA pixels, eight bits a channel, top row first, to a PNG file
// (libpng underneath). The pixels are only read.
#pragma once
#include <cstdint>
#include <string>

namespace eng {

class PngWriter {
public:
    // False, with the reason in *error (if given), if the file cannot be
    // written; a file left half written is removed.
    static bool write(const std::string& path, int width, int height, const uint8_t* rgba, std::string* error);
};

}  // namespace eng
