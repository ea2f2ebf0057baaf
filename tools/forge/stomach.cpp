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

// The magnifier: the lens at the middle of the picture, where the finger is, and the handle
// up and to the right, inside the picture's corner. The finder is centred on the finger even
// beside the screen's bottom edge, so nothing of it hangs below the lens.
constexpr double kLensR = 27;       // pixels: the glass
constexpr double kRimW = 11;        // pixels: the dark rim round the glass
constexpr double kHandleW = 13;     // pixels
const Pt kHandleEnd{87, 13};        // pixels, the picture's top right

void finder(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    const double c = p.w / 2.0;
    const double k = kLensR / std::hypot(kHandleEnd.x - c, kHandleEnd.y - c);
    line(cr, c + (kHandleEnd.x - c) * k, c + (kHandleEnd.y - c) * k, kHandleEnd.x, kHandleEnd.y, kHandleW,
         hex(0x8A5A34), 3);
    circle(cr, c, c, kLensR);
    set(cr, hex(0xDDF3FF), 0.45);
    cairo_fill(cr);
    circle(cr, c, c, kLensR);
    strokeOnly(cr, kRimW, kInk);
    circle(cr, c, c, kLensR);
    strokeOnly(cr, kRimW - 5, hex(0xFFD23F));
    ellipse(cr, c - 9, c - 10, 8, 5, -0.6);
    set(cr, kWhite, 0.7);
    cairo_fill(cr);
}

// The cover: a torch's beam in the dark. The window at the centre is the light, with a warm
// rim where it falls off; the dark lets the tummy show through faintly, so a child sees that
// there is something to search.
constexpr double kLightR = 80;     // pixels: the clear middle of the beam
constexpr double kDarkR = 112;     // where the dark is full
constexpr double kDarkAlpha = 0.9;  // of the cover away from the light: almost, not wholly, opaque

void hider(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    const double cx = p.w / 2.0, cy = p.h / 2.0;
    const RGB night = hex(0x0D0714);
    cairo_pattern_t* dark = cairo_pattern_create_radial(cx, cy, kLightR, cx, cy, kDarkR);
    cairo_pattern_add_color_stop_rgba(dark, 0, night.r, night.g, night.b, 0.0);
    cairo_pattern_add_color_stop_rgba(dark, 1, night.r, night.g, night.b, kDarkAlpha);
    cairo_set_source(cr, dark);
    cairo_paint(cr);
    cairo_pattern_destroy(dark);
    // the torch's warm rim: a glow that peaks just inside the dark
    const RGB warm = hex(0xFFE27A);
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy, kLightR - 14, cx, cy, kDarkR + 6);
    cairo_pattern_add_color_stop_rgba(rim, 0, warm.r, warm.g, warm.b, 0.0);
    cairo_pattern_add_color_stop_rgba(rim, 0.45, warm.r, warm.g, warm.b, 0.55);
    cairo_pattern_add_color_stop_rgba(rim, 0.62, warm.r, warm.g, warm.b, 0.30);
    cairo_pattern_add_color_stop_rgba(rim, 1, warm.r, warm.g, warm.b, 0.0);
    circle(cr, cx, cy, kDarkR + 6);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    // a faint warm wash over the lit middle, as torchlight has
    circle(cr, cx, cy, kLightR);
    set(cr, warm, 0.07);
    cairo_fill(cr);
}

// The tummy: a big smiling stomach in the warm inside of the belly, the food pipe coming in
// at the top, the way out at the bottom right, folds, bubbles and a few bits of dinner. The
// heart (drawn over it at design (525, 658)) sits in the stomach's inner bend.
void stomachPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 190, 120);
    cairo_curve_to(cr, 60, 140, 18, 330, 34, 520);
    cairo_curve_to(cr, 52, 760, 190, 960, 410, 962);
    cairo_curve_to(cr, 560, 964, 650, 900, 700, 820);
    cairo_curve_to(cr, 748, 720, 752, 560, 700, 480);
    cairo_curve_to(cr, 650, 400, 560, 470, 470, 430);
    cairo_curve_to(cr, 380, 390, 330, 250, 320, 120);
    cairo_close_path(cr);
}

void stomachbg(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    const double W = p.w, H = p.h;
    set(cr, hex(0xFFD6C4));
    cairo_paint(cr);
    Rng r("tummy");
    for (int i = 0; i < 40; ++i) {
        circle(cr, r.range(0, W), r.range(0, H), r.range(20, 60));
        set(cr, hex(0xFFE6DA), 0.7);
        cairo_fill(cr);
    }
    const RGB tube = hex(0xF79AAB);  // the stomach's own pink, so the joins do not show
    // the food pipe from above, the way out to the right
    curve(cr, {255, -20}, {255, 40}, {250, 90}, {255, 150}, 92, tube, 6);
    curve(cr, {690, 800}, {740, 840}, {780, 860}, {800, 870}, 84, tube, 6);

    stomachPath(cr);
    fillStroke(cr, tube, 8);
    rrect(cr, 213, 96, 84, 34, 4);  // the food pipe opens into the stomach: no seam across it
    set(cr, tube);
    cairo_fill(cr);
    cairo_save(cr);
    stomachPath(cr);
    cairo_clip(cr);
    // the soft lining and its folds
    cairo_save(cr);
    cairo_translate(cr, 380, 620);
    cairo_scale(cr, 0.82, 0.8);
    cairo_translate(cr, -380, -560);
    stomachPath(cr);
    set(cr, hex(0xFBB8C3));
    cairo_fill(cr);
    cairo_restore(cr);
    for (double y : {230.0, 330.0, 440.0, 790.0, 890.0}) {  // none across the face
        curve(cr, {-20, y}, {180, y - 50}, {420, y + 60}, {800, y - 20}, 9, hex(0xEE8FA2), 0);
    }
    // tummy juice bubbles
    for (int i = 0; i < 18; ++i) {
        const double x = r.range(70, 680), y = r.range(480, 930), rr = r.range(8, 20);
        circle(cr, x, y, rr);
        fillStroke(cr, hex(0xFFF1F4), 3, hex(0xE27D92));
        circle(cr, x - rr * 0.35, y - rr * 0.35, rr * 0.25);
        set(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // the cheerful face
    for (int s = -1; s <= 1; s += 2) {
        const double ex = 300 + s * 70, ey = 610;
        ellipse(cr, ex, ey, 32, 40);
        fillStroke(cr, kWhite, 6);
        circle(cr, ex + 4, ey + 6, 17);
        fillStroke(cr, kInk, 0);
        circle(cr, ex - 3, ey - 2, 6);
        set(cr, kWhite);
        cairo_fill(cr);
        ellipse(cr, ex + s * 45, ey + 62, 26, 15);
        set(cr, hex(0xFF6F8E), 0.55);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 300, 668, 62, 0.12 * M_PI, 0.88 * M_PI);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xC2304F), 6);
    ellipse(cr, 300, 716, 24, 10);
    set(cr, hex(0xFF8FA6));
    cairo_fill(cr);

    // bits of dinner: peas, a carrot coin, a cherry
    for (int i = 0; i < 3; ++i) {
        circle(cr, 150 + i * 26, 850 - (i % 2) * 14, 13);
        fillStroke(cr, hex(0x7BC950), 4);
    }
    circle(cr, 560, 880, 24);
    fillStroke(cr, hex(0xFF9A3C), 5);
    circle(cr, 560, 880, 11);
    strokeOnly(cr, 3, hex(0xE0701E));
    curve(cr, {470, 760}, {476, 730}, {490, 716}, {505, 708}, 4, hex(0x6B8E23), 0);
    circle(cr, 466, 778, 20);
    fillStroke(cr, hex(0xE5243B), 5);
    ellipse(cr, 459, 771, 6, 4, -0.6);
    set(cr, kWhite, 0.8);
    cairo_fill(cr);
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
    m["stomachbg"] = stomachbg;
    m["ptex"] = ptex;
}

}  // namespace forge
