// asset-forge contact sheets: every picture of the pack as a thumbnail on labelled sheets.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace forge {

struct Thumb {
    std::string label;
    int w = 0, h = 0;
    cairo_surface_t* img = nullptr;  // at most kCell x kCell
    std::string note;                // second line under the label; "" shows "W x H"
};

// How thumbnails fill a sheet, and the heading over them.
struct SheetLayout {
    int columns = 6, rows = 5;
    std::string title = "Brindlewup asset pack";  // "- sheet N of M" follows
};

// A copy of the picture at most the size of a sheet's cell (the caller destroys it).
cairo_surface_t* makeThumb(cairo_surface_t* picture);

// Lays the thumbnails out on FILE-1.png, FILE-2.png, ... False with the reason in error.
bool writeContactSheets(const std::string& file, const std::vector<Thumb>& thumbs, std::string& error,
                        const SheetLayout& layout = {});

}  // namespace forge
