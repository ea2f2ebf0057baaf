// asset-forge: where the blood-pressure cuff sits on each patient's arm, one row per animal.
#pragma once

#include "art.h"

namespace forge {

struct BpGeom {
    const char* name;
    Pt cuff;
};
const BpGeom kBp[] = {{"bear", {245, 355}}, {"cat", {320, 385}}, {"cow", {395, 385}},
                      {"dog", {225, 275}},  {"panda", {360, 420}}, {"lion", {232, 250}}};

}  // namespace forge
