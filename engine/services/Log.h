// Log: the engine's printf-style log. Every line goes to the log sink (stderr
// unless a host sets another) and to the trace as a `log` event.
#pragma once
#include <functional>
#include <string>

namespace eng {

#if defined(__GNUC__)
#define ENG_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define ENG_PRINTF(fmt, args)
#endif

void log(const char* format, ...) ENG_PRINTF(1, 2);

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;
    // An empty sink silences the log (the trace still sees every line).
    static void setSink(Sink sink);
    static void write(const std::string& line);
};

}  // namespace eng
