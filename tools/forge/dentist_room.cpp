// asset-forge recipe for the dentist's room (Dentist_Play_Bg.png): a mint
// wall with a faint wallpaper of little teeth, a panelled dado, the dental
// lamp on its arm over the chair, a smile poster and a shelf with a cup and
// toothpaste. The patient's face, the mouth and the tray cover the middle and
// the bottom, so the room's pieces keep to the top band and the two sides, and
// the top-left corner stays plain under the home button. y-down pixels.
#include "recipes.h"

#include <cmath>

namespace forge {
namespace {

const RGB kWall = hex(0xD6F0EA);
const RGB kWallDots = hex(0xC4E7DF);
const RGB kDado = hex(0x9ED3C8);
const RGB kDadoLine = hex(0x86C3B7);
const RGB kRail = hex(0xF4FBF8);
const RGB kLampArm = hex(0xA9B4C0);
const RGB kLampHead = hex(0xFFE27A);

void fillRect(cairo_t* cr, double x, double y, double w, double h, RGB c) {
    set(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A small upright tooth outline with two roots, centred on (cx, cy).
void toothShape(cairo_t* cr, double cx, double cy, double s) {
    const double w = s, h = s * 1.15, x = cx - w / 2, y = cy - h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.15, y);
    cairo_curve_to(cr, x + w * 0.35, y - h * 0.05, x + w * 0.65, y - h * 0.05, x + w * 0.85, y);
    cairo_curve_to(cr, x + w * 1.05, y + h * 0.15, x + w, y + h * 0.55, x + w * 0.8, y + h);
    cairo_curve_to(cr, x + w * 0.68, y + h * 0.95, x + w * 0.62, y + h * 0.6, x + w * 0.5, y + h * 0.6);
    cairo_curve_to(cr, x + w * 0.38, y + h * 0.6, x + w * 0.32, y + h * 0.95, x + w * 0.2, y + h);
    cairo_curve_to(cr, x, y + h * 0.55, x - w * 0.05, y + h * 0.15, x + w * 0.15, y);
    cairo_close_path(cr);
}

// The wallpaper: little teeth in offset rows (no checkerboard), fading out
// where the dado begins.
void wallpaper(cairo_t* cr, double W, double dadoTop) {
    const double step = 96;
    for (int row = 0; row * step * 0.8 < dadoTop; ++row) {
        const double y = 40 + row * step * 0.8;
        for (double x = (row % 2) * step / 2 + 24; x < W; x += step) {
            toothShape(cr, x, y, 18);
            set(cr, kWallDots);
            cairo_fill(cr);
        }
    }
}

void dado(cairo_t* cr, double W, double H, double top) {
    fillRect(cr, 0, top, W, H - top, kDado);
    for (double x = 0; x < W; x += 128) {
        rrect(cr, x + 14, top + 40, 100, H - top - 60, 12);
        strokeOnly(cr, 4, kDadoLine);
    }
    rrect(cr, -10, top - 10, W + 20, 22, 8);
    fillStroke(cr, kRail, 4, kDadoLine);
}

// The dental lamp hanging from the ceiling over the chair, with its soft light.
void lamp(cairo_t* cr, double cx) {
    line(cr, cx, -10, cx, 36, 14, kLampArm, 4);
    line(cr, cx, 36, cx - 70, 60, 12, kLampArm, 4);
    circle(cr, cx, 36, 11);
    fillStroke(cr, kLampArm, 4);
    cairo_save(cr);
    cairo_translate(cr, cx - 84, 70);
    cairo_rotate(cr, -0.12);
    ellipse(cr, 0, 0, 84, 30);
    fillStroke(cr, kWhite, 6);
    ellipse(cr, 0, 6, 62, 18);
    fillStroke(cr, kLampHead, 4);
    cairo_restore(cr);
}

// A framed poster of a smiling tooth with a toothbrush, on the right wall.
void smilePoster(cairo_t* cr, double x, double y, double w, double h) {
    rrect(cr, x, y, w, h, 12);
    fillStroke(cr, hex(0xFFF6DD), 6, hex(0x7A5C3E));
    const double cx = x + w / 2, cy = y + h * 0.42, s = w * 0.62;
    toothShape(cr, cx, cy, s);
    fillStroke(cr, kWhite, 4);
    circle(cr, cx - s * 0.17, cy - s * 0.2, 3.5);
    circle(cr, cx + s * 0.17, cy - s * 0.2, 3.5);
    set(cr, kInk);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.1, s * 0.16, 0.35, M_PI - 0.35);
    strokeOnly(cr, 3);
    star(cr, x + w * 0.8, y + h * 0.2, 11, 5, 4);
    fillStroke(cr, hex(0xFFD23F), 2);
    line(cr, x + w * 0.18, y + h * 0.88, x + w * 0.78, y + h * 0.7, 8, hex(0x5BB6F0), 3);
    rrect(cr, x + w * 0.7, y + h * 0.64, 16, 10, 3);
    fillStroke(cr, kWhite, 2.5);
}

// A little wall shelf on the left: a cup with a toothbrush and a tube.
void cupShelf(cairo_t* cr, double x, double y) {
    rrect(cr, x, y, 96, 14, 5);
    fillStroke(cr, hex(0xC99A66), 4);
    line(cr, x + 64, y - 58, x + 74, y - 92, 6, hex(0xFF8A9E), 2.5);
    rrect(cr, x + 48, y - 52, 40, 52, 8);
    fillStroke(cr, hex(0x8FD3F5), 4);
    rrect(cr, x + 8, y - 24, 34, 24, 6);
    fillStroke(cr, kWhite, 4);
    rrect(cr, x + 16, y - 34, 18, 12, 3);
    fillStroke(cr, hex(0xE8423F), 3);
}

void dentistRoom(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    const double W = p.w, H = p.h;
    const double dadoTop = H * 0.6;
    set(cr, kWall);
    cairo_paint(cr);
    wallpaper(cr, W, dadoTop);
    fillRect(cr, 0, 0, W, 18, hex(0xBFE3DB));  // the ceiling's edge
    dado(cr, W, H, dadoTop);
    lamp(cr, W / 2 + 40);
    smilePoster(cr, W - 92, 120, 80, 150);
    cupShelf(cr, 0, 420);
}

}  // namespace

void registerDentistRoom(std::map<std::string, Recipe>& m) { m["dentistroom"] = dentistRoom; }

}  // namespace forge
