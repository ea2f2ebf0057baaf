// The ward's table of tools, checked as a whole: a row added with a slot, a
// done flag or a note line another tool already has, or outside the ward's
// arrays, is caught here rather than as a tool that silently does nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Hospital_View.h"
#include "Hospital_View/WardTool.h"
#include "Hospital_View/WardTools.h"

using H = Hospital_View;
using ward_tools::WardTool;

TEST(WardToolTable, EveryToolHasItsOwnSlotFlagNoteLineAndName) {
    const ward_tools::WardToolList& tools = ward_tools::wardTools();
    ASSERT_EQ(tools.size(), static_cast<std::size_t>(H::kTreatments));
    std::set<int> slots, flags, ticks;
    std::set<std::string> names;
    for (const WardTool* tool : tools) {
        SCOPED_TRACE(tool->name);
        EXPECT_TRUE(slots.insert(tool->slot).second) << "slot taken twice";
        EXPECT_TRUE(flags.insert(tool->treatment).second) << "done flag taken twice";
        EXPECT_TRUE(names.insert(tool->name).second) << "name taken twice";
        EXPECT_GE(tool->slot, H::Tool_XRay);
        EXPECT_LT(tool->slot, H::kToolSlots);
        EXPECT_GE(tool->treatment, 0);
        EXPECT_LT(tool->treatment, H::kTreatments);
        if (tool->noteTick != ward_tools::kNoTick) {
            EXPECT_TRUE(ticks.insert(tool->noteTick).second) << "note line taken twice";
            EXPECT_GE(tool->noteTick, 0);
            EXPECT_LT(tool->noteTick, H::kNoteTicks);
        }
        EXPECT_GE(tool->button.page, 1);
        EXPECT_LE(tool->button.page, H::kPages);
        EXPECT_NE(tool->press, nullptr);
        EXPECT_NE(tool->drag, nullptr);
        EXPECT_NE(tool->putAway, nullptr);
    }
    EXPECT_EQ(ticks.size(), static_cast<std::size_t>(H::kNoteTicks)) << "every note line belongs to a tool";
}

TEST(WardToolTable, TheShelfOrderIsTheSlotOrder) {
    // The buttons are made, and the tools put away, in table order; the
    // slots follow the same order.
    int slot = H::Tool_XRay;
    for (const WardTool* tool : ward_tools::wardTools()) EXPECT_EQ(tool->slot, slot++) << tool->name;
}
