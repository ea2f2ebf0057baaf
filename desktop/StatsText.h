// StatsText: a frame's figures as text, for the trace's `frame` lines and the
// window's statistics line.
#pragma once
#include <string>

#include "core/FrameStats.h"

class StatsText {
public:
    // "ms=0.42 draw-ms=0.31 draws=9 quads=120 dropped=3 pictures-kib=10240"
    static std::string traceDetails(const eng::FrameStats& stats);
    // "0.42 ms  9 draws  120 quads  10.0 MiB pictures"
    static std::string overlayLine(const eng::FrameStats& stats);
};
