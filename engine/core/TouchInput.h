// TouchInput: touch points on their way in. The host reports them in frame
// pixels; the director turns them into view points for the dispatcher.
#pragma once
#include "core/Geometry.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One touch point as the host reports it.
struct TouchInput {
    int id;
    Vec2 framePixel;  // frame pixels, origin top-left
};

// One touch point as the dispatcher gets it.
struct ViewTouch {
    int id;
    Vec2 viewPoint;  // view points (the logical window), origin top-left
};

}  // namespace eng
