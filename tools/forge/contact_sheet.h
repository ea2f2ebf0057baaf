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
};

// A copy of the picture at most the size of a sheet's cell (the caller destroys it).
cairo_surface_t* makeThumb(cairo_surface_t* picture);

// Lays the thumbnails out on FILE-1.png, FILE-2.png, ... False with the reason in error.
bool writeContactSheets(const std::string& file, const std::vector<Thumb>& thumbs, std::string& error);

}  // namespace forge
