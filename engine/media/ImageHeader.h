// ImageHeader: reads a picture's pixel size from its PNG or JPEG header
// without decoding it. Bad or truncated headers are rejected with a reason.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

struct ImageInfo {
    int width = 0, height = 0;
    enum class Format { Unknown, Png, Jpeg } format = Format::Unknown;
};

// Returns true and fills `info`, or false and sets `error`.
bool readImageHeader(const uint8_t* data, std::size_t size, ImageInfo& info, std::string& error);

}  // namespace eng
