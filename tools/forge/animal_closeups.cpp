// asset-forge recipes for the animals' close-ups: the ward patient's body, face, eyeballs,
// eyelids and eye injury lined up with the ward's patient positions, and the dentist's close-ups.
#include <algorithm>
#include <cmath>
#include <string>

#include "dentist_closeup_table.h"
#include "figure.h"
#include "recipes.h"
#include "ward_patient_table.h"

namespace forge {

namespace {

// Draws the sprites for the ward patient and the dentist's patient, each recipe painting one layer
// that is stacked with the others. A recipe takes the animal's name from its first argument, finds
// that animal's geometry row, and passes the sprite's position to designFrame. After that it draws
// at the table's own coordinates, which is what makes separately drawn bodies, faces and lids line
// up. The pupil, the injury and the red eye skip this step and draw around the middle of their own
// picture. The lid drawing is shared between both scenes, and the register function at the end
// binds each recipe to its name.
const WardGeom& ward(const std::string& a) {
    for (const WardGeom& g : kWard)
        if (a == g.name) return g;
    return kWard[0];
}

const DentGeom& dent(const std::string& a) {
    // An unknown name gets the first row instead of an error, so a misspelt animal still produces
    // a picture.
    for (const DentGeom& g : kDent)
        if (a == g.name) return g;
    return kDent[0];
}

// ---- ward recipes ---------------------------------------------------------------------------

HeadGeom wardHead(const WardGeom& w) {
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
    // The same outline width as body passes to drawBody, so the two sprites match where they
    // overlap.
    g.lw = 6;
    return g;
}

void body(Pic& p, const Args& a) {
    const WardGeom& w = ward(arg(a, 0));
    designFrame(p.cr, p.w, p.h, w.body.x, w.body.y);
    drawBody(p.cr, w.name, w.torso, w.trx, w.try_, w.handL, w.handR, 6, false);
}

// The ward's normal face is the patient at rest between treatments, and the first face of a
// patient that comes in without its sad face: calm, not grinning.
void face(Pic& p, const Args& a) {
    const WardGeom& w = ward(arg(a, 0));
    designFrame(p.cr, p.w, p.h, w.face.x, w.face.y);
    Expr e = exprOf(arg(a, 1));
    drawHead(p.cr, w.name, wardHead(w), e == Expr::Normal ? Expr::Calm : e, false);
}

// The pupil, centred across and up so that a mirrored copy matches; see the manifest sizes.
void eyeball(Pic& p, const Args&) {
    // The two-pixel margin leaves room for the outer half of the outline. A 40-pixel picture gives
    // a radius of 18 and an outline of about 2.6, which reaches 19.3.
    double r = std::min(p.w, p.h) / 2.0 - 2;
    circle(p.cr, p.w / 2.0, p.h / 2.0, r);
    fillStroke(p.cr, hex(0x2A1C14), std::max(1.5, r / 7), hex(0x120A06));
    circle(p.cr, p.w / 2.0, p.h / 2.0 - r * 0.4, r * 0.32);
    fillStroke(p.cr, kWhite, 0);
}

// The muzzle that an eye white lies over in part: the lid takes its colour and outline there.
struct Muzzle {
    Pt c;
    double rx, ry;
    RGB colour;
    double lw;
};

void fillMuzzle(cairo_t* cr, const Muzzle& m) {
    ellipse(cr, m.c.x, m.c.y, m.rx, m.ry);
    fillStroke(cr, m.colour, m.lw);
}

// Lids over both eyes, frame k of n: 0 open (lashes only), n-1 shut. Each lid is drawn in a group
// and laid on the eye through one round edge, so that the muzzle inside it shows no seam.
void lids(cairo_t* cr, const Look& L, Pt eyeL, Pt eyeR, double rw, double f, double lw,
          const Muzzle* muzzle = nullptr) {
    // a white-furred lid would vanish on the white of the eye: shade it a little
    bool pale = L.fur.r + L.fur.g + L.fur.b > 2.8;
    RGB lid = L.patches ? L.furDark : pale ? hex(0xE6DCD6) : L.fur;
    RGB edge = L.patches ? hex(0xBBBBC4) : kInk;
    for (int s = -1; s <= 1; s += 2) {
        Pt e = s < 0 ? eyeL : eyeR;
        double top = e.y + rw, yl = top - f * 2 * rw;
        if (f > 0) {
            cairo_push_group(cr);
            set(cr, lid);
            cairo_rectangle(cr, e.x - rw - lw, yl, 2 * rw + 2 * lw, top - yl + lw);
            cairo_fill_preserve(cr);
            if (muzzle) {
                cairo_clip(cr);
                fillMuzzle(cr, *muzzle);
                cairo_reset_clip(cr);
            }
            cairo_new_path(cr);
            cairo_pop_group_to_source(cr);
            circle(cr, e.x, e.y, rw + lw * 0.4);
            cairo_fill(cr);
            circle(cr, e.x, e.y, rw);
            strokeOnly(cr, lw * 0.7);
            double dy = yl - e.y, half = std::sqrt(std::max(0.0, rw * rw - dy * dy));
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
            double x = e.x + s * (half * (0.4 + 0.3 * i));
            line(cr, x, ly + (f >= 0.999 ? 0 : -1), x + s * rw * 0.22, ly + rw * 0.22 * (f >= 0.999 ? -1 : 1) + 2,
                 std::max(2.0, lw * 0.45), edge);
        }
    }
}

void eyelid(Pic& p, const Args& a) {
    const WardGeom& w = ward(arg(a, 0));
    int k = argi(a, 1), n = argi(a, 2, 5);
    designFrame(p.cr, p.w, p.h, w.eyelid.x, w.eyelid.y);
    // With five frames, k = 2 gives 0.5. A single frame counts as shut, which also avoids dividing
    // by zero.
    lids(p.cr, lookOf(w.name), w.eyeL, w.eyeR, w.rw, n > 1 ? double(k) / (n - 1) : 1.0, 6);
}

void eyeinjury(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    // The centre comes from the width alone for both axes, so the picture should be square.
    double c = p.w / 2.0, r = p.w / 2.0 - 4;
    circle(cr, c, c, r);
    set(cr, hex(0xE0486A), 0.42);
    cairo_fill(cr);
    circle(cr, c, c, r - 5);
    strokeOnly(cr, 8, hex(0xA8305A), 0.8);
    for (int i = 0; i < 5; ++i) {
        // Steps of 1.25 radians are close to a fifth of a turn, so five marks go about once round
        // the rim. The inner end is turned by another 0.2 to slant each mark.
        double an = i * 1.25 + 0.3;
        line(cr, c + (r - 6) * std::cos(an), c + (r - 6) * std::sin(an), c + (r - 16) * std::cos(an + 0.2),
             c + (r - 16) * std::sin(an + 0.2), 2.5, hex(0xC8304A));
    }
}

// ---- dentist close-ups -----------------------------------------------------------------------

const Pt kDentMuzzle{384, 470};       // design units
const double kDentOutline = 7;        // pixels
const double kCryMarkEdge = 8;        // pixels: the light edge's added width round a cry mark

HeadGeom dentHead(const DentGeom& dg) {
    HeadGeom g;
    g.c = dg.head;
    g.rx = dg.headRx;
    g.ry = dg.headRy;
    g.eyeL = dg.eyeL;
    g.eyeR = dg.eyeR;
    g.rw = dg.rw;
    g.nose = dg.nose;
    g.nrx = dg.noseW;
    g.mouth = {384, 460};
    g.mouthW = 0;
    g.muzzle = kDentMuzzle;
    g.mrx = dg.muzzleRx;
    g.mry = dg.muzzleRy;
    g.maneJaw = dg.maneJaw;
    g.lw = kDentOutline;
    return g;
}

void dentchar(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    std::string an = arg(a, 0);
    const DentGeom& dg = dent(an);
    const Look& L = lookOf(an);
    designFrame(cr, p.w, p.h, 384, 512);
    // shoulders with a dentist bib
    ellipse(cr, 384, 20, 360, 200);
    fillStroke(cr, L.patches ? L.furDark : L.fur, 7);
    poly(cr, {{250, 190}, {518, 190}, {470, -20}, {298, -20}});
    fillStroke(cr, hex(0x8FD3F5), 6);
    const HeadGeom g = dentHead(dg);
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
    for (Pt e : {dg.eyeL, dg.eyeR}) {
        circle(p.cr, e.x, e.y, dg.rw);
        fillStroke(p.cr, kWhite, 6);
    }
}

// The picture stands at the red eye's place; the veins are drawn onto the eye white, which may
// sit a little off that place (the right one is the mirror image of the left).
void dentred(Pic& p, const Args& a) {
    cairo_t* cr = p.cr;
    const DentGeom& dg = dent(arg(a, 0));
    double r = dg.rw;
    double cx = p.w / 2.0 + (dg.eyeL.x - dg.redL.x), cy = p.h / 2.0 - (dg.eyeL.y - dg.redL.y);
    cairo_save(cr);
    circle(cr, cx, cy, r - 2);
    cairo_clip(cr);
    circle(cr, cx, cy, r);
    set(cr, hex(0xFF5A6E), 0.35);
    cairo_fill(cr);
    Rng rng(arg(a, 0) + "red");
    for (int i = 0; i < 9; ++i) {
        double an = rng.range(0, 2 * M_PI);
        cairo_move_to(cr, cx + r * std::cos(an), cy + r * std::sin(an));
        cairo_curve_to(cr, cx + r * 0.7 * std::cos(an + 0.2), cy + r * 0.7 * std::sin(an + 0.2),
                       cx + r * 0.55 * std::cos(an - 0.15), cy + r * 0.55 * std::sin(an - 0.15),
                       cx + r * 0.4 * std::cos(an + 0.1), cy + r * 0.4 * std::sin(an + 0.1));
        strokeOnly(cr, 3, hex(0xD8203A), 0.9);
    }
    cairo_restore(cr);
}

void dentlidFrame(Pic& p, const std::string& an, double f, bool cry, int cryFrame) {
    cairo_t* cr = p.cr;
    const DentGeom& dg = dent(an);
    designFrame(cr, p.w, p.h, dg.lash.x, dg.lash.y);
    const Look& L = lookOf(an);
    const Muzzle muzzle{kDentMuzzle, dg.muzzleRx, dg.muzzleRy, L.muzzle, kDentOutline * 0.8};
    if (!cry) {
        lids(cr, L, dg.eyeL, dg.eyeR, dg.rw, f, 7, &muzzle);
        if (f == 0)
            for (Pt e : {dg.eyeL, dg.eyeR}) {
                cairo_new_path(cr);
                cairo_arc(cr, e.x, e.y, dg.rw + 3, 0.15 * M_PI, 0.85 * M_PI);
                strokeOnly(cr, 8, L.patches ? hex(0x55555C) : kInk);
            }
        return;
    }
    // The eye pictures are hidden while crying, so the shut eye is the face itself: a white
    // cow's lid is as white as its face (no shade to stand out on an eye white).
    const RGB lid = L.patches ? L.furDark : L.fur;
    const HeadGeom head = dentHead(dg);
    for (int s = -1; s <= 1; s += 2) {
        Pt e = s < 0 ? dg.eyeL : dg.eyeR;
        // the shut eye: fur with the head's patches, and the muzzle again where the eye white
        // lies over it, drawn together and laid on through one round edge (over the eye
        // white's outline too)
        cairo_push_group(cr);
        set(cr, lid);
        cairo_paint(cr);
        cairo_save(cr);
        ellipse(cr, head.c.x, head.c.y, head.rx, head.ry);
        cairo_clip(cr);
        headSpots(cr, L, head);
        cairo_restore(cr);
        fillMuzzle(cr, muzzle);
        cairo_pop_group_to_source(cr);
        circle(cr, e.x, e.y, dg.rw + 5);
        cairo_fill(cr);
        // eyes squeezed shut, > <: it hurts. On a spotted face the ink mark gets a light edge, so
        // that it reads where it crosses a dark spot.
        cairo_new_path(cr);
        cairo_move_to(cr, e.x + s * dg.rw * 0.45, e.y + dg.rw * 0.4);
        cairo_line_to(cr, e.x - s * dg.rw * 0.4, e.y);
        cairo_line_to(cr, e.x + s * dg.rw * 0.45, e.y - dg.rw * 0.4);
        if (L.spots) {
            set(cr, kWhite);
            cairo_set_line_width(cr, 8 + kCryMarkEdge);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);  // the mark itself is drawn on the same path
        }
        strokeOnly(cr, 8, L.patches ? kWhite : kInk);
        for (int k = 0; k < 2; ++k) {
            double ty = e.y - dg.rw * (0.6 + 0.5 * ((k + cryFrame) % 2));
            cairo_save(cr);
            cairo_translate(cr, e.x + s * dg.rw * 0.75, ty);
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
    // Frames count from 1: with last at 5, frame 1 is open, frame 3 is half shut and frame 5 is
    // shut.
    dentlidFrame(p, arg(a, 0), double(f - 1) / (last - 1), false, 0);
}
void dentcry(Pic& p, const Args& a) { dentlidFrame(p, arg(a, 0), 1, true, argi(a, 1, 1)); }

}  // namespace

void registerAnimalCloseups(std::map<std::string, Recipe>& m) {
    // Assigning by key replaces any recipe already stored under that name, so the order of
    // register calls matters for shared names.
    m["body"] = body;
    m["face"] = face;
    m["eyeball"] = eyeball;
    m["eyelid"] = eyelid;
    m["eyeinjury"] = eyeinjury;
    m["dentchar"] = dentchar;
    m["denteye"] = denteye;
    m["dentred"] = dentred;
    m["dentball"] = dentball;
    m["dentlash"] = dentlash;
    m["dentblink"] = dentblink;
    m["dentcry"] = dentcry;
}

}  // namespace forge
