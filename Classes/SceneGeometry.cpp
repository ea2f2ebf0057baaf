// SceneGeometry: touch and box helpers shared by the play scenes.
#include "SceneGeometry.h"

#include <cmath>

#include "core/Node.h"

namespace scene_geometry {

bool firstTouch(const eng::TouchSet& touches, eng::Vec2& point) {
    if (touches.empty()) return false;
    point = touches.front()->getLocation();
    return true;
}

// The null test comes first, so callers may pass sprites that have not been made.
bool boxHolds(const eng::Node* node, eng::Vec2 point) { return node && node->boundingBox().containsPoint(point); }

bool boxesMeet(const eng::Node* a, const eng::Node* b) {
    return a && b && a->boundingBox().intersectsRect(b->boundingBox());
}

// -90 becomes 270 and -180 becomes 180, while 0 and 180 stay.
float fullCircle(float degrees) { return degrees >= -180.0f && degrees < 0.0f ? degrees + 360.0f : degrees; }

// For a point straight below the eye atan2 gives -90, returned as 270.
float lookAngle(eng::Vec2 eye, eng::Vec2 point) {
    const eng::Vec2 d = point - eye;
    return fullCircle(std::atan2(d.y, d.x) * kDegreesPerRadian);
}

}  // namespace scene_geometry
