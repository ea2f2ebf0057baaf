// asset-forge ward kit: syringe, fruits, sticker faces and bandage pieces.
#include "ward_kit.h"

#include <algorithm>
#include <cmath>

#include "shared.h"

namespace forge {

const RGB kSteel = hex(0xC9D2DC), kGlass = hex(0xDDF3FF);

// Drawn about the origin, from y -45 at the plunger to 48 at the needle's tip; callers place, turn
// and scale it through the context. fill is the share of liquid from 0 to 1.
void syringe(cairo_t* cr, RGB liquid, double fill) {
    // vertical syringe, needle down
    rrectC(cr, 0, -40, 44, 10, 4);
    fillStroke(cr, kSteel, 4);
    line(cr, 0, -40, 0, -26, 8, kSteel, 3);
    rrect(cr, -16, -28, 32, 58, 6);
    fillStroke(cr, kGlass, 4);
    if (fill > 0) {
        // The liquid's bottom stays at y 26 while its top rises: a fill of 0.6 is 31.2 high and
        // ends at -5.2. A fill above 1 would climb out of the barrel.
        rrect(cr, -12, 26 - 52 * fill, 24, 52 * fill, 4);
        fillStroke(cr, liquid, 0);
    }
    // The barrel's outline is stroked again so that it lies over the liquid.
    rrect(cr, -16, -28, 32, 58, 6);
    strokeOnly(cr, 4);
    rrectC(cr, 0, -28, 44, 8, 3);
    fillStroke(cr, kWhite, 3.5);
    line(cr, 0, 30, 0, 48, 4, kSteel, 1.5);
}

// s is the size of the whole fruit, and offsets, radii and line widths are shares of it, with a
// minimum outline of 2 so small fruits stay readable.
void fruit(cairo_t* cr, int k, double cx, double cy, double s) {
    // k 0: a plain drop; 1..12 a fruit in the energy colour k
    if (k == 0) {
        cairo_save(cr);
        drop(cr, cx, cy + s * 0.12, s * 0.28);
        fillStroke(cr, hex(0x55BFF0), s * 0.06);
        cairo_restore(cr);
        return;
    }
    RGB c = energyColour(k);
    double lw = std::max(2.0, s * 0.06);
    // Twelve colours share six shapes, so 1 and 7 are both cherries and differ by colour alone.
    switch ((k - 1) % 6) {
        case 0:  // cherries
            // Both stems end at the same upper point and come before the cherries, which cover
            // their lower ends.
            line(cr, cx - s * 0.18, cy + s * 0.12, cx + s * 0.05, cy - s * 0.35, s * 0.05, hex(0x4E8A2E));
            line(cr, cx + s * 0.18, cy + s * 0.1, cx + s * 0.05, cy - s * 0.35, s * 0.05, hex(0x4E8A2E));
            circle(cr, cx - s * 0.18, cy + s * 0.18, s * 0.18);
            fillStroke(cr, c, lw);
            circle(cr, cx + s * 0.18, cy + s * 0.16, s * 0.18);
            fillStroke(cr, c, lw);
            break;
        case 1:  // round fruit with leaf
            circle(cr, cx, cy + s * 0.05, s * 0.32);
            fillStroke(cr, c, lw);
            ellipse(cr, cx + s * 0.12, cy - s * 0.3, s * 0.14, s * 0.07, -0.5);
            fillStroke(cr, hex(0x5DBB3A), lw * 0.7);
            break;
        case 2:  // berry with seeds
            poly(cr, {{cx - s * 0.3, cy - s * 0.15}, {cx + s * 0.3, cy - s * 0.15}, {cx, cy + s * 0.38}});
            fillStroke(cr, c, lw);
            for (int i = 0; i < 4; ++i) {
                // i % 2 picks the column and i / 2 the row, giving two rows of two seeds.
                circle(cr, cx - s * 0.12 + (i % 2) * s * 0.2, cy - s * 0.02 + (i / 2) * s * 0.14, s * 0.03);
                fillStroke(cr, hex(0xFFF2A8), 0);
            }
            ellipse(cr, cx, cy - s * 0.2, s * 0.22, s * 0.07);
            fillStroke(cr, hex(0x5DBB3A), lw * 0.7);
            break;
        case 3:  // grapes
            for (int i = 0; i < 6; ++i) {
                // Six grapes form rows of three, two and one. Each row shifts right by half a
                // column, so the last grape (row 2, column 0) comes out exactly at cx.
                int row = i < 3 ? 0 : i < 5 ? 1 : 2;
                int col = i < 3 ? i : i < 5 ? i - 3 : 0;
                double x = cx - s * 0.18 + col * s * 0.18 + row * s * 0.09, y = cy - s * 0.15 + row * s * 0.17;
                circle(cr, x, y, s * 0.11);
                fillStroke(cr, c, lw * 0.8);
            }
            break;
        case 4:  // banana-like crescent
            cairo_new_path(cr);
            // The first arc runs along the bottom from right to left, and the second returns along
            // a circle set 0.15 s higher. It has to go the negative way round, or the path would
            // sweep the long way instead of closing a thin crescent.
            cairo_arc(cr, cx, cy - s * 0.2, s * 0.42, 0.25 * M_PI, 0.75 * M_PI);
            cairo_arc_negative(cr, cx, cy - s * 0.35, s * 0.42, 0.7 * M_PI, 0.3 * M_PI);
            cairo_close_path(cr);
            fillStroke(cr, c, lw);
            break;
        default:  // pear
            circle(cr, cx, cy + s * 0.15, s * 0.26);
            circle(cr, cx, cy - s * 0.1, s * 0.17);
            fillStroke(cr, c, lw);
            line(cr, cx, cy - s * 0.25, cx + s * 0.05, cy - s * 0.38, s * 0.05, hex(0x6B4A2E));
            break;
    }
}

void emojiFace(cairo_t* cr, double cx, double cy, double r, int kind) {
    // small sticker faces: 0 smile, 1 grin, 2 wink, 3 tongue, 4 star eyes, 5 heart eyes, 6 surprised
    double lw = std::max(2.0, r * 0.12);
    // C++ keeps the sign in a remainder, so 7 is added before the second one: -1 becomes 6 and 7
    // becomes 0.
    kind = ((kind % 7) + 7) % 7;
    for (int s = -1; s <= 1; s += 2) {
        double ex = cx + s * r * 0.35, ey = cy - r * 0.2;
        // Just the eye on the picture's right closes; the other falls through to the plain dot.
        if (kind == 2 && s > 0) {
            line(cr, ex - r * 0.15, ey, ex + r * 0.15, ey, lw, kInk);
        } else if (kind == 4) {
            star(cr, ex, ey, r * 0.2, r * 0.09, 5);
            fillStroke(cr, hex(0xFFD23F), lw * 0.4);
        } else if (kind == 5) {
            heart(cr, ex, ey, r * 0.36);
            fillStroke(cr, hex(0xFF4A6A), lw * 0.4);
        } else {
            circle(cr, ex, ey, r * 0.11);
            fillStroke(cr, kInk, 0);
        }
    }
    cairo_new_path(cr);
    if (kind == 6) {
        circle(cr, cx, cy + r * 0.35, r * 0.15);
        fillStroke(cr, kInk, 0);
    } else if (kind == 1 || kind == 3) {
        cairo_move_to(cr, cx - r * 0.45, cy + r * 0.15);
        cairo_line_to(cr, cx + r * 0.45, cy + r * 0.15);
        cairo_curve_to(cr, cx + r * 0.4, cy + r * 0.7, cx - r * 0.4, cy + r * 0.7, cx - r * 0.45, cy + r * 0.15);
        cairo_close_path(cr);
        fillStroke(cr, hex(0x8A2430), lw * 0.6);
        // The tongue goes over the open mouth it shares with the grin, so it must be painted after
        // it.
        if (kind == 3) {
            ellipse(cr, cx + r * 0.1, cy + r * 0.5, r * 0.16, r * 0.14);
            fillStroke(cr, hex(0xF47C8A), lw * 0.5);
        }
    } else {
        cairo_move_to(cr, cx - r * 0.4, cy + r * 0.2);
        cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.55, cx + r * 0.2, cy + r * 0.55, cx + r * 0.4, cy + r * 0.2);
        strokeOnly(cr, lw);
    }
}

// Works in layers: base strip, pattern clipped to it, centre pad, then the outline. h sets the
// rounding and line widths, so a strip keeps its look when scaled.
void bandaid(cairo_t* cr, double cx, double cy, double w, double h, int k) {
    // k 0 plain, 1..20 coloured patterns
    RGB base = k == 0 ? hex(0xF2C9A0) : lighter(hsvish(k), 0.25);
    rrectC(cr, cx, cy, w, h, h / 2);
    fillStroke(cr, base, std::max(2.0, h / 12));
    // A clip can only be narrowed, so the save is what lets the pad and final outline draw freely
    // after the restore. The clip is 1 pixel inside the strip on each side and keeps marks from
    // spilling past the round ends.
    cairo_save(cr);
    rrectC(cr, cx, cy, w - 2, h - 2, h / 2);
    cairo_clip(cr);
    // Five patterns repeat over the numbers: 1, 6, 11 and 16 are slanted lines. Odd numbers get
    // white marks, even ones a darker colour from five places further on the wheel.
    int pat = k == 0 ? -1 : (k - 1) % 5;
    RGB pc = k == 0 ? base : (k % 2 ? kWhite : darker(hsvish(k + 5), 0.9));
    for (int i = 0; i < 12; ++i) {
        // Twelve marks at eleven equal steps put the first and last on the strip's ends; a width
        // of 84 spaces them about 7.6 pixels apart.
        double x = cx - w / 2 + i * w / 11;
        switch (pat) {
            case 0: line(cr, x, cy - h, x + h * 0.6, cy + h, h * 0.12, pc); break;
            case 1: circle(cr, x, cy + ((i % 2) ? h * 0.22 : -h * 0.22), h * 0.09); fillStroke(cr, pc, 0); break;
            case 2: star(cr, x, cy + ((i % 2) ? h * 0.2 : -h * 0.2), h * 0.16, h * 0.07, 5); fillStroke(cr, pc, 0); break;
            case 3: heart(cr, x, cy + ((i % 2) ? h * 0.2 : -h * 0.2), h * 0.3); fillStroke(cr, pc, 0); break;
            // Stripes are one step wide and skip every second mark, so the gaps equal the stripes.
            case 4: if (i % 2) { rrectC(cr, x, cy, w / 11, h, 0); fillStroke(cr, pc, 0); } break;
            default: break;
        }
    }
    cairo_restore(cr);
    rrectC(cr, cx, cy, w * 0.34, h * 0.7, h * 0.16);
    fillStroke(cr, k == 0 ? hex(0xFBE6D0) : kWhite, std::max(1.5, h / 16));
    // On a tall strip the pattern reaches over the inner part of the first outline: at h 48 the
    // line comes 2 pixels in and the clip starts at 1. This second stroke covers it.
    rrectC(cr, cx, cy, w, h, h / 2);
    strokeOnly(cr, std::max(2.0, h / 12));
}

}  // namespace forge
