// What the ward's tools share: the dust plate the plucker and the cotton
// use, how far the cotton alone cleans a wound (the cotton and the automated
// players), and the random reading the heartbeat and the thermometer show.
// Each tool's own numbers stand in its file under Hospital_View/Tools/.
// Points are design units.
#pragma once
#include <cstdint>
#include <string>

#include "core/Geometry.h"

namespace ward_tools {

// The dust plate waits just right of the screen.
constexpr eng::Vec2 kPlateAwayAt{1000, 300};

// The cotton alone fades a wound no further than this opacity.
constexpr uint8_t kCottonCleansTo = 150;

// A random reading lowest .. lowest + spread - 1, as text.
std::string randomReading(int lowest, uint32_t spread);

}  // namespace ward_tools
