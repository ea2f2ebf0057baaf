// asset-forge gallery sheets: the contact sheet's layout with one column a patient.
#include "gallery_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "contact_sheet.h"

namespace forge {

namespace {

constexpr int kMaxColumns = 12;
constexpr int kMaxRows = 6;  // a sheet one can take in at a glance; more go on the next sheet
constexpr int kMissingSide = 40;  // pixels: the grey square of a picture that is not there

int usage() {
    std::cerr << "usage: asset-forge --sheet FILE.png --columns N [--title TEXT] PICTURE.png...\n";
    return 2;
}

}  // namespace

// Gives 2 for a bad command line, 1 when the sheets cannot be written and 0 otherwise; a picture
// that cannot be read does not change the status.
int runGallerySheet(int argc, char** argv) {
    std::string file, title = "Brindlewup gallery";
    int columns = 0;
    std::vector<std::string> pictures;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that comes last without its value matches none of the value branches, so it
        // falls to the "--" test and ends in the usage text.
        bool hasValue = i + 1 < argc;
        if (a == "--sheet" && hasValue) file = argv[++i];
        else if (a == "--columns" && hasValue) columns = std::atoi(argv[++i]);
        else if (a == "--title" && hasValue) title = argv[++i];
        else if (a.rfind("--", 0) == 0) return usage();
        else pictures.push_back(a);
    }
    if (file.empty() || pictures.empty()) return usage();
    // Catches a missing --columns as well as a word in place of the number, since atoi gives 0 for
    // that. The row count below divides by columns, so 0 must not get past here.
    if (columns < 1 || columns > kMaxColumns) {
        std::cerr << "asset-forge: --columns needs a number 1.." << kMaxColumns << "\n";
        return 2;
    }

    std::vector<Thumb> thumbs;
    for (const std::string& path : pictures) {
        namespace fs = std::filesystem;
        Thumb t;
        // For example, shots/ward/cat.png gets the label "cat" and the note "ward".
        t.label = fs::path(path).stem().string();
        t.note = fs::path(path).parent_path().filename().string();
        cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
        // On failure cairo returns an error surface, not null, so the status tells the cases apart
        // and both branches can share the destroy below.
        if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
            t.w = cairo_image_surface_get_width(picture);
            t.h = cairo_image_surface_get_height(picture);
            t.img = makeThumb(picture);
        } else {
            t.note += ": missing";
            t.img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kMissingSide, kMissingSide);
            cairo_t* cr = cairo_create(t.img);
            cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
        cairo_surface_destroy(picture);
        thumbs.push_back(t);
    }
    SheetLayout layout;
    layout.columns = columns;
    // Rounds up, so a part-filled row counts: 14 pictures in 4 columns give (14 + 3) / 4 = 4 rows.
    // 30 pictures would give 8, which is cut to 6.
    layout.rows = std::min(kMaxRows, int((thumbs.size() + columns - 1) / columns));
    layout.title = title;
    std::string error;
    bool ok = writeContactSheets(file, thumbs, error, layout);
    for (Thumb& t : thumbs) cairo_surface_destroy(t.img);
    // Has to follow the last surface's destruction. main returns straight from this function, so
    // its own reset is not reached.
    cairo_debug_reset_static_data();
    if (!ok) std::cerr << "asset-forge: " << error << "\n";
    return ok ? 0 : 1;
}

}  // namespace forge
