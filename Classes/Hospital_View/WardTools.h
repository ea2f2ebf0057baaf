// The ward's tools, one record each, in shelf order (the order their buttons
// are made and their steps run).
#pragma once
#include <vector>

namespace ward_tools {

struct WardTool;
using WardToolList = std::vector<const WardTool*>;

// The sixteen tools of the game.
const WardToolList& wardTools();

// `tools` in the order their props are made: by propsOrder, ties in their order.
WardToolList inPropsOrder(WardToolList tools);

}  // namespace ward_tools
