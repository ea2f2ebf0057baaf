// asset-forge pack: pictures drawn with their recipe and written as PNG (cairo) or JPEG
// (libjpeg), sounds synthesised, particle descriptions copied.
#include "pack.h"

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "recipes.h"

namespace fs = std::filesystem;
using bw::assets::Entry;
using bw::assets::FileType;

namespace forge {

// The size test has to come first: the sizes are unsigned, so for a name shorter than the suffix
// the subtraction would wrap round and compare would throw. An empty suffix matches every string,
// and case counts, so "a.JPG" does not end in ".jpg".
bool hasSuffix(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

namespace {

// Expects four bytes per pixel with the colour in the low 24 bits, as in both formats drawPicture
// creates. The caller keeps ownership of the surface.
bool writeJpeg(cairo_surface_t* surface, const std::string& path, std::string& error) {
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error manager must be in place before jpeg_create_compress, which already reports its
    // own errors through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before this call; the quality comes
    // after it because the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 88, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    // jpeg_write_scanlines advances next_scanline, so the loop keeps no counter. Rows are found by
    // stride, which cairo may make wider than w * 4.
    while (cinfo.next_scanline < cinfo.image_height) {
        const unsigned char* line = data + cinfo.next_scanline * stride;
        for (int x = 0; x < w; ++x) {
            uint32_t px;  // cairo's native-endian ARGB word, read without assuming its alignment
            std::memcpy(&px, line + x * 4, sizeof px);
            row[x * 3 + 0] = (px >> 16) & 255;
            row[x * 3 + 1] = (px >> 8) & 255;
            row[x * 3 + 2] = px & 255;
        }
        JSAMPROW rp = row.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
    return true;
}

// Returns a surface the caller must destroy, or null with error set when the kind is not in the
// table.
cairo_surface_t* drawPicture(const Entry& entry, std::string& error) {
    auto it = recipes().find(entry.kind);
    if (it == recipes().end()) {
        error = "line " + std::to_string(entry.line) + ": no recipe for kind '" + entry.kind + "' (" + entry.name + ")";
        return nullptr;
    }
    bool jpg = hasSuffix(entry.name, ".jpg");
    // JPEG has no transparency, so a .jpg gets an opaque format and a white ground; without it,
    // untouched pixels would come out black. Other pictures start fully transparent.
    cairo_surface_t* surface = cairo_image_surface_create(jpg ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, entry.width, entry.height);
    cairo_t* cr = cairo_create(surface);
    if (jpg) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    // The line width is the shorter side / 28, held between 2 and 7 by this line and the next: a
    // side of 40 gives 2, 112 gives 4 and 768 gives 7.
    Pic pic{cr, entry.width, entry.height, std::max(2.0, std::min(entry.width, entry.height) / 28.0)};
    pic.lw = std::min(pic.lw, 7.0);
    it->second(pic, entry.args);
    cairo_destroy(cr);
    // Finishes pending drawing so that writeJpeg can read the pixel memory directly.
    cairo_surface_flush(surface);
    return surface;
}

bool copyFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        error = "cannot read " + from.string();
        return false;
    }
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    // If the file could not be opened, this writes nothing and the stream stays failed, so the one
    // test below covers opening and writing.
    out << in.rdbuf();
    if (!out) {
        error = "cannot write " + to.string();
        return false;
    }
    return true;
}

bool writePicture(const Entry& entry, const fs::path& tmp, Thumb* thumb, std::string& error) {
    cairo_surface_t* surface = drawPicture(entry, error);
    if (!surface) return false;
    bool ok = true;
    if (hasSuffix(entry.name, ".jpg")) {
        ok = writeJpeg(surface, tmp.string(), error);
    } else if (cairo_surface_write_to_png(surface, tmp.string().c_str()) != CAIRO_STATUS_SUCCESS) {
        ok = false;
        error = "cannot write " + tmp.string();
    }
    // The thumbnail is made from the pixels, so it must come before the surface is destroyed.
    if (thumb) *thumb = {entry.name, entry.width, entry.height, makeThumb(surface), ""};
    cairo_surface_destroy(surface);
    return ok;
}

// Writes the entry under a temporary name, then renames it into place.
bool makeEntry(const Entry& entry, const PackSources& sources, Thumb* thumb, std::string& error) {
    fs::path outPath = fs::path(sources.out) / bw::assets::forgeOutputName(entry);
    fs::path tmp = outPath;
    // += extends the file name itself, "cat.png" to "cat.png.tmp", and so stays in the same folder
    // for the rename. The real ending is hidden by this, which is why writePicture picks the
    // format from entry.name.
    tmp += ".tmp";
    bool ok = true;
    if (entry.type == FileType::Picture) ok = writePicture(entry, tmp, thumb, error);
    else if (entry.type == FileType::Sound) ok = writeSound(arg(entry.args, 0), tmp.string(), error);
    else if (entry.type == FileType::Particles) ok = copyFile(fs::path(sources.particles) / entry.name, tmp, error);
    // Returning before the rename leaves an output from an earlier run untouched.
    if (!ok) return false;
    std::error_code renameError;
    fs::rename(tmp, outPath, renameError);
    if (renameError) {
        error = "cannot rename " + tmp.string() + ": " + renameError.message();
        return false;
    }
    return true;
}

}  // namespace

// threads must be at least 1, since the calling thread only waits and makes no entry itself.
bool makePack(const std::vector<const Entry*>& entries, const PackSources& sources, unsigned threads,
              std::vector<Thumb>* thumbs) {
    // Sized once before the threads start: each worker then writes only the slot of its own index,
    // so the thumbnails need no lock.
    if (thumbs) thumbs->assign(entries.size(), Thumb{});
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    auto worker = [&] {
        for (;;) {
            // The atomic increment gives each index to one worker. With 3 entries the values 0, 1
            // and 2 are worked on, and any worker that draws 3 or more stops.
            size_t i = next++;
            if (i >= entries.size() || failed) return;
            std::string error;
            if (!makeEntry(*entries[i], sources, thumbs ? &(*thumbs)[i] : nullptr, error)) {
                std::lock_guard<std::mutex> lock(errorMutex);
                std::cerr << "asset-forge: " << entries[i]->name << ": " << error << "\n";
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < threads; ++k) pool.emplace_back(worker);
    // The workers hold references to this function's locals, so all must be joined before it
    // returns.
    for (std::thread& thread : pool) thread.join();
    return !failed;
}

}  // namespace forge
