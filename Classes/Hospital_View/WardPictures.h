// The ward's picture names: numbered pictures and frame runs as the ward
// makes them, and the lists of what the ward shows, worked out from the
// tables that make it, for decoding ahead of need. Names may hold %d and %s,
// the patient's number and name.
#pragma once
#include <string>
#include <vector>

namespace ward {

struct FrameRun;

// `format` with its one %d filled by `number`.
std::string numbered(const char* format, int number);
// The eyelid's picture `picture` of `animal` (a name, or "%s" to keep the
// animal open).
std::string eyelidPicture(const char* animal, int picture);
// The run's pictures, first to last.
std::vector<std::string> framesOf(const FrameRun& run);

// Everything the ward shows as it opens, in the order it makes it.
std::vector<std::string> picturesOnArrival();
// The frames the ward runs from the start: the eyelid's and the monitor's,
// taken in turn.
std::vector<std::string> picturesRunning();
// The faces, the note's done tick, the read-outs' bursts and what each tool
// changes to as it works (its record says).
std::vector<std::string> picturesWhileTreating();
// The colour pickers' backdrop and choices: made closed as the ward opens and
// shown only when a picker opens.
std::vector<std::string> picturesInPickers();

}  // namespace ward
