// asset-forge recipes for the ward's colour pickers: energy drink and plaster choices on their
// cards; and the colour tables behind them.
#include <algorithm>
#include <cmath>
#include <string>

#include "picker_colours_table.h"
#include "recipes.h"
#include "shared.h"
#include "ward_kit.h"

namespace forge {

// The double modulo keeps the index in 0..11 for negative numbers too: -1 gives -1 + 12 = 11, and
// 12 wraps back to 0.
RGB hsvish(int i) { return hex(kColourWheel[((i % 12) + 12) % 12]); }

// Choices count from 1 and the table from 0. Values outside 1..12 are clamped rather than wrapped,
// so 0 gives the first row and 13 the last.
RGB energyColour(int k) {
    k = std::max(1, std::min(12, k));
    return rgb255(kEnergyColours[k - 1][0], kEnergyColours[k - 1][1], kEnergyColours[k - 1][2]);
}

RGB plasterColour(int k) {
    // Clamped to the 20 rows before the - 1, so the index stays within 0..19.
    k = std::max(1, std::min(20, k));
    return rgb255(kPlasterColours[k - 1][0], kPlasterColours[k - 1][1], kPlasterColours[k - 1][2]);
}

namespace {

// Argument 1 is the choice, 1 by default. A first argument other than "energy" draws a syringe,
// still filled with the energy colour.
void swatch(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int k = argi(a, 1, 1);
    circle(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 6);
    fillStroke(cr, kWhite, 5);
    RGB c = energyColour(k);
    if (arg(a, 0) == "energy") {
        rrectC(cr, p.w / 2.0, p.h / 2.0 + 8, 64, 84, 16);
        fillStroke(cr, kGlass, 4);
        rrect(cr, p.w / 2.0 - 28, p.h / 2.0 - 4, 56, 44, 12);
        fillStroke(cr, c, 0);
        rrectC(cr, p.w / 2.0, p.h / 2.0 + 8, 64, 84, 16);
        strokeOnly(cr, 4);
        rrectC(cr, p.w / 2.0, p.h / 2.0 - 42, 30, 16, 5);
        fillStroke(cr, hex(0x5B6FEF), 3);
        fruit(cr, k, p.w / 2.0, p.h / 2.0 + 10, 36);
    } else {

        cairo_save(cr);
        cairo_translate(cr, p.w / 2.0, p.h / 2.0);
        // The kit draws the syringe in a 100 px box centred on 0, so this makes it 115 px and
        // keeps it centred.
        cairo_scale(cr, 1.15, 1.15);
        syringe(cr, c, 0.8);
        cairo_restore(cr);
    }
}

void card(cairo_t* cr, int w, int h) {
    rrect(cr, 6, 6, w - 12, h - 12, 26);
    fillStroke(cr, kWhite, 5);
}

void bandthumb(Pic& p, const Args& a) {
    card(p.cr, p.w, p.h);
    cairo_save(p.cr);
    // Moving the origin before rotating makes the bandage tilt about the card's centre.
    cairo_translate(p.cr, p.w / 2.0, p.h / 2.0);
    cairo_rotate(p.cr, -0.6);
    bandaid(p.cr, 0, 0, 120, 50, argi(a, 0, 1));
    cairo_restore(p.cr);
}

void plasterthumb(Pic& p, const Args& a) {
    int k = argi(a, 0, 1);
    card(p.cr, p.w, p.h);
    rrectC(p.cr, p.w / 2.0, p.h / 2.0, 110, 56, 28);
    fillStroke(p.cr, plasterColour(k), 4);
    circle(p.cr, p.w / 2.0, p.h / 2.0, 24);
    fillStroke(p.cr, lighter(plasterColour(k), 0.55), 3);
    emojiFace(p.cr, p.w / 2.0, p.h / 2.0, 20, k);
}

}  // namespace

void registerWardPickers(std::map<std::string, Recipe>& m) {
    m["swatch"] = swatch;
    m["bandthumb"] = bandthumb;
    m["plasterthumb"] = plasterthumb;
}

}  // namespace forge
