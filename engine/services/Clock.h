// Clock: the single source of the engine's time of day and frame deltas.
// Real in the desktop and phone hosts, virtual (advanced by the runner) in
// headless runs, so scripted sessions are exact.
#pragma once
#include <cstdint>

namespace eng {

struct TimeOfDay {
    int64_t seconds = 0;
    int64_t microseconds = 0;  // 0..999999
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started.
    virtual double now() const = 0;
    // Wall-clock style reading used for millisecond stamps.
    virtual TimeOfDay timeOfDay() const = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    double now() const override;
    TimeOfDay timeOfDay() const override;

private:
    int64_t startNanoseconds_;
};

class VirtualClock : public Clock {
public:
    // The time of day starts at a fixed epoch so runs are repeatable.
    static constexpr int64_t kEpochSeconds = 1700000000;  // seconds
    double now() const override { return seconds_; }
    TimeOfDay timeOfDay() const override;
    void advance(double seconds) { seconds_ += seconds; }
    void set(double seconds) { seconds_ = seconds; }

private:
    double seconds_ = 0;
};

}  // namespace eng
