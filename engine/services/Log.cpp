// Log lines: formatted once, handed to the sink and to the trace.
#include "services/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "services/Trace.h"

namespace eng {

namespace {
// Built on first use, so a log call made while other statics are still being set up finds a
// working sink.
Log::Sink& sink() {
    static Log::Sink s = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    return s;
}
}  // namespace

void Log::setSink(Sink s) { sink() = std::move(s); }

void Log::write(const std::string& line) {
    if (sink()) sink()(line);
    trace::emit("log", line);
}

void log(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so a second pass over a long line needs its own copy.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string line;
    if (n < 0) {
        line = format;
    } else if (static_cast<size_t>(n) < sizeof small) {
        // n leaves out the terminator: 511 characters still fit in small, while 512 take the other
        // branch with a 513-byte buffer.
        line.assign(small, static_cast<size_t>(n));
    } else {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, copy);
        line.assign(big.data(), static_cast<size_t>(n));
    }
    va_end(copy);
    Log::write(line);
}

}  // namespace eng
