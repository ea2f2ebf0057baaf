// ImageHeader: PNG IHDR and JPEG SOFn scanning, every read bounds-checked.
#include "media/ImageHeader.h"

#include <zlib.h>

#include <algorithm>

namespace eng {

namespace {

// Finds a picture's format and size from its leading bytes. readImageHeader picks a scanner by
// signature: readPng looks at fixed offsets, while readJpeg has to step from segment to segment
// because the frame header has no fixed place. Both finish in checkSize, so an accepted picture
// has sides of 1 to 16384 pixels. The scanners may set the format before the size is checked, so
// readImageHeader resets info after a failure.
constexpr int kMaxImageSide = 16384;  // pixels; larger than any GPU texture we would upload

uint32_t readBE32(const uint8_t* p) {
    // Each byte is widened to unsigned before the shift; as a plain int, a first byte of 0x80 or
    // more would be shifted into the sign bit. Bytes 00 00 01 00 give 256.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint32_t readBE16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | uint32_t{p[1]}; }

bool checkSize(uint32_t width, uint32_t height, ImageInfo& info, std::string& error) {
    // Compared while still unsigned, so a PNG side of 4294967295 is refused here and never turns
    // negative in the casts below.
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) {
        error = "picture size " + std::to_string(width) + "x" + std::to_string(height) +
                " is out of range (1.." + std::to_string(kMaxImageSide) + ")";
        return false;
    }
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    return true;
}

// Lists the depths PNG permits for each colour type: grey (0), palette (3), then RGB, grey with
// alpha and RGBA (2, 4, 6).
bool validPngDepth(uint8_t colourType, uint8_t depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2: case 4: case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

// Signature, then the IHDR chunk: length 13, type, 13 bytes of data, CRC.
bool readPng(const uint8_t* data, std::size_t size, ImageInfo& info, std::string& error) {
    // Signature 8, length and type 8, data 13, checksum 4: 33 bytes. With that many present, the
    // fixed offsets below need no further bounds checks.
    constexpr std::size_t kHeaderEnd = 8 + 8 + 13 + 4;
    if (size < kHeaderEnd) {
        error = "truncated PNG header";
        return false;
    }
    const uint8_t* chunk = data + 8;
    if (readBE32(chunk) != 13 || chunk[4] != 'I' || chunk[5] != 'H' || chunk[6] != 'D' || chunk[7] != 'R') {
        error = "PNG does not start with an IHDR chunk";
        return false;
    }
    const uint8_t* ihdr = chunk + 8;
    // A PNG checksum covers the chunk's type and data but not its length, hence the start at chunk
    // + 4 and the 17 bytes.
    uLong crc = crc32(0L, chunk + 4, 4 + 13);
    if (crc != readBE32(ihdr + 13)) {
        error = "PNG IHDR checksum mismatch";
        return false;
    }
    // Bytes 8 to 12 are depth, colour type, compression, filter and interlace; compression and
    // filter must be 0, interlace 0 or 1.
    if (!validPngDepth(ihdr[9], ihdr[8]) || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] > 1) {
        error = "PNG IHDR has an invalid colour type, depth or method";
        return false;
    }
    info.format = ImageInfo::Format::Png;
    return checkSize(readBE32(ihdr), readBE32(ihdr + 4), info, error);
}

bool isStartOfFrame(uint8_t marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments after SOI until a frame header.
bool readJpeg(const uint8_t* data, std::size_t size, ImageInfo& info, std::string& error) {
    // Starts just past the two SOI bytes; at the top of each turn pos should be at the 0xFF that
    // opens a marker.
    std::size_t pos = 2;
    for (;;) {
        if (pos >= size) {
            error = "truncated JPEG: no frame header";
            return false;
        }
        if (data[pos] != 0xFF) {
            error = "JPEG marker expected at byte " + std::to_string(pos);
            return false;
        }
        while (pos < size && data[pos] == 0xFF) ++pos;  // fill bytes
        if (pos >= size) {
            error = "truncated JPEG: no frame header";
            return false;
        }
        uint8_t marker = data[pos++];
        // These markers stand alone, so reading a length after them would take the next marker's
        // bytes for a size.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length field
        // A second SOI, the end of the image, the start of scan data or a stuffed zero all mean no
        // frame header can follow in its proper place.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || marker == 0x00) {
            error = "JPEG has no frame header before its image data";
            return false;
        }
        if (size - pos < 2) {
            error = "truncated JPEG segment";
            return false;
        }
        uint32_t length = readBE16(data + pos);
        // The length counts its own two bytes, so 0 or 1 is impossible and would leave pos inside
        // the field.
        if (length < 2) {
            error = "JPEG segment length is invalid";
            return false;
        }
        if (isStartOfFrame(marker)) {
            // length, precision, height, width, component count
            if (length < 8 || size - pos < 8) {
                error = "truncated JPEG frame header";
                return false;
            }
            // From pos, the length takes bytes 0 and 1, precision 2, height 3 and 4, width 5 and
            // 6. Height comes first in the file, so the arguments are read in the opposite order.
            info.format = ImageInfo::Format::Jpeg;
            return checkSize(readBE16(data + pos + 5), readBE16(data + pos + 3), info, error);
        }
        if (size - pos < length) {
            error = "truncated JPEG segment";
            return false;
        }
        // pos is at the length field, so adding a length of 16 skips the field and its 14 bytes of
        // data, landing on the next marker.
        pos += length;
    }
}

}  // namespace

bool readImageHeader(const uint8_t* data, std::size_t size, ImageInfo& info, std::string& error) {
    info = ImageInfo();
    error.clear();
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The size test comes before the comparison, so short or null input never has its bytes read.
    if (data && size >= 8 && std::equal(kPngSignature, kPngSignature + 8, data)) {
        if (readPng(data, size, info, error)) return true;
    } else if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        if (readJpeg(data, size, info, error)) return true;
    } else {
        error = size == 0 ? "empty file" : "not a PNG or JPEG picture";
    }
    info = ImageInfo();
    return false;
}

}  // namespace eng
