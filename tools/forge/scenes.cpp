// asset-forge recipes for backgrounds, buttons, titles, panels and other flat pieces.
#include "recipes.h"
#include "shared.h"

#include <cmath>

namespace forge {
namespace {

// Covers the whole surface. With a below 1 on a transparent surface the result stays partly
// see-through, as bg's "lvl" uses it.
void paint(cairo_t* cr, RGB c, double a = 1) {
    set(cr, c, a);
    cairo_paint(cr);
}

void rect(cairo_t* cr, double x, double y, double w, double h, RGB c, double a = 1) {
    set(cr, c, a);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// The circles and the bar form one path and are filled together, so no seams show between them. x
// is the centre of the left lobe, not of the cloud: at x 80 and s 70 it spans from 45 to 188.5.
void cloud(cairo_t* cr, double x, double y, double s) {
    circle(cr, x, y, 0.5 * s);
    circle(cr, x + 0.5 * s, y - 0.2 * s, 0.6 * s);
    circle(cr, x + 1.1 * s, y, 0.45 * s);
    rrect(cr, x - 0.3 * s, y - 0.1 * s, 1.7 * s, 0.5 * s, 0.25 * s);
    fillStroke(cr, kWhite, 0);
}

// One outline of twelve corners round the centre, s long and s / 3 wide in each arm: s 90 gives
// arms 30 wide. The outline's width grows with s too.
void redCross(cairo_t* cr, double cx, double cy, double s, RGB c = hex(0xE8423F)) {
    poly(cr, {{cx - s / 6, cy - s / 2}, {cx + s / 6, cy - s / 2}, {cx + s / 6, cy - s / 6}, {cx + s / 2, cy - s / 6},
              {cx + s / 2, cy + s / 6}, {cx + s / 6, cy + s / 6}, {cx + s / 6, cy + s / 2}, {cx - s / 6, cy + s / 2},
              {cx - s / 6, cy + s / 6}, {cx - s / 2, cy + s / 6}, {cx - s / 2, cy - s / 6}, {cx - s / 6, cy - s / 6}});
    fillStroke(cr, c, s / 14);
}

// Built from back to front, with the parts placed by fractions of w and h. The roof goes beyond
// the given box, 12 on each side and 18 above, so callers must leave room for it.
void hospitalBuilding(cairo_t* cr, double x, double y, double w, double h) {
    rrect(cr, x, y, w, h, 14);
    fillStroke(cr, hex(0xFDFBF4), 6);
    rrect(cr, x - 12, y - 18, w + 24, 30, 12);
    fillStroke(cr, hex(0x7FB8E6), 6);
    redCross(cr, x + w / 2, y + h * 0.28, h * 0.28);
    for (int i = 0; i < 3; ++i) {
        // The windows start at 0.12, 0.42 and 0.72 of the width and are 0.16 wide, which leaves
        // the same 0.12 margin at both ends. The door below uses 0.42 as well and so lines up with
        // the middle window.
        rrect(cr, x + w * (0.12 + 0.3 * i), y + h * 0.58, w * 0.16, h * 0.16, 6);
        fillStroke(cr, hex(0xA9DDF7), 4);
    }
    rrect(cr, x + w * 0.42, y + h * 0.78, w * 0.16, h * 0.22, 6);
    fillStroke(cr, hex(0x9C6B43), 5);
}

// The far ridge is drawn first and the near one over it, 110 lower at the left edge and 130 lower
// at the right. Both shapes are closed along the bottom at h, so the ground is filled whatever the
// height. top is only the level the curves are measured from.
void hills(cairo_t* cr, double w, double h, double top, RGB a, RGB b) {
    cairo_move_to(cr, 0, top + 60);
    cairo_curve_to(cr, w * 0.3, top - 40, w * 0.6, top + 90, w, top + 10);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillStroke(cr, a, 6);
    cairo_move_to(cr, 0, top + 170);
    cairo_curve_to(cr, w * 0.35, top + 100, w * 0.7, top + 220, w, top + 140);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillStroke(cr, b, 6);
}

// Draws whole tiles, so the last row and column may reach past x1 and y1; s must be above zero or
// the loops would not end. The parity of column plus row picks the colour: the first tile gets b,
// its right and lower neighbours a.
void tiles(cairo_t* cr, double x0, double y0, double x1, double y1, double s, RGB a, RGB b) {
    for (double y = y0; y < y1; y += s)
        for (double x = x0; x < x1; x += s) {
            bool odd = (int((x - x0) / s) + int((y - y0) / s)) % 2;
            rect(cr, x, y, s, s, odd ? a : b);
        }
}

// The bars are stroked last so that they cross over the glass and the cloud.
void windowFrame(cairo_t* cr, double x, double y, double w, double h) {
    rrect(cr, x, y, w, h, 16);
    fillStroke(cr, hex(0xBDE8FF), 7);
    cloud(cr, x + w * 0.25, y + h * 0.35, w * 0.18);
    set(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_stroke(cr);
}

// The first argument picks the scene, and an unknown or absent word gives plain grey. Many
// positions are fixed pixels while grounds and floors follow W and H, so a new picture size moves
// the floor but not the furniture. Later shapes cover earlier ones, so the order of the calls is
// the depth of the scene.
void bg(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const std::string& k = arg(a, 0);
    double W = p.w, H = p.h;
    if (k == "splash") {
        paint(cr, hex(0x8FD3F5));
        circle(cr, 640, 130, 70);
        fillStroke(cr, hex(0xFFD84A), 6);
        cloud(cr, 80, 140, 70);
        cloud(cr, 420, 90, 50);
        hills(cr, W, H, 560, hex(0x8CD16A), hex(0x6BBF4E));
        hospitalBuilding(cr, 470, 430, 220, 190);
        text(cr, W / 2, 300, 104, "Brindlewup", hex(0xFF8A3D), 9);
        text(cr, W / 2, 390, 40, "little animal doctor", kWhite, 5);
        const char* an[] = {"bear", "cat", "dog"};
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // The heads stand at x 110, 230 and 350, the middle one 20 higher. The negative y
            // scale makes y grow upwards for the head drawing only; save and restore keep it away
            // from the shapes that follow.
            cairo_translate(cr, 110 + i * 120, 600 - (i % 2) * 20);
            cairo_scale(cr, 1, -1);
            HeadGeom g = standardHead(an[i], {0, 0}, 55);
            g.lw = 5;
            drawHead(cr, an[i], g, Expr::Happy, true);
            cairo_restore(cr);
        }
    } else if (k == "home") {
        paint(cr, hex(0x7CCBF2));
        cloud(cr, 60, 180, 60);
        cloud(cr, 560, 120, 70);
        cloud(cr, 330, 300, 45);
        hills(cr, W, H, 620, hex(0x9ADB6E), hex(0x72C651));
        hospitalBuilding(cr, 250, 520, 270, 170);
    } else if (k == "character") {
        paint(cr, hex(0xCFEFE3));
        // Stripes 32 wide every 64 share the wall equally between the two colours, and stop where
        // the floor begins.
        for (double x = 0; x < W; x += 64) rect(cr, x, 0, 32, H * 0.72, hex(0xC2E8D9));
        windowFrame(cr, 470, 70, 240, 190);
        rrect(cr, 60, 80, 150, 180, 14);
        fillStroke(cr, kWhite, 6);
        redCross(cr, 135, 170, 90);
        rect(cr, 0, H * 0.72, W, H * 0.28, hex(0xE0B07A));
        // Starting at -40 lets the first slanted board line come in over the left edge, running
        // from x -40 at the wall to 20 at the bottom.
        for (double x = -40; x < W; x += 96) {
            set(cr, hex(0xC99A66));
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, x, H * 0.72);
            cairo_line_to(cr, x + 60, H);
            cairo_stroke(cr);
        }
        // Drawn last and centred on the join, this strip hides the upper ends of the board lines.
        rect(cr, 0, H * 0.72 - 10, W, 20, hex(0x8FCDB6));
    } else if (k == "story") {
        paint(cr, hex(0xFDE9C8));
        rect(cr, 0, H * 0.8, W, H * 0.2, hex(0xB7D9F0));
        const RGB doors[] = {hex(0xF29CA3), hex(0x8CC7F0), hex(0xB5E28A)};
        for (int i = 0; i < 3; ++i) {
            // Doors 190 wide at 40, 290 and 540 leave gaps of 60. The sign and its icon are
            // centred on x + 95, half a door; the icon order must match the order of the door
            // colours.
            double x = 40 + i * 250;
            rrect(cr, x, 560, 190, 260, 20);
            fillStroke(cr, doors[i], 7);
            circle(cr, x + 160, 700, 10);
            fillStroke(cr, hex(0xFFD84A), 4);
            rrect(cr, x + 40, 590, 110, 70, 12);
            fillStroke(cr, kWhite, 5);
            toolIcon(cr, i == 0 ? "stomach" : i == 1 ? "bed" : "tooth", x + 95, 625, 60);
        }
        rect(cr, 0, 40, W, 90, hex(0xFFCF7A));
        text(cr, W / 2, 85, 50, "Where to go?", kWhite, 6);
    } else if (k == "hospital") {
        paint(cr, hex(0xD7ECFA));
        for (double y = 0; y < H * 0.62; y += 48) rect(cr, 0, y, W, 4, hex(0xC6E0F4));
        windowFrame(cr, 500, 170, 220, 200);
        // The curtains come after the window and overlap its side edges by 10, at 500 and at 720.
        rrect(cr, 470, 150, 40, 250, 14);
        fillStroke(cr, hex(0xF7A8B8), 5);
        rrect(cr, 710, 150, 40, 250, 14);
        fillStroke(cr, hex(0xF7A8B8), 5);
        rect(cr, 0, H * 0.62, W, H * 0.38, hex(0xBFE3C7));
        for (double x = 0; x < W; x += 96) rect(cr, x, H * 0.62, 4, H * 0.38, hex(0xA9D5B3));
        // bed behind the patient
        rrect(cr, 80, 640, 608, 150, 30);
        fillStroke(cr, kWhite, 7);
        // Head and foot are drawn after the mattress so that they cover its ends at 80 and 688.
        // They end at the same level, 890, but the left one starts 40 higher.
        rrect(cr, 60, 560, 60, 330, 20);
        fillStroke(cr, hex(0x7FB8E6), 7);
        rrect(cr, 648, 600, 60, 290, 20);
        fillStroke(cr, hex(0x7FB8E6), 7);
        rrect(cr, 150, 580, 190, 80, 30);
        fillStroke(cr, hex(0xFFF6E0), 6);
        redCross(cr, 110, 300, 70);
    } else if (k == "dentist") {
        paint(cr, hex(0xE9F7F7));
        tiles(cr, 0, 0, W, H, 64, hex(0xD5F0F0), hex(0xE9F7F7));
        // lamp
        line(cr, W / 2, 0, W / 2, 60, 14, hex(0x9AA5B1), 4);
        // The shade reaches from 40 to 120, so it covers the cord's end at 60.
        ellipse(cr, W / 2, 80, 110, 40);
        fillStroke(cr, hex(0xFFE889), 7);
        rect(cr, 0, H * 0.86, W, H * 0.14, hex(0x9FD1E8));
        toolIcon(cr, "tooth", 90, 150, 90);
        toolIcon(cr, "tooth", 680, 150, 90);
    } else if (k == "colorsel") {
        paint(cr, hex(0xFFF3C4));
        Rng r("colorsel");
        for (int i = 0; i < 60; ++i) {
            circle(cr, r.range(0, W), r.range(0, H), r.range(5, 12));
            set(cr, hsvish(i), 0.35);
            cairo_fill(cr);
        }
        // Comes after the dots so that the frame lies over those near the edge.
        rrect(cr, 14, 14, W - 28, H - 28, 40);
        strokeOnly(cr, 12, hex(0xF2A93B));
    } else if (k == "lvl") {
        paint(cr, hex(0x1E2A4A), 0.55);
    } else {
        paint(cr, hex(0xDDDDDD));
    }
    (void)H;
}

// Rays from the centre; alternate rays drawn in c with alpha, fading out towards the edge for lvl.
void stripe(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    bool lvl = arg(a, 0) == "lvl";
    // R is half the diagonal, so the rays' edges reach as far out as the corners: a picture of 300
    // by 400 gives 250.
    double cx = p.w / 2.0, cy = p.h / 2.0, R = std::hypot(cx, cy);
    int n = lvl ? 18 : 16;
    // Only the mask's alpha counts. For "lvl" it stays 1 up to 0.55 of the shorter half side and
    // falls to 0 at its end; cairo carries the last stop outwards, so nothing shows beyond.
    // Otherwise every stop is 1 and the rays run on to the corners.
    cairo_pattern_t* mask = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::min(cx, cy));
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, lvl ? 0.55 : 1.0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, lvl ? 0 : 1);
    for (int i = 0; i < n; ++i) {
        // Each ray takes half of its step: 16 rays have steps of 22.5 degrees and are 11.25 wide,
        // the 18 of "lvl" have 20 and 10.
        double a0 = 2 * M_PI * i / n, a1 = a0 + M_PI / n;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + R * std::cos(a0), cy + R * std::sin(a0));
        cairo_line_to(cr, cx + R * std::cos(a1), cy + R * std::sin(a1));
        cairo_close_path(cr);
    }
    if (lvl) set(cr, hex(0xFFD84A), 0.75);
    else set(cr, kWhite, 0.28);
    // All the rays are still one path here. It becomes the clip, the mask then lays the colour
    // through it, and the restore removes the clip again.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_mask(cr, mask);
    cairo_restore(cr);
    cairo_pattern_destroy(mask);
}

void title(Pic& p, const Args& a) {
    // The home scene's play button (design 138, 570) covers the left quarter of the title, so the
    // words sit right of the middle and the badge at the right end.
    cairo_t* cr = p.cr;
    // Only the number 2 gives the shining version; any other or missing argument gives the plain
    // title.
    bool shine = argi(a, 0) == 2;
    rrect(cr, 20, 30, p.w - 40, p.h - 60, 60);
    fillStroke(cr, hex(0x4FB3E8), 8);
    redCross(cr, p.w - 78, p.h / 2.0, 64);
    text(cr, p.w * 0.56, p.h / 2.0 - 18, 70, "Brindlewup", hex(0xFFE066), 7);
    text(cr, p.w * 0.56, p.h / 2.0 + 62, 38, "animal doctor", kWhite, 5);
    if (shine) {
        cairo_save(cr);
        // The plate's outline again, now as a clip, so that the gleam ends at the rounded corners.
        // These numbers must stay equal to the plate's above.
        rrect(cr, 20, 30, p.w - 40, p.h - 60, 60);
        cairo_clip(cr);
        // The band is 0.13 of the width at both ends and leans by 0.15, from 0.45 at the top to
        // 0.30 at the bottom.
        poly(cr, {{p.w * 0.45, 0.0}, {p.w * 0.58, 0.0}, {p.w * 0.43, double(p.h)}, {p.w * 0.30, double(p.h)}});
        set(cr, kWhite, 0.55);
        cairo_fill(cr);
        cairo_restore(cr);
        for (int i = 0; i < 3; ++i) {
            // Drawn after the clip is gone, so the stars may stick out over the plate's edge. They
            // stand at x 200, 370 and 540, with the middle one low.
            star(cr, 200 + i * 170, 40 + (i % 2) * 190, 22, 8, 4);
            fillStroke(cr, kWhite, 3);
        }
    }
}

void banner(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    bool bp = arg(a, 0) == "bp";
    RGB c = bp ? hex(0xE8536A) : hex(0x3DB86B);
    // The ribbon ends go first: they reach in to 90 from each side while the plate starts at 60,
    // so it covers their inner edges. The notch at y 120 makes the swallow tail, and the right end
    // mirrors the left.
    poly(cr, {{10, 70}, {90, 70}, {90, 170}, {10, 170}, {40, 120}});
    fillStroke(cr, darker(c, 0.8), 6);
    poly(cr, {{p.w - 10.0, 70}, {p.w - 90.0, 70}, {p.w - 90.0, 170}, {p.w - 10.0, 170}, {p.w - 40.0, 120}});
    fillStroke(cr, darker(c, 0.8), 6);
    rrect(cr, 60, 30, p.w - 120, 130, 30);
    fillStroke(cr, c, 7);
    text(cr, p.w / 2.0, 95, 66, bp ? "WELL DONE!" : "GOOD JOB!", hex(0xFFF2A8), 7);
    if (bp) {
        heart(cr, p.w / 2.0, 182, 34);
        fillStroke(cr, hex(0xFF5A6E), 4);
    }
}

// d turns the sign of the x offsets, so the left arrow is an exact mirror of the right one. For s
// 100 the tail lies 45 behind cx and the tip 48 ahead of it.
void arrowShape(cairo_t* cr, double cx, double cy, double s, bool right) {
    double d = right ? 1 : -1;
    poly(cr, {{cx - d * 0.45 * s, cy - 0.16 * s}, {cx + d * 0.05 * s, cy - 0.16 * s}, {cx + d * 0.05 * s, cy - 0.38 * s},
              {cx + d * 0.48 * s, cy}, {cx + d * 0.05 * s, cy + 0.38 * s}, {cx + d * 0.05 * s, cy + 0.16 * s},
              {cx - d * 0.45 * s, cy + 0.16 * s}});
    fillStroke(cr, kWhite, s / 16);
}

void house(cairo_t* cr, double cx, double cy, double s) {
    poly(cr, {{cx, cy - 0.45 * s}, {cx + 0.48 * s, cy - 0.02 * s}, {cx + 0.34 * s, cy - 0.02 * s},
              {cx + 0.34 * s, cy + 0.42 * s}, {cx - 0.34 * s, cy + 0.42 * s}, {cx - 0.34 * s, cy - 0.02 * s},
              {cx - 0.48 * s, cy - 0.02 * s}});
    fillStroke(cr, kWhite, s / 16);
    // The door's centre at 0.25 plus half its height, 0.17, gives 0.42, the level of the walls'
    // foot, so it stands on the floor line.
    rrectC(cr, cx, cy + 0.25 * s, 0.2 * s, 0.34 * s, 0.05 * s);
    fillStroke(cr, hex(0xE8423F), s / 20);
}

// Only the right-turning arrow is drawn; the left one is the same drawing mirrored about cx by the
// negative x scale.
void curvedArrow(cairo_t* cr, double cx, double cy, double r, bool right) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (!right) cairo_scale(cr, -1, 1);
    // Without a fresh path, cairo_arc would join its start by a straight line to any point left
    // over.
    cairo_new_path(cr);
    // With y downwards, rising angles run clockwise: from 162 degrees at the lower left, over the
    // top, to 369 just past the right. The wide dark stroke goes first and the narrower white one
    // over it leaves a border of 0.08 r on each side.
    cairo_arc(cr, 0, 0, r, M_PI * 0.9, M_PI * 2.05);
    set(cr, kInk);
    cairo_set_line_width(cr, r * 0.42);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r, M_PI * 0.9, M_PI * 2.05);
    set(cr, kWhite);
    cairo_set_line_width(cr, r * 0.26);
    cairo_stroke(cr);
    // The head sits at 378 degrees, 9 past the arc's end, and is drawn last to cover it. For r 100
    // its base is near (95, 31), and it points down.
    double ex = r * std::cos(M_PI * 2.1), ey = r * std::sin(M_PI * 2.1);
    poly(cr, {{ex - r * 0.45, ey - r * 0.05}, {ex + r * 0.45, ey - r * 0.05}, {ex, ey + r * 0.5}});
    fillStroke(cr, kWhite, r * 0.1);
    cairo_restore(cr);
}

void button(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const std::string& k = arg(a, 0);
    double W = p.w, H = p.h, cx = W / 2, cy = H / 2, m = std::min(W, H);
    auto disc = [&](RGB c) {
        circle(cr, cx, cy, m / 2 - 6);
        fillStroke(cr, c, std::max(4.0, m / 22));
        circle(cr, cx - m * 0.12, cy - m * 0.16, m * 0.12);
        set(cr, kWhite, 0.35);
        cairo_fill(cr);
    };
    auto tile = [&](RGB c) {
        rrect(cr, 6, 6, W - 12, H - 12, m * 0.3);
        fillStroke(cr, c, std::max(4.0, m / 24));
    };
    if (k == "play_portrait") {
        // A corner radius of half the inner height makes both ends full half circles.
        rrect(cr, 8, 8, W - 16, H - 16, (H - 16) / 2);
        fillStroke(cr, hex(0x46C35B), 8);
        poly(cr, {{50, 45}, {50, H - 45}, {110, H / 2}});
        fillStroke(cr, kWhite, 5);
        text(cr, W / 2 + 35, H / 2, 70, "PLAY", kWhite, 6);
    } else if (k == "home_play") {
        disc(hex(0x46C35B));
        poly(cr, {{cx - m * 0.16, cy - m * 0.24}, {cx - m * 0.16, cy + m * 0.24}, {cx + m * 0.26, cy}});
        fillStroke(cr, kWhite, m / 24);
    } else if (k == "next" || k == "previous") {
        disc(hex(0xFF9A3C));
        arrowShape(cr, cx, cy, m * 0.62, k == "next");
    } else if (k == "menu_next" || k == "menu_previous") {
        disc(hex(0x4FA8E8));
        arrowShape(cr, cx, cy, m * 0.62, k == "menu_next");
    } else if (k == "home_screen" || k == "menu_home") {
        tile(k == "menu_home" ? hex(0x2E9BE0) : hex(0x4FB3E8));
        house(cr, cx, cy, m * 0.7);
    } else if (k == "menu_back") {
        tile(hex(0xFF9A3C));
        arrowShape(cr, cx, cy, m * 0.72, false);
    } else if (k == "menu_character") {
        tile(hex(0xB07FE0));
        // The arrow moves left to make room. The three small circles lie at 0.2, 0.33 and 0.46 of
        // m, centred over the large one at 0.33.
        arrowShape(cr, cx - m * 0.12, cy, m * 0.6, false);
        circle(cr, cx + m * 0.33, cy + m * 0.1, m * 0.12);
        fillStroke(cr, hex(0xFFD8A8), 3);
        for (int i = 0; i < 3; ++i) {
            circle(cr, cx + m * (0.2 + 0.13 * i), cy - m * 0.1, m * 0.055);
            fillStroke(cr, hex(0xFFD8A8), 3);
        }
    } else if (k == "close") {
        // The pickers put this button at y 35 and up to x 720, half off the screen's bottom right
        // corner: the disc is drawn up and to the left inside its picture, so all of it shows
        // (the whole picture still takes the touch).
        double r = m * 0.33, x = cx - m * 0.09, y = r + m * 0.06;
        circle(cr, x, y, r);
        fillStroke(cr, hex(0xE8423F), std::max(4.0, m / 22));
        circle(cr, x - r * 0.24, y - r * 0.32, r * 0.24);
        set(cr, kWhite, 0.35);
        cairo_fill(cr);
        line(cr, x - r * 0.45, y - r * 0.45, x + r * 0.45, y + r * 0.45, r * 0.26, kWhite, r * 0.07);
        line(cr, x + r * 0.45, y - r * 0.45, x - r * 0.45, y + r * 0.45, r * 0.26, kWhite, r * 0.07);
    } else if (k == "left_rotate" || k == "right_rotate") {
        disc(hex(0x8B6FE0));
        curvedArrow(cr, cx, cy + m * 0.05, m * 0.24, k == "right_rotate");
    } else {
        // An unknown word still gives a button, a blank grey one, rather than an error.
        disc(hex(0x999999));
    }
}

void shelf(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    double W = p.w, H = p.h;
    // Starting at -20 with 40 extra width, and running H down from 30, puts the side and bottom
    // outlines outside the picture, so the board seems to go on past it.
    rrect(cr, -20, 30, W + 40, H, 30);
    fillStroke(cr, hex(0xC98A4E), 7);
    rrect(cr, -20, 30, W + 40, 60, 24);
    fillStroke(cr, hex(0xE3A868), 7);
    for (int i = 0; i < 6; ++i) {
        set(cr, hex(0xAE7441));
        cairo_set_line_width(cr, 4);
        // The grain lines repeat every 130, every second one 40 lower; the same shift appears in
        // all the curve's points to keep its shape.
        cairo_move_to(cr, 40 + i * 130, 120 + (i % 2) * 40);
        cairo_curve_to(cr, 80 + i * 130, 110 + (i % 2) * 40, 100 + i * 130, 130 + (i % 2) * 40, 140 + i * 130,
                       120 + (i % 2) * 40);
        cairo_stroke(cr);
    }
}

void siren(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    // Frames count from 1, and missing arguments mean frame 1 of 11. Frame i has turned by (i - 1)
    // / n of a circle, so frame 2 of 11 stands at about 33 degrees. Odd frames light the lamp red,
    // even ones blue.
    int i = argi(a, 0, 1), n = argi(a, 1, 11);
    double cx = p.w / 2.0, W = p.w, H = p.h;
    double ang = 2 * M_PI * (i - 1) / n;
    bool red = (i % 2) == 1;
    // light: a soft glow round the lamp and two cones of light turning with the frames, fading out
    // before the picture's edge (nothing of them is cut flat)
    double lx = cx, ly = H - 60, reach = std::min(cx, ly) - 4;
    RGB lit = red ? hex(0xFF5A4E) : hex(0x4EA8FF);
    // Fills the path that is current when it is called, so the shape has to be built first. The
    // light is even at a0 inside r0 and fades to nothing at r1. cairo_set_source keeps its own
    // reference, so the pattern can be released here.
    auto glowFill = [&](RGB c, double a0, double r0, double r1) {
        cairo_pattern_t* g = cairo_pattern_create_radial(lx, ly, r0, lx, ly, r1);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a0);
        cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, a0 * 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, W, ly);  // the base hides the light turned downwards
    cairo_clip(cr);
    for (int k = 0; k < 2; ++k) {
        // The cones point in opposite directions, red at ang and blue half a turn on, each 0.6
        // radians wide, about 34 degrees.
        double b = ang + k * M_PI;
        cairo_new_path(cr);
        cairo_move_to(cr, lx, ly);
        cairo_arc(cr, lx, ly, reach, b - 0.3, b + 0.3);
        cairo_close_path(cr);
        glowFill(k == 0 ? hex(0xFF5A4E) : hex(0x4EA8FF), 0.9, 50, reach);
    }
    circle(cr, lx, ly - 20, reach * 0.75);
    glowFill(lit, 0.6, 40, reach * 0.75);
    cairo_restore(cr);
    // The base and dome come after the light so that they stand in front of it.
    rrect(cr, cx - 70, H - 60, 140, 50, 12);
    fillStroke(cr, hex(0x8A96A3), 6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, H - 60, 58, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillStroke(cr, red ? hex(0xFF3B30) : hex(0x2F8CFF), 6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, H - 60, 58, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Brightens half of the dome, the right in red frames and the left in blue; the clip keeps the
    // rectangle inside the curve.
    rect(cr, cx + (red ? 0 : -58), H - 120, 58, 60, red ? hex(0xFF9990) : hex(0x9CCBFF));
    cairo_restore(cr);
    cairo_new_path(cr);
    // The clip follows the middle of the dome's outline, so the bright half has painted over the
    // line's inner part; stroking it again restores it.
    cairo_arc(cr, cx, H - 60, 58, M_PI, 2 * M_PI);
    strokeOnly(cr, 6);
    ellipse(cr, cx - 20, H - 92, 12, 18, 0.5);
    set(cr, kWhite, 0.7);
    cairo_fill(cr);
}

// The card stands at (384, 512); the ticks are placed on it at design points, so the rows are
// drawn at those points and the paper reaches below the last row.
void notebg(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    double W = p.w, H = p.h;
    const double kCardY = 512;          // design units
    // Design y grows upwards and picture y downwards, so a point converts as top - y. With H 800,
    // top is 912 and a tick at 749 lands at 163.
    double top = kCardY + H / 2;        // design y of the picture's top row
    rrect(cr, 8, 24, W - 16, H - 30, 40);
    fillStroke(cr, hex(0xB77A45), 8);
    rrect(cr, 40, 64, W - 80, H - 92, 20);
    fillStroke(cr, hex(0xFFFDF4), 6);
    rrectC(cr, W / 2, 44, 220, 70, 20);
    fillStroke(cr, hex(0xB9C3CC), 7);
    // centred: the home button stands over the card's top left corner
    text(cr, W / 2, top - 832, 46, "PATIENT", hex(0x4FA8E8), 5);
    // tick index -> picture of the treatment on the patient note
    const char* icon[14] = {"stethoscope", "bloodpressure", "thermometer", "shock", "injection", "plucker", "energy",
                            "bandages", "syrup", "plaster", "cotton", "eyedrop", "takeblood", "pills"};
    // Entry k belongs to icon[k]. The heights are not sorted: index 12 at 124 stands below index
    // 13 at 233, so neither list can be reordered alone.
    const double ty[14] = {749, 642, 541, 437, 336, 236, 126, 746, 641, 539, 433, 332, 124, 233};
    for (int k = 0; k < 14; ++k) {
        double tx = k < 7 ? 315 : 605;  // design
        // Indices 0 to 6 form the left column, the rest the right. The 24 is the left edge of a
        // card 720 wide centred on 384; unlike top it does not follow p.w, so another width needs
        // another number. The ticks then fall at px 291 and 581.
        double px = tx - 24, py = top - ty[k];
        set(cr, hex(0xD8E6F0));
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, px - 220, py + 46);
        cairo_line_to(cr, px + 40, py + 46);
        cairo_stroke(cr);
        // The icon sits 140 left of px, which leaves the tick's own place free.
        circle(cr, px - 140, py, 42);
        fillStroke(cr, hex(0xEAF6FF), 4, hex(0xA8C8E0));
        toolIcon(cr, icon[k], px - 140, py, 74);
    }
}

void tick(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    rrect(cr, 6, 6, p.w - 12, p.h - 12, 14);
    fillStroke(cr, kWhite, 5);
    // Any other argument leaves the box empty. The mark uses the width for both axes, so it fits a
    // square picture.
    if (arg(a, 0) == "mark") {
        double s = p.w;
        poly(cr, {{0.18 * s, 0.5 * s}, {0.32 * s, 0.36 * s}, {0.45 * s, 0.52 * s}, {0.8 * s, 0.12 * s}, {0.92 * s, 0.26 * s},
                  {0.46 * s, 0.82 * s}},
             true);
        fillStroke(cr, hex(0x3DBE5A), 4);
    }
}

void lvlstar(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    double c = p.w / 2.0;
    star(cr, c, c + 4, c - 6, c * 0.45, 5);
    fillStroke(cr, hex(0xFFD23F), 6);
    // A smaller pale star, moved up and to the left, serves as the highlight on the gold one.
    star(cr, c - 6, c - 4, c * 0.35, c * 0.16, 5);
    set(cr, kWhite, 0.5);
    cairo_fill(cr);
}

void bpplay(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    rrect(cr, 6, 6, p.w - 12, p.h - 12, 30);
    fillStroke(cr, hex(0x46C35B), 6);
    // Top and bottom keep 24 from the edge, so the triangle's height follows the picture while its
    // width stays 40.
    poly(cr, {{p.w / 2.0 - 16, 24}, {p.w / 2.0 - 16, p.h - 24.0}, {p.w / 2.0 + 24, p.h / 2.0}});
    fillStroke(cr, kWhite, 4);
}

void bptube(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, p.w / 2.0, 0);
    // A sine swinging 10 to each side, one full wave in about 88 pixels (14 times two pi). Steps
    // of 2 are short enough for the straight pieces to look curved.
    for (double y = 0; y <= p.h; y += 2) cairo_line_to(cr, p.w / 2.0 + 10 * std::sin(y / 14.0), y);
    set(cr, kInk);
    cairo_set_line_width(cr, 14);
    // Keeps the path for the second stroke; grey 8 wide over ink 14 wide leaves a dark edge of 3
    // on both sides.
    cairo_stroke_preserve(cr);
    set(cr, hex(0x6A6F78));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

}  // namespace

// The drawing functions are local to this file, so this table is how drawPicture reaches them,
// with the manifest's kind as key. A key already in the map is replaced. All must have the Recipe
// signature, which is why shelf and others take arguments they do not use.
void registerScenes(std::map<std::string, Recipe>& m) {
    m["bg"] = bg;
    m["stripe"] = stripe;
    m["title"] = title;
    m["banner"] = banner;
    m["button"] = button;
    m["shelf"] = shelf;
    m["siren"] = siren;
    m["notebg"] = notebg;
    m["tick"] = tick;
    m["lvlstar"] = lvlstar;
    m["bpplay"] = bpplay;
    m["bptube"] = bptube;
}

}  // namespace forge
