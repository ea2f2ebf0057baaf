// asset-forge recipes for the stomach check and the particle textures.
#include "recipes.h"
#include "shared.h"

#include <cmath>

namespace forge {
namespace {

// Variant 2 draws the heart at full size and other values at 84 percent. The highlight shrinks
// with it, but its centre stays at a fixed share of the picture.
void stomheart(Pic& p, const Args& a) {
    double k = argi(a, 0, 1) == 2 ? 1.0 : 0.84;
    heart(p.cr, p.w / 2.0, p.h / 2.0 + 4, std::min(p.w, p.h) * 0.92 * k);
    fillStroke(p.cr, hex(0xE8304A), 6);
    ellipse(p.cr, p.w * 0.36, p.h * 0.36, 14 * k, 9 * k, -0.5);
    set(p.cr, kWhite, 0.6);
    cairo_fill(p.cr);
}

void cavity(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int i = argi(a, 0, 1);
    double c = p.w / 2.0;
    circle(cr, c, c, c - 4);
    fillStroke(cr, hex(0xC8405A), 4, hex(0x7A1E30));
    circle(cr, c, c, c - 14);
    fillStroke(cr, hex(0x8A2038), 0);
    // Each variant moves three places round the twelve-colour wheel, so 1, 2, 3 and 4 get
    // different colours and 5 comes back to that of 1.
    RGB col = hsvish(i * 3 + 1);
    // Seeding with the variant number lets a redraw repeat the same spikes.
    Rng r("cavity" + std::to_string(i));
    for (int k = 0; k < 6; ++k) {
        // Spikes stand 60 degrees apart with up to 0.4 radians of jitter, too little for
        // neighbours to meet. They start at radius 14, so the body of radius 16 drawn afterwards
        // hides their inner ends.
        double an = k * M_PI / 3 + r.range(0, 0.4);
        line(cr, c + 14 * std::cos(an), c + 14 * std::sin(an), c + 24 * std::cos(an), c + 24 * std::sin(an), 4, col, 1.5);
    }
    circle(cr, c, c, 16);
    fillStroke(cr, col, 3);
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, c + s * 6, c - 3, 4);
        fillStroke(cr, kWhite, 1.5);
        circle(cr, c + s * 6, c - 2, 2);
        fillStroke(cr, kInk, 0);
    }
    // cairo_arc would draw a line from any current point to its start, hence the fresh path. With
    // y pointing down, these angles pass below the centre and make a smile.
    cairo_new_path(cr);
    cairo_arc(cr, c, c + 5, 5, 0.1 * M_PI, 0.9 * M_PI);
    strokeOnly(cr, 2);
}

void finder(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    // The handle goes first so that the ring covers its upper end. Coordinates here are fixed
    // pixels and don't follow the picture size.
    line(cr, 66, 66, 92, 92, 14, hex(0x8A5A34), 3);
    circle(cr, 42, 42, 34);
    set(cr, hex(0xDDF3FF), 0.45);
    cairo_fill(cr);
    // cairo_fill used up the path, so the circle is built again. A yellow stroke 7 wide over an
    // ink stroke of 12 leaves a 2.5 pixel dark edge on both sides.
    circle(cr, 42, 42, 34);
    strokeOnly(cr, 12, kInk);
    circle(cr, 42, 42, 34);
    strokeOnly(cr, 7, hex(0xFFD23F));
    ellipse(cr, 32, 30, 10, 6, -0.6);
    set(cr, kWhite, 0.7);
    cairo_fill(cr);
}

void hider(Pic& p, const Args&) {
    // dark everywhere but a round window at the centre (soft edge)
    cairo_t* cr = p.cr;
    double cx = p.w / 2.0, cy = p.h / 2.0;
    // A gradient keeps its end colours beyond its stops, so inside radius 78 stays clear and
    // outside 108 is solid. Both stops share one colour, so just the opacity changes across the
    // edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 78, cx, cy, 108);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.03, 0.08, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.03, 0.08, 1.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// Shapes are drawn in white, chosen by the first argument; an unknown name falls through to the
// bubble ring.
void ptex(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const std::string& k = arg(a, 0);
    double c = p.w / 2.0;
    if (k == "star") {
        star(cr, c, c + 1, c - 1, c * 0.42, 5);
        fillStroke(cr, kWhite, 0);
    } else if (k == "heart") {
        heart(cr, c, c + 1, p.w * 0.98);
        fillStroke(cr, kWhite, 0);
    } else if (k == "spark" || k == "drop") {
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        // A drop stays 90 percent opaque out to 0.6 of the radius and looks like a solid dot,
        // while a spark is already at 70 percent by a quarter. Both reach zero at the picture's
        // edge, so no square border shows.
        cairo_pattern_add_color_stop_rgba(g, k == "drop" ? 0.6 : 0.25, 1, 1, 1, k == "drop" ? 0.9 : 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    } else if (k == "confetti") {
        rrectC(cr, c, c, p.w * 0.8, p.h * 0.5, 2);
        fillStroke(cr, kWhite, 0);
    } else {  // bubble ring
        circle(cr, c, c, c - 3);
        strokeOnly(cr, 3.5, kWhite);
        circle(cr, c * 0.7, c * 0.7, c * 0.18);
        fillStroke(cr, kWhite, 0);
    }
}

}  // namespace

void registerStomach(std::map<std::string, Recipe>& m) {
    m["stomheart"] = stomheart;
    m["cavity"] = cavity;
    m["finder"] = finder;
    m["hider"] = hider;
    m["ptex"] = ptex;
}

}  // namespace forge
