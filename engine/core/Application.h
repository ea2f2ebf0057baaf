// Application: the game's entry object. A host creates it at the first
// surface hand-over and the director calls it as the application starts,
// leaves for the background and comes back.
#pragma once
#include <memory>

namespace eng {

class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace eng

// Defined by the game: makes its application object. Hosts link against it.
std::unique_ptr<eng::Application> createApplication();
