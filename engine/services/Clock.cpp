// Real and virtual clocks.
#include "services/Clock.h"

#include <chrono>
#include <cmath>

namespace eng {

namespace {
int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealClock::RealClock() : startNanoseconds_(steadyNanoseconds()) {}

double RealClock::now() const { return (steadyNanoseconds() - startNanoseconds_) * 1e-9; }

TimeOfDay RealClock::timeOfDay() const {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return {us / 1000000, us % 1000000};
}

TimeOfDay VirtualClock::timeOfDay() const {
    // Round to the microsecond so a 1/60 s step lands on exact readings.
    auto us = static_cast<int64_t>(std::llround(seconds_ * 1e6));
    return {kEpochSeconds + us / 1000000, us % 1000000};
}

}  // namespace eng
