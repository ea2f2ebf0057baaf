// The look-up in a dentist's table of tools. It stands apart from the game's
// rows (Dentist_Tools.cpp) so that the tray and the scene can read any table
// without reaching into the tools' steps.
#include "Dentist_View/DentistToolTable.h"

namespace dentist {

const ToolRow* rowOf(int t, const ToolList& tools) {
    for (const ToolRow* row : tools) {
        if (row->tool == t) return row;
    }
    return nullptr;
}

}  // namespace dentist
