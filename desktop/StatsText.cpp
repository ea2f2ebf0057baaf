// StatsText: fixed formats, so scripts can read the trace's frame lines.
#include "StatsText.h"

#include <cstdio>

namespace {
// Formats one frame's figures into a fixed buffer, as key=value pairs for the trace or as a looser
// line for the overlay.
constexpr double kBytesPerKiB = 1024.0;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;
}  // namespace

std::string StatsText::traceDetails(const eng::FrameStats& s) {
    char text[160];
    // snprintf cuts the text at 159 characters instead of writing past the buffer.
    std::snprintf(text, sizeof text, "ms=%.2f draw-ms=%.2f draws=%d quads=%zu dropped=%zu pictures-kib=%.0f late=%d",
                  s.frameMs, s.drawMs, s.render.drawCalls, s.render.quads, s.render.droppedQuads,
                  static_cast<double>(s.render.pictureBytes) / kBytesPerKiB, s.render.latePictures);
    return text;
}

std::string StatsText::overlayLine(const eng::FrameStats& s) {
    char text[160];
    // 10485760 picture bytes read 10.0 MiB here and 10240 in traceDetails.
    std::snprintf(text, sizeof text, "%.2f ms  %d draws  %zu quads  %.1f MiB pictures", s.frameMs,
                  s.render.drawCalls, s.render.quads, static_cast<double>(s.render.pictureBytes) / kBytesPerMiB);
    return text;
}
