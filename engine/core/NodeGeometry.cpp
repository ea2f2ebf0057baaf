// Node geometry: the node-to-parent transform (anchor, scale, clockwise
// rotation, position), world conversions and the bounding box.
#include <cmath>

#include "core/Node.h"

namespace eng {

namespace {
// Quarter turns come out exact, so boxes of upright or sideways nodes have
// no rounding dust on their edges.
void clockwiseSinCos(float degrees, float& s, float& c) {
    float quarter = degrees / 90.0f;
    if (quarter == std::floor(quarter) && std::fabs(quarter) < 1e6f) {
        static constexpr float kSin[] = {0, 1, 0, -1}, kCos[] = {1, 0, -1, 0};
        long k = static_cast<long>(quarter) % 4;
        if (k < 0) k += 4;
        s = kSin[k];
        c = kCos[k];
        return;
    }
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    s = static_cast<float>(std::sin(radians));
    c = static_cast<float>(std::cos(radians));
}
}  // namespace

void Node::setPosition(Vec2 p) { position_ = p; }
void Node::setAnchorPoint(Vec2 a) { anchor_ = a; }
void Node::setContentSize(Size s) { contentSize_ = s; }
void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScaleX(float s) { scaleX_ = s; }
void Node::setScaleY(float s) { scaleY_ = s; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

AffineTransform Node::nodeToParentTransform() const {
    // p' = position + (ignoreAnchor ? pivot : 0) + R(S(p - pivot)), with R
    // clockwise in a y-up space.
    const Vec2 pivot(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    float s, c;
    clockwiseSinCos(rotation_, s, c);
    AffineTransform t;
    t.a = scaleX_ * c;
    t.b = -scaleX_ * s;
    t.c = scaleY_ * s;
    t.d = scaleY_ * c;
    Vec2 origin = ignoreAnchor_ ? position_ + pivot : position_;
    t.tx = origin.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = origin.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

}  // namespace eng
