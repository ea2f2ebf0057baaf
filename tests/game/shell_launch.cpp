// Launch: the application object starts the splash on a 320 x 480 window with both volumes at 0.
#include <gtest/gtest.h>

#include "HeadlessSession.h"
