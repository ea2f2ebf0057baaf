// asset-forge recipes for the blood-pressure check's meter and its hold bubble. The meter is
// drawn round the points where the game puts its labels: the pressure number (black) on a
// light LCD window, the reading word (yellow, green or red) on a dark one, the play button
// below; the bubble carries a white badge under the point where the red countdown shows.
#include "recipes.h"
#include "shared.h"

namespace forge {
namespace {

// Meter: the picture's centre is the meter's place; the labels' places in its pixels.
constexpr double kPressureY = 100;  // pixels from the top: the pressure number
constexpr double kReadingY = 200;   // the reading word
constexpr double kPlayY = 290;      // the play button
constexpr double kPressureW = 250, kPressureH = 86;  // window, pixels
constexpr double kReadingW = 268, kReadingH = 78;

// Bubble: the countdown's place, from the picture's centre, in pixels (y down).
constexpr double kCountdownDx = -10, kCountdownDy = 40;
constexpr double kBadgeR = 31;  // pixels

// An LCD window: a dark bezel, the glass, a soft shine along its top.
void lcdWindow(cairo_t* cr, double cx, double cy, double w, double h, RGB glass) {
    rrectC(cr, cx, cy, w + 14, h + 14, 20);
    fillStroke(cr, hex(0x2B3440), 5);
    rrectC(cr, cx, cy, w, h, 12);
    fillStroke(cr, glass, 0);
    rrectC(cr, cx, cy - h * 0.32, w - 20, h * 0.18, 6);
    set(cr, kWhite, 0.14);
    cairo_fill(cr);
}

void bpmeter(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    const double W = p.w, H = p.h, c = W / 2;
    rrect(cr, 8, 8, W - 16, H - 16, 40);
    fillStroke(cr, hex(0x5B8DEF), 7);
    rrect(cr, 20, 20, W - 40, H - 40, 30);
    set(cr, kWhite, 0.12);
    cairo_fill(cr);
    // black digits read on a pale green LCD; the yellow, green and red words on a dark one
    lcdWindow(cr, c, kPressureY, kPressureW, kPressureH, hex(0xCFE7B4));
    lcdWindow(cr, c, kReadingY, kReadingW, kReadingH, hex(0x18222B));
    circle(cr, c, kPlayY, 50);
    fillStroke(cr, hex(0x3F6FCF), 6);
    heart(cr, c, 30, 22);  // above the pressure window
    fillStroke(cr, hex(0xFF5A6E), 3);
    (void)H;
}

void bpnotify(Pic& p, const Args&) {
    cairo_t* cr = p.cr;
    const double W = p.w, H = p.h;
    const double bx = W / 2 + kCountdownDx, by = H / 2 + kCountdownDy;  // the countdown's badge
    // the bubble above the badge, its tail pointing up at the play button
    rrect(cr, 6, 20, W - 12, 72, 30);
    fillStroke(cr, kWhite, 6);
    poly(cr, {{W * 0.70, 24.0}, {W * 0.80, 24.0}, {W * 0.78, 4.0}});
    fillStroke(cr, kWhite, 5);
    rrect(cr, W * 0.70 + 3, 23, W * 0.10 - 6, 8, 2);  // hides the tail's seam
    set(cr, kWhite);
    cairo_fill(cr);
    text(cr, W * 0.36, 54, 38, "HOLD", hex(0x3F6FCF), 0);
    rrectC(cr, W * 0.78, 54, 66, 48, 14);
    fillStroke(cr, hex(0x46C35B), 4);
    poly(cr, {{W * 0.78 - 11, 40}, {W * 0.78 - 11, 68}, {W * 0.78 + 15, 54}});
    fillStroke(cr, kWhite, 3);
    // the badge: a stopwatch face the red number sits on
    rrectC(cr, bx, by - kBadgeR - 3, 16, 10, 3);
    fillStroke(cr, hex(0xE8423F), 4);
    circle(cr, bx, by, kBadgeR);
    fillStroke(cr, kWhite, 6, hex(0xE8423F));
}

}  // namespace

void registerBloodPressureMeter(std::map<std::string, Recipe>& m) {
    m["bpmeter"] = bpmeter;
    m["bpnotify"] = bpnotify;
}

}  // namespace forge
