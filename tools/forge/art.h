// asset-forge drawing kit: colours, outlined flat shapes and text on cairo.
// Every recipe draws with these so the whole pack shares one style: flat fills, thick dark
// outlines, rounded corners. Depends on cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace forge {

struct RGB {
    double r = 0, g = 0, b = 0;
};
RGB hex(uint32_t rgb);
RGB rgb255(int r, int g, int b);
RGB mix(RGB a, RGB b, double t);
RGB darker(RGB c, double f = 0.6);
RGB lighter(RGB c, double f = 0.5);

extern const RGB kInk;    // outline colour
extern const RGB kWhite;

struct Pt {
    double x = 0, y = 0;
};

// A picture being drawn: cairo context plus its size in pixels.
struct Pic {
    cairo_t* cr = nullptr;
    int w = 0, h = 0;
    double lw = 4;  // default outline width, pixels
};

void set(cairo_t* cr, RGB c, double a = 1.0);
// Fill the current path with c, then stroke it with the outline (lw <= 0: no outline).
void fillStroke(cairo_t* cr, RGB c, double lw, RGB line = kInk, double alpha = 1.0);
void strokeOnly(cairo_t* cr, double lw, RGB line = kInk, double alpha = 1.0);

// Path builders (they start a new sub-path).
void circle(cairo_t* cr, double x, double y, double r);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angleRad = 0);
void rrect(cairo_t* cr, double x, double y, double w, double h, double r);
void rrectC(cairo_t* cr, double cx, double cy, double w, double h, double r);  // centred
void poly(cairo_t* cr, const std::vector<Pt>& pts, bool close = true);
void star(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double rotRad = 0);
void heart(cairo_t* cr, double cx, double cy, double size);  // in y-down pixels, point at the bottom
void drop(cairo_t* cr, double cx, double cy, double r);      // tear drop, point at the top (y-down)

// Thick rounded line.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, RGB c, double outline = 0);
void curve(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double width, RGB col, double outline = 0);

// Text centred on (cx, cy) in the current user space (y down), DejaVu Sans Bold.
void text(cairo_t* cr, double cx, double cy, double size, const std::string& s, RGB fill, double outline = 0,
          RGB line = kInk);
// Text in a y-up (design) frame: flips locally so the letters stand upright.
void textUp(cairo_t* cr, double cx, double cy, double size, const std::string& s, RGB fill, double outline = 0,
            RGB line = kInk);

// Maps design points (x right, y up) of a sprite placed at design (cx, cy) into its w x h picture.
void designFrame(cairo_t* cr, int w, int h, double cx, double cy);

// Simple deterministic random numbers (for sprinkles, noise) seeded from a string.
struct Rng {
    uint64_t s;
    explicit Rng(const std::string& seed);
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next();
    double uni();                      // [0, 1)
    double range(double a, double b);  // [a, b)
};

}  // namespace forge
