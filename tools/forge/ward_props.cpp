// asset-forge recipes for the ward's treatment props, sized and anchored as the ward's tools
// move them: pills, plasters, X-ray, stethoscope, monitor, hints, defibrillator, drip,
// thermometer, tweezers, syringes, cotton, drops, tissue, spoon and bandage pieces.
#include <algorithm>
#include <cmath>
#include <string>

#include "recipes.h"
#include "shared.h"
#include "ward_kit.h"

namespace forge {

namespace {

// Odd numbers give a two-coloured capsule, even ones a round tablet with a score line. Both take
// their colour from hsvish(i * 2), so i = 3 is a capsule in colour 6 and i = 4 a tablet based on
// colour 8.
void pill(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int i = argi(a, 0, 1);
    double c = p.w / 2.0;
    if (i % 2) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, -0.6);
        rrectC(cr, 0, 0, 34, 16, 8);
        fillStroke(cr, kWhite, 3);
        // In the turned frame the capsule spans x -17..17, so this clip keeps only its right half.
        // The second, coloured fill then leaves the left half white.
        cairo_rectangle(cr, 0, -8, 17, 16);
        cairo_clip(cr);
        rrectC(cr, 0, 0, 34, 16, 8);
        fillStroke(cr, hsvish(i * 2), 0);
        // Restoring is what drops the clip, and it drops the translate and rotate too, which is
        // why both are set again before the outline.
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, -0.6);
        rrectC(cr, 0, 0, 34, 16, 8);
        // The coloured fill painted over the inner half of the outline on its side, so the whole
        // outline is stroked once more on top.
        strokeOnly(cr, 3);
        cairo_restore(cr);
    } else {
        circle(cr, c, c, 14);
        fillStroke(cr, lighter(hsvish(i * 2), 0.3), 3);
        line(cr, c - 8, c, c + 8, c, 2.5, darker(hsvish(i * 2), 0.7));
    }
}

void handplaster(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    // The corner radius is half the drawn height, which makes both ends full half circles. The pad
    // goes on next, and the air holes stay outside it near the two ends.
    rrectC(cr, p.w / 2.0, p.h / 2.0, p.w - 8, p.h - 8, (p.h - 8) / 2.0);
    fillStroke(cr, kWhite, 4);
    rrectC(cr, p.w / 2.0, p.h / 2.0, p.w * 0.34, p.h * 0.62, 8);
    fillStroke(cr, hex(0xE4E4E4), 3, hex(0x9A9A9A));
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row of a 2 x 2 group: i = 3 gives x = 24 and 8 px
        // below the middle. The next call mirrors the same hole to the right end.
        circle(cr, 16.0 + (i % 2) * 8, p.h / 2.0 - 8 + (i / 2) * 16, 2.2);
        circle(cr, p.w - 16.0 - (i % 2) * 8, p.h / 2.0 - 8 + (i / 2) * 16, 2.2);
        set(cr, hex(0xBBBBBB));
        cairo_fill(cr);
    }
}

void xrayblend(Pic& p, const Args&) {
    // opaque everywhere: with (1 - dst, 0) blending a see-through pixel would turn black
    cairo_t* cr = p.cr;
    set(cr, hex(0xC4E2FF));
    cairo_paint(cr);
    // The vertical and horizontal bars are gathered into one path and filled together after both
    // loops. Each bar is 2 px wide on a 29 px pitch.
    for (int x = 0; x < p.w; x += 29) {
        cairo_rectangle(cr, x, 0, 2, p.h);
    }
    for (int y = 0; y < p.h; y += 29) cairo_rectangle(cr, 0, y, p.w, 2);
    set(cr, hex(0xAED6FF));
    cairo_fill(cr);
}

// Bones as the X-ray shows them: glowing white over the dark film that the blended glass makes
// of the patient beneath (a pale patient turns black there). A spine and a rib cage in the
// frame's window, which the frame carries over the body.
void xrayBones(cairo_t* cr, double cx, double cy, double w, double h) {
    const RGB glow = hex(0xBFEFFF), bone = hex(0xF4FCFF);
    // Strokes the current path twice: a faint glow at double width, then the bone itself. The
    // first stroke must preserve the path, because a plain cairo_stroke clears it and the second
    // would draw nothing. Callers start a new path before each bone.
    auto stroke2 = [&](double width) {
        set(cr, glow, 0.35);
        cairo_set_line_width(cr, width * 2);
        cairo_stroke_preserve(cr);
        set(cr, bone, 0.92);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double top = cy - h / 2, bottom = cy + h / 2;
    // collarbones
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * 14, top + 34);
        cairo_curve_to(cr, cx + s * 50, top + 22, cx + s * 80, top + 30, cx + s * w * 0.44, top + 26);
        stroke2(11);
    }
    // ribs, shorter towards the bottom
    for (int i = 0; i < 5; ++i) {
        // The reach shrinks by 3% of the width per rib: the first is at top + 62 with 0.42 w, the
        // fifth at top + 214 with 0.30 w. Each rib starts 14 px off the middle, where the spine
        // drawn later covers its inner end.
        double y = top + 62 + i * 38, reach = w * (0.42 - 0.03 * i);
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + s * 14, y);
            cairo_curve_to(cr, cx + s * reach * 0.7, y - 22, cx + s * reach * 1.05, y + 4, cx + s * reach * 0.82, y + 34);
            stroke2(9);
        }
    }
    // spine: a column of vertebrae
    for (double y = top + 20; y < bottom - 14; y += 27) {
        // Vertebrae are 19 high on a 27 px pitch, so 8 px stay open between them. The loop keeps
        // centres more than 14 px above the bottom, so the lowest one ends at least 4.5 px inside
        // the box.
        rrectC(cr, cx, y, 30, 19, 7);
        set(cr, glow, 0.4);
        cairo_fill_preserve(cr);
        set(cr, bone, 0.95);
        cairo_fill(cr);
    }
    // Puts back cairo's default cap, since the context outlives this function and later strokes
    // would otherwise get round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void xrayframe(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    // The same inset rectangle serves three times: as the clip, as the size given to xrayBones and
    // as the hole in the frame. Change all three together, or bones will show past the window or
    // stop short of it.
    rrectC(cr, p.w / 2.0, p.h / 2.0, p.w - 56, p.h - 56, 12);
    cairo_clip(cr);
    xrayBones(cr, p.w / 2.0, p.h / 2.0, p.w - 56, p.h - 56);
    cairo_restore(cr);
    // With the even-odd rule the area inside both rounded rectangles counts as outside, so the
    // fill leaves the window open and the bones already drawn there stay visible. The band left is
    // 24 px wide, from 4 to 28 px in. The winding rule is put back afterwards for the shapes that
    // follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rrect(cr, 4, 4, p.w - 8, p.h - 8, 30);
    rrectC(cr, p.w / 2.0, p.h / 2.0, p.w - 56, p.h - 56, 12);
    fillStroke(cr, hex(0x4A5A70), 6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double x : {18.0, p.w - 18.0})
        for (double y : {18.0, p.h - 18.0}) {
            circle(cr, x, y, 6);
            fillStroke(cr, kSteel, 2);
        }
    rrectC(cr, p.w / 2.0, 15, 90, 14, 6);
    fillStroke(cr, hex(0xFFD23F), 3);
}

void stethoscopeProp(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    double cx = p.w / 2.0;
    // chest piece at the top where the finger holds it (anchor 0.5, 0.9); ear tubes hang below
    curve(cr, {cx, 50}, {cx, 120}, {cx - 10, 150}, {cx, 170}, 10, hex(0x3F6FCF), 3);
    curve(cr, {cx, 170}, {cx - 50, 190}, {cx - 56, 240}, {cx - 40, 262}, 9, hex(0x3F6FCF), 3);
    curve(cr, {cx, 170}, {cx + 50, 190}, {cx + 56, 240}, {cx + 40, 262}, 9, hex(0x3F6FCF), 3);
    circle(cr, cx - 40, 266, 9);
    fillStroke(cr, hex(0x555555), 3);
    circle(cr, cx + 40, 266, 9);
    fillStroke(cr, hex(0x555555), 3);
    circle(cr, cx, 30, 26);
    fillStroke(cr, kSteel, 5);
    circle(cr, cx, 30, 15);
    fillStroke(cr, hex(0xF2F6FA), 3);
}

// The monitor stands at (620, 325) with its number at (535, 325): the number window is on the
// left, centred under that number, and the case stops short of the screen's right edge, so the
// picture is wider than what it draws.
void tv(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int i = argi(a, 0, 1), n = argi(a, 1, 29);
    const double kCentreX = 620, kNumberX = 535;  // design units
    const double kCaseRight = 758;                // design units, inside the 768 screen
    // The picture's middle column stands for design x 620, so adding this offset turns a design x
    // into a picture x. The number therefore lands 85 px left of the middle and the case ends 138
    // px right of it, whatever the picture's width.
    double toPx = p.w / 2.0 - kCentreX;           // design x to picture x
    double numberX = kNumberX + toPx, right = kCaseRight + toPx;
    // The case starts 84 px left of the number, but not closer than 4 px to the picture's edge.
    // That limit takes effect when the picture is narrower than 346 px.
    double left = std::max(4.0, numberX - 84);
    rrect(cr, left, 4, right - left, p.h - 8, 20);
    fillStroke(cr, hex(0x5A6878), 6);
    rrect(cr, left + 14, 18, right - left - 28, p.h - 50, 10);
    fillStroke(cr, hex(0x10261C), 4);
    // the number's window: dark, so the white digits read
    rrectC(cr, numberX, p.h / 2.0 - 6, 130, 96, 10);
    fillStroke(cr, hex(0x1B3A2C), 3, hex(0x2E5A44));
    heart(cr, numberX - 44, 36, 20);
    // The heart is bright for frames whose last digit is 0, 1 or 2 and dim for the rest, so it
    // blinks once every ten frames.
    fillStroke(cr, (i % 10) < 3 ? hex(0xFF4A6A) : hex(0x8A2A3A), 0);
    // trace: a heartbeat sweeping to the right, frame i of n
    double x0 = numberX + 84, x1 = right - 22, mid = 100;
    // Frame n reaches x1; frame 10 of 29 is about 40 px along. The product is a double before the
    // division, so nothing is truncated, but n must not be 0.
    double head = x0 + (x1 - x0) * i / n;
    // Gives the height offset at x, negative being up. u is the position within one 60 px beat: a
    // spike up to -50, a swing down to +30, a return to 0, then a low bump of 10. For x = x0 + 81,
    // u is 0.35 and the offset about -42. The pieces meet at their ends, so the line has no jumps.
    auto ecg = [&](double x) {
        double u = std::fmod((x - x0) / 60.0, 1.0);
        if (u > 0.30 && u < 0.36) return -(u - 0.30) / 0.06 * 50;
        if (u >= 0.36 && u < 0.42) return -50 + (u - 0.36) / 0.06 * 80;
        if (u >= 0.42 && u < 0.46) return 30 - (u - 0.42) / 0.04 * 30;
        if (u > 0.6 && u < 0.75) return -10 * std::sin((u - 0.6) / 0.15 * M_PI);
        return 0.0;
    };
    cairo_new_path(cr);
    for (double x = x0; x <= head; x += 1) {
        // The exact comparison is sound because x starts as a copy of x0, so it holds on the first
        // step and opens the path there. The steps are 1 px, and the dot drawn at head covers any
        // remainder shorter than that.
        if (x == x0) cairo_move_to(cr, x, mid + ecg(x));
        else cairo_line_to(cr, x, mid + ecg(x));
    }
    strokeOnly(cr, 4, hex(0x4CFF7A));
    circle(cr, head, mid + ecg(head), 6);
    fillStroke(cr, hex(0xCCFFD8), 0);
    for (int k = 0; k < 3; ++k) {
        circle(cr, left + 36.0 + k * 30, p.h - 18.0, 6);
        fillStroke(cr, k == 0 ? hex(0x46C35B) : kSteel, 2);
    }
}

void checker(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    double c = p.w / 2.0;
    circle(cr, c, c, c - 5);
    fillStroke(cr, kWhite, 5, hex(0xFF4A6A), 0.85);
    // The word "heart" gives a heart; any other argument gives the blue disc with a white hand. c
    // is half the width and is used for y as well, so the badge is centred only in a square
    // picture.
    if (arg(a, 0) == "heart") {
        heart(cr, c, c + 2, 56);
        fillStroke(cr, hex(0xFF4A6A), 4);
    } else {
        circle(cr, c, c, 26);
        fillStroke(cr, hex(0x4FA8E8), 4);
        line(cr, c, c, c + 14, c - 14, 4, kWhite);
    }
}

void circleNote(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    double c = p.w / 2.0;
    circle(cr, c, c, c - 10);
    // Both strokes follow the same circle, so 18 px of ink under 11 px of yellow leaves a 3.5 px
    // dark edge on each side. The radius c - 10 keeps the wider stroke 1 px inside the picture.
    strokeOnly(cr, 18, kInk);
    circle(cr, c, c, c - 10);
    strokeOnly(cr, 11, hex(0xFFD23F));
    circle(cr, c, c, 8);
    fillStroke(cr, hex(0xFFD23F), 3);
}

void arrow(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    double h = p.h;
    // The shaft and head scale with the picture, while the 6 px margin is fixed and leaves room
    // for the 5 px outline.
    poly(cr, {{6, h * 0.34}, {p.w * 0.55, h * 0.34}, {p.w * 0.55, 6}, {p.w - 6.0, h / 2}, {p.w * 0.55, h - 6},
              {p.w * 0.55, h * 0.66}, {6, h * 0.66}});
    fillStroke(cr, hex(0xFF9A3C), 5);
}

void shockProp(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    // The cable comes first so that the handles cover its two ends. The paddle centres x = 70 and
    // 190 and the strip at y = 118 are the same points shocklight draws its lightning between, so
    // move them in both functions.
    curve(cr, {70, 40}, {110, 0}, {150, 0}, {190, 40}, 8, hex(0x444444), 2);
    for (double x : {70.0, 190.0}) {
        rrectC(cr, x, 40, 46, 50, 14);
        fillStroke(cr, hex(0xE8423F), 5);
        rrectC(cr, x, 100, 84, 60, 14);
        fillStroke(cr, kSteel, 5);
        rrectC(cr, x, 118, 70, 16, 6);
        fillStroke(cr, hex(0xFFD23F), 3);
    }
}

void shocklight(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    bool on = argi(a, 0) == 1;
    // lightning between the two paddle plates (70, 118) and (190, 118)
    if (on) {
        for (double x : {70.0, 190.0}) {
            circle(cr, x, 118, 46);
            set(cr, hex(0xFFF7A0), 0.55);
            cairo_fill(cr);
        }
    }
    // Off draws one bolt at 0.3 opacity, on draws two at full strength over the glow.
    for (int k = 0; k < (on ? 2 : 1); ++k) {
        // For k = 0 the bolt runs along y = 110, and for k = 1 along y = 140 with d = -1, which
        // flips it top to bottom. Its second point is thus at y = 92 in one and 158 in the other,
        // so the bolts bulge away from each other.
        double y = 118 + (k ? 22 : -8), d = k ? -1 : 1;
        poly(cr, {{62, y}, {92, y - 18 * d}, {104, y + 2 * d}, {130, y - 22 * d}, {140, y}, {166, y - 16 * d}, {198, y},
                  {166, y - 4 * d}, {140, y + 12 * d}, {130, y - 8 * d}, {104, y + 14 * d}, {92, y - 4 * d}},
             true);
        fillStroke(cr, hex(0xFFEE55), 3, hex(0xC89A00), on ? 1.0 : 0.3);
    }
}

void energyPiece(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const std::string& k = arg(a, 0);
    if (k == "pipefix") {
        curve(cr, {92, 0}, {92, 90}, {20, 90}, {22, 198}, 12, kWhite, 3);
    } else if (k == "bottle") {
        // design box: picture px = (X + 23, 680 - Y); glass body x 40..140, y 470..620
        line(cr, 113, 2, 113, 24, 4, kInk);
        rrect(cr, 88, 14, 50, 22, 6);
        fillStroke(cr, hex(0x5B6FEF), 4);
        rrect(cr, 98, 32, 30, 30, 6);
        fillStroke(cr, kGlass, 4, kInk, 0.9);
        rrect(cr, 63, 58, 100, 152, 22);
        fillStroke(cr, kGlass, 5, kInk, 0.5);
        rrect(cr, 63, 58, 100, 152, 22);
        strokeOnly(cr, 5);
        rrect(cr, 103, 208, 20, 12, 4);
        fillStroke(cr, kWhite, 3);
        for (int i = 0; i < 4; ++i) line(cr, 70, 90.0 + i * 30, 82, 90.0 + i * 30, 3, hex(0x8AA0B8));
    } else {  // pipemove, finger at (297, 36)
        // The two curves share the point (110, 90), and their control points on either side lie in
        // nearly the same direction, so the pipe bends through the joint without a visible kink.
        curve(cr, {294, 36}, {220, 36}, {180, 110}, {110, 90}, 12, kWhite, 3);
        curve(cr, {110, 90}, {50, 70}, {30, 20}, {2, 30}, 12, kWhite, 3);
    }
}

void energyfill(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int i = argi(a, 0, 1), n = argi(a, 1, 9);
    double level = double(n - i + 1) / n;  // frame 1 full, frame n one ninth
    // y grows downwards, so a lower level means a larger top. In a picture 152 high, frame 1 of 9
    // has its surface at 6 and frame 9 at about 130; no frame is empty.
    double top = 6 + (p.h - 12) * (1 - level);
    cairo_save(cr);
    // The clip rounds the corners of the liquid, so the plain rectangle and the surface line below
    // can run the full width.
    rrect(cr, 4, 0, p.w - 8, p.h - 4, 16);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top, p.w, p.h - top);
    fillStroke(cr, kWhite, 0);
    line(cr, 0, top, p.w, top, 3, hex(0xB8B8B8));
    Rng r("fill" + std::to_string(i));
    for (int k = 0; k < 5; ++k) {
        double y = r.range(top + 8, p.h - 8.0);
        // When the liquid is less than 16 px deep the two bounds above cross over, and a bubble
        // could land at or over the surface. This test drops those.
        if (y > top + 6) {
            circle(cr, r.range(14, p.w - 14.0), y, 4);
            strokeOnly(cr, 2, hex(0xCFCFCF));
        }
    }
    cairo_restore(cr);
}

void energyclip(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int k = argi(a, 0);
    // The label is centred on x = 113, the middle of the glass body that energyPiece draws for
    // "bottle" (63..163), and it fits within that body's height. Keep the two in step.
    rrectC(cr, 113, 140, 70, 62, 14);
    fillStroke(cr, kWhite, 4);
    fruit(cr, k, 113, 140, 56);
}

void needleProp(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    // The needle starts under the white disc drawn later, which hides its blunt end. Argument 1
    // adds a strip last, so it lies over the wings and the needle.
    line(cr, 40, 26, p.w - 4.0, p.h - 4.0, 5, kSteel, 2);
    ellipse(cr, 36, 22, 30, 10, -0.6);
    fillStroke(cr, hex(0x46C35B), 4);
    circle(cr, 36, 22, 9);
    fillStroke(cr, kWhite, 3);
    if (argi(a, 0) == 1) {
        rrectC(cr, 50, 32, 56, 24, 8);
        fillStroke(cr, hex(0xF2C9A0), 3);
    }
}

void thermoProp(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    bool on = argi(a, 0) == 2;
    cairo_save(cr);
    cairo_translate(cr, 36, 24);
    // After this turn +x points down and to the right at 45 degrees, and everything up to the
    // restore is laid out along it. The far end, x = 256, lands near (217, 205) in the picture.
    cairo_rotate(cr, M_PI / 4);
    // along +x from the tip (anchor) to the end
    rrect(cr, -4, -10, 24, 20, 8);
    fillStroke(cr, on ? hex(0xFF4A4A) : kSteel, 4);
    rrect(cr, 16, -22, 240, 44, 22);
    fillStroke(cr, hex(0x4FA8E8), 5);
    rrectC(cr, 134, 0, 84, 30, 8);
    fillStroke(cr, on ? hex(0xD9F5C8) : hex(0xC8D0D8), 4);
    circle(cr, 215, 0, 9);
    fillStroke(cr, hex(0xFFD23F), 3);
    cairo_restore(cr);
}

void plucker(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    bool closed = argi(a, 0) == 2;
    double cx = p.w / 2.0, gap = closed ? 2 : 20;
    // One polygon outlines both arms, with the notch at y = 40 parting them. Open, the inner tips
    // are 28 px apart; closed, gap = 2 carries each inner tip 4 px past the middle, so the arms
    // overlap and no slit remains.
    poly(cr, {{cx - 8, 4}, {cx + 8, 4}, {cx + 4 + gap, 280}, {cx + gap - 6, 290}, {cx + 2, 40}, {cx - 2, 40},
              {cx - gap + 6, 290}, {cx - 4 - gap, 280}});
    fillStroke(cr, kSteel, 4);
    rrectC(cr, cx, 14, 24, 20, 6);
    fillStroke(cr, hex(0x4FA8E8), 3);
}

void dot(Pic& p, const Args& a) {
    RGB c = arg(a, 0) == "black" ? hex(0x222222) : arg(a, 0) == "blue" ? hex(0x4FA8E8) : hex(0xE8423F);
    double r = p.w / 2.0;
    circle(p.cr, r, r, r - 2);
    // The outline follows the size but never gets thinner than 1.5: a picture 40 wide gets 4, one
    // 10 wide gets 1.5. The width must be above 4 for the radius to stay positive.
    fillStroke(p.cr, c, std::max(1.5, r / 5), darker(c, 0.5));
}

void dustplate(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    ellipse(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 6, p.h / 2.0 - 8);
    fillStroke(cr, kSteel, 5);
    // The inner ellipse sits 4 px low, which leaves a 20 px rim at the top and 12 px at the bottom
    // and makes the plate look tilted. The picture must be more than 52 wide and 48 high for its
    // radii to be positive.
    ellipse(cr, p.w / 2.0, p.h / 2.0 + 4, p.w / 2.0 - 26, p.h / 2.0 - 24);
    fillStroke(cr, hex(0xAAB4C0), 3);
}

void takeblood(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    int i = argi(a, 0, 1), n = argi(a, 1, 18);
    // Frame 1 is empty and frame n full, so n must be at least 2. Frame 10 of 18 gives 9/17, about
    // 51 of the 96 px column.
    double fill = double(i - 1) / (n - 1);
    // axis from the plunger (bottom right, anchor 1, 0) to the needle tip at (50, 45)
    double ax = 170, ay = 208, bx = 50, by = 45;
    double ang = std::atan2(by - ay, bx - ax), len = std::hypot(bx - ax, by - ay);
    cairo_save(cr);
    cairo_translate(cr, ax, ay);
    // From here +x runs from the plunger to the needle, so the syringe is drawn lying flat. len is
    // about 202, which puts the needle's end exactly on (bx, by).
    cairo_rotate(cr, ang);
    rrectC(cr, 4, 0, 12, 40, 4);
    fillStroke(cr, kSteel, 3);
    line(cr, 4, 0, 40, 0, 8, kSteel, 2);
    rrect(cr, 40, -16, 100, 32, 8);
    fillStroke(cr, kGlass, 4);
    if (fill > 0) {
        // The blood is anchored at the needle end, x = 140, and grows back towards the plunger, to
        // x = 44 when full. It touches the barrel's edge there, so the outline is stroked again
        // afterwards.
        rrect(cr, 140 - 96 * fill, -12, 96 * fill, 24, 6);
        fillStroke(cr, hex(0xD8203A), 0);
    }
    rrect(cr, 40, -16, 100, 32, 8);
    strokeOnly(cr, 4);
    for (int k = 1; k < 5; ++k) line(cr, 40 + k * 20, -16, 40 + k * 20, -8, 2, hex(0x7A8A9A));
    line(cr, 140, 0, len, 0, 4, kSteel, 1.5);
    cairo_restore(cr);
}

void cotton(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    bool dirty = argi(a, 0) == 2;
    RGB c = dirty ? hex(0xF2E6E0) : kWhite;
    for (int i = 0; i < 5; ++i) circle(cr, 26.0 + i * 15, 44 + ((i % 2) ? -14 : 8), 22);
    fillStroke(cr, c, 4);
    // The same five puffs, 2 px smaller and without an outline, cover the arcs where neighbours
    // overlap. Only the outer edge of the cloud keeps its line.
    for (int i = 0; i < 5; ++i) circle(cr, 26.0 + i * 15, 44 + ((i % 2) ? -14 : 8), 20);
    fillStroke(cr, c, 0);
    if (dirty) {
        Rng r("dirty");
        for (int k = 0; k < 6; ++k) {
            circle(cr, r.range(25, 85), r.range(28, 62), r.range(5, 10));
            set(cr, hex(0xB8404A), 0.55);
            cairo_fill(cr);
        }
    }
}

void eyedrop(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    if (arg(a, 0) == "drop") {
        drop(cr, p.w / 2.0, p.h * 0.62, p.w * 0.34);
        fillStroke(cr, hex(0x7CC8FF), 2.5);
        return;
    }
    rrect(cr, 80, 20, 112, 60, 16);
    fillStroke(cr, hex(0x4FA8E8), 5);
    rrect(cr, 110, 32, 56, 36, 8);
    fillStroke(cr, kWhite, 3);
    drop(cr, 138, 54, 7);
    fillStroke(cr, hex(0x7CC8FF), 2);
    poly(cr, {{80, 34}, {80, 66}, {48, 58}, {12, 56}, {12, 50}, {48, 42}});
    fillStroke(cr, kWhite, 4);
}

void injection(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const std::string& k = arg(a, 0);
    double cx = p.w / 2.0, H = p.h;
    if (k == "push") {  // stopper 65..80 px above the bottom
        rrect(cr, cx - 40, 14, 80, 16, 8);
        fillStroke(cr, kWhite, 4);
        // The rod runs from under the thumb rest down to the stopper's top at H - 80, so its
        // length follows the picture's height. H must be above 106.
        rrect(cr, cx - 7, 26, 14, H - 80 - 26, 4);
        fillStroke(cr, hex(0xE4E8EC), 4);
        rrect(cr, cx - 24, H - 80, 48, 15, 5);
        fillStroke(cr, hex(0x555A60), 4);
    } else if (k == "colorback") {  // barrel from 60 to 200 px above the bottom
        rrect(cr, cx - 30, H - 200, 60, 140, 10);
        fillStroke(cr, kGlass, 4, kInk, 0.6);
        rrect(cr, cx - 30, H - 200, 60, 140, 10);
        strokeOnly(cr, 4);
        rrectC(cr, cx, H - 202, 90, 12, 5);
        fillStroke(cr, kWhite, 4);
        for (int i = 1; i < 6; ++i) line(cr, cx - 30, H - 60 - i * 22, cx - 18, H - 60 - i * 22, 2.5, hex(0x7A8A9A));
        // The barrel ends at H - 60 and the "push" stopper at H - 65, both measured from the
        // bottom edge. With the two pictures' bottoms level, the stopper rests 5 px above the
        // barrel's floor.
        rrect(cr, cx - 10, H - 62, 20, 10, 3);
        fillStroke(cr, kSteel, 3);
    } else if (k == "color") {
        rrect(cr, 2, 0, p.w - 4, H, 8);
        fillStroke(cr, kWhite, 0);
        rrect(cr, 8, 6, 8, H - 12, 4);
        set(cr, hex(0xDDDDDD));
        cairo_fill(cr);
    } else {  // needles: hub at the top, tip at the bottom
        line(cr, cx, 12, cx, H - 4, 4, kSteel, 1.5);
        rrect(cr, cx - 9, 0, 18, 14, 4);
        fillStroke(cr, kSteel, 3);
        if (k == "needle2") {
            drop(cr, cx + 6, H - 8, 4);
            fillStroke(cr, hex(0x7CC8FF), 1.5);
        }
    }
}

void injemoji(Pic& p, const Args& a) {
    int k = argi(a, 0);
    // Colour 0 is handled here because energyColour counts from 1. The same k also picks the face.
    RGB c = k == 0 ? hex(0xFFD23F) : lighter(energyColour(k), 0.3);
    circle(p.cr, p.w / 2.0, 40, 22);
    fillStroke(p.cr, c, 3);
    emojiFace(p.cr, p.w / 2.0, 40, 20, k);
}

void plastermove(Pic& p, const Args&) {
    cairo_save(p.cr);
    cairo_translate(p.cr, p.w / 2.0, p.h / 2.0);
    cairo_rotate(p.cr, -0.25);
    // The strip is drawn around the origin, which was moved to the picture's middle, so it turns
    // about its own centre.
    bandaid(p.cr, 0, 0, 106, 40, 0);
    cairo_restore(p.cr);
}

void plasteremoji(Pic& p, const Args& a) {
    int k = argi(a, 0, 1);
    circle(p.cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 4);
    fillStroke(p.cr, lighter(plasterColour(k), 0.55), 3);
    emojiFace(p.cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 8, k);
}

void tissue(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    poly(cr, {{10, 30}, {60, 8}, {122, 24}, {116, 96}, {64, 104}, {8, 90}});
    fillStroke(cr, kWhite, 4);
    curve(cr, {20, 60}, {40, 50}, {60, 70}, {104, 56}, 4, hex(0x9BD6F2));
}

void spoon(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    bool full = arg(a, 0) == "fill";
    // Drawn mirrored by the game and held by the handle's end (the middle of the far edge): the
    // bowl slopes down to where the game looks for the mouth, 140 across and 80 below the finger.
    const double handleY = p.h / 2.0;
    const double bowlX = 140, bowlY = handleY + 80;
    const double slope = std::atan2(bowlY - handleY, bowlX - 8);
    // The handle stops 36 px short of the bowl's centre along the slope. The bowl's half length is
    // 40, so the last 4 px lie under it and the joint is hidden. The slope is about 31 degrees,
    // from 80 down over 132 across.
    line(cr, 8, handleY, bowlX - 36 * std::cos(slope), bowlY - 36 * std::sin(slope), 12, kSteel, 3);
    ellipse(cr, bowlX, bowlY, 40, 26, slope);
    fillStroke(cr, kSteel, 4);
    if (full) {
        ellipse(cr, bowlX, bowlY, 30, 18, slope);
        fillStroke(cr, hex(0xF26FA0), 0);
        circle(cr, bowlX - 10, bowlY - 6, 5);
        fillStroke(cr, hex(0xFFB8D4), 0);
    }
}

void bandage(Pic& p, const Args& a) { bandaid(p.cr, p.w / 2.0, p.h / 2.0, p.w - 6, p.h - 8, argi(a, 0)); }

}  // namespace

// Links each recipe name to its drawing function. Several names differ from the function's, such
// as "circle" for circleNote and "energy" for energyPiece. Assigning through [] replaces an entry
// already in the map, so a name used by another register function would be overwritten silently.
void registerWardProps(std::map<std::string, Recipe>& m) {
    m["pill"] = pill;
    m["handplaster"] = handplaster;
    m["xrayblend"] = xrayblend;
    m["xrayframe"] = xrayframe;
    m["stethoscope"] = stethoscopeProp;
    m["tv"] = tv;
    m["checker"] = checker;
    m["circle"] = circleNote;
    m["arrow"] = arrow;
    m["shock"] = shockProp;
    m["shocklight"] = shocklight;
    m["energy"] = energyPiece;
    m["energyfill"] = energyfill;
    m["energyclip"] = energyclip;
    m["needle"] = needleProp;
    m["thermo"] = thermoProp;
    m["plucker"] = plucker;
    m["dot"] = dot;
    m["dustplate"] = dustplate;
    m["takeblood"] = takeblood;
    m["cotton"] = cotton;
    m["eyedrop"] = eyedrop;
    m["injection"] = injection;
    m["injemoji"] = injemoji;
    m["plastermove"] = plastermove;
    m["plasteremoji"] = plasteremoji;
    m["tissue"] = tissue;
    m["spoon"] = spoon;
    m["bandage"] = bandage;
}

}  // namespace forge
