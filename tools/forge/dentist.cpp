// asset-forge recipes for the dentist: mouth pieces lined up on the design
// positions, teeth in three layers, stains, germs, the ten tools with their working ends where
// the dentist's touch code puts the tips, the x-ray viewer and the hint bubbles.
#include "recipes.h"
#include "shared.h"

#include <cmath>

namespace forge {
namespace {

// Draws the dentist scene's pictures with cairo, one function per named picture, and
// registerDentist puts them into the recipe map. A recipe gets a Pic, with the cairo context and
// the picture's size, and string arguments that choose a colour, frame or variant. Shapes are laid
// down as a path and then filled or stroked, so call order decides what covers what. Composite
// pictures reuse smaller recipes by passing a Pic of another size on the same context, inside a
// saved and restored translate and scale.
const RGB kSteel = hex(0xC9D2DC);

// Only builds the closed path, inset by lw on all sides to leave room for the outline; the caller
// fills, strokes or clips it. With w 42 and lw 2.5 the body spans x 2.5 to 39.5 and its top edge
// 6.94 to 35.06.
void toothPath(cairo_t* cr, double w, double h, double lw) {
    // upper tooth: root at the top, biting edge at the bottom
    double x0 = lw, x1 = w - lw, y0 = lw, y1 = h - lw;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + (x1 - x0) * 0.12, y0);
    cairo_line_to(cr, x1 - (x1 - x0) * 0.12, y0);
    cairo_curve_to(cr, x1, y0 + (y1 - y0) * 0.3, x1, y1 - (y1 - y0) * 0.1, x1 - (x1 - x0) * 0.2, y1);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.65, y1 - (y1 - y0) * 0.06, x0 + (x1 - x0) * 0.35, y1 - (y1 - y0) * 0.06,
                   x0 + (x1 - x0) * 0.2, y1);
    cairo_curve_to(cr, x0, y1 - (y1 - y0) * 0.1, x0, y0 + (y1 - y0) * 0.3, x0 + (x1 - x0) * 0.12, y0);
    cairo_close_path(cr);
}

void toothPic(Pic& p, const std::string& layer, bool broken) {
    cairo_t* cr = p.cr;
    double lw = 2.5;
    // A layer other than white or gray gets the brown colour, but the stains below need the exact
    // name "brown".
    RGB c = layer == "white" ? kWhite : layer == "gray" ? hex(0xE2E2E2) : hex(0xDDBB6E);
    toothPath(cr, p.w, p.h, lw);
    fillStroke(cr, c, lw);
    if (layer == "white") {
        rrect(cr, p.w * 0.25, p.h * 0.2, p.w * 0.14, p.h * 0.45, 3);
        set(cr, hex(0xE6F4FF));
        cairo_fill(cr);
    } else if (layer == "brown") {
        circle(cr, p.w * 0.62, p.h * 0.55, p.w * 0.12);
        circle(cr, p.w * 0.35, p.h * 0.75, p.w * 0.08);
        set(cr, hex(0xA87A3A), 0.8);
        cairo_fill(cr);
    }
    if (broken) {
        // The crack is an open line in fractions of the picture, so it scales with the tooth; the
        // final false keeps its last point from joining the first.
        poly(cr, {{p.w * 0.2, p.h * 0.2}, {p.w * 0.5, p.h * 0.42}, {p.w * 0.35, p.h * 0.58}, {p.w * 0.7, p.h * 0.9}}, false);
        strokeOnly(cr, 3, hex(0x3A2A2A));
    }
}

void tooth(Pic& p, const Args& a) { toothPic(p, arg(a, 0), false); }
void broken(Pic& p, const Args& a) { toothPic(p, arg(a, 0), true); }

void extratooth(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    // k picks the colour as col[k - 1], so it has to be 1 to 8; a missing argument gives 1.
    int k = argi(a, 0, 1);
    static const uint32_t col[8] = {0xFFFFFF, 0xFFD23F, 0xD8DEE6, 0xFFB8D0, 0xA8D8FF, 0xB8F0A0, 0xFFFFFF, 0xE8F8FF};
    toothPath(cr, p.w, p.h, 2.5);
    fillStroke(cr, hex(col[k - 1]), 2.5);
    if (k == 7) {
        cairo_save(cr);
        // The tooth path is built again to clip the five stripes, because the fill above has used
        // up the first one and cairo_clip uses up this one too.
        toothPath(cr, p.w, p.h, 2.5);
        cairo_clip(cr);
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, 0, i * p.h / 5.0, p.w, p.h / 5.0);
            set(cr, hsvish(i * 2), 0.6);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // The stripes have covered the inner half of the outline, so it is stroked once more after
        // the restore has lifted the clip.
        toothPath(cr, p.w, p.h, 2.5);
        strokeOnly(cr, 2.5);
    }
    star(cr, p.w * 0.68, p.h * 0.3, p.w * 0.18, p.w * 0.07, k == 8 ? 4 : 5);
    // Tooth 2 has the star's usual yellow as its own colour, so its star is white to stay visible.
    fillStroke(cr, k == 2 ? kWhite : hex(0xFFD23F), 1.5);
}

void extradisplay(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    rrect(cr, 6, 6, p.w - 12, p.h - 12, 20);
    fillStroke(cr, hex(0xEAF6FF), 5);
    cairo_save(cr);
    // The tooth is drawn as a 42 by 54 picture stretched to 54 by 70 pixels; moving back by half
    // of that, 27 and 35, centres it. The restore puts the number back into the panel's own
    // pixels.
    cairo_translate(cr, p.w / 2.0 - 27, p.h / 2.0 - 35);
    cairo_scale(cr, 54.0 / 42, 70.0 / 54);
    Pic t{cr, 42, 54, 2.5};
    extratooth(t, a);
    cairo_restore(cr);
    text(cr, p.w - 24.0, 26, 20, std::to_string(argi(a, 0, 1)), hex(0x4FA8E8), 3, kWhite);
}

void extrabg(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    rrect(cr, 6, 6, p.w - 12, p.h - 12, 40);
    fillStroke(cr, hex(0x8FD3F5), 7);
    rrect(cr, 24, 46, p.w - 48, p.h - 70, 26);
    fillStroke(cr, hex(0xF4FBFF), 4);
    text(cr, p.w / 2.0, 28, 28, "Pick a new tooth!", kWhite, 4);
}

void blob(cairo_t* cr, double cx, double cy, double rx, double ry, const std::string& seed, int n = 10) {
    Rng r(seed);
    cairo_new_path(cr);
    std::vector<Pt> pts;
    for (int i = 0; i < n; ++i) {
        double an = 2 * M_PI * i / n, k = r.range(0.75, 1.0);
        pts.push_back({cx + rx * k * std::cos(an), cy + ry * k * std::sin(an)});
    }
    for (int i = 0; i < n; ++i) {
        Pt a0 = pts[i], a1 = pts[(i + 1) % n];
        Pt m{(a0.x + a1.x) / 2, (a0.y + a1.y) / 2};
        if (i == 0) {
            Pt mp{(pts[n - 1].x + a0.x) / 2, (pts[n - 1].y + a0.y) / 2};
            cairo_move_to(cr, mp.x, mp.y);
        }
        // Curves run from midpoint to midpoint with the point between them as both control points.
        // That rounds the corner: halfway along, the curve has three quarters of its weight on a0
        // and an eighth on each midpoint.
        cairo_curve_to(cr, a0.x, a0.y, a0.x, a0.y, m.x, m.y);
    }
    cairo_close_path(cr);
}

void greenmark(Pic& p, const Args& a) {
    // The inset of 3 leaves room for half the 2.5 outline. The argument becomes part of the seed,
    // and so selects the shape.
    blob(p.cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 3, p.h / 2.0 - 3, "green" + arg(a, 0));
    fillStroke(p.cr, hex(0x7BC63A), 2.5, hex(0x3F7A1E), 0.9);
    circle(p.cr, p.w * 0.35, p.h * 0.4, p.w * 0.08);
    circle(p.cr, p.w * 0.62, p.h * 0.6, p.w * 0.06);
    set(p.cr, hex(0xB8F07A), 0.9);
    cairo_fill(p.cr);
}

void yellowmark(Pic& p, const Args& a) {
    blob(p.cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 3, p.h / 2.0 - 3, "yellow" + arg(a, 0), 8);
    fillStroke(p.cr, hex(0xF5D547), 2.5, hex(0x9A7A10));
    circle(p.cr, p.w * 0.4, p.h * 0.38, p.w * 0.1);
    set(p.cr, hex(0xFFF3A8));
    cairo_fill(p.cr);
}

void blackmark(Pic& p, const Args& a) {
    blob(p.cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 2, p.h / 2.0 - 2, "black" + arg(a, 0), 7);
    fillStroke(p.cr, hex(0x2A2420), 1.5, hex(0x0A0806));
}

void germ(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const std::string& c = arg(a, 0);
    int f = argi(a, 1, 1);
    RGB col = c == "blue" ? hex(0x5BA8FF) : c == "pink" ? hex(0xFF7FC8) : hex(0x6FD04A);
    // Frame 1 has phase 0 and frame 20 would equal it, so the 19 frames loop without a jump. Every
    // movement below uses a whole multiple of ph to keep that true. The vertical drift runs twice
    // as fast as the sideways one, which traces a figure of eight.
    double ph = 2 * M_PI * (f - 1) / 19.0, cx = p.w / 2.0 + 2 * std::cos(ph), cy = p.h / 2.0 + 2 * std::sin(ph * 2);
    int n = 8;
    for (int i = 0; i < n; ++i) {  // wriggling feelers
        double an = 2 * M_PI * i / n + 0.45 * std::sin(ph + i);
        double r0 = 12, r1 = 18 + 3 * std::sin(ph * 2 + i);
        line(cr, cx + r0 * std::cos(an), cy + r0 * std::sin(an), cx + r1 * std::cos(an), cy + r1 * std::sin(an), 3.5, col,
             1.2);
        circle(cr, cx + r1 * std::cos(an), cy + r1 * std::sin(an), 2.5);
        fillStroke(cr, col, 1.2);
    }
    // One radius grows as the other shrinks, between 11.5 and 15.5, so the body wobbles. It comes
    // after the feelers to overlap their inner ends.
    ellipse(cr, cx, cy, 13.5 + 2 * std::sin(ph), 13.5 - 2 * std::sin(ph));
    fillStroke(cr, col, 2.5);
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, cx + s * 5, cy - 3, 3.6);
        fillStroke(cr, kWhite, 1.2);
        // The pupil circles 1 pixel from the eye's centre; 1 + 1.6 stays inside the white's radius
        // of 3.6.
        circle(cr, cx + s * 5 + std::cos(ph), cy - 3 + std::sin(ph), 1.6);
        fillStroke(cr, kInk, 0);
    }
    // Without a fresh path, cairo_arc would draw a joining line from any current point to the
    // start of the smile.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 3, 4.5, 0.15 * M_PI, 0.85 * M_PI);
    strokeOnly(cr, 1.8);
}

void tongue(Pic& p, const Args&) {
    ellipse(p.cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 5, p.h / 2.0 - 5);
    fillStroke(p.cr, hex(0xF47C8A), 4);
    line(p.cr, p.w / 2.0, 18, p.w / 2.0, p.h - 26.0, 3, hex(0xD85A6A));
}

void tonguewag(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int i = argi(a, 0, 1), n = argi(a, 1, 9);
    // Frame 1 hangs straight and frame n + 1 would match it, so n frames make a full swing. With n
    // at 9, frame 3 is at 80 degrees of the cycle and turns 0.345 radians.
    double sw = std::sin(2 * M_PI * (i - 1) / n) * 0.35;
    // The origin moves to the tongue's root before the rotation, so the tongue swings about its
    // root and not about the picture's corner.
    cairo_translate(cr, p.w / 2.0, 2);
    cairo_rotate(cr, sw);
    cairo_new_path(cr);
    cairo_move_to(cr, -8, 0);
    cairo_line_to(cr, 8, 0);
    cairo_curve_to(cr, 8, 20, 14, 30, 0, 44);
    cairo_curve_to(cr, -14, 30, -8, 20, -8, 0);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xE8606E), 3);
}

void teethframe(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    designFrame(cr, p.w, p.h, 383, 458);
    // gums behind the rows, then the lips round the opening
    curve(cr, {262, 505}, {300, 540}, {470, 540}, {508, 505}, 30, hex(0xF49AA6), 4);
    curve(cr, {262, 415}, {300, 380}, {470, 380}, {508, 415}, 30, hex(0xF49AA6), 4);
    // Even-odd filling of the two ellipses colours only the ring between them and leaves the
    // opening clear. The winding rule is put back afterwards for later shapes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, 384, 458, 168, 99);
    ellipse(cr, 384, 458, 146, 82);
    fillStroke(cr, hex(0xE8505E), 6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void water(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int i = argi(a, 0, 1), n = argi(a, 1, 26);
    designFrame(cr, p.w, p.h, 382, 424);
    // The level climbs from 372, the mouth ellipse's edge at 458 - 86, to 506 in the last frame.
    // The division needs n to be at least 2.
    double level = 372 + (506 - 372) * double(i - 1) / (n - 1);  // frame 1: an empty mouth
    cairo_save(cr);
    ellipse(cr, 384, 458, 150, 86);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 220, 340);
    // Adding the frame number shifts the wave by one radian per frame, so the surface moves while
    // it rises.
    for (double x = 220; x <= 545; x += 5) cairo_line_to(cr, x, level + 4 * std::sin(x / 18.0 + i));
    cairo_line_to(cr, 545, 340);
    cairo_close_path(cr);
    set(cr, hex(0x5BC0F8), 0.65);
    // The path is kept for the stroke. Its sides at 220 and 545 and its edge at 340 lie outside
    // the clip ellipse, so only the wavy surface shows as a line.
    cairo_fill_preserve(cr);
    set(cr, hex(0x2E8AD0), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        // Bubbles sit at fifths of the water's depth. At level 506 they are at 388.2, 416.4, 444.6
        // and 472.8; at level 372 they fall outside the clip and do not show.
        double y = 360 + (level - 365) * (k + 1) / 5.0;
        circle(cr, 290 + k * 60, y, 5);
        set(cr, kWhite, 0.7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---- tools ----------------------------------------------------------------------------------

void brushHead(cairo_t* cr, double x, double y, double w, double h, RGB bristle) {
    rrect(cr, x, y, w, h, 5);
    fillStroke(cr, kWhite, 3);
    // Bristles stick out 10 to the right, one every 7 units; a head 50 high gets six of them and
    // one 64 high gets eight.
    for (double yy = y + 5; yy < y + h - 3; yy += 7) line(cr, x + w, yy, x + w + 10, yy, 4, bristle, 1);
}

// Draws the tool named by the first argument in the variant given by the second; an unknown name
// leaves the picture empty. Working ends mostly use fixed pixels while handles stretch with H, so
// a change to the fixed numbers moves the tip away from where the touch code expects it.
void dtool(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const std::string& k = arg(a, 0);
    const std::string& v = arg(a, 1);
    double W = p.w, H = p.h;
    if (k == "brush") {
        if (v == "tray") {
            line(cr, W / 2, H - 10, W / 2, 60, 14, hex(0x4FA8E8), 3);
            brushHead(cr, W / 2 - 10, 12, 16, 50, hex(0x9BD6F2));
        } else {  // in hand: anchor (0, 0), head at (30, 40) px from the top
            line(cr, 8, H - 8, 24, 80, 14, hex(0x4FA8E8), 3);
            brushHead(cr, 16, 14, 18, 64, hex(0x9BD6F2));
        }
    } else if (k == "germsremover") {
        rrect(cr, 6, 120, 48, 84, 14);
        fillStroke(cr, hex(0x3DBE5A), 4);
        text(cr, 30, 162, 22, "+", kWhite, 0);
        line(cr, 30, 120, 18, 30, 8, kSteel, 2.5);
        rrectC(cr, 17, 22, 24, 18, 6);
        fillStroke(cr, hex(0xFF9A3C), 3);
    } else if (k == "greenbrush") {
        double tipY = v == "tray" ? 14 : 20;
        line(cr, W / 2, H - 10, v == "tray" ? W / 2 : 16, tipY + 30, 10, hex(0x3DBE5A), 3);
        rrectC(cr, v == "tray" ? W / 2 : 15, tipY + 10, 16, 26, 5);
        fillStroke(cr, hex(0xFFF3A8), 3);
    } else if (k == "cutter") {
        bool closed = v == "2";
        // g is the blades' offset from the middle. Their inner tips end up 24 apart when open (14)
        // and 2 apart when closed (3); the handles do not move.
        double g = closed ? 3 : 14;
        line(cr, W / 2 - 6, H - 8, W / 2 - 2, 80, 12, hex(0xE8423F), 3);
        line(cr, W / 2 + 6, H - 8, W / 2 + 2, 80, 12, hex(0xE8423F), 3);
        poly(cr, {{W / 2 - 6, 84}, {W / 2 - g - 8, 28}, {W / 2 - g + 2, 20}, {W / 2 + 1, 80}});
        fillStroke(cr, kSteel, 3);
        poly(cr, {{W / 2 + 6, 84}, {W / 2 + g + 8, 28}, {W / 2 + g - 2, 20}, {W / 2 - 1, 80}});
        fillStroke(cr, kSteel, 3);
        circle(cr, W / 2, 84, 6);
        fillStroke(cr, hex(0x888888), 2);
    } else if (k == "scraper") {  // tip at (10, 11)
        line(cr, W / 2, H - 8, W / 2, 70, 14, hex(0xFFB03C), 3);
        line(cr, W / 2, 70, 16, 24, 5, kSteel, 2);
        curve(cr, {16, 24}, {10, 14}, {14, 6}, {20, 10}, 5, kSteel, 2);
    } else if (k == "drill") {
        rrect(cr, W / 2 - 12, 60, 24, H - 68, 10);
        fillStroke(cr, hex(0x5B6FEF), 3);
        rrect(cr, W / 2 - 16, 50, 32, 22, 6);
        fillStroke(cr, kSteel, 3);
        line(cr, W / 2 - 4, 50, 12, 14, 6, kSteel, 1.5);
        for (int i = 0; i < 3; ++i) line(cr, 14 + i * 4, 18 + i * 8, 20 + i * 4, 16 + i * 8, 2, hex(0x666666));
    } else if (k == "joiner") {  // tip at (28, 3)
        rrect(cr, W / 2 - 13, 50, 26, H - 58, 12);
        fillStroke(cr, hex(0xB07FE0), 3);
        poly(cr, {{W / 2 - 13, 54}, {W / 2 + 13, 54}, {W / 2, 6}});
        fillStroke(cr, kWhite, 3);
        // The bead's top edge, 8 - 5 = 3, is what puts the tip at (28, 3).
        circle(cr, 28, 8, 5);
        fillStroke(cr, hex(0x4FA8E8), 2);
    } else if (k == "dropbottle") {
        rrect(cr, 10, 60, W - 20, H - 70, 14);
        fillStroke(cr, hex(0xE8423F), 4);
        rrectC(cr, W / 2, 100, W - 40, 30, 6);
        fillStroke(cr, kWhite, 3);
        if (v == "1") {
            rrect(cr, W / 2 - 10, 16, 20, 46, 6);
            fillStroke(cr, hex(0x444444), 3);
        } else {
            rrectC(cr, W / 2, 56, 30, 10, 4);
            fillStroke(cr, kSteel, 3);
        }
    } else if (k == "dropper") {  // anchor (1, 1): bulb at the top right, tip at (30, 80)
        line(cr, 86, 24, 34, 76, 10, hex(0xDDF3FF), 3);
        // The barrel runs at 45 degrees, and the bulb is turned by the same angle to lie along it.
        ellipse(cr, 92, 18, 16, 12, -M_PI / 4);
        fillStroke(cr, hex(0x444444), 3);
        cairo_save(cr);
        cairo_translate(cr, 28, 92);
        drop(cr, 0, 0, 6);
        fillStroke(cr, hex(0xE8423F), 2);
        cairo_restore(cr);
    } else if (k == "shower") {  // head at the top facing right; finger at (42, 90)
        curve(cr, {42, 130}, {10, 260}, {100, 400}, {60, H - 10}, 14, hex(0x9AA5B1), 3);
        rrect(cr, 30, 56, 24, 80, 10);
        fillStroke(cr, hex(0x4FA8E8), 4);
        circle(cr, 84, 40, 34);
        fillStroke(cr, hex(0x4FA8E8), 5);
        circle(cr, 90, 38, 22);
        fillStroke(cr, hex(0xBFE8FF), 3);
        for (int i = 0; i < 7; ++i) {
            double an = i * 2 * M_PI / 7;
            circle(cr, 90 + 12 * std::cos(an), 38 + 12 * std::sin(an), 2.5);
            set(cr, hex(0x2E7FC0));
            cairo_fill(cr);
        }
    } else if (k == "saver") {  // suction tip at the top, finger at (42, 27)
        curve(cr, {42, 60}, {90, 200}, {20, 360}, {80, H - 10}, 16, hex(0xB9C3CC), 3);
        rrect(cr, 30, 18, 26, 60, 10);
        fillStroke(cr, hex(0x3DBE5A), 4);
        curve(cr, {43, 20}, {43, 8}, {50, 2}, {60, 4}, 8, kWhite, 2);
    }
}

void colorarea(Pic& p, const Args&) {
    // The radius comes from the width alone, so the picture has to be at least as high as it is
    // wide.
    circle(p.cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 4);
    fillStroke(p.cr, hex(0x9BD6F2), 4);
}

// Light blue rather than white: with one-minus-destination blending the mouth beneath shows as
// a blue-tinted film, as the ward's X-ray glass does.
void xraylens(Pic& p, const Args&) {
    set(p.cr, hex(0xC4E2FF));
    cairo_paint(p.cr);
}

void xrayviewer(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    // the lens centre sits at (0.6, 0.157) of the picture, measured from the bottom left
    double cx = 0.6 * p.w, cy = p.h - 0.157 * p.h, half = 0.157 * p.h - 4;
    // The handle runs 4 pixels past the frame's upper edge, and the frame drawn last covers the
    // joint.
    rrect(cr, cx - 18, 8, 36, cy - half - 4, 16);
    fillStroke(cr, hex(0x4A5A70), 5);
    rrectC(cr, cx, 40, 22, 30, 8);
    fillStroke(cr, hex(0xFFD23F), 3);
    // in the window, a tooth as the X-ray shows it: a glowing crown and its two roots
    double t = half - 15;  // half the window, pixels
    cairo_new_path(cr);
    cairo_move_to(cr, cx - t * 0.55, cy - t * 0.55);
    cairo_curve_to(cr, cx - t * 0.6, cy - t * 0.95, cx + t * 0.6, cy - t * 0.95, cx + t * 0.55, cy - t * 0.55);
    cairo_curve_to(cr, cx + t * 0.5, cy, cx + t * 0.45, cy + t * 0.75, cx + t * 0.25, cy + t * 0.8);
    // The second control point equals the end point, and the next curve starts with the same
    // point, which makes a sharp notch between the roots.
    cairo_curve_to(cr, cx + t * 0.1, cy + t * 0.5, cx, cy + t * 0.1, cx, cy + t * 0.1);
    cairo_curve_to(cr, cx, cy + t * 0.1, cx - t * 0.1, cy + t * 0.5, cx - t * 0.25, cy + t * 0.8);
    cairo_curve_to(cr, cx - t * 0.45, cy + t * 0.75, cx - t * 0.5, cy, cx - t * 0.55, cy - t * 0.55);
    cairo_close_path(cr);
    set(cr, hex(0xBFEFFF), 0.3);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    set(cr, hex(0xF4FCFF), 0.35);
    cairo_fill_preserve(cr);
    set(cr, hex(0xF4FCFF), 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Two nested squares under the even-odd rule leave a frame 15 wide with an open window, so the
    // tooth drawn before it stays visible.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rrectC(cr, cx, cy, 2 * half, 2 * half, 16);
    rrectC(cr, cx, cy, 2 * half - 30, 2 * half - 30, 10);
    fillStroke(cr, hex(0x4A5A70), 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void hint(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const std::string& k = arg(a, 0);
    rrect(cr, 8, 8, p.w - 16, p.h - 40, 30);
    fillStroke(cr, kWhite, 6);
    // The tail's base starts 2 pixels inside the card, whose lower edge is at p.h - 32, so the two
    // shapes join.
    poly(cr, {{40, p.h - 34.0}, {70, p.h - 34.0}, {24, p.h - 6.0}});
    fillStroke(cr, kWhite, 5);
    // left: the problem; right: the tool
    Pic tp{cr, 40, 52, 2};
    cairo_save(cr);
    cairo_translate(cr, 26, 40);
    cairo_scale(cr, 1.6, 1.6);
    if (k == "hint7") {
        // This hint needs no tooth, so it undoes the save itself before returning; the other hints
        // reach the restore below.
        cairo_restore(cr);
        circle(cr, 60, 74, 30);
        fillStroke(cr, kWhite, 4);
        circle(cr, 60, 74, 30);
        set(cr, hex(0xFF5A6E), 0.45);
        cairo_fill(cr);
        circle(cr, 60, 74, 12);
        fillStroke(cr, kInk, 0);
        toolIcon(cr, "eyedrop", 136, 70, 70);
        return;
    }
    // At scale 1.6 the 40 by 52 tooth covers x 26 to 90, which is why the marks below are centred
    // on x 58.
    toothPic(tp, k == "hint_image2" ? "gray" : "white", k == "hint_image8");
    cairo_restore(cr);
    if (k == "hint_image5") {
        circle(cr, 58, 92, 14);
        fillStroke(cr, hex(0x7BC63A), 2.5);
    } else if (k == "hint_image3") {
        circle(cr, 58, 96, 13);
        fillStroke(cr, hex(0xF5D547), 2.5);
    } else if (k == "hint_image6") {
        circle(cr, 58, 90, 10);
        fillStroke(cr, hex(0x2A2420), 2);
    } else if (k == "hint_image7") {
        Pic gp{cr, 44, 44, 2};
        cairo_save(cr);
        cairo_translate(cr, 36, 70);
        Args ga{"green", "1"};
        germ(gp, ga);
        cairo_restore(cr);
    } else if (k == "hint8") {
        star(cr, 78, 52, 12, 5, 4);
        fillStroke(cr, hex(0xFFD23F), 2);
    } else if (k == "hint_image2") {
        line(cr, 40, 62, 78, 112, 6, hex(0xE8423F));
        line(cr, 78, 62, 40, 112, 6, hex(0xE8423F));
    }
    struct T { const char* hint; const char* tool; const char* variant; int w, h; };
    static const T tools[] = {{"hint_image2", "cutter", "1", 80, 160}, {"hint_image3", "scraper", "", 60, 200},
                              {"hint_image5", "greenbrush", "tray", 60, 170}, {"hint_image6", "drill", "", 60, 200},
                              {"hint_image7", "germsremover", "", 60, 210}, {"hint_image8", "joiner", "", 60, 210},
                              {"hint8", "brush", "tray", 60, 170}};
    for (const T& t : tools)
        if (k == t.hint) {
            cairo_save(cr);
            // Each tool is scaled to 130 pixels high and centred on x 140. The cutter, 80 by 160,
            // gets 0.8125, becomes 65 wide and starts at x 107.5.
            double s = 130.0 / t.h;
            cairo_translate(cr, 140 - t.w * s / 2, 14);
            cairo_scale(cr, s, s);
            Pic q{cr, t.w, t.h, 3};
            dtool(q, {t.tool, t.variant});
            cairo_restore(cr);
        }
}

}  // namespace

// The keys are the recipe names, and assigning one replaces an entry already stored under it.
// Helpers such as blob and toothPic have other signatures and are reached only through the
// recipes.
void registerDentist(std::map<std::string, Recipe>& m) {
    m["tooth"] = tooth;
    m["broken"] = broken;
    m["extratooth"] = extratooth;
    m["extradisplay"] = extradisplay;
    m["extrabg"] = extrabg;
    m["greenmark"] = greenmark;
    m["yellowmark"] = yellowmark;
    m["blackmark"] = blackmark;
    m["germ"] = germ;
    m["tongue"] = tongue;
    m["tonguewag"] = tonguewag;
    m["teethframe"] = teethframe;
    m["water"] = water;
    m["dtool"] = dtool;
    m["colorarea"] = colorarea;
    m["xraylens"] = xraylens;
    m["xrayviewer"] = xrayviewer;
    m["hint"] = hint;
}

}  // namespace forge
