// Trace: one event a line, `<t> <kind> <details>`, for scripted runs, tests and
// bug reports. The engine emits events; a host installs the sink that stamps
// the time and writes them. Without a sink emitting costs one branch.
#pragma once
#include <functional>
#include <string>

namespace eng::trace {

using Sink = std::function<void(const std::string& kind, const std::string& details)>;

void setSink(Sink sink);
bool enabled();
void emit(const std::string& kind, const std::string& details);

}  // namespace eng::trace
