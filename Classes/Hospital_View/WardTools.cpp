// The ward's table of tools: one row per tool, each record in its own file
// under Hospital_View/Tools/. A tool is added with its file and its row here.
#include "Hospital_View/WardTools.h"

#include <algorithm>

#include "Hospital_View/WardTool.h"

namespace ward_tools {

extern const WardTool kXRayTool, kStethoscopeTool, kBloodPressureTool, kShockTool, kEnergyBottleTool,
    kThermometerTool, kPluckerTool, kTakeBloodTool, kCottonTool, kBandagesTool, kEyeDropTool, kInjectionTool,
    kPillsTool, kPlasterTool, kSyrupTool, kTissueTool;

const WardToolList& wardTools() {
    static const WardToolList kTools = {
        &kXRayTool,    &kStethoscopeTool, &kBloodPressureTool, &kShockTool,    &kEnergyBottleTool, &kThermometerTool,
        &kPluckerTool, &kTakeBloodTool,   &kCottonTool,        &kBandagesTool, &kEyeDropTool,      &kInjectionTool,
        &kPillsTool,   &kPlasterTool,     &kSyrupTool,         &kTissueTool,
    };
    return kTools;
}

WardToolList inPropsOrder(WardToolList tools) {
    std::stable_sort(tools.begin(), tools.end(),
                     [](const WardTool* a, const WardTool* b) { return a->propsOrder < b->propsOrder; });
    return tools;
}

}  // namespace ward_tools
