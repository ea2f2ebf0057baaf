// asset-forge recipes for the ward's injuries: splinters, bleeding scrapes, the hurt hand and
// the runny nose.
#include <algorithm>
#include <cmath>
#include <string>

#include "recipes.h"
#include "shared.h"
#include "ward_kit.h"

namespace forge {

namespace {

void splinter(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int i = argi(a, 0, 1);
    // Variants 1 to 4 lean by -0.525, -0.175, 0.175 and 0.525 radians, spread evenly about level.
    double ang = (i - 2.5) * 0.35;
    // The origin moves to the centre before the turn, so the fixed coordinates below rotate about
    // the middle. The transform isn't undone here, so anything drawn later on this context would
    // be turned too.
    cairo_translate(cr, p.w / 2.0, p.h / 2.0);
    cairo_rotate(cr, ang);
    circle(cr, -20, 2, 6);
    set(cr, hex(0xD8303A), 0.7);
    cairo_fill(cr);
    poly(cr, {{-22, 2}, {-8, -6}, {24, -5}, {26, 1}, {22, 6}, {-8, 6}});
    fillStroke(cr, hex(0xC98A4E), 3);
    line(cr, -4, 0, 18, -1, 1.5, hex(0x8A5A2E));
}

void wound(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    // The argument's text is the seed, so a variant repeats exactly. An extra draw in the middle
    // would shift the values of the ones after it.
    Rng r("wound" + arg(a, 0));
    double cx = p.w / 2.0, cy = p.h / 2.0;
    cairo_new_path(cr);
    int n = 9;
    for (int i = 0; i < n; ++i) {
        // Nine corners stand 40 degrees apart at 75 to 100 percent of the radius. The 4 pixels
        // taken off leave room for the outline: a width of 60 puts corners 19.5 to 26 pixels out
        // sideways.
        double an = 2 * M_PI * i / n, rr = r.range(0.75, 1.0);
        double x = cx + (p.w / 2.0 - 4) * rr * std::cos(an), y = cy + (p.h / 2.0 - 4) * rr * std::sin(an);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fillStroke(cr, hex(0xE0485A), 3, hex(0x8A1E2A));
    for (int k = 0; k < 3; ++k) {
        double x = cx + r.range(-12, 12), y = cy + r.range(-8, 8);
        line(cr, x - 8, y, x + 8, y + r.range(-3, 3), 3, hex(0xA8182A));
    }
    circle(cr, cx + r.range(-10, 10), cy + r.range(2, 10), 4);
    fillStroke(cr, hex(0xFFB0B8), 0);
}

void plasterproblem(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    ellipse(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 4, p.h / 2.0 - 4);
    set(cr, hex(0x9B4FB0), 0.45);
    cairo_fill(cr);
    // The patch follows the picture size, but the scratches are fixed pixels, running from (18,
    // 20)-(52, 16) to (36, 41)-(64, 40).
    for (int i = 0; i < 4; ++i) line(cr, 18.0 + i * 6, 20.0 + i * 7, 52.0 + i * 4, 16.0 + i * 8, 4, hex(0xD8303A));
}

void nosedrop(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    // the top fifth sits in the nostril (anchor 0.5, 0.8)
    cairo_new_path(cr);
    cairo_move_to(cr, p.w / 2.0 - 4, 2);
    cairo_line_to(cr, p.w / 2.0 + 4, 2);
    cairo_curve_to(cr, p.w / 2.0 + 6, 20, p.w / 2.0 + 12, 30, p.w / 2.0 + 12, 40);
    // With y down, 0 to pi passes through the bottom. The arc starts where the right curve ended
    // and stops where the left one begins, so its radius must match their 12 pixel offset.
    cairo_arc(cr, p.w / 2.0, 40, 12, 0, M_PI);
    cairo_curve_to(cr, p.w / 2.0 - 12, 30, p.w / 2.0 - 6, 20, p.w / 2.0 - 4, 2);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xB8F0B0), 3, hex(0x5AA05A));
    circle(cr, p.w / 2.0 - 4, 38, 3);
    fillStroke(cr, kWhite, 0);
}

}  // namespace

void registerWardInjuries(std::map<std::string, Recipe>& m) {
    m["splinter"] = splinter;
    m["wound"] = wound;
    m["plasterproblem"] = plasterproblem;
    m["nosedrop"] = nosedrop;
}

}  // namespace forge
