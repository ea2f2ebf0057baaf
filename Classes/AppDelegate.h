// AppDelegate: the application object. Fixes the logical window, silences the
// audio and starts the splash; stops and resumes the engine around the background.
#pragma once
#include "core/Application.h"

class AppDelegate : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
