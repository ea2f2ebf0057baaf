// The ward's table of tools: one row per tool, each record in its own file
// under Hospital_View/Tools/. A tool is added with its file and its row here.
#include "Hospital_View/WardTools.h"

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

}  // namespace ward_tools
