// asset-forge: each animal's colours and features, one row per animal.
#pragma once

#include "figure.h"

namespace forge {

// Holds the colours and features that the drawing code looks up by animal name. Values are matched
// to the fields of Look by position, so a new field must be added in the same place in each row.
// After the nose colour come the ear shape, then the switches for spots, patches, mane and
// whiskers, and last the mane colour, filled in for the lion.
const Look kLooks[] = {
    // name     fur             furDark         belly           muzzle          ear             nose
    {"bear", hex(0xB57A48), hex(0x8A5A32), hex(0xEACBA0), hex(0xEACBA0), hex(0xE9A98A), hex(0x3B2418), 0, false, false, false, false, {}},
    {"cat", hex(0xF4A75C), hex(0xD9823A), hex(0xFFE6C8), hex(0xFFF3E4), hex(0xF7B8C0), hex(0xF07F95), 1, false, false, false, true, {}},
    {"cow", hex(0xFBFBF6), hex(0x3A3A3A), hex(0xFBFBF6), hex(0xF6B5C0), hex(0xF6B5C0), hex(0xC86478), 2, true, false, false, false, {}},
    {"dog", hex(0xDDA469), hex(0x8A5A34), hex(0xF8E4C6), hex(0xF8E4C6), hex(0x8A5A34), hex(0x2B1D16), 3, false, false, false, false, {}},
    {"panda", hex(0xFAFAFA), hex(0x2E2E35), hex(0xFAFAFA), hex(0xFFFFFF), hex(0x2E2E35), hex(0x2E2E35), 0, false, true, false, false, {}},
    {"lion", hex(0xF4C45E), hex(0xC9762E), hex(0xFFE8AE), hex(0xFFF0CC), hex(0xE39A42), hex(0x8A4B2E), 0, false, false, true, false, hex(0xC9702A)},
    {"giraffe", hex(0xF7C948), hex(0xC77A2E), hex(0xFBE3A6), hex(0xFBE3A6), hex(0xE8A040), hex(0x6B3F22), 4, true, false, false, false, {}},
};

}  // namespace forge
