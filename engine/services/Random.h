// Random: the one source of unsigned 32-bit values the game draws from.
// Seeded from the system at start-up, or explicitly for reproducible runs.
#pragma once
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static Random& instance();
    void seed(uint32_t value);
    void seedFromSystem();
    uint32_t next();

private:
    Random();
    std::mt19937 generator_;
};

}  // namespace eng
