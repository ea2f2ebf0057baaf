// DesignSpace: design units -> window points -> view points -> frame pixels.
#include "DesignSpace.h"

#include "core/Director.h"

// Scales a design point to window points, flips y, then scales to the frame; fromWindow undoes
// just the first scaling.
eng::Vec2 DesignSpace::toFramePixels(eng::Vec2 design) {
    const eng::Director& d = eng::Director::instance();
    return toFramePixels(design, d.getWinSize(), d.getFrameSize());
}

eng::Vec2 DesignSpace::toFramePixels(eng::Vec2 design, eng::Size window, eng::Size frame) {
    float windowX = design.x * window.width / kWidth;
    float windowY = design.y * window.height / kHeight;
    // With a 640 x 960 window and a 1280 x 1920 frame, design (192, 256) gives windowY 240, viewY
    // 720 and pixel (320, 1440).
    float viewY = window.height - windowY;  // view points run top-down
    return {windowX * frame.width / window.width, viewY * frame.height / window.height};
}

eng::Vec2 DesignSpace::fromWindow(eng::Vec2 windowPoint, eng::Size window) {
    return {windowPoint.x * kWidth / window.width, windowPoint.y * kHeight / window.height};
}
