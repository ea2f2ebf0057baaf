// ImageDecoder: turns the bytes of a PNG or JPEG file into RGBA pixels, eight
// bits a channel, straight (not premultiplied) alpha, top row first.
//
// The decoder keeps no state between calls and holds no reference to the
// bytes it is given, so one decoder may be used from several threads at once.
// Bad, truncated or oversized input is refused with a reason, never half
// decoded: on failure the image is left empty.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct DecodedImage {
    int width = 0, height = 0;  // pixels
    std::vector<uint8_t> rgba;  // (width + 2 padding) * (height + 2 padding) * 4 bytes, rows top first
    bool opaque = false;        // every alpha is 255 (false when the decoder does not say)
    // Texels of the picture's edge repeated around it, its colours then
    // premultiplied by their alpha: laid out for a texture page. Decoders
    // give 0.
    int padding = 0;
};

// Whether every pixel of `rgba` (four bytes a pixel) has alpha 255.
bool everyAlphaIsFull(const std::vector<uint8_t>& rgba);

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // True and fills `image`, or false, empties `image` and sets `error`.
    virtual bool decode(const uint8_t* data, std::size_t size, DecodedImage& image, std::string& error) const = 0;

    // Reads the whole file, then decodes it; an unreadable file is an error like bad bytes.
    bool decodeFile(const std::string& path, DecodedImage& image, std::string& error) const;

    // The engine's decoder: libpng for PNG, libjpeg-turbo for JPEG. Lives for the whole process.
    static const ImageDecoder& standard();

    static constexpr long kMaxPixels = 4096L * 4096L;  // pixels; larger pictures are refused
};

}  // namespace eng
