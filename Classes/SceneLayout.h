// SceneLayout: the layout members every scene keeps, read once from the
// window when the scene is built, and the design-space mapping: a design
// point (X, Y) of the 768 x 1024 canvas lies at window point
// (X * Scale_X, Y * Scale_Y).
#pragma once
#include <string>

#include "core/Director.h"
#include "core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

struct SceneLayout {
    // The design canvas every layout number of the game is given on.
    static constexpr float kDesignWidth = 768.0f;   // design units
    static constexpr float kDesignHeight = 1024.0f;  // design units

    // Where a node that is not in use waits: window points beyond any finger
    // and any screen. Parked nodes stay in the tree, so nothing is made or
    // destroyed to hide them.
    static constexpr float kParkedX = 10000.0f;  // window points
    static constexpr float kParkedY = 10000.0f;  // window points
    static eng::Vec2 parked() { return {kParkedX, kParkedY}; }

    eng::Size Win_Size;
    float Scale_X = 0;
    float Scale_Y = 0;

    static SceneLayout fromWindow() {
        SceneLayout l;
        l.Win_Size = eng::Director::instance().getWinSize();
        l.Scale_X = l.Win_Size.width / kDesignWidth;
        l.Scale_Y = l.Win_Size.height / kDesignHeight;
        return l;
    }
    eng::Vec2 design(float x, float y) const { return {x * Scale_X, y * Scale_Y}; }
    eng::Vec2 design(eng::Vec2 at) const { return design(at.x, at.y); }
    // Uniform scale k times the mean of the two axes.
    float mean(float k = 1.0f) const { return k * (Scale_X + Scale_Y) / 2.0f; }

    // A sprite of `file` added to `parent` at `depth`, placed at design point
    // `at` and scaled by factor * (Scale_X, Scale_Y). The tree owns it.
    eng::Sprite* placeSprite(eng::Node& parent, const std::string& file, eng::Vec2 at, float factor = 1.0f,
                             int depth = 0) const;
    // The same sprite parked out of reach (see parked()).
    eng::Sprite* parkSprite(eng::Node& parent, const std::string& file, float factor = 1.0f, int depth = 0) const;
};
