// asset-forge ward kit: the pieces the ward's icons, props and pickers share, drawn in a
// 100 x 100 box centred on 0 (y down) unless a centre is given.
#pragma once

#include "art.h"

namespace forge {

extern const RGB kSteel, kGlass;

// A vertical syringe, needle down, its barrel filled to `fill` (0..1) with `liquid`.
void syringe(cairo_t* cr, RGB liquid, double fill);
// Energy drink flavour k's fruit, size s, centred at (cx, cy).
void fruit(cairo_t* cr, int k, double cx, double cy, double s);
// A small sticker face of radius r: 0 smile, 1 grin, 2 wink, 3 tongue, 4 star eyes, 5 heart eyes,
// 6 surprised.
void emojiFace(cairo_t* cr, double cx, double cy, double r, int kind);
// Bandage piece of pattern k, w x h, centred at (cx, cy).
void bandaid(cairo_t* cr, double cx, double cy, double w, double h, int k);

}  // namespace forge
