// asset-forge: the colours of the ward's pickers, one row per choice, and the bright wheel
// that other pictures take their colours from.
#pragma once

#include <cstdint>

namespace forge {

const uint32_t kColourWheel[12] = {0xFF5A5A, 0xFF9A3C, 0xFFD23F, 0x9BDB4D, 0x3DBE5A, 0x3CC8C8,
                                       0x4FA8E8, 0x5B6FEF, 0x9B6FE0, 0xE06FD0, 0xFF6FA8, 0xB07A48};

// Energy drink flavours 1..12, red, green, blue.
const int kEnergyColours[12][3] = {{187, 33, 46}, {250, 167, 26}, {238, 56, 55}, {169, 207, 56}, {133, 80, 167}, {254, 194, 76},
                                  {157, 43, 45}, {160, 53, 92}, {253, 230, 100}, {220, 60, 25}, {209, 198, 4}, {251, 186, 61}};

// Sticking plaster colours 1..20, red, green, blue.
const int kPlasterColours[20][3] = {{245, 168, 51}, {62, 224, 38},  {222, 41, 37},  {245, 235, 51}, {222, 37, 146},
                                  {170, 221, 36}, {254, 126, 41}, {40, 187, 228}, {38, 223, 207}, {181, 39, 217},
                                  {213, 205, 29}, {146, 146, 146}, {233, 149, 43}, {43, 132, 253}, {75, 220, 159},
                                  {227, 147, 40}, {242, 42, 122}, {227, 46, 42},  {230, 229, 58}, {225, 54, 136}};

}  // namespace forge
