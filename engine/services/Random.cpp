// Random: a Mersenne twister behind one global handle.
#include "services/Random.h"

namespace eng {

Random& Random::instance() {
    static Random r;
    return r;
}

Random::Random() { seedFromSystem(); }

void Random::seed(uint32_t value) { generator_.seed(value); }

void Random::seedFromSystem() {
    std::random_device device;
    generator_.seed(device());
}

uint32_t Random::next() { return static_cast<uint32_t>(generator_()); }

}  // namespace eng
