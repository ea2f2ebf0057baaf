// asset-forge drawing kit (see art.h).
#include "art.h"

#include <cmath>

namespace forge {

// Drawing helpers on a cairo context, in two kinds that work in turn: builders add a shape to the
// context's current path, then fillStroke or strokeOnly paints that path and uses it up. The line,
// curve and text helpers build and paint in one call. The context is the shared state, so line
// width, joins, caps and any path left unpainted carry over to the next call. Rng is separate and
// gives the same numbers for the same seed.
const RGB kInk = {0.20, 0.13, 0.10};
const RGB kWhite = {1, 1, 1};

// Takes 0xRRGGBB and ignores the top byte: 0xFFD23F gives 255, 210 and 63, each divided by 255.
RGB hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
RGB rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
// t is not clamped: 0 gives a, 1 gives b, and values outside that range overshoot.
RGB mix(RGB a, RGB b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
RGB darker(RGB c, double f) { return {c.r * f, c.g * f, c.b * f}; }
// f runs the opposite way to darker: 0.9 here is nearly white, while darker with 0.9 hardly
// changes the colour.
RGB lighter(RGB c, double f) { return mix(c, kWhite, f); }

void set(cairo_t* cr, RGB c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// The stroke is centred on the path, so half of lw falls outside the shape; callers inset their
// shapes to keep it within the picture.
void fillStroke(cairo_t* cr, RGB c, double lw, RGB line, double alpha) {
    set(cr, c, alpha);
    if (lw > 0) {
        // A plain fill would clear the path and leave the stroke nothing to draw.
        cairo_fill_preserve(cr);
        set(cr, line, alpha);
        cairo_set_line_width(cr, lw);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void strokeOnly(cairo_t* cr, double lw, RGB line, double alpha) {
    set(cr, line, alpha);
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The new sub-path stops cairo joining the arc to the previous point. Earlier shapes stay in the
// path, so several circles can share one fill.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double a) {
    // A zero scale cannot be inverted and would put the context into an error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // Restoring before the caller strokes keeps the outline equally thick all round; the path
    // itself survives the restore.
    cairo_restore(cr);
}

void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side: a 24 x 18 box asked for 20 gets 9.
    r = std::fmin(r, std::fmin(std::fabs(w), std::fabs(h)) / 2);
    cairo_new_sub_path(cr);
    // Only the corners are drawn; cairo links each arc to the next with a straight side.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void rrectC(cairo_t* cr, double cx, double cy, double w, double h, double r) { rrect(cr, cx - w / 2, cy - h / 2, w, h, r); }

void poly(cairo_t* cr, const std::vector<Pt>& pts, bool close) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    if (close) cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double ro, double ri, int n, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
        // The quarter turn back puts the first outer point at the top when y runs down. Points
        // then alternate between ro and ri, 36 degrees apart for n = 5.
        double a = rot - M_PI / 2 + i * M_PI / n;
        double r = (i % 2) ? ri : ro;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.1 * s, cy + 0.35 * s, cx - 0.55 * s, cy + 0.05 * s, cx - 0.5 * s, cy - 0.2 * s);
    cairo_curve_to(cr, cx - 0.45 * s, cy - 0.5 * s, cx - 0.05 * s, cy - 0.5 * s, cx, cy - 0.22 * s);
    cairo_curve_to(cr, cx + 0.05 * s, cy - 0.5 * s, cx + 0.45 * s, cy - 0.5 * s, cx + 0.5 * s, cy - 0.2 * s);
    cairo_curve_to(cr, cx + 0.55 * s, cy + 0.05 * s, cx + 0.1 * s, cy + 0.35 * s, cx, cy + 0.45 * s);
    cairo_close_path(cr);
}

void drop(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    // The centre is that of the round part, so the drop reaches 2.2 r above it but only r below.
    cairo_move_to(cr, cx, cy - 2.2 * r);
    cairo_curve_to(cr, cx + 0.4 * r, cy - 1.2 * r, cx + r, cy - 0.6 * r, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, M_PI);
    cairo_curve_to(cr, cx - r, cy - 0.6 * r, cx - 0.4 * r, cy - 1.2 * r, cx, cy - 2.2 * r);
    cairo_close_path(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, RGB c, double outline) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (outline > 0) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        set(cr, kInk);
        // Width 14 with outline 3 is stroked 20 wide, then covered by 14, leaving 3 on each side.
        cairo_set_line_width(cr, width + 2 * outline);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void curve(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double width, RGB col, double outline) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Pass 0 lays the wider ink line and pass 1 the colour; without an outline only pass 1 runs.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
        set(cr, pass == 0 ? kInk : col);
        cairo_set_line_width(cr, pass == 0 ? width + 2 * outline : width);
        cairo_stroke(cr);
    }
}

void text(cairo_t* cr, double cx, double cy, double size, const std::string& s, RGB fill, double outline, RGB ln) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // Centres the visible ink rather than the advance: width 40 and bearing 2 at cx 100 start at
    // 78, so the ink spans 80 to 120.
    double x = cx - ext.width / 2 - ext.x_bearing;
    double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    if (outline > 0) {
        set(cr, ln);
        // Doubled because the fill painted afterwards covers the inner half.
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    set(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void textUp(cairo_t* cr, double cx, double cy, double size, const std::string& s, RGB fill, double outline, RGB ln) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, -1);
    text(cr, 0, 0, size, s, fill, outline, ln);
    cairo_restore(cr);
}

void designFrame(cairo_t* cr, int w, int h, double cx, double cy) {
    // Sends design (cx, cy) to the picture's middle at one unit a pixel. Nothing is saved, so the
    // flip lasts for the caller's later drawing.
    cairo_translate(cr, w / 2.0 - cx, h / 2.0 + cy);
    cairo_scale(cr, 1, -1);
}

Rng::Rng(const std::string& seed) : s(1469598103934665603ull) {
    // Reading bytes as unsigned keeps characters above 127 from giving different seeds where char
    // is signed.
    for (unsigned char c : seed) s = (s ^ c) * 1099511628211ull;
}
uint32_t Rng::next() {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the top 31 bits, as the low bits of such a generator repeat after short periods.
    return static_cast<uint32_t>(s >> 33);
}
// The divisor is 2^31 to match the 31 bits from next, so the result stays below 1.
double Rng::uni() { return next() / 2147483648.0; }
double Rng::range(double a, double b) { return a + (b - a) * uni(); }

}  // namespace forge
