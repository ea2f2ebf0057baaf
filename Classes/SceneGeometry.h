// SceneGeometry: the touch and box helpers every play scene uses: where a
// touch set's touch lies, whether a box holds a point or meets another box,
// and the angle an eye turns through to look at a point.
#pragma once
#include "core/Geometry.h"
#include "core/Touch.h"

namespace eng {
class Node;
}  // namespace eng

namespace scene_geometry {

constexpr float kDegreesPerRadian = 57.29578f;

// The window point of the set's first touch; false (and `point` untouched)
// for an empty set.
bool firstTouch(const eng::TouchSet& touches, eng::Vec2& point);

// Whether the node's box as drawn holds the point. A null node holds nothing.
bool boxHolds(const eng::Node* node, eng::Vec2 point);

// Whether the two nodes' boxes as drawn meet. A null node meets nothing.
bool boxesMeet(const eng::Node* a, const eng::Node* b);

// Degrees in -180..180 onto 0..360: the lower half turns once round;
// anything outside -180..180 stays as it is.
float fullCircle(float degrees);

// The angle, 0..360 degrees counter-clockwise from the x axis, of the line
// from `eye` to `point`.
float lookAngle(eng::Vec2 eye, eng::Vec2 point);

}  // namespace scene_geometry
