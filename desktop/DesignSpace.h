// DesignSpace: where a point of the 768 x 1024 design canvas (origin
// bottom-left) lands in frame pixels (origin top-left), through the window
// points and view points the director uses. Scripts speak design units.
#pragma once
#include "SceneLayout.h"
#include "core/Geometry.h"

class DesignSpace {
public:
    static constexpr float kWidth = SceneLayout::kDesignWidth;    // design units
    static constexpr float kHeight = SceneLayout::kDesignHeight;  // design units

    // Through the director's current design resolution and frame size.
    static eng::Vec2 toFramePixels(eng::Vec2 design);
    static eng::Vec2 toFramePixels(eng::Vec2 design, eng::Size window, eng::Size frame);
    // Window points (origin bottom-left) to design units.
    static eng::Vec2 fromWindow(eng::Vec2 windowPoint, eng::Size window);
};
