// asset-forge: drawing pieces shared between recipe files: the figure kit, tool icons, colours.
#pragma once

#include "art.h"
#include "figure.h"

#include <string>

namespace forge {

// A tool picture inside a size x size box centred at (cx, cy), y-down pixels.
void toolIcon(cairo_t* cr, const std::string& tool, double cx, double cy, double size);

// A bright colour from a fixed wheel (i-th of 12).
RGB hsvish(int i);

// The colour tables of the pickers.
RGB energyColour(int k);   // 1..12
RGB plasterColour(int k);  // 1..20

}  // namespace forge
