// asset-forge contact sheets: thumbnails on a checkerboard, six by five a sheet (or as the
// layout says), each with its file name and size (or its note).
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "art.h"
#include "pack.h"

namespace forge {

namespace {

constexpr int kCell = 200;  // thumbnail box, pixels

}  // namespace

cairo_surface_t* makeThumb(cairo_surface_t* picture) {
    int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    // Capped at 1, so a small picture keeps its size. An 800 x 400 picture gets k = 0.25 and
    // becomes 200 x 100.
    double k = std::min(1.0, std::min(double(kCell) / w, double(kCell) / h));
    // A very thin picture could round to nothing: 2000 x 4 scales to a height of 0.4, which is
    // raised to 1 pixel.
    int tw = std::max(1, int(std::lround(w * k))), th = std::max(1, int(std::lround(h * k)));
    cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
    cairo_t* cr = cairo_create(t);
    // The scale must come before the source is set, because cairo fixes a source's placement by
    // the transform in force at that moment.
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return t;
}

// Stops at the first sheet that cannot be written and leaves the earlier ones on disk. No
// thumbnails means no sheets and a true result. The thumbnail images stay the caller's to destroy.
bool writeContactSheets(const std::string& file, const std::vector<Thumb>& thumbs, std::string& error,
                        const SheetLayout& layout) {
    // At least one column and one row, which also keeps per, the divisor below, above zero.
    const int kCols = std::max(1, layout.columns), kRows = std::max(1, layout.rows);
    const int cw = kCell + 20, ch = kCell + 44;
    std::string base = hasSuffix(file, ".png") ? file.substr(0, file.size() - 4) : file;
    size_t per = kCols * kRows;
    // Rounds up so that a part-filled last sheet counts: 65 thumbnails at 30 a sheet give 94 / 30
    // = 3.
    size_t sheets = (thumbs.size() + per - 1) / per;
    for (size_t sIdx = 0; sIdx < sheets; ++sIdx) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCols * cw, kRows * ch + 30);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
        cairo_paint(cr);
        text(cr, kCols * cw / 2.0, 15, 14,
                    layout.title + " - sheet " + std::to_string(sIdx + 1) + " of " + std::to_string(sheets),
                    kInk);
        for (size_t i = sIdx * per; i < std::min(thumbs.size(), (sIdx + 1) * per); ++i) {
            const Thumb& t = thumbs[i];
            int slot = int(i - sIdx * per);
            // Slots fill row by row under the 30-pixel heading. With six columns, slot 7 is column
            // 1, row 1, at x0 = 230 and y0 = 274.
            double x0 = (slot % kCols) * cw + 10, y0 = (slot / kCols) * ch + 30;
            // checkerboard shows what is see-through
            for (int yy = 0; yy < kCell; yy += 10)
                for (int xx = 0; xx < kCell; xx += 10) {
                    bool dark = ((xx + yy) / 10) % 2;
                    cairo_set_source_rgb(cr, dark ? 0.78 : 0.88, dark ? 0.78 : 0.88, dark ? 0.80 : 0.90);
                    cairo_rectangle(cr, x0 + xx, y0 + yy, 10, 10);
                    cairo_fill(cr);
                }
            int tw = cairo_image_surface_get_width(t.img), th = cairo_image_surface_get_height(t.img);
            cairo_set_source_surface(cr, t.img, x0 + (kCell - tw) / 2.0, y0 + (kCell - th) / 2.0);
            cairo_paint(cr);
            std::string name = t.label;
            // Cuts the middle out, 14 + 3 + 13 = 30, so that the file ending stays readable.
            if (name.size() > 30) name = name.substr(0, 14) + "..." + name.substr(name.size() - 13);
            text(cr, x0 + kCell / 2.0, y0 + kCell + 10, 11, name, kInk);
            text(cr, x0 + kCell / 2.0, y0 + kCell + 25, 10,
                 t.note.empty() ? std::to_string(t.w) + " x " + std::to_string(t.h) : t.note, rgb255(90, 90, 110));
        }
        // The surface keeps its own reference, so it outlives the context and is destroyed after
        // the write, on the failure path too.
        cairo_destroy(cr);
        std::string path = base + "-" + std::to_string(sIdx + 1) + ".png";
        if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
            error = "cannot write " + path;
            cairo_surface_destroy(s);
            return false;
        }
        cairo_surface_destroy(s);
        std::cout << "contact sheet " << path << "\n";
    }
    return true;
}

}  // namespace forge
