// PlayTargetLookup: a touch the running scene offers automated players
// (eng::Layer::playTargets), found by its name, in design units. Lets a
// script use a tool on whichever patient is in the scene.
#pragma once
#include <string>

#include "core/Geometry.h"

class PlayTargetLookup {
public:
    struct Found {
        eng::Vec2 from, to;  // design units
        float hold = 0.0f;   // seconds
    };
    // The target named `name`, else the first one whose name is `name`
    // followed by a space (`Cotton` finds "Cotton Wound2"). When there is
    // none, false, with the names on offer in `offered`.
    static bool find(const std::string& name, Found& out, std::string& offered);
};
