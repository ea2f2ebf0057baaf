// asset-forge recipes for the animals in the shell's scenes: home figures, patient-selection
// portraits, story cards, cheering frames and the blood-pressure patient with its cuff.
#include <cmath>
#include <string>

#include "figure.h"
#include "pressure_cuff_table.h"
#include "recipes.h"
#include "shared.h"

namespace forge {

namespace {

// Word 2: pixels the figure stands left of the picture's middle (the one at the screen's right
// edge keeps its waving hand on the screen).
void homeanimal(Pic& p, const Args& a) {
    // The figure stands 6 pixels above the bottom edge and is p.h - 12 tall, so it ends 6 pixels
    // below the top.
    yUp(p.cr, p.h);
    std::string an = arg(a, 0);
    bool blink = argi(a, 1) == 2;
    cairo_translate(p.cr, -argi(a, 2), 0);
    drawFigure(p.cr, an, p.w / 2.0, 6, p.h - 12, blink ? Expr::Blink : Expr::Happy, an == "giraffe" ? 0 : 1);
}

// Any name without a line of its own, the lion and the giraffe included, gets the pink at the end,
// so an unknown animal still draws.
RGB cardColour(const std::string& an) {
    if (an == "bear") return hex(0xFFB6A0);
    if (an == "cat") return hex(0xA8E0FF);
    if (an == "cow") return hex(0xB8E986);
    if (an == "dog") return hex(0xFFD86E);
    if (an == "panda") return hex(0xD7B8FF);
    return hex(0xFF9FC8);
}

// Works in three layers: the disc and its ring in y-down pixels, the portrait clipped and flipped
// to y-up, then, for the pressed state, stars in y-down pixels again.
void selanimal(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    std::string an = arg(a, 0);
    bool pressed = argi(a, 1) == 2;
    RGB cc = cardColour(an);
    circle(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 8);
    fillStroke(cr, pressed ? lighter(cc, 0.45) : cc, 8, pressed ? hex(0xFFFFFF) : kInk);
    if (pressed) {
        // The same circle is stroked again at half the width: the ink covers the middle 4 pixels
        // of the 8-pixel white ring and leaves 2 pixels of white on either side.
        circle(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 8);
        strokeOnly(cr, 4, kInk);
    }
    cairo_save(cr);
    // The clip radius is the ring's inner edge: the ring is centred on p.w / 2 - 8 and reaches 4
    // pixels inwards. The portrait therefore cannot paint over the ring.
    circle(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 12);
    cairo_clip(cr);
    yUp(cr, p.h);
    const Look& L = lookOf(an);
    ellipse(cr, p.w / 2.0, 10, 120, 80);
    fillStroke(cr, L.patches ? L.furDark : L.fur, 6);
    HeadGeom g = standardHead(an, {p.w / 2.0, p.h * (an == "lion" ? 0.5 : 0.47)}, an == "lion" ? 78 : 98);
    g.lw = 6;
    drawHead(cr, an, g, pressed ? Expr::Happy : Expr::Normal, true);
    // Drops both the clip and the flip; the stars below count y from the top and reach outside the
    // clip circle.
    cairo_restore(cr);
    if (pressed) {
        for (int i = 0; i < 3; ++i) {
            star(cr, 50 + i * 110, 40 + (i % 2) * 10, 18, 7, 4);
            fillStroke(cr, hex(0xFFE066), 3);
        }
    }
}

// Any second word but stomuch or hospital takes the dentist's colours, label and icons, while the
// low box and the Medicine face need the exact word dentist.
void story(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    std::string an = arg(a, 0), dep = arg(a, 1);
    RGB frame = dep == "stomuch" ? hex(0xF29CA3) : dep == "hospital" ? hex(0x7FB8E6) : hex(0x8DD06A);
    set(cr, frame);
    cairo_paint(cr);
    rrect(cr, 24, 24, p.w - 48, p.h - 48, 36);
    fillStroke(cr, dep == "stomuch" ? hex(0xFFE8EC) : dep == "hospital" ? hex(0xE8F4FF) : hex(0xEFFFF0), 6);
    const char* label = dep == "stomuch" ? "Tummy check" : dep == "hospital" ? "Hospital" : "Dentist";
    text(cr, p.w / 2.0, p.h - 70, 46, label, kWhite, 6);
    cairo_save(cr);
    // Only the furniture and the figure are drawn y-up. The label above and the props after the
    // restore use y-down pixels, so moving a call across this pair changes where it lands.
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
        // The handle starts 45 right of and 45 below the lens centre, about 63.6 pixels out, which
        // is just on the rim of the 60-pixel lens.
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
    // the cheering frame jumps: it stands higher, and is as much shorter, so that its top stays in
    const double jump = f == 2 ? 14 : 0;  // pixels
    // The top is at p.h - 22 in each frame: 8 + (p.h - 30) at rest, and 22 + (p.h - 44) in the
    // jump.
    drawFigure(p.cr, arg(a, 0), p.w / 2.0, 8 + jump, p.h - 30 - jump, e, f == 1 ? 0 : f == 2 ? 2 : 1);
}

// ---- blood pressure --------------------------------------------------------------------------

void bpchar(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    std::string an = arg(a, 0);
    // The first table row's cuff serves as the default for an animal that has no row.
    Pt cuff = kBp[0].cuff;
    for (const BpGeom& b : kBp)
        if (an == b.name) cuff = b.cuff;
    designFrame(cr, p.w, p.h, 384, 512);
    Pt torso{384, 470};
    double rx = 170, ry = 210;
    Pt sh{torso.x - rx * 0.78, torso.y + ry * 0.55};
    double dx = cuff.x - sh.x, dy = cuff.y - sh.y, d = std::hypot(dx, dy);
    // Puts the hand 110 units beyond the cuff on the straight line from sh, so that the cuff point
    // lies between the two. With dx = -60 and dy = -80, d is 100 and the hand is 66 left of and 88
    // below the cuff. The cuff must not coincide with sh, since d divides here.
    Pt hand{cuff.x + dx / d * 110, cuff.y + dy / d * 110};
    drawBody(cr, an, torso, rx, ry, hand, {560, 330}, 6, false);
    HeadGeom g = standardHead(an, {384, 790}, 150);
    g.lw = 6;
    drawHead(cr, an, g, Expr::Calm, true, 0.4, -0.3);  // waiting for the check, not grinning
}

void bpbelt(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    rrect(cr, 8, 10, p.w - 16, p.h - 20, 26);
    fillStroke(cr, hex(0x3F6FCF), 6);
    rrect(cr, 22, 26, p.w - 44, 22, 10);
    fillStroke(cr, hex(0xC8D8F8), 3);
    for (int i = 0; i < 4; ++i) {
        // Four dots make three gaps, running from 30 to p.w - 30; a 210-pixel belt has them at 30,
        // 80, 130 and 180.
        circle(cr, 30 + i * (p.w - 60) / 3.0, p.h - 32, 6);
        fillStroke(cr, kWhite, 0);
    }
}

}  // namespace

// The keys are the recipe names, and a key already in the map is replaced by the one set here.
void registerAnimalScenes(std::map<std::string, Recipe>& m) {
    m["homeanimal"] = homeanimal;
    m["selanimal"] = selanimal;
    m["story"] = story;
    m["lvlchar"] = lvlchar;
    m["bpchar"] = bpchar;
    m["bpbelt"] = bpbelt;
}

}  // namespace forge
