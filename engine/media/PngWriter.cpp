// PngWriter: libpng's writer over a stdio file. libpng reports failure by
// longjmp; the objects alive across the setjmp belong to the caller's frame.
#include "media/PngWriter.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <png.h>

namespace eng {

namespace {

// Writes a caller's RGBA rows to a PNG file through libpng. The file handle, libpng structs, row
// table and error text sit in one object in the outer function's frame, because libpng leaves a
// failed call by longjmp. The error callback stores its text there and jumps back into the row
// writer, which returns false. The outer function then closes the file and deletes it if writing
// failed.
struct PngOutput {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_const_bytep> rows;
    char message[256] = "";

    ~PngOutput() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
    }
};

void pngFailed(png_structp png, png_const_charp message) {
    // The error pointer is the PngOutput given to png_create_write_struct; text beyond 255
    // characters is cut.
    auto* output = static_cast<PngOutput*>(png_get_error_ptr(png));
    std::snprintf(output->message, sizeof output->message, "%s", message);
    png_longjmp(png, 1);
}

void pngWarned(png_structp, png_const_charp) {}

bool writeRows(PngOutput& output, int width, int height, const uint8_t* rgba) {
    // A libpng error below resumes here with a nonzero value. The row vector belongs to the
    // caller's frame, so the jump skips no destructor.
    if (setjmp(png_jmpbuf(output.png))) return false;
    png_init_io(output.png, output.file);
    png_set_IHDR(output.png, output.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    output.rows.resize(static_cast<std::size_t>(height));
    // Widened before multiplying, since 30000 x 30000 x 4 bytes overflows a 32-bit int.
    for (int y = 0; y < height; ++y) output.rows[y] = rgba + static_cast<std::size_t>(y) * width * 4;
    png_set_rows(output.png, output.info, const_cast<png_bytepp>(output.rows.data()));
    png_write_png(output.png, output.info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

bool PngWriter::write(const std::string& path, int width, int height, const uint8_t* rgba, std::string* error) {
    auto failed = [&](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    if (width < 1 || height < 1 || !rgba) return failed("no pixels to write");
    bool written = false;
    {
        PngOutput output;
        output.file = std::fopen(path.c_str(), "wb");
        if (!output.file) return failed("cannot create " + path + ": " + std::strerror(errno));
        output.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, pngFailed, pngWarned);
        if (output.png) output.info = png_create_info_struct(output.png);
        if (!output.png || !output.info) return failed("out of memory starting the PNG writer");
        written = writeRows(output, width, height, rgba);
        if (!written) failed(std::string("cannot write ") + path + ": " + output.message);
        std::FILE* file = output.file;
        // Cleared so the destructor does not close the file a second time.
        output.file = nullptr;
        // Closing flushes buffered bytes, so a full disk may only show here; an earlier libpng
        // message is kept.
        if (std::fclose(file) != 0 && written) written = failed("cannot write " + path + ": " + std::strerror(errno));
    }
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace eng
