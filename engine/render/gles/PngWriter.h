// PngWriter: RGBA pixels, top row first, to a PNG file (SDL2_image underneath).
#pragma once
#include <cstdint>
#include <string>

namespace eng::gles {

class PngWriter {
public:
    // False, with the reason in *error, if the file cannot be written.
    static bool write(const std::string& path, int width, int height, const uint8_t* rgba, std::string* error);
};

}  // namespace eng::gles
