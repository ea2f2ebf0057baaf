// asset-forge figure kit: the animals' heads with their expressions, bodies and whole standing
// figures, drawn from each animal's look. The recipes of the animal pictures draw with these.
#include "figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animal_looks_table.h"

namespace forge {

namespace {

// ---- heads ----------------------------------------------------------------------------------

void ears(cairo_t* cr, const Look& L, const HeadGeom& g) {
    // Coordinates here have y pointing up, so adding to g.c.y moves towards the crown. The loop
    // draws each side once, with s mirroring offsets and tilts. drawHead calls this before the
    // face, which then hides the ears' roots.
    double rx = g.rx, ry = g.ry, lw = g.lw;
    for (int s = -1; s <= 1; s += 2) {
        switch (L.ears) {
            case 0: {  // round
                double ex = g.c.x + s * rx * 0.72, ey = g.c.y + ry * 0.78, r = rx * 0.3;
                circle(cr, ex, ey, r);
                fillStroke(cr, L.patches ? L.furDark : L.fur, lw);
                circle(cr, ex, ey, r * 0.55);
                fillStroke(cr, L.patches ? hex(0x55555C) : L.ear, 0);
                break;
            }
            case 1: {  // pointed (cat)
                // a and b are the inner and outer ends of the ear's base and t is its tip. On a
                // standard cat head, where ry is 0.88 of the radius, the tip is at 1.28 * 0.88,
                // about 1.13 radii above the centre.
                Pt a{g.c.x + s * rx * 0.25, g.c.y + ry * 0.8}, b{g.c.x + s * rx * 0.95, g.c.y + ry * 0.45},
                    t{g.c.x + s * rx * 0.78, g.c.y + ry * 1.28};
                poly(cr, {a, t, b});
                fillStroke(cr, L.fur, lw);
                poly(cr, {{a.x + s * rx * 0.12, a.y - ry * 0.02}, {t.x - s * rx * 0.05, t.y - ry * 0.18},
                          {b.x - s * rx * 0.1, b.y + ry * 0.1}});
                fillStroke(cr, L.ear, 0);
                break;
            }
            case 2: {  // cow: horns and sideways ears
                Pt hb{g.c.x + s * rx * 0.42, g.c.y + ry * 0.82};
                cairo_new_path(cr);
                // The horn swings up and outwards to its tip, then the second curve returns to the
                // base a little further out, which gives the horn its thickness.
                cairo_move_to(cr, hb.x - s * rx * 0.1, hb.y);
                cairo_curve_to(cr, hb.x, hb.y + ry * 0.3, hb.x + s * rx * 0.25, hb.y + ry * 0.35, hb.x + s * rx * 0.3,
                               hb.y + ry * 0.22);
                cairo_curve_to(cr, hb.x + s * rx * 0.2, hb.y + ry * 0.18, hb.x + s * rx * 0.12, hb.y + ry * 0.05,
                               hb.x + s * rx * 0.12, hb.y - ry * 0.05);
                cairo_close_path(cr);
                fillStroke(cr, hex(0xF3E2B5), lw);
                // The ear's centre lies outside the head's edge at 1.08 rx, so most of it stays
                // visible once the face is drawn.
                ellipse(cr, g.c.x + s * rx * 1.08, g.c.y + ry * 0.42, rx * 0.36, ry * 0.16, s * 0.35);
                fillStroke(cr, L.fur, lw);
                ellipse(cr, g.c.x + s * rx * 1.1, g.c.y + ry * 0.42, rx * 0.22, ry * 0.08, s * 0.35);
                fillStroke(cr, L.ear, 0);
                break;
            }
            case 3: {  // floppy dog ears
                ellipse(cr, g.c.x + s * rx * 0.95, g.c.y + ry * 0.05, rx * 0.26, ry * 0.62, s * -0.25);
                fillStroke(cr, L.ear, lw);
                break;
            }
            case 4: {  // giraffe: ossicones and small ears
                line(cr, g.c.x + s * rx * 0.3, g.c.y + ry * 0.7, g.c.x + s * rx * 0.38, g.c.y + ry * 1.35, rx * 0.14,
                     L.fur, lw);
                // The knob sits on the stalk's end. On the giraffe's standard head, with ry at 1.1
                // radii, its top is at 1.38 * 1.1 + 0.12 = 1.64 radii; drawFigure's headroom
                // depends on this.
                circle(cr, g.c.x + s * rx * 0.38, g.c.y + ry * 1.38, rx * 0.12);
                fillStroke(cr, L.furDark, lw);
                ellipse(cr, g.c.x + s * rx * 0.95, g.c.y + ry * 0.6, rx * 0.3, ry * 0.13, s * 0.4);
                fillStroke(cr, L.fur, lw);
                break;
            }
        }
    }
}

// Draws the mouth for one expression around m, with every measure a share of the width w. With y
// up, a curve whose middle lies below its ends is a smile. The switch has no default, so a new
// Expr value needs its own case here or it gets no mouth.
void mouthShape(cairo_t* cr, Expr e, Pt m, double w, double lw) {
    RGB inside = hex(0x8A2430), tongue = hex(0xF47C8A);
    switch (e) {
        case Expr::Normal:
        case Expr::Blink:
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - w / 2, m.y + w * 0.12);
            // The control points pull the middle down to 0.135 w below m, while the ends stay 0.12
            // w above it.
            cairo_curve_to(cr, m.x - w / 4, m.y - w * 0.22, m.x + w / 4, m.y - w * 0.22, m.x + w / 2, m.y + w * 0.12);
            strokeOnly(cr, lw);
            break;
        case Expr::Calm:  // resting, not smiling: a short, almost straight mouth
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - w * 0.3, m.y + w * 0.02);
            cairo_curve_to(cr, m.x - w * 0.1, m.y - w * 0.04, m.x + w * 0.1, m.y - w * 0.04, m.x + w * 0.3, m.y + w * 0.02);
            strokeOnly(cr, lw);
            break;
        case Expr::Happy:
        case Expr::Cheer:
        case Expr::Wink: {
            // Cheer reuses the open mouth, a fifth wider and with a deeper curve; the upper edge
            // stays at the same height.
            double k = e == Expr::Cheer ? 1.2 : 1.0;
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - w / 2 * k, m.y + w * 0.15);
            cairo_line_to(cr, m.x + w / 2 * k, m.y + w * 0.15);
            cairo_curve_to(cr, m.x + w / 2 * k, m.y - w * 0.45 * k, m.x - w / 2 * k, m.y - w * 0.45 * k, m.x - w / 2 * k,
                           m.y + w * 0.15);
            cairo_close_path(cr);
            fillStroke(cr, inside, lw);
            cairo_save(cr);
            // The outline is laid down a second time, as a clip for the tongue. With k at 1 the
            // tongue reaches 0.44 w below m but the mouth only 0.30 w, so without the clip it
            // would hang over the chin.
            cairo_move_to(cr, m.x - w / 2 * k, m.y + w * 0.15);
            cairo_line_to(cr, m.x + w / 2 * k, m.y + w * 0.15);
            cairo_curve_to(cr, m.x + w / 2 * k, m.y - w * 0.45 * k, m.x - w / 2 * k, m.y - w * 0.45 * k, m.x - w / 2 * k,
                           m.y + w * 0.15);
            cairo_clip(cr);
            ellipse(cr, m.x, m.y - w * 0.28 * k, w * 0.26, w * 0.16);
            fillStroke(cr, tongue, 0);
            cairo_restore(cr);
            break;
        }
        case Expr::Sad:
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - w / 2, m.y - w * 0.15);
            cairo_curve_to(cr, m.x - w / 4, m.y + w * 0.2, m.x + w / 4, m.y + w * 0.2, m.x + w / 2, m.y - w * 0.15);
            strokeOnly(cr, lw);
            break;
        case Expr::Medicine:
        case Expr::Cry:
            ellipse(cr, m.x, m.y - w * 0.05, w * 0.34, w * 0.4);
            fillStroke(cr, inside, lw);
            // This tongue lies wholly inside the open mouth, so it needs no clip.
            ellipse(cr, m.x, m.y - w * 0.25, w * 0.22, w * 0.13);
            fillStroke(cr, tongue, 0);
            break;
        case Expr::Splinters: {
            rrectC(cr, m.x, m.y, w * 0.9, w * 0.34, w * 0.14);
            fillStroke(cr, kWhite, lw);
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - w * 0.42, m.y);
            // Six steps of 0.14 w carry the zigzag from -0.42 w to +0.42 w, just inside the box of
            // teeth, whose half width is 0.45 w.
            for (int i = 1; i <= 6; ++i) cairo_line_to(cr, m.x - w * 0.42 + i * w * 0.14, m.y + ((i % 2) ? 0.08 : -0.08) * w);
            strokeOnly(cr, lw * 0.6);
            break;
        }
        case Expr::Thermo:
            circle(cr, m.x, m.y, w * 0.16);
            fillStroke(cr, inside, lw);
            break;
    }
}

// Brows appear only for the four expressions named in the first line; the rest return at once.
void brows(cairo_t* cr, Expr e, const HeadGeom& g, RGB c) {
    if (e != Expr::Sad && e != Expr::Splinters && e != Expr::Thermo && e != Expr::Cry) return;
    double tilt = (e == Expr::Splinters) ? -1 : 1;  // +1 worried (inner ends up), -1 angry
    for (int s = -1; s <= 1; s += 2) {
        Pt eye = s < 0 ? g.eyeL : g.eyeR;
        double y = eye.y + g.rw * 1.45, half = g.rw * 0.75;
        // s points outwards, so subtracting gives the end nearer the nose on both sides. For rw 20
        // a worried brow has its inner end 5.6 up and its outer end 2.4 down.
        double inner = eye.x - s * half, outer = eye.x + s * half;
        line(cr, outer, y - tilt * g.rw * 0.12, inner, y + tilt * g.rw * 0.28, std::max(3.0, g.rw * 0.22), c);
    }
}

void limb(cairo_t* cr, Pt a, Pt b, double w, RGB c, double lw) { line(cr, a.x, a.y, b.x, b.y, w, c, lw); }

}  // namespace

// Turns the picture's y-down pixels into y-up units: (x, y) lands on pixel (x, h - y). The move
// has to come before the flip. Shapes made for y-down, such as drop, come out upside down under it
// unless they are flipped back.
void yUp(cairo_t* cr, int h) {
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
}

// Returns a reference into the kLooks table, not a copy. An unknown animal gets the table's first
// entry, so a misspelt name draws another animal and raises no error.
const Look& lookOf(const std::string& a) {
    for (const Look& l : kLooks)
        if (a == l.name) return l;
    return kLooks[0];
}

// The match is on the whole word and its case; any other word, the empty one included, gives
// Normal.
Expr exprOf(const std::string& w) {
    if (w == "happy") return Expr::Happy;
    if (w == "sad") return Expr::Sad;
    if (w == "medicine") return Expr::Medicine;
    if (w == "removesplinters") return Expr::Splinters;
    if (w == "thermometer") return Expr::Thermo;
    if (w == "blink") return Expr::Blink;
    if (w == "cheer") return Expr::Cheer;
    if (w == "wink") return Expr::Wink;
    if (w == "cry") return Expr::Cry;
    if (w == "calm") return Expr::Calm;
    return Expr::Normal;
}

// Lays out a front-facing head from its centre and radius, all as shares of r with y up. For r 100
// the eyes are 36 to each side and 12 up with radius 20, and the mouth is 42 down and 42 wide. The
// caller may change single fields of the result before drawing, as drawFigure does with lw.
HeadGeom standardHead(const std::string& animal, Pt c, double r) {
    HeadGeom g;
    g.c = c;
    g.rx = r;
    g.ry = r * 0.88;
    g.eyeL = {c.x - 0.36 * r, c.y + 0.12 * r};
    g.eyeR = {c.x + 0.36 * r, c.y + 0.12 * r};
    g.rw = 0.2 * r;
    g.nose = {c.x, c.y - 0.16 * r};
    g.mouth = {c.x, c.y - 0.42 * r};
    g.mouthW = 0.42 * r;
    g.muzzle = {c.x, c.y - 0.3 * r};
    g.mrx = 0.42 * r;
    g.mry = 0.3 * r;
    // Outlines thin out with the head but not below 3, the value for any radius up to 54.
    g.lw = std::max(3.0, r / 18);
    // These overrides come after the common values and replace only what differs. The cow's eyes
    // move up because her muzzle is tall: it tops out at -0.10 r, while the eyes end at +0.02 r.
    if (animal == "cow") {
        g.ry = r;
        g.eyeL.y = g.eyeR.y = c.y + 0.22 * r;
        g.muzzle = {c.x, c.y - 0.55 * r};
        g.mrx = 0.75 * r;
        g.mry = 0.45 * r;
        g.nose = {c.x, c.y - 0.42 * r};
        g.mouth = {c.x, c.y - 0.78 * r};
    } else if (animal == "panda") {
        g.mrx = 0.32 * r;
        g.mry = 0.24 * r;
        g.muzzle.y = c.y - 0.28 * r;
        g.mouth.y = c.y - 0.4 * r;
    } else if (animal == "giraffe") {
        g.ry = r * 1.1;
        g.muzzle = {c.x, c.y - 0.5 * r};
        g.mrx = 0.55 * r;
        g.mry = 0.45 * r;
        g.nose = {c.x, c.y - 0.4 * r};
        g.mouth = {c.x, c.y - 0.75 * r};
    }
    return g;
}

namespace {

// The mane behind the head: tufts round a ring 1.55 times the head, its lighter inside 1.3 times.
// With maneJaw below 1 the mane's reach shrinks to that share from a little above the head's
// middle down beside the jaw, and grows again into a beard of half its reach under the chin.
double maneShare(const HeadGeom& g, double angle) {
    // A full mane has the same share at every angle.
    if (g.maneJaw >= 1) return 1;
    // s is 1 at the crown, 0 beside the head and -1 under the chin.
    const double s = std::sin(angle);
    // side is 0 up to s -0.1 and 1 from s 0.4; beard starts below s -0.65 and is full at -0.9.
    // With maneJaw 0.03, s 0.15 gives 0.515, s -0.3 gives 0.03 and s -0.9 gives 0.5. Taking the
    // larger keeps the outline free of jumps.
    const double side = std::clamp((s + 0.1) / 0.5, 0.0, 1.0);
    const double beard = 0.5 * std::clamp((-s - 0.65) / 0.25, 0.0, 1.0);
    return std::max(g.maneJaw + (1 - g.maneJaw) * side, beard);
}

// A point of the mane's ring at `angle`: `reach` times the head at full share, the head's own
// edge at none; `tuft` times that again for a tuft's bulge.
Pt maneAt(const HeadGeom& g, double angle, double reachX, double reachY, double tuft = 1) {
    // The share blends each factor towards 1, the head's own edge. At half share a reach of 1.55
    // becomes 1.275 and a tuft of 1.18 becomes 1.09, so tufts flatten where the mane gets thin.
    const double w = maneShare(g, angle);
    const double fx = reachX * w + (1 - w), fy = reachY * w + (1 - w), ft = tuft * w + (1 - w);
    return {g.c.x + g.rx * fx * ft * std::cos(angle), g.c.y + g.ry * fy * ft * std::sin(angle)};
}

void drawMane(cairo_t* cr, const Look& L, const HeadGeom& g) {
    const int n = 14;                           // tufts
    const double reachX = 1.55, reachY = 1.58;  // of the head's half width and height
    const double tuft = 1.18;                   // how far a tuft bulges past the ring
    cairo_new_path(cr);
    // The loop includes i == n so that the fourteenth tuft ends back at the starting angle; i == 0
    // only sets the start.
    for (int i = 0; i <= n; ++i) {
        const double a0 = 2 * M_PI * i / n;
        const Pt p = maneAt(g, a0, reachX, reachY);
        if (i == 0) {
            cairo_move_to(cr, p.x, p.y);
            continue;
        }
        // A tuft's two control points lie 0.1 radians either side of the middle of its arc and
        // further out than the ring, so the curve bulges between its end points.
        const double am = 2 * M_PI * (i - 0.5) / n;
        const Pt c1 = maneAt(g, am - 0.1, reachX, reachY, tuft);
        const Pt c2 = maneAt(g, am + 0.1, reachX, reachY, tuft);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p.x, p.y);
    }
    cairo_close_path(cr);
    fillStroke(cr, L.mane_, g.lw);
    // At full share each point would lie on a plain ellipse, so one is drawn directly. A reduced
    // mane needs its edge traced, here with 96 points, 3.75 degrees apart.
    if (g.maneJaw >= 1) {
        ellipse(cr, g.c.x, g.c.y, g.rx * 1.3, g.ry * 1.3);
    } else {
        cairo_new_path(cr);
        const int steps = 96;
        for (int i = 0; i < steps; ++i) {
            const Pt p = maneAt(g, 2 * M_PI * i / steps, 1.3, 1.3);
            if (i == 0) cairo_move_to(cr, p.x, p.y);
            else cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
    }
    fillStroke(cr, mix(L.mane_, L.fur, 0.4), 0);
}

}  // namespace

// The patches run over the head's edge, so the caller has to clip to the head first, as drawHead
// does.
void headSpots(cairo_t* cr, const Look& L, const HeadGeom& g) {
    if (!L.spots) return;
    ellipse(cr, g.c.x + g.rx * 0.6, g.c.y + g.ry * 0.55, g.rx * 0.38, g.ry * 0.3, 0.4);
    fillStroke(cr, L.furDark, 0);
    ellipse(cr, g.c.x - g.rx * 0.8, g.c.y - g.ry * 0.1, g.rx * 0.25, g.ry * 0.32, -0.3);
    fillStroke(cr, L.furDark, 0);
}

// Paints a head from back to front: mane, ears, face, markings, muzzle, eye patches, eyes, brows,
// nose, mouth, whiskers, then cheeks and drops. It expects y up, as yUp sets it. With pupils false
// the eyes stay open and blank whatever the expression. lookDx and lookDy shift the pupils as
// shares of their free room.
void drawHead(cairo_t* cr, const std::string& animal, const HeadGeom& g, Expr e, bool pupils, double lookDx,
              double lookDy) {
    const Look& L = lookOf(animal);
    double lw = g.lw;
    if (L.mane) drawMane(cr, L, g);
    ears(cr, L, g);
    ellipse(cr, g.c.x, g.c.y, g.rx, g.ry);
    fillStroke(cr, L.fur, lw);
    cairo_save(cr);
    // The clip is inset by half the line width, so markings stop at the inner edge of the outline.
    ellipse(cr, g.c.x, g.c.y, g.rx - lw / 2, g.ry - lw / 2);
    cairo_clip(cr);
    headSpots(cr, L, g);
    if (animal == "cat") {
        for (int i = -1; i <= 1; ++i)
            line(cr, g.c.x + i * g.rx * 0.14, g.c.y + g.ry * 0.95, g.c.x + i * g.rx * 0.12, g.c.y + g.ry * 0.68,
                 g.rx * 0.06, L.furDark);
    }
    cairo_restore(cr);
    // The outline is stroked again on top, which tidies the edge where the clipped markings meet
    // it.
    ellipse(cr, g.c.x, g.c.y, g.rx, g.ry);
    strokeOnly(cr, lw);
    // A geometry with mrx 0 draws no muzzle.
    if (g.mrx > 0) {
        ellipse(cr, g.muzzle.x, g.muzzle.y, g.mrx, g.mry);
        fillStroke(cr, L.muzzle, lw * 0.8);
    }
    // after the muzzle: where a close-up's muzzle reaches up to the eyes it does not hide them
    if (L.patches) {
        for (int s = -1; s <= 1; s += 2) {
            Pt eye = s < 0 ? g.eyeL : g.eyeR;
            ellipse(cr, eye.x, eye.y - g.rw * 0.15, g.rw * 1.55, g.rw * 1.25, s * -0.5);
            fillStroke(cr, L.furDark, 0);
        }
    }
    // eyes
    bool closedL = e == Expr::Blink || e == Expr::Cheer || e == Expr::Cry || e == Expr::Wink;
    bool closedR = e == Expr::Blink || e == Expr::Cheer || e == Expr::Cry;
    for (int s = -1; s <= 1; s += 2) {
        Pt eye = s < 0 ? g.eyeL : g.eyeR;
        bool closed = pupils && (s < 0 ? closedL : closedR);
        if (closed) {
            cairo_new_path(cr);
            if (e == Expr::Blink) {
                // A blink is a lid curving down, from -0.15 pi to -0.85 pi through the lowest
                // point. The negative variant is needed because cairo_arc would go the long way
                // round, over the top.
                cairo_arc_negative(cr, eye.x, eye.y + g.rw * 0.3, g.rw * 0.8, -0.15 * M_PI, -0.85 * M_PI);
            } else {
                // The other closed eyes are arches curving up, with their highest point 0.5 rw
                // above the eye's centre.
                cairo_arc(cr, eye.x, eye.y - g.rw * 0.3, g.rw * 0.8, 0.15 * M_PI, 0.85 * M_PI);
            }
            // On an eye patch a dark lid would vanish, so it is drawn white there.
            strokeOnly(cr, std::max(3.0, g.rw * 0.28), L.patches ? kWhite : kInk);
            continue;
        }
        circle(cr, eye.x, eye.y, g.rw);
        fillStroke(cr, kWhite, std::max(2.5, lw * 0.7));
        if (pupils) {
            // room is how far the pupil may move and still stay 1 unit inside the white. For rw 20
            // the pupil's radius is 11 and the room 8. This holds while the look vector is no
            // longer than 1; (1, 1) would go past it.
            double pr = g.rw * 0.55, room = g.rw - pr - 1;
            Pt pc{eye.x + lookDx * room, eye.y + lookDy * room};
            circle(cr, pc.x, pc.y, pr);
            fillStroke(cr, hex(0x2A1C14), 0);
            circle(cr, pc.x - pr * 0.3, pc.y + pr * 0.35, pr * 0.3);
            fillStroke(cr, kWhite, 0);
        }
    }
    brows(cr, e, g, L.patches ? L.furDark : darker(L.fur, 0.45));
    // nose
    if (animal == "cow" || animal == "giraffe") {
        for (int s = -1; s <= 1; s += 2) {
            // The nostrils are spread by the muzzle's width, not the head's, so they stay on it
            // when a geometry changes its size.
            ellipse(cr, g.muzzle.x + s * g.mrx * 0.56, g.nose.y + g.mry * 0.05, g.mrx * 0.13, g.mry * 0.2, s * 0.3);
            fillStroke(cr, L.nose, 0);
        }
    } else if (animal == "cat") {
        poly(cr, {{g.nose.x - g.rx * 0.07, g.nose.y + g.rx * 0.04}, {g.nose.x + g.rx * 0.07, g.nose.y + g.rx * 0.04},
                  {g.nose.x, g.nose.y - g.rx * 0.05}});
        fillStroke(cr, L.nose, lw * 0.6);
    } else {
        // A positive nrx in the geometry overrides the usual width. Otherwise a head with rx 100
        // gets a nose half width of 15, or 11 for the panda.
        double nrx = g.nrx > 0 ? g.nrx : g.rx * (animal == "panda" ? 0.11 : 0.15), nry = nrx * 0.65;
        ellipse(cr, g.nose.x, g.nose.y, nrx, nry);
        fillStroke(cr, L.nose, lw * 0.6);
        circle(cr, g.nose.x - nrx * 0.35, g.nose.y + nry * 0.3, nry * 0.3);
        set(cr, kWhite, 0.6);
        cairo_fill(cr);
    }
    if (animal != "cow" && animal != "giraffe")
        line(cr, g.nose.x, g.nose.y, g.mouth.x, g.mouth.y + g.mouthW * 0.12, lw * 0.6, kInk);
    mouthShape(cr, e, g.mouth, g.mouthW, std::max(3.0, lw * 0.85));
    if (L.whiskers) {
        // Each side gets three whiskers that fan out from 0.25 to 0.55 of the muzzle's height.
        // Their length is the smaller of 0.9 mrx and 0.45 rx: 37.8 for a standard head of radius
        // 100, but 135 instead of 216 with mrx 240 and rx 300.
        for (int s = -1; s <= 1; s += 2)
            for (int i = -1; i <= 1; ++i)
                // a close-up's wide muzzle keeps its whiskers on the face, not across the room
                line(cr, g.muzzle.x + s * g.mrx * 0.7, g.muzzle.y + i * g.mry * 0.25,
                     g.muzzle.x + s * (g.mrx * 0.7 + std::min(g.mrx * 0.9, g.rx * 0.45)),
                     g.muzzle.y + i * g.mry * 0.55, std::max(2.0, lw * 0.4), kInk);
    }
    if (e == Expr::Happy || e == Expr::Thermo || e == Expr::Cheer || e == Expr::Wink) {
        RGB ch = e == Expr::Thermo ? hex(0xFF4A4A) : hex(0xFF9AA8);
        for (int s = -1; s <= 1; s += 2) {
            Pt eye = s < 0 ? g.eyeL : g.eyeR;
            ellipse(cr, eye.x + s * g.rw * 0.3, eye.y - g.rw * 1.7, g.rw * 0.75, g.rw * 0.45);
            set(cr, ch, e == Expr::Thermo ? 0.75 : 0.6);
            cairo_fill(cr);
        }
    }
    if (e == Expr::Sad || e == Expr::Cry) {
        // Sad sheds one tear, below eyeR; Cry adds a second below eyeL. Both are shifted away from
        // the nose.
        int n = e == Expr::Cry ? 2 : 1;
        for (int k = 0; k < n; ++k) {
            Pt eye = k == 0 ? g.eyeR : g.eyeL;
            cairo_save(cr);
            cairo_translate(cr, eye.x + (k ? -1 : 1) * g.rw * 0.5, eye.y - g.rw * 1.5);
            // drop is shaped for y-down, so y is flipped back around it to keep the tear upright.
            cairo_scale(cr, 1, -1);
            drop(cr, 0, 0, g.rw * 0.32);
            fillStroke(cr, hex(0x7CC8FF), 2.5);
            cairo_restore(cr);
        }
    }
    if (e == Expr::Splinters || e == Expr::Thermo) {
        cairo_save(cr);
        // A single sweat drop at the temple on the eyeR side, flipped back like the tears.
        cairo_translate(cr, g.c.x + g.rx * 0.78, g.c.y + g.ry * 0.42);
        cairo_scale(cr, 1, -1);
        drop(cr, 0, 0, g.rx * 0.07);
        fillStroke(cr, hex(0x9ED8FF), 2.5);
        cairo_restore(cr);
    }
}

// ---- bodies ---------------------------------------------------------------------------------

void drawBody(cairo_t* cr, const std::string& animal, Pt c, double rx, double ry, Pt handL, Pt handR, double lw,
              bool gown) {
    // Paints everything below the head, back to front: legs, tail, torso, markings, arms. The head
    // is left to the caller, who also supplies both hand positions.
    const Look& L = lookOf(animal);
    RGB limbC = L.patches ? L.furDark : L.fur;
    // legs
    for (int s = -1; s <= 1; s += 2) {
        // The hip lies inside the torso's ellipse, which is drawn later and hides the joint; the
        // foot ends just below it.
        Pt hip{c.x + s * rx * 0.5, c.y - ry * 0.6}, foot{c.x + s * rx * 0.62, c.y - ry * 1.05};
        limb(cr, hip, foot, rx * 0.55, limbC, lw);
        ellipse(cr, foot.x + s * rx * 0.05, foot.y - ry * 0.05, rx * 0.36, ry * 0.16);
        fillStroke(cr, animal == "cow" ? hex(0x5A4638) : limbC, lw);
    }
    if (animal == "lion") {
        curve(cr, {c.x + rx * 0.7, c.y - ry * 0.6}, {c.x + rx * 1.3, c.y - ry * 0.7}, {c.x + rx * 1.1, c.y - ry * 0.1},
              {c.x + rx * 1.35, c.y + ry * 0.05}, rx * 0.1, L.fur, lw);
        circle(cr, c.x + rx * 1.35, c.y + ry * 0.08, rx * 0.13);
        fillStroke(cr, L.mane_, lw);
    } else if (animal == "cat") {
        // a thick tail curled up along the right flank
        curve(cr, {c.x + rx * 0.72, c.y - ry * 0.62}, {c.x + rx * 1.05, c.y - ry * 0.75}, {c.x + rx * 1.05, c.y - ry * 0.55},
              {c.x + rx * 1.0, c.y - ry * 0.3}, rx * 0.22, L.fur, lw);
        circle(cr, c.x + rx * 1.0, c.y - ry * 0.3, rx * 0.11);
        fillStroke(cr, L.furDark, 0);
    }
    ellipse(cr, c.x, c.y, rx, ry);
    fillStroke(cr, gown ? hex(0xA8DCF5) : L.fur, lw);
    cairo_save(cr);
    // Belly, spots and gown dots are cut off at the inner edge of the torso's outline.
    ellipse(cr, c.x, c.y, rx - lw / 2, ry - lw / 2);
    cairo_clip(cr);
    if (gown) {
        // One row of dots with a fixed spacing of 60, whatever the body's size. With rx 150 it has
        // five, from 130 left of the centre to 110 right of it.
        for (double x = c.x - rx; x < c.x + rx; x += 60) {
            circle(cr, x + 20, c.y + 40, 8);
            set(cr, kWhite, 0.7);
            cairo_fill(cr);
        }
    } else {
        if (L.spots) {
            ellipse(cr, c.x - rx * 0.5, c.y + ry * 0.3, rx * 0.3, ry * 0.2, 0.5);
            fillStroke(cr, L.furDark, 0);
            ellipse(cr, c.x + rx * 0.55, c.y - ry * 0.35, rx * 0.28, ry * 0.22, -0.4);
            fillStroke(cr, L.furDark, 0);
        }
        ellipse(cr, c.x, c.y - ry * 0.12, rx * 0.62, ry * 0.7);
        fillStroke(cr, L.belly, 0);
        if (L.patches) {
            // The dark chest band is wider than the torso and reaches just past its top; the clip
            // trims it to the body's curve.
            rrectC(cr, c.x, c.y + ry * 0.75, rx * 2.2, ry * 0.55, ry * 0.25);
            fillStroke(cr, L.furDark, 0);
        }
    }
    cairo_restore(cr);
    // arms
    for (int s = -1; s <= 1; s += 2) {
        // The shoulder starts inside the torso and the arm is drawn over it, so hands may lie in
        // front of the body.
        Pt sh{c.x + s * rx * 0.78, c.y + ry * 0.55};
        Pt hand = s < 0 ? handL : handR;
        limb(cr, sh, hand, rx * 0.5, limbC, lw);
        circle(cr, hand.x, hand.y, rx * 0.3);
        fillStroke(cr, limbC, lw);
        circle(cr, hand.x, hand.y - rx * 0.04, rx * 0.13);
        fillStroke(cr, L.patches ? hex(0x55555C) : (animal == "cow" ? hex(0x5A4638) : L.ear), 0);
    }
}

// Full figure (home scene, cheering frames, story cards).
void drawFigure(cairo_t* cr, const std::string& animal, double cx, double base, double h, Expr e, int arms) {
    // base is the y of the ground and h the full height, with y up; the other sizes are mostly
    // shares of h.
    const Look& L = lookOf(animal);
    double lw = std::max(3.0, h / 60);
    bool giraffe = animal == "giraffe";
    double hr = giraffe ? h * 0.14 : L.mane ? h * 0.16 : h * 0.22;
    // the head's top stays inside the picture: the mane, the giraffe's ossicones (their knobs
    // reach 1.64 head radii above its centre), the cat's pointed ears and the cow's horns
    double top = L.mane ? 1.75 : giraffe ? 1.72 : L.ears == 1 ? 1.2 : L.ears == 2 ? 1.12 : 1.05;
    // Puts the head's centre top radii below the upper limit. For h 300 a round-eared animal has
    // hr 66 and its centre 230.7 above base; the ears then end near 296.
    double headY = base + h - hr * top;
    Pt torso{cx, base + (giraffe ? h * 0.22 : h * 0.33)};
    double trx = giraffe ? h * 0.2 : h * 0.2, try_ = giraffe ? h * 0.16 : h * 0.22;
    RGB limbC = L.patches ? L.furDark : L.fur;
    // The giraffe has its own proportions and returns early, so arms has no effect on it.
    if (giraffe) {
        for (int s = -1; s <= 1; s += 2) {
            limb(cr, {cx + s * trx * 0.55, torso.y}, {cx + s * trx * 0.6, base + lw}, trx * 0.28, L.fur, lw);
        }
        // The neck ends inside the head, which is drawn last and covers the end.
        limb(cr, {cx, torso.y + try_ * 0.3}, {cx, headY - hr * 0.5}, hr * 0.8, L.fur, lw);
        for (int i = 0; i < 5; ++i) {
            // Spots climb from the torso's top towards the head in fifths of the distance,
            // swapping sides. The torso and head drawn afterwards hide parts of the row.
            circle(cr, cx + ((i % 2) ? 8 : -8), torso.y + try_ + i * (headY - torso.y - try_) / 5.0, hr * 0.14);
            fillStroke(cr, L.furDark, 0);
        }
        ellipse(cr, torso.x, torso.y, trx, try_);
        fillStroke(cr, L.fur, lw);
        for (int i = 0; i < 4; ++i) {
            circle(cr, torso.x - trx * 0.5 + i * trx * 0.33, torso.y + ((i % 2) ? 10 : -12), trx * 0.16);
            fillStroke(cr, L.furDark, 0);
        }
        // arms (front legs as waving arms would look odd: a small wave with the head tilt instead)
        HeadGeom g = standardHead("giraffe", {cx, headY}, hr);
        // The head takes the body's line width; its own, worked out from the small head radius,
        // would be thinner on a large figure.
        g.lw = lw;
        drawHead(cr, "giraffe", g, e, true);
        return;
    }
    for (int s = -1; s <= 1; s += 2) {
        // The foot's centre is 0.05 h above base and its half height 0.04 h, which leaves 0.01 h
        // for the outline.
        Pt hip{cx + s * trx * 0.5, torso.y - try_ * 0.5}, foot{cx + s * trx * 0.6, base + h * 0.05};
        limb(cr, hip, foot, trx * 0.5, limbC, lw);
        ellipse(cr, foot.x + s * trx * 0.1, foot.y, trx * 0.38, h * 0.04);
        fillStroke(cr, animal == "cow" ? hex(0x5A4638) : limbC, lw);
    }
    if (animal == "lion") {
        curve(cr, {cx + trx * 0.7, torso.y - try_ * 0.4}, {cx + trx * 1.4, torso.y - try_ * 0.6},
              {cx + trx * 1.2, torso.y + try_ * 0.2}, {cx + trx * 1.45, torso.y + try_ * 0.35}, trx * 0.12, L.fur, lw);
        circle(cr, cx + trx * 1.45, torso.y + try_ * 0.38, trx * 0.16);
        fillStroke(cr, L.mane_, lw);
    }
    ellipse(cr, torso.x, torso.y, trx, try_);
    fillStroke(cr, L.fur, lw);
    cairo_save(cr);
    // The clip keeps belly, chest band and spot inside the torso's outline, and is lifted before
    // the arms.
    ellipse(cr, torso.x, torso.y, trx - lw / 2, try_ - lw / 2);
    cairo_clip(cr);
    ellipse(cr, torso.x, torso.y - try_ * 0.1, trx * 0.62, try_ * 0.7);
    fillStroke(cr, L.belly, 0);
    if (L.patches) {
        rrectC(cr, torso.x, torso.y + try_ * 0.75, trx * 2.2, try_ * 0.6, try_ * 0.25);
        fillStroke(cr, L.furDark, 0);
    }
    if (L.spots) {
        ellipse(cr, torso.x + trx * 0.5, torso.y - try_ * 0.3, trx * 0.28, try_ * 0.22, -0.4);
        fillStroke(cr, L.furDark, 0);
    }
    cairo_restore(cr);
    for (int s = -1; s <= 1; s += 2) {
        Pt sh{cx + s * trx * 0.75, torso.y + try_ * 0.5};
        // arms 1 raises only the hand on the right of the picture and 2 raises both; any other
        // value leaves both down.
        bool up = arms == 2 || (arms == 1 && s > 0);
        Pt hand = up ? Pt{cx + s * trx * 1.35, torso.y + try_ * 1.75} : Pt{cx + s * trx * 1.1, torso.y - try_ * 0.35};
        limb(cr, sh, hand, trx * 0.42, limbC, lw);
        circle(cr, hand.x, hand.y, trx * 0.26);
        fillStroke(cr, limbC, lw);
    }
    // The head goes on last, so it covers whatever part of a raised arm reaches behind it.
    HeadGeom g = standardHead(animal, {cx, headY}, hr);
    g.lw = lw;
    drawHead(cr, animal, g, e, true);
}

}  // namespace forge
