// asset-forge recipes for the ward's tool icons: one drawing per tool (shared with the other
// departments' shelves and story cards) and the shelf buttons that carry them.
#include <algorithm>
#include <cmath>
#include <string>

#include "recipes.h"
#include "shared.h"
#include "ward_kit.h"

namespace forge {

namespace {

// Draws round the origin in a box of roughly -50 to 50, y down, and relies on toolIcon to place
// and scale it. Within a branch the pieces go from back to front, so moving a call changes what
// covers what. Stroke widths are in the same units and shrink with the icon: 4 becomes 2 at size
// 50.
void icon100(cairo_t* cr, const std::string& t) {
    if (t == "xray") {
        rrectC(cr, 0, 0, 70, 86, 10);
        fillStroke(cr, hex(0x2F4F7F), 5);
        // a bone: shaft with two knobs at each end
        line(cr, -12, -20, 12, 20, 10, kWhite);
        // s turns the same pair of knobs into both ends: 1 gives (5, 23) and (18, 16), -1 gives
        // their mirror points through the middle. The circles gather on one path, which the single
        // fill after the loop paints without outlines, so they merge with the shaft.
        for (double s : {-1.0, 1.0}) {
            circle(cr, s * 12 - 7, s * 20 + 3 * s, 7);
            circle(cr, s * 12 + 6, s * 20 - 4 * s, 7);
        }
        set(cr, kWhite);
        cairo_fill(cr);
    } else if (t == "stethoscope") {
        // The two ear tubes and the lower tube meet at (0, 20); move that point in all three calls
        // or the tubing comes apart. The chest piece is drawn later and covers the last tube's
        // end.
        curve(cr, {-22, -40}, {-30, 0}, {0, 10}, {0, 20}, 7, hex(0x3F6FCF), 3);
        curve(cr, {22, -40}, {30, 0}, {0, 10}, {0, 20}, 7, hex(0x3F6FCF), 3);
        curve(cr, {0, 20}, {0, 40}, {25, 40}, {25, 22}, 7, hex(0x3F6FCF), 3);
        circle(cr, 25, 18, 14);
        fillStroke(cr, kSteel, 4);
        circle(cr, -22, -42, 5);
        circle(cr, 22, -42, 5);
        fillStroke(cr, hex(0x555555), 2);
    } else if (t == "bloodpressure") {
        rrectC(cr, -10, 10, 56, 38, 10);
        fillStroke(cr, hex(0x3F6FCF), 4);
        circle(cr, 20, -22, 20);
        fillStroke(cr, kWhite, 4);
        // The needle starts at the dial's centre, so it has to move together with the circle
        // above.
        line(cr, 20, -22, 30, -32, 4, hex(0xE8423F));
        ellipse(cr, -32, 36, 12, 9);
        fillStroke(cr, hex(0x444444), 3);
    } else if (t == "shock") {
        rrectC(cr, 0, 8, 64, 56, 12);
        fillStroke(cr, hex(0xE8423F), 5);
        poly(cr, {{4, -12}, {-12, 12}, {0, 12}, {-6, 30}, {12, 4}, {0, 4}});
        fillStroke(cr, hex(0xFFD23F), 3);
        rrectC(cr, -28, -30, 24, 18, 6);
        fillStroke(cr, kSteel, 3);
        rrectC(cr, 28, -30, 24, 18, 6);
        fillStroke(cr, kSteel, 3);
    } else if (t == "energy") {
        line(cr, 0, -48, 0, -36, 4, kInk);
        rrectC(cr, 0, -8, 44, 60, 12);
        fillStroke(cr, kGlass, 4);
        // The liquid reaches y 24, two units below the bag's bottom edge. Stroking the bag again
        // afterwards puts the outline back over that overlap.
        rrect(cr, -18, -6, 36, 30, 8);
        fillStroke(cr, hex(0x9BDB4D), 0);
        rrectC(cr, 0, -8, 44, 60, 12);
        strokeOnly(cr, 4);
        curve(cr, {0, 22}, {0, 40}, {20, 36}, {26, 46}, 5, kWhite, 2);
    } else if (t == "thermometer") {
        // The thermometer is laid out upright and tilted as a whole by 45 degrees, which brings
        // the bulb to the lower left. The restore keeps the tilt out of whatever the caller draws
        // next.
        cairo_save(cr);
        cairo_rotate(cr, M_PI / 4);
        rrectC(cr, 0, -6, 20, 78, 10);
        fillStroke(cr, kWhite, 4);
        // The column runs down to y 26, past the bulb's top at 22, so no gap shows between them.
        rrect(cr, -4, -4, 8, 30, 4);
        fillStroke(cr, hex(0xE8423F), 0);
        circle(cr, 0, 34, 12);
        fillStroke(cr, hex(0xE8423F), 4);
        cairo_restore(cr);
    } else if (t == "plucker") {
        poly(cr, {{-6, -44}, {6, -44}, {18, 40}, {10, 42}, {0, -20}, {-10, 42}, {-18, 40}});
        fillStroke(cr, kSteel, 4);
    } else if (t == "takeblood" || t == "injection") {
        // Two tools share one drawing: takeblood is tilted and holds red, injection stands upright
        // with teal. Save and restore surround both cases so the optional rotation needs no second
        // test.
        cairo_save(cr);
        if (t == "takeblood") cairo_rotate(cr, -M_PI / 4);
        syringe(cr, t == "takeblood" ? hex(0xD8203A) : hex(0x46C3CD), 0.6);
        cairo_restore(cr);
    } else if (t == "cotton") {
        rrectC(cr, 0, 12, 60, 60, 12);
        fillStroke(cr, kGlass, 4);
        // The balls sit at x -14, 0 and 14 with the middle one 6 lower, and are drawn after the
        // jar so they bulge over its rim.
        for (int i = 0; i < 3; ++i) {
            circle(cr, -14 + i * 14, -14 + (i % 2) * 6, 14);
            fillStroke(cr, kWhite, 3);
        }
    } else if (t == "bandages") {
        ellipse(cr, -12, 6, 26, 30);
        fillStroke(cr, kWhite, 4);
        ellipse(cr, -12, 6, 9, 11);
        fillStroke(cr, hex(0xDDDDDD), 3);
        cairo_save(cr);
        // Moving before rotating turns the strip about its own centre at (16, -14); the other
        // order would swing it round the icon's middle.
        cairo_translate(cr, 16, -14);
        cairo_rotate(cr, -0.6);
        bandaid(cr, 0, 0, 64, 22, 0);
        cairo_restore(cr);
    } else if (t == "eyedrop") {
        rrectC(cr, 0, 12, 36, 50, 10);
        fillStroke(cr, hex(0x4FA8E8), 4);
        poly(cr, {{-10, -14}, {10, -14}, {3, -36}, {-3, -36}});
        fillStroke(cr, kWhite, 4);
        drop(cr, 26, -18, 7);
        fillStroke(cr, hex(0x7CC8FF), 3);
    } else if (t == "pills") {
        rrectC(cr, -6, 10, 46, 60, 10);
        fillStroke(cr, hex(0xFF9A3C), 4);
        rrectC(cr, -6, -26, 52, 16, 6);
        fillStroke(cr, kWhite, 4);
        rrectC(cr, -6, 12, 30, 24, 4);
        fillStroke(cr, kWhite, 2.5);
        ellipse(cr, 30, 30, 14, 8, -0.6);
        fillStroke(cr, hex(0x4FA8E8), 3);
    } else if (t == "plaster") {
        cairo_save(cr);
        cairo_rotate(cr, -0.5);
        bandaid(cr, 0, 0, 84, 30, 0);
        cairo_restore(cr);
    } else if (t == "syrup") {
        rrectC(cr, -10, 8, 40, 64, 12);
        fillStroke(cr, hex(0xF26FA0), 4);
        rrectC(cr, -10, -30, 22, 14, 4);
        fillStroke(cr, kWhite, 3);
        rrectC(cr, -10, 12, 26, 22, 5);
        fillStroke(cr, kWhite, 2.5);
        line(cr, 14, 40, 38, 8, 6, kSteel, 2);
        ellipse(cr, 38, 4, 10, 7, -0.9);
        fillStroke(cr, kSteel, 3);
    } else if (t == "tissue") {
        rrectC(cr, 0, 16, 72, 44, 8);
        fillStroke(cr, hex(0x6FC3E8), 4);
        poly(cr, {{-20, -6}, {-10, -40}, {8, -30}, {20, -44}, {22, -6}});
        fillStroke(cr, kWhite, 4);
    } else if (t == "note") {
        rrectC(cr, 0, 4, 64, 84, 8);
        fillStroke(cr, hex(0xB77A45), 4);
        rrectC(cr, 0, 8, 52, 66, 4);
        fillStroke(cr, kWhite, 3);
        rrectC(cr, 0, -36, 30, 12, 4);
        fillStroke(cr, kSteel, 3);
        // Rows are 20 apart. The last rule lies at y 34, still on the sheet, which ends at 41; a
        // fourth row would fall off it.
        for (int i = 0; i < 3; ++i) {
            poly(cr, {{-18, -8.0 + i * 20}, {-12, -2.0 + i * 20}, {-2, -14.0 + i * 20}}, false);
            strokeOnly(cr, 4, hex(0x3DBE5A));
            line(cr, 4, -6.0 + i * 20, 18, -6.0 + i * 20, 3, hex(0xA8C8E0));
        }
    } else if (t == "stomach") {
        // The outline runs from the right side of the top opening round the body and back to its
        // left side at (-22, -40); closing the path draws the short flat edge between them.
        cairo_new_path(cr);
        cairo_move_to(cr, -10, -40);
        cairo_curve_to(cr, -10, -10, 30, -30, 36, 0);
        cairo_curve_to(cr, 42, 30, 0, 44, -20, 30);
        cairo_curve_to(cr, -30, 22, -26, 40, -36, 44);
        cairo_curve_to(cr, -40, 20, -34, -10, -24, -20);
        cairo_curve_to(cr, -20, -26, -22, -34, -22, -40);
        cairo_close_path(cr);
        fillStroke(cr, hex(0xF6A5B0), 4);
    } else if (t == "bed") {
        rrectC(cr, 0, 10, 86, 20, 6);
        fillStroke(cr, kWhite, 4);
        rrectC(cr, -40, 0, 10, 56, 4);
        fillStroke(cr, hex(0x7FB8E6), 3);
        rrectC(cr, 40, 10, 10, 40, 4);
        fillStroke(cr, hex(0x7FB8E6), 3);
        ellipse(cr, -22, -4, 14, 8);
        fillStroke(cr, hex(0xFFF6E0), 3);
    } else if (t == "tooth") {
        // The outline is symmetrical about x 0: each point on the right has a twin with x negated
        // on the left. Change them in pairs, in reverse order along the path, or the tooth turns
        // lopsided.
        cairo_new_path(cr);
        cairo_move_to(cr, -30, -30);
        cairo_curve_to(cr, -30, -48, -8, -44, 0, -36);
        cairo_curve_to(cr, 8, -44, 30, -48, 30, -30);
        cairo_curve_to(cr, 30, -6, 22, 10, 18, 36);
        cairo_curve_to(cr, 14, 46, 6, 40, 4, 20);
        cairo_curve_to(cr, 2, 8, -2, 8, -4, 20);
        cairo_curve_to(cr, -6, 40, -14, 46, -18, 36);
        cairo_curve_to(cr, -22, 10, -30, -6, -30, -30);
        cairo_close_path(cr);
        fillStroke(cr, kWhite, 4);
    } else if (t == "brush") {
        rrectC(cr, 0, 12, 12, 70, 6);
        fillStroke(cr, hex(0x4FA8E8), 4);
        rrectC(cr, 0, -34, 20, 20, 4);
        fillStroke(cr, kWhite, 3);
    } else {
        // An unknown tool name gives a plain grey disc instead of an error, so a misspelt recipe
        // argument shows up only in the picture.
        circle(cr, 0, 0, 30);
        fillStroke(cr, hex(0xBBBBBB), 4);
    }
}

}  // namespace

// Maps the 100-unit drawing onto the caller's box and puts the caller's transform back afterwards.
// For a centre of (50, 50) and size 72, the point (25, 18) lands at (68, 62.96). The move must
// precede the scale, or cx and cy would be scaled as well. size must not be zero, since cairo
// rejects a matrix it can't invert.
void toolIcon(cairo_t* cr, const std::string& tool, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100.0, size / 100.0);
    icon100(cr, tool);
    cairo_restore(cr);
}

namespace {

// Radii come from the width alone, so the button expects a square picture. The face and inner ring
// are painted first because the icon has to lie on top.
void toolbtn(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    double c = p.w / 2.0;
    circle(cr, c, c, c - 6);
    fillStroke(cr, hex(0xFFF6DC), 6);
    circle(cr, c, c, c - 16);
    strokeOnly(cr, 4, hex(0xF2C46B));
    // At a width of 200 the icon box reaches 72 pixels from the centre, inside the ring at 84. Its
    // corners lie about 102 away, beyond the disc's 94, so an icon that filled them would stick
    // out.
    toolIcon(cr, arg(a, 0), c, c, p.w * 0.72);
}

}  // namespace

// The key is the recipe's name; assigning replaces an entry already stored under it.
void registerWardIcons(std::map<std::string, Recipe>& m) {
    m["toolbtn"] = toolbtn;
}

}  // namespace forge
