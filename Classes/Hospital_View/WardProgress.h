// What has been treated (held by Hospital_View::Progress()): the splinters
// out, the wounds' and the hand's counts towards healing, the pills given
// and the done flags, which only go from false to true.
#pragma once
#include <vector>

#include "Hospital_View/WardProps.h"

struct WardProgress {
    static constexpr int kTreatments = 16;

    bool Splinter_Removed[WardProps::kSplinters] = {};
    int Wound_Rub_Count[WardProps::kWounds] = {};
    int Plaster_Rub_Count = 0;
    int Pills_Given = 0;
    std::vector<bool> Treatment_Done = std::vector<bool>(kTreatments);  // sized by the tools' flags at build
};
