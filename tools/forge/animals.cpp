// asset-forge recipes for the animals: heads with their expressions, ward bodies, faces, eyeballs
// and eyelids lined up with the ward's patient positions, home figures, portraits, story cards, cheering
// frames, the blood-pressure patient and the dentist close-ups. Per-animal numbers live in tables.
#include "recipes.h"
#include "shared.h"

#include <cmath>
#include <cstring>

namespace forge {

namespace {

// Draws the animals from simple shapes, from single eye sprites up to whole figures. A name
// selects a row of colours and features here and, for close-ups, a row of positions. Recipes then
// set up the axes and call the shared head, body and figure routines, which paint from back to
// front, so the order of calls decides what hides what. In those routines y grows upward and most
// sizes are fractions of the head or torso radii, so one set of proportions serves several scales.
// Unknown names fall back to the first row of each table.
const Look kLooks[] = {
    // name     fur             furDark         belly           muzzle          ear             nose
    {"bear", hex(0xB57A48), hex(0x8A5A32), hex(0xEACBA0), hex(0xEACBA0), hex(0xE9A98A), hex(0x3B2418), 0, false, false, false, false, {}},
    {"cat", hex(0xF4A75C), hex(0xD9823A), hex(0xFFE6C8), hex(0xFFF3E4), hex(0xF7B8C0), hex(0xF07F95), 1, false, false, false, true, {}},
    {"cow", hex(0xFBFBF6), hex(0x3A3A3A), hex(0xFBFBF6), hex(0xF6B5C0), hex(0xF6B5C0), hex(0xC86478), 2, true, false, false, false, {}},
    {"dog", hex(0xDDA469), hex(0x8A5A34), hex(0xF8E4C6), hex(0xF8E4C6), hex(0x8A5A34), hex(0x2B1D16), 3, false, false, false, false, {}},
    {"panda", hex(0xFAFAFA), hex(0x2E2E35), hex(0xFAFAFA), hex(0xFFFFFF), hex(0x2E2E35), hex(0x2E2E35), 0, false, true, false, false, {}},
    {"lion", hex(0xF4C45E), hex(0xC9762E), hex(0xFFE8AE), hex(0xFFF0CC), hex(0xE39A42), hex(0x8A4B2E), 0, false, false, true, false, hex(0xC9702A)},
    {"giraffe", hex(0xF7C948), hex(0xC77A2E), hex(0xFBE3A6), hex(0xFBE3A6), hex(0xE8A040), hex(0x6B3F22), 4, true, false, false, false, {}},
};

// Ward patient geometry, design units (Parts 3.1, 3.3): face and head, eye centres (the looking
// positions), eye white radius, nose, muzzle, mouth; body position, torso and hands.
struct WardGeom {
    const char* name;
    // face is the sprite's position, given to designFrame, while head is the centre of the head's
    // ellipse. They differ for most animals: the bear has 363, 718 and 368, 760.
    Pt face, head;
    double hrx, hry;
    Pt eyeL, eyeR;
    // One radius serves both eyes. The face, the lids and the lashes all derive their sizes from
    // it.
    double rw;
    Pt nose, muzzle;
    double mrx, mry;
    Pt mouth;
    double mouthW;
    // Where the lid sprite sits. The lids themselves are drawn at eyeL and eyeR, so moving this
    // alone shifts the picture's window over the same drawing.
    Pt eyelid;
    Pt body, torso;
    // Half-width and half-height of the torso. The trailing underscore is needed because try is a
    // C++ keyword.
    double trx, try_;
    // handL is the hand with the smaller x, on the viewer's left.
    Pt handL, handR;
};
// Values are matched to the fields by position. There is no giraffe row, so asking for one gives
// the bear, and the bear must stay first to remain the fallback.
const WardGeom kWard[] = {
    {"bear", {363, 718}, {368, 760}, 150, 128, {326, 793}, {411, 793}, 26, {370, 742}, {368, 712}, 70, 50, {367, 693}, 60,
     {363, 718}, {384, 335}, {384, 430}, 170, 205, {214, 384}, {550, 382}},
    {"cat", {384, 620}, {388, 655}, 150, 125, {335, 710}, {442, 710}, 39, {398, 640}, {390, 612}, 62, 40, {382, 592}, 50,
     {388, 711}, {384, 425}, {384, 400}, 160, 195, {232, 375}, {546, 375}},
    {"cow", {384, 655}, {380, 700}, 140, 150, {335, 745}, {425, 745}, 40, {382, 600}, {382, 575}, 118, 78, {382, 528}, 70,
     {384, 655}, {384, 315}, {384, 390}, 165, 200, {165, 448}, {600, 450}},
    {"dog", {384, 670}, {386, 690}, 150, 140, {339, 750}, {432, 750}, 40, {396, 650}, {388, 615}, 85, 60, {386, 568}, 56,
     {384, 670}, {384, 313}, {384, 380}, 160, 195, {234, 375}, {544, 375}},
    {"panda", {377, 680}, {383, 695}, 150, 125, {339, 740}, {427, 740}, 26, {390, 668}, {385, 655}, 55, 38, {380, 642}, 36,
     {382, 743}, {384, 485}, {384, 430}, 175, 215, {226, 505}, {544, 508}},
    {"lion", {384, 680}, {382, 650}, 130, 122, {337, 680}, {427, 680}, 30, {390, 643}, {386, 618}, 65, 45, {382, 596}, 50,
     {384, 680}, {384, 280}, {384, 345}, 160, 190, {241, 375}, {527, 375}},
};

const WardGeom& ward(const std::string& a) {
    // std::string compares its text with the char pointer, not the address. The returned reference
    // points into a constant table and stays valid for the whole run.
    for (const WardGeom& g : kWard)
        if (a == g.name) return g;
    return kWard[0];
}

// Dentist close-up geometry: eye sprite position, eyeball places, eye white radius,
// eyelash position, anchor used while looking.
struct DentGeom {
    const char* name;
    // eye places the sprite with the whites and lash places the lids. They are separate because
    // the lion's differ by 10 in height, while the eye centres are shared by both drawings.
    Pt eye, eyeL, eyeR;
    double rw;
    Pt lash;
};
const DentGeom kDent[] = {
    {"bear", {384, 657}, {300, 635}, {465, 635}, 53, {384, 657}},
    {"cat", {384, 657}, {295, 660}, {475, 660}, 66, {384, 657}},
    {"cow", {384, 700}, {320, 700}, {447, 700}, 60, {384, 700}},
    {"dog", {384, 640}, {328, 645}, {443, 645}, 54, {384, 640}},
    {"panda", {384, 630}, {334, 620}, {434, 620}, 44, {384, 630}},
    {"lion", {380, 640}, {308, 640}, {460, 640}, 64, {380, 650}},
};
const DentGeom& dent(const std::string& a) {
    // As in ward, the first row answers for a name that has no row, the giraffe among them.
    for (const DentGeom& g : kDent)
        if (a == g.name) return g;
    return kDent[0];
}

const char* kAnimalByNumber[] = {"bear", "cat", "cow", "dog", "panda", "lion"};

void yUp(cairo_t* cr, int h) {
    // Cairo applies the later call to points first, so y is negated and then moved by h, giving h
    // - y. With a height of 200, y = 0 lands on the bottom edge and y = 200 on the top. Swapping
    // the two calls would push the drawing off the picture.
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
}

// ---- heads ----------------------------------------------------------------------------------

void ears(cairo_t* cr, const Look& L, const HeadGeom& g) {
    double rx = g.rx, ry = g.ry, lw = g.lw;
    // s is -1 for the left side and +1 for the right. Multiplying x offsets and rotation angles by
    // it mirrors one formula onto both sides, a pattern used throughout the drawing code.
    for (int s = -1; s <= 1; s += 2) {
        switch (L.ears) {
            case 0: {  // round
                // The centre lies near the rim of the head. drawHead paints the skull afterwards,
                // which hides the ear's lower part and makes it look attached.
                double ex = g.c.x + s * rx * 0.72, ey = g.c.y + ry * 0.78, r = rx * 0.3;
                circle(cr, ex, ey, r);
                fillStroke(cr, L.patches ? L.furDark : L.fur, lw);
                circle(cr, ex, ey, r * 0.55);
                fillStroke(cr, L.patches ? hex(0x55555C) : L.ear, 0);
                break;
            }
            case 1: {  // pointed (cat)
                // a and b are the two ends of the base and t is the tip. At 1.28 times the head's
                // half-height the tip clears the skull, while the base sits inside it and gets
                // covered.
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
                // The base of the horn. Both curves are measured from it: the first rises to the
                // tip and the second returns along the inner bend.
                Pt hb{g.c.x + s * rx * 0.42, g.c.y + ry * 0.82};
                cairo_new_path(cr);
                cairo_move_to(cr, hb.x - s * rx * 0.1, hb.y);
                cairo_curve_to(cr, hb.x, hb.y + ry * 0.3, hb.x + s * rx * 0.25, hb.y + ry * 0.35, hb.x + s * rx * 0.3,
                               hb.y + ry * 0.22);
                cairo_curve_to(cr, hb.x + s * rx * 0.2, hb.y + ry * 0.18, hb.x + s * rx * 0.12, hb.y + ry * 0.05,
                               hb.x + s * rx * 0.12, hb.y - ry * 0.05);
                cairo_close_path(cr);
                fillStroke(cr, hex(0xF3E2B5), lw);
                // Centred just outside the head's side, so that most of the outer half sticks out.
                // The angle changes sign with s, which tilts both ears the same way relative to
                // the head.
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
                // The stalk starts inside the skull at 0.7 of its half-height and ends above it.
                // The knob drawn next covers its upper end.
                line(cr, g.c.x + s * rx * 0.3, g.c.y + ry * 0.7, g.c.x + s * rx * 0.38, g.c.y + ry * 1.35, rx * 0.14,
                     L.fur, lw);
                circle(cr, g.c.x + s * rx * 0.38, g.c.y + ry * 1.38, rx * 0.12);
                fillStroke(cr, L.furDark, lw);
                ellipse(cr, g.c.x + s * rx * 0.95, g.c.y + ry * 0.6, rx * 0.3, ry * 0.13, s * 0.4);
                fillStroke(cr, L.fur, lw);
                break;
            }
        }
    }
}

void mouthShape(cairo_t* cr, Expr e, Pt m, double w, double lw) {
    // Every distance below is a share of w, so a mouth of width zero shrinks to a point. The
    // dentist close-up uses this to suppress the mouth.
    RGB inside = hex(0x8A2430), tongue = hex(0xF47C8A);
    switch (e) {
        case Expr::Normal:
        case Expr::Blink:
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - w / 2, m.y + w * 0.12);
            // Both control points lie below the ends, which gives a smile. The middle of the curve
            // comes to about 0.135 w below m: 8 units for a width of 60.
            cairo_curve_to(cr, m.x - w / 4, m.y - w * 0.22, m.x + w / 4, m.y - w * 0.22, m.x + w / 2, m.y + w * 0.12);
            strokeOnly(cr, lw);
            break;
        case Expr::Happy:
        case Expr::Cheer:
        case Expr::Wink: {
            // Scales the width and depth of the cheering mouth by 1.2, while its upper edge keeps
            // the same height.
            double k = e == Expr::Cheer ? 1.2 : 1.0;
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - w / 2 * k, m.y + w * 0.15);
            cairo_line_to(cr, m.x + w / 2 * k, m.y + w * 0.15);
            cairo_curve_to(cr, m.x + w / 2 * k, m.y - w * 0.45 * k, m.x - w / 2 * k, m.y - w * 0.45 * k, m.x - w / 2 * k,
                           m.y + w * 0.15);
            cairo_close_path(cr);
            fillStroke(cr, inside, lw);
            // The same outline is traced again as a clip so that the tongue cannot spill over the
            // lip. The restore removes the clip before the next part of the face is drawn.
            cairo_save(cr);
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
            // The smile turned over: the ends are low and the control points high, which lifts the
            // middle by about 0.11 w.
            cairo_curve_to(cr, m.x - w / 4, m.y + w * 0.2, m.x + w / 4, m.y + w * 0.2, m.x + w / 2, m.y - w * 0.15);
            strokeOnly(cr, lw);
            break;
        case Expr::Medicine:
        case Expr::Cry:
            ellipse(cr, m.x, m.y - w * 0.05, w * 0.34, w * 0.4);
            fillStroke(cr, inside, lw);
            // The tongue needs no clip here, because its ellipse is small enough to stay within
            // the open oval apart from the lower edge.
            ellipse(cr, m.x, m.y - w * 0.25, w * 0.22, w * 0.13);
            fillStroke(cr, tongue, 0);
            break;
        case Expr::Splinters: {
            rrectC(cr, m.x, m.y, w * 0.9, w * 0.34, w * 0.14);
            fillStroke(cr, kWhite, lw);
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - w * 0.42, m.y);
            // Six steps of 0.14 w cross from -0.42 w to +0.42 w, swinging 0.08 w up and down. At a
            // width of 50 that is 42 units across and 4 units each way.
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

void brows(cairo_t* cr, Expr e, const HeadGeom& g, RGB c) {
    // The other expressions get no brows.
    if (e != Expr::Sad && e != Expr::Splinters && e != Expr::Thermo && e != Expr::Cry) return;
    double tilt = (e == Expr::Splinters) ? -1 : 1;  // +1 worried (inner ends up), -1 angry
    for (int s = -1; s <= 1; s += 2) {
        Pt eye = s < 0 ? g.eyeL : g.eyeR;
        double y = eye.y + g.rw * 1.45, half = g.rw * 0.75;
        // The inner end is the one nearer the nose. For the left eye s is -1, so subtracting s *
        // half moves it to the right.
        double inner = eye.x - s * half, outer = eye.x + s * half;
        // With an eye radius of 30 at height 700, the brow sits around 743.5. A worried brow has
        // its outer end at 739.9 and its inner end at 751.9, and a negative tilt reverses the
        // slope.
        line(cr, outer, y - tilt * g.rw * 0.12, inner, y + tilt * g.rw * 0.28, std::max(3.0, g.rw * 0.22), c);
    }
}

}  // namespace

const Look& lookOf(const std::string& a) {
    // Never fails: a name that is not listed is drawn with the first row's colours. Since the
    // reference points into the constant table, callers can keep it while they draw.
    for (const Look& l : kLooks)
        if (a == l.name) return l;
    return kLooks[0];
}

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
    // Any other word, including an empty or misspelt one, gives the plain face, so a typing error
    // in a recipe's argument shows up in the picture and not as an error.
    return Expr::Normal;
}

// Builds a head of radius r around c from fixed proportions, then overwrites the parts that differ
// for some animals. With r = 100 the eyes lie 36 to each side and 12 above the centre, and have a
// radius of 20. The result does not depend on the colour table.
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
    // Grows with the head but never falls below 3, so small heads keep a visible outline. The
    // callers here replace it when the head must match the line width of a body.
    g.lw = std::max(3.0, r / 18);
    if (animal == "cow") {
        g.ry = r;
        // The longer face moves both eyes up together. The muzzle below is widened and lowered,
        // and the nose and mouth move with it so they stay on it.
        g.eyeL.y = g.eyeR.y = c.y + 0.22 * r;
        g.muzzle = {c.x, c.y - 0.55 * r};
        g.mrx = 0.75 * r;
        g.mry = 0.45 * r;
        g.nose = {c.x, c.y - 0.42 * r};
        g.mouth = {c.x, c.y - 0.78 * r};
    } else if (animal == "panda") {
        // A smaller muzzle, with the mouth raised slightly so that it stays inside.
        g.mrx = 0.32 * r;
        g.mry = 0.24 * r;
        g.muzzle.y = c.y - 0.28 * r;
        g.mouth.y = c.y - 0.4 * r;
    } else if (animal == "giraffe") {
        // Taller than wide, unlike the default of 0.88 r.
        g.ry = r * 1.1;
        g.muzzle = {c.x, c.y - 0.5 * r};
        g.mrx = 0.55 * r;
        g.mry = 0.45 * r;
        g.nose = {c.x, c.y - 0.4 * r};
        g.mouth = {c.x, c.y - 0.75 * r};
    }
    return g;
}

void drawHead(cairo_t* cr, const std::string& animal, const HeadGeom& g, Expr e, bool pupils, double lookDx,
              double lookDy) {
    // Paints from back to front: mane, ears, skull, markings, eye patches, muzzle, eyes, brows,
    // nose, mouth, then cheeks and drops. Moving a step changes what it covers. With pupils false
    // the eyes are left as blank whites for separate sprites.
    const Look& L = lookOf(animal);
    double lw = g.lw;
    if (L.mane) {
        cairo_new_path(cr);
        int n = 14;
        double mrx = g.rx * 1.55, mry = g.ry * 1.58;
        // Runs to n inclusive, so that the last lobe ends at the starting point. The first pass
        // sets that point and draws nothing.
        for (int i = 0; i <= n; ++i) {
            double a0 = 2 * M_PI * i / n;
            double x = g.c.x + mrx * std::cos(a0), y = g.c.y + mry * std::sin(a0);
            if (i == 0) cairo_move_to(cr, x, y);
            else {
                // The angle halfway along the lobe. The control points sit around it at 1.18 times
                // the mane's radius, which makes each of the 14 segments bulge outward.
                double am = 2 * M_PI * (i - 0.5) / n;
                cairo_curve_to(cr, g.c.x + mrx * 1.18 * std::cos(am - 0.1), g.c.y + mry * 1.18 * std::sin(am - 0.1),
                               g.c.x + mrx * 1.18 * std::cos(am + 0.1), g.c.y + mry * 1.18 * std::sin(am + 0.1), x, y);
            }
        }
        cairo_close_path(cr);
        fillStroke(cr, L.mane_, lw);
        // A lighter inner ring, smaller than the mane and larger than the skull, so that a band of
        // each colour remains visible.
        ellipse(cr, g.c.x, g.c.y, g.rx * 1.3, g.ry * 1.3);
        fillStroke(cr, mix(L.mane_, L.fur, 0.4), 0);
    }
    ears(cr, L, g);
    ellipse(cr, g.c.x, g.c.y, g.rx, g.ry);
    fillStroke(cr, L.fur, lw);
    cairo_save(cr);
    // Insets the clip by half the line width, which is the inner edge of the skull's outline. The
    // markings below can then run past the head without painting over the line.
    ellipse(cr, g.c.x, g.c.y, g.rx - lw / 2, g.ry - lw / 2);
    cairo_clip(cr);
    if (L.spots) {
        RGB sc = L.furDark;
        ellipse(cr, g.c.x + g.rx * 0.6, g.c.y + g.ry * 0.55, g.rx * 0.38, g.ry * 0.3, 0.4);
        fillStroke(cr, sc, 0);
        ellipse(cr, g.c.x - g.rx * 0.8, g.c.y - g.ry * 0.1, g.rx * 0.25, g.ry * 0.32, -0.3);
        fillStroke(cr, sc, 0);
    }
    if (animal == "cat") {
        for (int i = -1; i <= 1; ++i)
            line(cr, g.c.x + i * g.rx * 0.14, g.c.y + g.ry * 0.95, g.c.x + i * g.rx * 0.12, g.c.y + g.ry * 0.68,
                 g.rx * 0.06, L.furDark);
    }
    cairo_restore(cr);
    // The outline is drawn once more after the clip is lifted, to cover the seam where the
    // markings meet it.
    ellipse(cr, g.c.x, g.c.y, g.rx, g.ry);
    strokeOnly(cr, lw);
    if (L.patches) {
        for (int s = -1; s <= 1; s += 2) {
            Pt eye = s < 0 ? g.eyeL : g.eyeR;
            // Wider than the eye and slightly below its centre, so a dark rim stays visible once
            // the white is painted on top.
            ellipse(cr, eye.x, eye.y - g.rw * 0.15, g.rw * 1.55, g.rw * 1.25, s * -0.5);
            fillStroke(cr, L.furDark, 0);
        }
    }
    // A zero half-width leaves the muzzle out.
    if (g.mrx > 0) {
        ellipse(cr, g.muzzle.x, g.muzzle.y, g.mrx, g.mry);
        fillStroke(cr, L.muzzle, lw * 0.8);
    }
    // eyes
    bool closedL = e == Expr::Blink || e == Expr::Cheer || e == Expr::Cry || e == Expr::Wink;
    // Wink is missing here, so a winking animal shuts just the left eye as the viewer sees it.
    bool closedR = e == Expr::Blink || e == Expr::Cheer || e == Expr::Cry;
    for (int s = -1; s <= 1; s += 2) {
        Pt eye = s < 0 ? g.eyeL : g.eyeR;
        // Without pupils the eyes stay open for every expression, since the separate eyeball and
        // lid sprites take care of looking and blinking.
        bool closed = pupils && (s < 0 ? closedL : closedR);
        if (closed) {
            cairo_new_path(cr);
            if (e == Expr::Blink) {
                // This arc passes through the bottom of its circle, so a blinking lid sags. The
                // other closed eyes use the top of a circle placed lower down and arch upward,
                // like a laugh.
                cairo_arc_negative(cr, eye.x, eye.y + g.rw * 0.3, g.rw * 0.8, -0.15 * M_PI, -0.85 * M_PI);
            } else {
                cairo_arc(cr, eye.x, eye.y - g.rw * 0.3, g.rw * 0.8, 0.15 * M_PI, 0.85 * M_PI);
            }
            strokeOnly(cr, std::max(3.0, g.rw * 0.28), L.patches ? kWhite : kInk);
            continue;
        }
        circle(cr, eye.x, eye.y, g.rw);
        fillStroke(cr, kWhite, std::max(2.5, lw * 0.7));
        if (pupils) {
            // room is how far the pupil can move before it touches the rim, less 1. With an eye
            // radius of 40 the pupil is 22 and room is 17, so a lookDx of 0.4 moves it 6.8 to the
            // right. The look offsets should together not exceed a length of 1.
            double pr = g.rw * 0.55, room = g.rw - pr - 1;
            Pt pc{eye.x + lookDx * room, eye.y + lookDy * room};
            circle(cr, pc.x, pc.y, pr);
            fillStroke(cr, hex(0x2A1C14), 0);
            circle(cr, pc.x - pr * 0.3, pc.y + pr * 0.35, pr * 0.3);
            fillStroke(cr, kWhite, 0);
        }
    }
    // Dark fur is used where there are patches, because darkened pale fur would give a grey brow.
    brows(cr, e, g, L.patches ? L.furDark : darker(L.fur, 0.45));
    // nose
    if (animal == "cow" || animal == "giraffe") {
        for (int s = -1; s <= 1; s += 2) {
            // Nostrils take their spacing from the muzzle and their height from the nose point, so
            // both values must be set for these two animals.
            ellipse(cr, g.muzzle.x + s * g.mrx * 0.56, g.nose.y + g.mry * 0.05, g.mrx * 0.13, g.mry * 0.2, s * 0.3);
            fillStroke(cr, L.nose, 0);
        }
    } else if (animal == "cat") {
        poly(cr, {{g.nose.x - g.rx * 0.07, g.nose.y + g.rx * 0.04}, {g.nose.x + g.rx * 0.07, g.nose.y + g.rx * 0.04},
                  {g.nose.x, g.nose.y - g.rx * 0.05}});
        fillStroke(cr, L.nose, lw * 0.6);
    } else {
        double nrx = g.rx * (animal == "panda" ? 0.11 : 0.15), nry = nrx * 0.65;
        ellipse(cr, g.nose.x, g.nose.y, nrx, nry);
        fillStroke(cr, L.nose, lw * 0.6);
        circle(cr, g.nose.x - nrx * 0.35, g.nose.y + nry * 0.3, nry * 0.3);
        set(cr, kWhite, 0.6);
        cairo_fill(cr);
    }
    // Joins the nose to the mouth. Animals with two nostrils have no central nose for the line to
    // start from.
    if (animal != "cow" && animal != "giraffe")
        line(cr, g.nose.x, g.nose.y, g.mouth.x, g.mouth.y + g.mouthW * 0.12, lw * 0.6, kInk);
    mouthShape(cr, e, g.mouth, g.mouthW, std::max(3.0, lw * 0.85));
    if (L.whiskers) {
        // Three whiskers on each side start close together on the muzzle and spread out: their
        // spacing grows from 0.25 to 0.55 of its half-height.
        for (int s = -1; s <= 1; s += 2)
            for (int i = -1; i <= 1; ++i)
                line(cr, g.muzzle.x + s * g.mrx * 0.7, g.muzzle.y + i * g.mry * 0.25, g.muzzle.x + s * g.mrx * 1.6,
                     g.muzzle.y + i * g.mry * 0.55, std::max(2.0, lw * 0.4), kInk);
    }
    if (e == Expr::Happy || e == Expr::Thermo || e == Expr::Cheer || e == Expr::Wink) {
        // The thermometer face gets redder and more opaque cheeks than the cheerful ones.
        RGB ch = e == Expr::Thermo ? hex(0xFF4A4A) : hex(0xFF9AA8);
        for (int s = -1; s <= 1; s += 2) {
            Pt eye = s < 0 ? g.eyeL : g.eyeR;
            ellipse(cr, eye.x + s * g.rw * 0.3, eye.y - g.rw * 1.7, g.rw * 0.75, g.rw * 0.45);
            set(cr, ch, e == Expr::Thermo ? 0.75 : 0.6);
            cairo_fill(cr);
        }
    }
    if (e == Expr::Sad || e == Expr::Cry) {
        // Crying puts a tear under both eyes, while sadness puts one under the right eye alone.
        int n = e == Expr::Cry ? 2 : 1;
        for (int k = 0; k < n; ++k) {
            Pt eye = k == 0 ? g.eyeR : g.eyeL;
            cairo_save(cr);
            cairo_translate(cr, eye.x + (k ? -1 : 1) * g.rw * 0.5, eye.y - g.rw * 1.5);
            // The axis is turned back for the drop shape, as these heads are drawn with y growing
            // upward. The translate comes first, so the flip happens around the tear's own origin
            // and not around the picture's edge.
            cairo_scale(cr, 1, -1);
            drop(cr, 0, 0, g.rw * 0.32);
            fillStroke(cr, hex(0x7CC8FF), 2.5);
            cairo_restore(cr);
        }
    }
    if (e == Expr::Splinters || e == Expr::Thermo) {
        cairo_save(cr);
        // A single drop near the right temple, sized from the head and not from the eye.
        cairo_translate(cr, g.c.x + g.rx * 0.78, g.c.y + g.ry * 0.42);
        cairo_scale(cr, 1, -1);
        drop(cr, 0, 0, g.rx * 0.07);
        fillStroke(cr, hex(0x9ED8FF), 2.5);
        cairo_restore(cr);
    }
}

// ---- bodies ---------------------------------------------------------------------------------

namespace {

void limb(cairo_t* cr, Pt a, Pt b, double w, RGB c, double lw) { line(cr, a.x, a.y, b.x, b.y, w, c, lw); }

// Draws a body without a head, from back to front: legs, tail, torso, belly and arms. The hands
// are given as absolute points, so callers can pose the arms to fit other sprites. The caller
// draws the head separately.
void drawBody(cairo_t* cr, const std::string& animal, Pt c, double rx, double ry, Pt handL, Pt handR, double lw,
              bool gown) {
    const Look& L = lookOf(animal);
    RGB limbC = L.patches ? L.furDark : L.fur;
    // legs
    for (int s = -1; s <= 1; s += 2) {
        // The hip lies inside the torso's ellipse, which is painted afterwards and hides the
        // joint. The foot ends just below the torso.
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
    }
    ellipse(cr, c.x, c.y, rx, ry);
    fillStroke(cr, gown ? hex(0xA8DCF5) : L.fur, lw);
    cairo_save(cr);
    // Keeps the belly, spots and dark band inside the torso's outline, so they may be drawn larger
    // than the part that shows.
    ellipse(cr, c.x, c.y, rx - lw / 2, ry - lw / 2);
    cairo_clip(cr);
    if (gown) {
        // Dots every 60 units across the gown. With a half-width of 170 that makes six, and the
        // clip cuts off what falls outside.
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
            // Wider than the torso on purpose: the clip trims the ends, which leaves a dark band
            // across the shoulders that joins the dark arms.
            rrectC(cr, c.x, c.y + ry * 0.75, rx * 2.2, ry * 0.55, ry * 0.25);
            fillStroke(cr, L.furDark, 0);
        }
    }
    cairo_restore(cr);
    // arms
    for (int s = -1; s <= 1; s += 2) {
        // bpchar repeats this shoulder formula to aim the arm through the cuff, so the two must be
        // changed together.
        Pt sh{c.x + s * rx * 0.78, c.y + ry * 0.55};
        Pt hand = s < 0 ? handL : handR;
        // Arms come after the torso, so they lie in front of it. The paw drawn next covers the end
        // of the limb.
        limb(cr, sh, hand, rx * 0.5, limbC, lw);
        circle(cr, hand.x, hand.y, rx * 0.3);
        fillStroke(cr, limbC, lw);
        circle(cr, hand.x, hand.y - rx * 0.04, rx * 0.13);
        fillStroke(cr, L.patches ? hex(0x55555C) : (animal == "cow" ? hex(0x5A4638) : L.ear), 0);
    }
}

// Full figure (home scene, cheering frames, story cards).
}  // namespace

void drawFigure(cairo_t* cr, const std::string& animal, double cx, double base, double h, Expr e, int arms) {
    const Look& L = lookOf(animal);
    double lw = std::max(3.0, h / 60);
    bool giraffe = animal == "giraffe";
    // The head's radius as a share of the height. For a height of 360 it is about 79 for most
    // animals, 58 for one with a mane and 50 for the giraffe.
    double hr = giraffe ? h * 0.14 : L.mane ? h * 0.16 : h * 0.22;
    // Measured down from the top of the figure. The mane needs the larger factor, because it rises
    // well above the head it surrounds.
    double headY = base + h - hr * (L.mane ? 1.75 : 1.05);
    Pt torso{cx, base + (giraffe ? h * 0.22 : h * 0.33)};
    double trx = giraffe ? h * 0.2 : h * 0.2, try_ = giraffe ? h * 0.16 : h * 0.22;
    RGB limbC = L.patches ? L.furDark : L.fur;
    // The giraffe has its own proportions and a neck, and returns early, so the arms argument has
    // no effect on it.
    if (giraffe) {
        for (int s = -1; s <= 1; s += 2) {
            limb(cr, {cx + s * trx * 0.55, torso.y}, {cx + s * trx * 0.6, base + lw}, trx * 0.28, L.fur, lw);
        }
        // The neck runs from inside the torso to inside the head. Both are painted later and hide
        // its ends.
        limb(cr, {cx, torso.y + try_ * 0.3}, {cx, headY - hr * 0.5}, hr * 0.8, L.fur, lw);
        for (int i = 0; i < 5; ++i) {
            // Spots climb the neck in fifths of the distance from the torso's top to the head's
            // centre, shifted 8 to the right and left in turn.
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
        g.lw = lw;
        drawHead(cr, "giraffe", g, e, true);
        return;
    }
    for (int s = -1; s <= 1; s += 2) {
        // The foot is tied to base, not to the torso, so the figure stands on the given ground
        // line whatever its proportions.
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
    // The belly and the dark band below reach past this inset ellipse and are cut to it. The
    // restore before the arms is essential, or the arms would be cut as well.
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
        // 0 keeps both arms down, 1 raises the right one and 2 raises both.
        bool up = arms == 2 || (arms == 1 && s > 0);
        // A raised hand goes up to 1.75 torso half-heights above the centre, while a lowered one
        // hangs a little below the middle and outside the body.
        Pt hand = up ? Pt{cx + s * trx * 1.35, torso.y + try_ * 1.75} : Pt{cx + s * trx * 1.1, torso.y - try_ * 0.35};
        limb(cr, sh, hand, trx * 0.42, limbC, lw);
        circle(cr, hand.x, hand.y, trx * 0.26);
        fillStroke(cr, limbC, lw);
    }
    HeadGeom g = standardHead(animal, {cx, headY}, hr);
    g.lw = lw;
    // Last, so that the head overlaps the torso and the raised arms.
    drawHead(cr, animal, g, e, true);
}

namespace {

// ---- ward recipes ---------------------------------------------------------------------------

HeadGeom wardHead(const WardGeom& w) {
    // Copies measured positions and not the proportions of standardHead, because the ward's other
    // sprites are lined up with these exact points. mrx, mry and mouthW must be carried over too,
    // as drawHead scales the nose area and mouth by them.
    HeadGeom g;
    g.c = w.head;
    g.rx = w.hrx;
    g.ry = w.hry;
    g.eyeL = w.eyeL;
    g.eyeR = w.eyeR;
    g.rw = w.rw;
    g.nose = w.nose;
    g.mouth = w.mouth;
    g.mouthW = w.mouthW;
    g.muzzle = w.muzzle;
    g.mrx = w.mrx;
    g.mry = w.mry;
    g.lw = 6;
    return g;
}

void body(Pic& p, const Args& a) {
    const WardGeom& w = ward(arg(a, 0));
    // The frame is set from the sprite's place on the canvas, and the body is then drawn at canvas
    // coordinates. face does the same with its own place, so the two pictures fit together when
    // each is shown at its position.
    designFrame(p.cr, p.w, p.h, w.body.x, w.body.y);
    drawBody(p.cr, w.name, w.torso, w.trx, w.try_, w.handL, w.handR, 6, false);
}

void face(Pic& p, const Args& a) {
    const WardGeom& w = ward(arg(a, 0));
    designFrame(p.cr, p.w, p.h, w.face.x, w.face.y);
    // The second argument picks the expression, and a missing pupil is intended: the eyeball is a
    // sprite of its own that can move over the white.
    drawHead(p.cr, w.name, wardHead(w), exprOf(arg(a, 1)), false);
}

// The pupil, centred across and up so that a mirrored copy matches; see the manifest sizes.
void eyeball(Pic& p, const Args&) {
    double r = std::min(p.w, p.h) / 2.0 - 2;
    circle(p.cr, p.w / 2.0, p.h / 2.0, r);
    fillStroke(p.cr, hex(0x2A1C14), std::max(1.5, r / 7), hex(0x120A06));
    // This recipe keeps the picture's own axis, so subtracting from y puts the highlight above the
    // centre. It has no sideways shift.
    circle(p.cr, p.w / 2.0, p.h / 2.0 - r * 0.4, r * 0.32);
    fillStroke(p.cr, kWhite, 0);
}

// Lids over both eyes, frame k of n: 0 open (lashes only), n-1 shut.
void lids(cairo_t* cr, const Look& L, Pt eyeL, Pt eyeR, double rw, double f, double lw) {
    // a white-furred lid would vanish on the white of the eye: shade it a little
    bool pale = L.fur.r + L.fur.g + L.fur.b > 2.8;
    // Near-white fur needs a sum above 2.8 out of 3. The cow reaches about 2.93 and is shaded,
    // while the lion, at about 2.09, keeps its own colour.
    RGB lid = L.patches ? L.furDark : pale ? hex(0xE6DCD6) : L.fur;
    RGB edge = L.patches ? hex(0xBBBBC4) : kInk;
    for (int s = -1; s <= 1; s += 2) {
        Pt e = s < 0 ? eyeL : eyeR;
        // For the cat, with eyes at height 710 and a radius of 39, f = 0.25 puts the lid edge at
        // 729.5, and f = 1 puts it at 671, the bottom of the eye.
        double top = e.y + rw, yl = top - f * 2 * rw;
        if (f > 0) {
            cairo_save(cr);
            circle(cr, e.x, e.y, rw + lw * 0.4);
            cairo_clip(cr);
            set(cr, lid);
            // Reaches past the eye on both sides and above. The round clip gives the lid its
            // shape, and just the lower edge yl matters.
            cairo_rectangle(cr, e.x - rw - lw, yl, 2 * rw + 2 * lw, top - yl + lw);
            cairo_fill(cr);
            cairo_restore(cr);
            // The eye's rim is drawn again because the lid has just covered it.
            circle(cr, e.x, e.y, rw);
            strokeOnly(cr, lw * 0.7);
            // Half the chord at the lid edge: for the cat at a quarter shut it is about 33.8, so
            // the edge line ends on the rim.
            double dy = yl - e.y, half = std::sqrt(std::max(0.0, rw * rw - dy * dy));
            // Compared with a little less than 1, so that a fraction with a rounding error still
            // counts as shut.
            if (f < 0.999) {
                line(cr, e.x - half, yl, e.x + half, yl, lw * 0.8, edge);
            } else {
                cairo_new_path(cr);
                cairo_arc_negative(cr, e.x, e.y + rw * 0.35, rw * 0.75, -0.15 * M_PI, -0.85 * M_PI);
                strokeOnly(cr, lw * 0.9, edge);
            }
        }
        // lashes along the lid edge
        double ly = f < 0.999 ? top - f * 2 * rw : e.y - rw * 0.3;
        double dy = ly - e.y, half = std::sqrt(std::max(0.0, rw * rw - dy * dy));
        if (f >= 0.999) half = rw * 0.7;
        for (int i = 0; i < 3; ++i) {
            // s pushes the lashes toward the outer corner of each eye, at 0.4, 0.7 and 1.0 of the
            // half-width.
            double x = e.x + s * (half * (0.4 + 0.3 * i));
            line(cr, x, ly + (f >= 0.999 ? 0 : -1), x + s * rw * 0.22, ly + rw * 0.22 * (f >= 0.999 ? -1 : 1) + 2,
                 std::max(2.0, lw * 0.45), edge);
        }
    }
}

void eyelid(Pic& p, const Args& a) {
    const WardGeom& w = ward(arg(a, 0));
    // Ward lid frames count from 0, unlike the dentist's blink frames, which count from 1. The
    // frame count defaults to 5.
    int k = argi(a, 1), n = argi(a, 2, 5);
    designFrame(p.cr, p.w, p.h, w.eyelid.x, w.eyelid.y);
    lids(p.cr, lookOf(w.name), w.eyeL, w.eyeR, w.rw, n > 1 ? double(k) / (n - 1) : 1.0, 6);
}

void eyeinjury(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    double c = p.w / 2.0, r = p.w / 2.0 - 4;
    circle(cr, c, c, r);
    set(cr, hex(0xE0486A), 0.42);
    cairo_fill(cr);
    // A stroke 8 wide on this radius stays 1 inside the edge of the disc, so the ring does not
    // widen the shape.
    circle(cr, c, c, r - 5);
    strokeOnly(cr, 8, hex(0xA8305A), 0.8);
    for (int i = 0; i < 5; ++i) {
        double an = i * 1.25 + 0.3;
        line(cr, c + (r - 6) * std::cos(an), c + (r - 6) * std::sin(an), c + (r - 16) * std::cos(an + 0.2),
             c + (r - 16) * std::sin(an + 0.2), 2.5, hex(0xC8304A));
    }
}

void homeanimal(Pic& p, const Args& a) {
    yUp(p.cr, p.h);
    std::string an = arg(a, 0);
    // Frame 2 is the blink, and any other number gives the happy face. The rest of the figure is
    // identical, so switching frames moves nothing else.
    bool blink = argi(a, 1) == 2;
    drawFigure(p.cr, an, p.w / 2.0, 6, p.h - 12, blink ? Expr::Blink : Expr::Happy, an == "giraffe" ? 0 : 1);
}

RGB cardColour(const std::string& an) {
    if (an == "bear") return hex(0xFFB6A0);
    if (an == "cat") return hex(0xA8E0FF);
    if (an == "cow") return hex(0xB8E986);
    if (an == "dog") return hex(0xFFD86E);
    if (an == "panda") return hex(0xD7B8FF);
    return hex(0xFF9FC8);
}

void selanimal(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    std::string an = arg(a, 0);
    bool pressed = argi(a, 1) == 2;
    RGB cc = cardColour(an);
    circle(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 8);
    fillStroke(cr, pressed ? lighter(cc, 0.45) : cc, 8, pressed ? hex(0xFFFFFF) : kInk);
    if (pressed) {
        circle(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 8);
        strokeOnly(cr, 4, kInk);
    }
    cairo_save(cr);
    // Clips to the inner edge of the card's 8-wide outline. The shoulders and the mane can then
    // run past the circle without touching the ring.
    circle(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 12);
    cairo_clip(cr);
    yUp(cr, p.h);
    const Look& L = lookOf(an);
    ellipse(cr, p.w / 2.0, 10, 120, 80);
    fillStroke(cr, L.patches ? L.furDark : L.fur, 6);
    // A radius of 98 would let the lion's mane, at over one and a half times that, fill more than
    // the card, so its head is drawn at 78.
    HeadGeom g = standardHead(an, {p.w / 2.0, p.h * (an == "lion" ? 0.5 : 0.47)}, an == "lion" ? 78 : 98);
    g.lw = 6;
    drawHead(cr, an, g, pressed ? Expr::Happy : Expr::Normal, true);
    cairo_restore(cr);
    if (pressed) {
        for (int i = 0; i < 3; ++i) {
            // Drawn after the restore, so y grows downward again and the stars sit near the top
            // edge, at x = 50, 160 and 270.
            star(cr, 50 + i * 110, 40 + (i % 2) * 10, 18, 7, 4);
            fillStroke(cr, hex(0xFFE066), 3);
        }
    }
}

void story(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    std::string an = arg(a, 0), dep = arg(a, 1);
    // Here and for the panel and label, any word other than the first two gets the dentist's look.
    RGB frame = dep == "stomuch" ? hex(0xF29CA3) : dep == "hospital" ? hex(0x7FB8E6) : hex(0x8DD06A);
    set(cr, frame);
    cairo_paint(cr);
    rrect(cr, 24, 24, p.w - 48, p.h - 48, 36);
    fillStroke(cr, dep == "stomuch" ? hex(0xFFE8EC) : dep == "hospital" ? hex(0xE8F4FF) : hex(0xEFFFF0), 6);
    const char* label = dep == "stomuch" ? "Tummy check" : dep == "hospital" ? "Hospital" : "Dentist";
    text(cr, p.w / 2.0, p.h - 70, 46, label, kWhite, 6);
    cairo_save(cr);
    // Needed by the furniture and the figure. The restore after the figure brings back the
    // downward axis, on which the icons are placed.
    yUp(cr, p.h);
    if (dep == "hospital") {
        rrect(cr, 60, 120, p.w - 120, 120, 24);
        fillStroke(cr, kWhite, 6);
        rrect(cr, 50, 100, 40, 260, 14);
        fillStroke(cr, hex(0x7FB8E6), 6);
        rrect(cr, p.w - 90, 100, 40, 200, 14);
        fillStroke(cr, hex(0x7FB8E6), 6);
    } else if (dep == "dentist") {
        rrect(cr, 110, 110, p.w - 220, 60, 20);
        fillStroke(cr, hex(0x5FB8C8), 6);
    }
    drawFigure(cr, an, p.w / 2.0, 130, 360, dep == "dentist" ? Expr::Medicine : dep == "hospital" ? Expr::Sad : Expr::Thermo,
               0);
    cairo_restore(cr);
    if (dep == "stomuch") {
        circle(cr, p.w / 2.0, p.h - 250, 60);
        fillStroke(cr, hex(0xBFE8FF), 8);
        // Starts just outside the lens: 45 across and 45 down is about 64 from its centre, against
        // a radius of 60.
        line(cr, p.w / 2.0 + 45, p.h - 205, p.w / 2.0 + 110, p.h - 140, 22, hex(0x8A5A34), 4);
    } else if (dep == "hospital") {
        toolIcon(cr, "thermometer", p.w - 110, 110, 90);
    } else {
        toolIcon(cr, "tooth", p.w - 100, 110, 90);
        toolIcon(cr, "brush", 100, 110, 90);
    }
}

void lvlchar(Pic& p, const Args& a) {
    yUp(p.cr, p.h);
    int f = argi(a, 1, 1);
    Expr e = f == 1 ? Expr::Happy : f == 2 ? Expr::Cheer : Expr::Wink;
    // The height is 30 less than the picture, so even the jump, starting at 22, ends 8 below the
    // top edge.
    drawFigure(p.cr, arg(a, 0), p.w / 2.0, 8 + (f == 2 ? 14 : 0), p.h - 30, e, f == 1 ? 0 : f == 2 ? 2 : 1);
}

// ---- blood pressure --------------------------------------------------------------------------

struct BpGeom {
    const char* name;
    // The cuff's place on the canvas. bpchar bends the arm to meet it, so changing a value moves
    // the arm as well.
    Pt cuff;
};
const BpGeom kBp[] = {{"bear", {245, 355}}, {"cat", {320, 385}}, {"cow", {395, 385}},
                      {"dog", {225, 275}},  {"panda", {360, 420}}, {"lion", {232, 250}}};

void bpchar(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    std::string an = arg(a, 0);
    Pt cuff = kBp[0].cuff;
    for (const BpGeom& b : kBp)
        if (an == b.name) cuff = b.cuff;
    designFrame(cr, p.w, p.h, 384, 512);
    const Look& L = lookOf(an);
    Pt torso{384, 470};
    double rx = 170, ry = 210;
    // For the bear the shoulder is at about 251, 585 and the cuff at 245, 355. The direction
    // between them is almost straight down, and going 110 further puts the hand at about 242, 245.
    // The cuff must not coincide with the shoulder, or the division has no direction to use.
    Pt sh{torso.x - rx * 0.78, torso.y + ry * 0.55};
    double dx = cuff.x - sh.x, dy = cuff.y - sh.y, d = std::hypot(dx, dy);
    Pt hand{cuff.x + dx / d * 110, cuff.y + dy / d * 110};
    drawBody(cr, an, torso, rx, ry, hand, {560, 330}, 6, false);
    (void)L;
    HeadGeom g = standardHead(an, {384, 790}, 150);
    g.lw = 6;
    // The look offsets turn the pupils to the right and slightly down.
    drawHead(cr, an, g, Expr::Normal, true, 0.4, -0.3);
}

void bpbelt(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    rrect(cr, 8, 10, p.w - 16, p.h - 20, 26);
    fillStroke(cr, hex(0x3F6FCF), 6);
    rrect(cr, 22, 26, p.w - 44, 22, 10);
    fillStroke(cr, hex(0xC8D8F8), 3);
    for (int i = 0; i < 4; ++i) {
        // The first and last dots lie 30 from the ends, with the others evenly between them.
        circle(cr, 30 + i * (p.w - 60) / 3.0, p.h - 32, 6);
        fillStroke(cr, kWhite, 0);
    }
}

// ---- dentist close-ups -----------------------------------------------------------------------

void dentchar(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    std::string an = arg(a, 0);
    const DentGeom& dg = dent(an);
    const Look& L = lookOf(an);
    // The middle of the 768 x 1024 canvas, so this picture covers the canvas as a whole and not
    // one part of it.
    designFrame(cr, p.w, p.h, 384, 512);
    // shoulders with a dentist bib
    ellipse(cr, 384, 20, 360, 200);
    fillStroke(cr, L.patches ? L.furDark : L.fur, 7);
    // The bib's lower edge lies at -20, below the canvas, so its bottom outline stays out of
    // sight.
    poly(cr, {{250, 190}, {518, 190}, {470, -20}, {298, -20}});
    fillStroke(cr, hex(0x8FD3F5), 6);
    HeadGeom g;
    g.c = {384, 560};
    g.rx = 300;
    g.ry = 320;
    g.eyeL = dg.eyeL;
    g.eyeR = dg.eyeR;
    g.rw = dg.rw;
    g.nose = {384, 582};
    g.mouth = {384, 460};
    g.mouthW = 0;
    g.muzzle = {384, 470};
    g.mrx = 240;
    g.mry = 150;
    g.lw = 7;
    if (L.mane) {
        // The mane is 1.55 times as wide as the head: 250 gives about 388, close to half the
        // canvas, where 300 would give 465.
        g.rx = 250;
        g.ry = 270;
    }
    // head without eyes and mouth: draw head, then cover eye whites area with nothing (eye sprite on top)
    drawHead(cr, an, g, Expr::Normal, false);
    // the mouth opening
    ellipse(cr, 384, 458, 165, 98);
    fillStroke(cr, hex(0x7A1E2C), 7);
    ellipse(cr, 384, 440, 120, 55);
    fillStroke(cr, hex(0x5A1220), 0);
}

void denteye(Pic& p, const Args& a) {
    const DentGeom& dg = dent(arg(a, 0));
    designFrame(p.cr, p.w, p.h, dg.eye.x, dg.eye.y);
    // Both whites are in one sprite, at the same centres and radius that the lids use, so the lids
    // cover them exactly.
    for (Pt e : {dg.eyeL, dg.eyeR}) {
        circle(p.cr, e.x, e.y, dg.rw);
        fillStroke(p.cr, kWhite, 6);
    }
}

void dentred(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const DentGeom& dg = dent(arg(a, 0));
    double c = p.w / 2.0, r = dg.rw;
    cairo_save(cr);
    // The picture's middle is the centre on both axes, and the radius comes from the table
    // unscaled, so the picture must be square and at least as wide as the eye.
    circle(cr, c, c, r - 2);
    cairo_clip(cr);
    circle(cr, c, c, r);
    set(cr, hex(0xFF5A6E), 0.35);
    cairo_fill(cr);
    // The text includes the animal's name, so the vein pattern depends on the animal and on no
    // outside state.
    Rng rng(arg(a, 0) + "red");
    for (int i = 0; i < 9; ++i) {
        double an = rng.range(0, 2 * M_PI);
        cairo_move_to(cr, c + r * std::cos(an), c + r * std::sin(an));
        // Each vein starts on the rim and ends at 0.4 of the radius. The angle swings by +0.2,
        // -0.15 and +0.1 on the way, which makes the line wavy.
        cairo_curve_to(cr, c + r * 0.7 * std::cos(an + 0.2), c + r * 0.7 * std::sin(an + 0.2),
                       c + r * 0.55 * std::cos(an - 0.15), c + r * 0.55 * std::sin(an - 0.15),
                       c + r * 0.4 * std::cos(an + 0.1), c + r * 0.4 * std::sin(an + 0.1));
        strokeOnly(cr, 3, hex(0xD8203A), 0.9);
    }
    cairo_restore(cr);
}

void dentlidFrame(Pic& p, const std::string& an, double f, bool cry, int cryFrame) {
    cairo_t* cr = p.cr;
    const DentGeom& dg = dent(an);
    designFrame(cr, p.w, p.h, dg.lash.x, dg.lash.y);
    const Look& L = lookOf(an);
    if (!cry) {
        lids(cr, L, dg.eyeL, dg.eyeR, dg.rw, f, 7);
        // Adds a heavy line over the top of each open eye. Partly shut frames skip it, because
        // their lid edge already carries a line.
        if (f == 0)
            for (Pt e : {dg.eyeL, dg.eyeR}) {
                cairo_new_path(cr);
                cairo_arc(cr, e.x, e.y, dg.rw + 3, 0.15 * M_PI, 0.85 * M_PI);
                strokeOnly(cr, 8, L.patches ? hex(0x55555C) : kInk);
            }
        return;
    }
    bool pale = L.fur.r + L.fur.g + L.fur.b > 2.8;
    RGB lid = L.patches ? L.furDark : pale ? hex(0xE6DCD6) : L.fur;
    for (int s = -1; s <= 1; s += 2) {
        Pt e = s < 0 ? dg.eyeL : dg.eyeR;
        // Three units larger than the eye, enough to hide the white and the inner half of its
        // outline.
        circle(cr, e.x, e.y, dg.rw + 3);
        fillStroke(cr, lid, 0);
        cairo_new_path(cr);
        cairo_arc(cr, e.x, e.y - dg.rw * 0.2, dg.rw * 0.7, 0.15 * M_PI, 0.85 * M_PI);
        strokeOnly(cr, 8, L.patches ? kWhite : kInk);
        for (int k = 0; k < 2; ++k) {
            double ty = e.y - dg.rw * (0.6 + 0.5 * ((k + cryFrame) % 2));
            cairo_save(cr);
            cairo_translate(cr, e.x + s * dg.rw * 0.75, ty);
            // The drop is drawn with y growing downward, around its own origin. Saving and
            // restoring for each drop keeps the translations from adding up.
            cairo_scale(cr, 1, -1);
            drop(cr, 0, 0, dg.rw * 0.2);
            fillStroke(cr, hex(0x7CC8FF), 3);
            cairo_restore(cr);
        }
    }
}

void dentball(Pic& p, const Args& a) { eyeball(p, a); }
void dentlash(Pic& p, const Args& a) { dentlidFrame(p, arg(a, 0), 0, false, 0); }
void dentblink(Pic& p, const Args& a) {
    int f = argi(a, 1, 2), last = argi(a, 2, 5);
    // Frame 2 of 5, the default, gives 0.25. Frame 1 gives exactly 0 and so looks the same as the
    // picture from dentlash.
    dentlidFrame(p, arg(a, 0), double(f - 1) / (last - 1), false, 0);
}
// With cry set, the lids are always drawn shut and the fraction passed here is not used.
void dentcry(Pic& p, const Args& a) { dentlidFrame(p, arg(a, 0), 1, true, argi(a, 1, 1)); }

}  // namespace

void registerAnimals(std::map<std::string, Recipe>& m) {
    // The keys are the recipe names, and each function shares one signature so that it can be
    // stored in the map. A name that is already present is overwritten.
    m["body"] = body;
    m["face"] = face;
    m["eyeball"] = eyeball;
    m["eyelid"] = eyelid;
    m["eyeinjury"] = eyeinjury;
    m["homeanimal"] = homeanimal;
    m["selanimal"] = selanimal;
    m["story"] = story;
    m["lvlchar"] = lvlchar;
    m["bpchar"] = bpchar;
    m["bpbelt"] = bpbelt;
    m["dentchar"] = dentchar;
    m["denteye"] = denteye;
    m["dentred"] = dentred;
    m["dentball"] = dentball;
    m["dentlash"] = dentlash;
    m["dentblink"] = dentblink;
    m["dentcry"] = dentcry;
    (void)kAnimalByNumber;
}

}  // namespace forge
