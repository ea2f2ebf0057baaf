// DesktopMain: the brindlewup binary's whole run: command line, script,
// trace output, then the headless session or the window. Returns the exit
// status: 0 done, 1 a window, GL context or file could not be made, 2 bad
// options or a bad script line.
#pragma once
#include <functional>
#include <memory>

#include "core/Application.h"

class DesktopMain {
public:
    using ApplicationFactory = std::function<std::unique_ptr<eng::Application>()>;
    static int run(int argc, char** argv, const ApplicationFactory& makeApplication);
};
