// SceneLayout: the layout members every scene keeps, read once from the
// window when the scene is built, and the design-space mapping: a design
// point (X, Y) of the 768 x 1024 canvas lies at window point
// (X * Scale_X, Y * Scale_Y).
#pragma once
#include "core/Director.h"
#include "core/Geometry.h"

struct SceneLayout {
    eng::Size Win_Size;
    float Scale_X = 0;
    float Scale_Y = 0;

    static SceneLayout fromWindow() {
        SceneLayout l;
        l.Win_Size = eng::Director::instance().getWinSize();
        l.Scale_X = l.Win_Size.width / 768.0f;
        l.Scale_Y = l.Win_Size.height * 0.0009765625f;
        return l;
    }
    eng::Vec2 design(float x, float y) const { return {x * Scale_X, y * Scale_Y}; }
    // Uniform scale k times the mean of the two axes.
    float mean(float k = 1.0f) const { return k * (Scale_X + Scale_Y) / 2.0f; }
};
