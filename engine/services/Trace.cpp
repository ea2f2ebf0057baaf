// Trace event fan-out to the host's sink.
#include "services/Trace.h"

namespace eng::trace {

namespace {
Sink& sink() {
    static Sink s;
    return s;
}
}  // namespace

void setSink(Sink s) { sink() = std::move(s); }
bool enabled() { return static_cast<bool>(sink()); }
void emit(const std::string& kind, const std::string& details) {
    if (sink()) sink()(kind, details);
}

}  // namespace eng::trace
