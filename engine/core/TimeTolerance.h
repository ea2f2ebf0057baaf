// Time tolerance shared by timers and actions: float frame deltas rarely sum
// to an interval exactly (50 steps of 0.02f fall short of 1 s), so anything
// within this margin of its end counts as having reached it.
#pragma once

namespace eng {

constexpr double kTimeTolerance = 1e-5;  // seconds

}  // namespace eng
