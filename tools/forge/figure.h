// asset-forge figure kit: the animals' looks, heads, bodies and standing figures on cairo.
#pragma once

#include <string>

#include "art.h"

namespace forge {

enum class Expr { Normal, Calm, Happy, Sad, Medicine, Splinters, Thermo, Blink, Cheer, Wink, Cry };
Expr exprOf(const std::string& word);

// Per-animal colours and features (one row each in animal_looks_table.h).
struct Look {
    const char* name;
    RGB fur, furDark, belly, muzzle, ear, nose;
    int ears;      // 0 round, 1 pointed, 2 cow (sideways + horns), 3 floppy, 4 giraffe (ossicones)
    bool spots;    // cow / giraffe patches
    bool patches;  // panda eye patches and dark limbs
    bool mane;     // lion
    bool whiskers; // cat
    RGB mane_;
};
const Look& lookOf(const std::string& animal);

// Geometry of a head in a y-up frame (units: pixels of the picture being drawn).
struct HeadGeom {
    Pt c;
    double rx = 100, ry = 100;
    Pt eyeL, eyeR;
    double rw = 20;      // eye white radius
    Pt nose;
    Pt mouth;
    double mouthW = 40;
    Pt muzzle;
    double mrx = 0, mry = 0;  // muzzle ellipse radii (0: none)
    double nrx = 0;           // nose half width (0: the animal's usual share of the head)
    double maneJaw = 1;       // the mane's reach beside the jaw, a share of its full reach (1: round)
    double lw = 5;
};
// The cow's and giraffe's patches on a head (nothing for others); drawHead clips them to the head.
void headSpots(cairo_t* cr, const Look& L, const HeadGeom& g);
// A head of radius r centred at c with the usual proportions for that animal.
HeadGeom standardHead(const std::string& animal, Pt c, double r);
// Draws the head. pupils: draw pupils in the eye whites (false: whites only, the ward's eyeballs
// are separate pictures). lookDx/lookDy move the pupils (fraction of the free room).
void drawHead(cairo_t* cr, const std::string& animal, const HeadGeom& g, Expr e, bool pupils, double lookDx = 0,
              double lookDy = 0);

// A whole standing figure in a y-up frame: feet at (cx, base), total height about h.
// arms: 0 down, 1 waving (right arm up), 2 both arms up.
void drawFigure(cairo_t* cr, const std::string& animal, double cx, double base, double h, Expr e, int arms);

// A body in a y-up frame: torso ellipse at c, legs below, arms out to the hands. gown: the
// patient's gown instead of fur.
void drawBody(cairo_t* cr, const std::string& animal, Pt c, double rx, double ry, Pt handL, Pt handR, double lw,
              bool gown);

// Flips the picture's y axis (height h), so that recipes draw y-up.
void yUp(cairo_t* cr, int h);

}  // namespace forge
