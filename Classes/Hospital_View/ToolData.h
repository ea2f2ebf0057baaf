// What the ward's tools share: the read-outs' timing, the dust plate the
// plucker and the cotton use, how far the cotton alone cleans a wound, and
// the random reading the heartbeat and the thermometer show. Each tool's own
// numbers stand in its file under Hospital_View/Tools/. Points are design
// units, times seconds.
#pragma once
#include <cstdint>
#include <string>

#include "core/Geometry.h"

namespace ward_tools {

constexpr float kReadingInterval = 1.0f;  // seconds between two runs of the heartbeat or the thermometer
constexpr float kHoldPast = 0.5f;         // seconds a finger stays on past a read-out's end

// The dust plate waits just right of the screen.
constexpr eng::Vec2 kPlateAwayAt{1000, 300};

// The cotton alone fades a wound no further than this opacity.
constexpr uint8_t kCottonCleansTo = 150;

// A random reading lowest .. lowest + spread - 1, as text.
std::string randomReading(int lowest, uint32_t spread);

}  // namespace ward_tools
