// The ward's tools, one record each, in shelf order (the order their buttons
// are made and their steps run).
#pragma once
#include <vector>

namespace ward_tools {

struct WardTool;
using WardToolList = std::vector<const WardTool*>;

// The sixteen tools of the game.
const WardToolList& wardTools();

}  // namespace ward_tools
