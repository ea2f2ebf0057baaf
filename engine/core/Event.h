// Event: what accompanies each touch callback. It carries nothing; handlers
// take it for the shape of their signature.
#pragma once

namespace eng {

class Event {};

}  // namespace eng
