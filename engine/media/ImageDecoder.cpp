// ImageDecoder: the standard decoder, libpng and libjpeg-turbo over bytes in
// memory. Both libraries report errors by longjmp; every object that lives
// across a setjmp here is a member of a reader struct owned by the caller's
// frame, so nothing is left half built when a decode is abandoned.
#include "media/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <jpeglib.h>
#include <png.h>

#include "media/ImageHeader.h"

namespace eng {

namespace {

constexpr int kMaxJpegScans = 256;  // progressive scans; real pictures have about ten

// Shared exit for failures: image is reset whole, so rows or sizes a decoder already filled in
// never reach the caller. The constant false lets callers write return fail(...).
bool fail(DecodedImage& image, std::string& error, std::string reason) {
    image = DecodedImage{};
    error = std::move(reason);
    return false;
}

// ---- PNG ----

struct PngReader {
    // Borrowed from the caller and read in place, so the bytes must stay alive until the reader is
    // gone. pos never passes size.
    const uint8_t* data = nullptr;
    std::size_t size = 0, pos = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Pointers into the image's own pixel buffer, one per row. Kept here because a longjmp out of
    // libpng would skip the destructor of a vector local to readPngPixels.
    std::vector<png_bytep> rows;
    char message[256] = "";

    ~PngReader() {
        // info may still be null if only the first of the two creations succeeded.
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

void pngReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids a sum that could wrap. With size 100 and pos 90, a
    // request for 20 exceeds the 10 left and fails; png_error does not return, so the copy is not
    // reached.
    if (count > reader->size - reader->pos) png_error(png, "truncated PNG data");
    std::memcpy(out, reader->data + reader->pos, count);
    reader->pos += count;
}

// libpng requires its error handler not to return. The text is copied into the reader, cut to 255
// characters, before the jump to the setjmp in readPngPixels, and decodePng then puts it in the
// error.
void pngFailed(png_structp png, png_const_charp message) {
    auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
    std::snprintf(reader->message, sizeof reader->message, "%s", message);
    png_longjmp(png, 1);
}

void pngWarned(png_structp, png_const_charp) {}  // warnings change nothing we draw

// Expands every PNG colour type and depth to 8-bit RGBA, without gamma
// correction: pixels come out as the file stores them.
bool readPngPixels(PngReader& reader, DecodedImage& image) {
    // Must come before the libpng calls below, as their errors land here. The image may be partly
    // filled by then; decodePng empties it through fail.
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_set_read_fn(reader.png, &reader, pngReadBytes);
    // Limits each side, where kMaxPixels limits the area: 16384x1024 is exactly 16777216 pixels
    // and passes both.
    png_set_user_limits(reader.png, 16384, 16384);
    png_read_info(reader.png, reader.info);
    png_uint_32 width = png_get_image_width(reader.png, reader.info);
    png_uint_32 height = png_get_image_height(reader.png, reader.info);
    int colourType = png_get_color_type(reader.png, reader.info);
    png_set_expand(reader.png);  // palette to RGB, small grey depths to 8, tRNS to alpha
    png_set_strip_16(reader.png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(reader.png);
    // Palette and plain grey or RGB files can carry transparency in a tRNS chunk without the alpha
    // bit in their colour type. png_set_expand turns that chunk into an alpha channel, so adding a
    // filler as well would be wrong.
    bool hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(reader.png, reader.info, PNG_INFO_tRNS);
    if (!hasAlpha) png_set_add_alpha(reader.png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(reader.png);
    // Applies the transforms requested above to info, so they must all be set before this. The row
    // size read next is that of the output, not of the file.
    png_read_update_info(reader.png, reader.info);
    // Guards the buffer below, which has room for exactly four bytes a pixel: a row 100 pixels
    // wide must be 400 bytes.
    if (png_get_rowbytes(reader.png, reader.info) != std::size_t{width} * 4) {
        png_error(reader.png, "PNG does not expand to four bytes a pixel");
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    // The row pointers aim into this buffer, so it must not be resized again before png_read_image
    // has finished.
    image.rgba.resize(std::size_t{width} * height * 4);
    reader.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) reader.rows[y] = &image.rgba[std::size_t{y} * width * 4];
    png_read_image(reader.png, reader.rows.data());
    // An image with an alpha channel still counts as opaque if every value is 255. The scan is
    // skipped when the alpha is only the 0xff filler.
    image.opaque = !hasAlpha || everyAlphaIsFull(image.rgba);
    return true;
}

bool decodePng(const uint8_t* data, std::size_t size, DecodedImage& image, std::string& error) {
    PngReader reader;
    reader.data = data;
    reader.size = size;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, pngFailed, pngWarned);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    // If only the info struct failed, the reader's destructor still frees png.
    if (!reader.png || !reader.info) return fail(image, error, "out of memory starting the PNG reader");
    if (!readPngPixels(reader, image)) return fail(image, error, std::string("bad PNG: ") + reader.message);
    return true;
}

// ---- JPEG ----

struct JpegReader {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump;
    // Set once jpeg_create_decompress has returned, so the destructor does not destroy a struct
    // that was never set up.
    bool started = false;
    char message[JMSG_LENGTH_MAX] = "";

    ~JpegReader() {
        if (started) jpeg_destroy_decompress(&cinfo);
    }
};

// libjpeg's default error_exit ends the process; this one saves the formatted message and jumps
// back to readJpegPixels instead.
[[noreturn]] void jpegFailed(j_common_ptr cinfo) {
    auto* reader = static_cast<JpegReader*>(cinfo->client_data);
    (*cinfo->err->format_message)(cinfo, reader->message);
    std::longjmp(reader->jump, 1);
}

// libjpeg carries on past corrupt or missing data with a warning and grey
// pixels; a half-drawn picture is refused like any other bad one.
void jpegMessage(j_common_ptr cinfo, int level) {
    // Negative levels are warnings. Zero and above are trace messages, which are dropped.
    if (level < 0) jpegFailed(cinfo);
}

// Progressive files may hold any number of scans; a flood of them only costs time.
void jpegProgress(j_common_ptr cinfo) {
    auto* reader = static_cast<JpegReader*>(cinfo->client_data);
    if (reader->cinfo.input_scan_number > kMaxJpegScans) {
        std::snprintf(reader->message, sizeof reader->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(reader->jump, 1);
    }
}

bool readJpegPixels(JpegReader& reader, const uint8_t* data, std::size_t size, DecodedImage& image) {
    if (setjmp(reader.jump)) return false;
    jpeg_create_decompress(&reader.cinfo);
    reader.started = true;
    jpeg_mem_src(&reader.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&reader.cinfo, TRUE);
    // libjpeg has no conversion from these to RGB. The message is written by hand because no
    // libjpeg error is raised here.
    if (reader.cinfo.jpeg_color_space == JCS_CMYK || reader.cinfo.jpeg_color_space == JCS_YCCK) {
        std::snprintf(reader.message, sizeof reader.message, "CMYK pictures are not supported");
        return false;
    }
    // Has to follow jpeg_read_header, which sets a default, and precede jpeg_start_decompress.
    // This libjpeg-turbo format writes 255 in the fourth byte, so opaque can be set below without
    // a scan.
    reader.cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader.cinfo);
    JDIMENSION width = reader.cinfo.output_width, height = reader.cinfo.output_height;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(std::size_t{width} * height * 4);
    // jpeg_read_scanlines advances output_scanline, which also picks the row to write.
    while (reader.cinfo.output_scanline < height) {
        JSAMPROW row = &image.rgba[std::size_t{reader.cinfo.output_scanline} * width * 4];
        jpeg_read_scanlines(&reader.cinfo, &row, 1);
    }
    // Reads on to the end of the file's image data, so a warning raised here still refuses the
    // picture.
    jpeg_finish_decompress(&reader.cinfo);
    image.opaque = true;
    return true;
}

bool decodeJpeg(const uint8_t* data, std::size_t size, DecodedImage& image, std::string& error) {
    JpegReader reader;
    reader.cinfo.err = jpeg_std_error(&reader.errors);
    // Replaced after jpeg_std_error, which fills in every handler with its default.
    reader.errors.error_exit = jpegFailed;
    reader.errors.emit_message = jpegMessage;
    reader.progress.progress_monitor = jpegProgress;
    reader.cinfo.progress = &reader.progress;
    // The error handlers find the reader through this, so it is set before the first call that can
    // fail.
    reader.cinfo.client_data = &reader;
    if (!readJpegPixels(reader, data, size, image)) return fail(image, error, std::string("bad JPEG: ") + reader.message);
    return true;
}

class StandardDecoder : public ImageDecoder {
public:
    bool decode(const uint8_t* data, std::size_t size, DecodedImage& image, std::string& error) const override {
        // The header decides the format and refuses absurd sizes before anything is allocated.
        ImageInfo info;
        std::string headerError;
        if (!readImageHeader(data, size, info, headerError)) return fail(image, error, headerError);
        // Widened to long before multiplying, so the product does not overflow int. A picture of
        // exactly kMaxPixels is accepted.
        if (long{info.width} * info.height > kMaxPixels) {
            return fail(image, error,
                        "picture " + std::to_string(info.width) + "x" + std::to_string(info.height) +
                            " is over the limit of " + std::to_string(kMaxPixels) + " pixels");
        }
        // Any format other than Png goes to the JPEG path, so a new Format value needs its own
        // branch.
        bool decoded = info.format == ImageInfo::Format::Png ? decodePng(data, size, image, error)
                                                             : decodeJpeg(data, size, image, error);
        // The pixel limit was checked against the header's size, so the decoded size has to agree
        // with it. Testing decoded first keeps the real reason: a failed image is 0x0 and would
        // otherwise be reported as a mismatch.
        if (decoded && (image.width != info.width || image.height != info.height)) {
            return fail(image, error, "picture decodes to a size other than its header's");
        }
        return decoded;
    }
};

}  // namespace

bool everyAlphaIsFull(const std::vector<uint8_t>& rgba) {
    // Alpha is the fourth byte of each pixel: for two pixels, indexes 3 and 7 are checked. An
    // empty buffer gives true.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) return false;
    }
    return true;
}

bool ImageDecoder::decodeFile(const std::string& path, DecodedImage& image, std::string& error) const {
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail(image, error, "cannot open " + path);
    // The extra parentheses around the first iterator stop the line being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return fail(image, error, "cannot read " + path);
    return decode(bytes.data(), bytes.size(), image, error);
}

const ImageDecoder& ImageDecoder::standard() {
    // Built on first use, which C++ makes thread-safe, then shared without a lock because decode
    // keeps its working state in locals.
    static const StandardDecoder decoder;
    return decoder;
}

}  // namespace eng
