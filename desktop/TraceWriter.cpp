// TraceWriter: time stamps and one-line formatting of trace events.
#include "TraceWriter.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "services/Trace.h"

// Hooks write into the engine's trace on construction and unhooks it on destruction. Each event in
// between is stamped, joined into one line and passed to the line sink under a mutex.
TraceWriter::TraceWriter(TimeSource now, LineSink out) : now_(std::move(now)), out_(std::move(out)) {
    eng::trace::setSink([this](const std::string& kind, const std::string& details) { write(kind, details); });
}

// The installed sink holds a pointer to this object, so it must not outlive it.
TraceWriter::~TraceWriter() { eng::trace::setSink(nullptr); }

std::string TraceWriter::formatTime(double seconds) {
    // The small bias keeps exact multiples (0.7 s = 42 frames of 1/60 s) from
    // truncating to the millisecond below.
    int64_t ms = std::isfinite(seconds) && seconds > 0 ? static_cast<int64_t>(std::floor(seconds * 1000 + 1e-6)) : 0;
    char text[32];
    // The padding keeps three decimals: 2005 ms gives "2.005".
    std::snprintf(text, sizeof text, "%" PRId64 ".%03" PRId64, ms / 1000, ms % 1000);
    return text;
}

std::string TraceWriter::formatLine(double seconds, const std::string& kind, const std::string& details) {
    std::string line = formatTime(seconds) + " " + kind;
    if (details.empty()) return line;
    line += ' ';
    for (char c : details) {
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else line += c;
    }
    return line;
}

void TraceWriter::write(const std::string& kind, const std::string& details) {
    // Held across the clock reading and the sink call, so stamps are taken in line order.
    std::lock_guard<std::mutex> lock(mutex_);
    if (out_) out_(formatLine(now_ ? now_() : 0.0, kind, details));
}
