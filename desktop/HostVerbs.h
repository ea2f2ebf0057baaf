// HostVerbs: the host verbs both desktop hosts carry out alike. Touches and
// the back key go to the director, background and foreground to the launched
// application object (the effects turned up again on return, as the phone's
// host does), the host's entry points to the game, a dump to the trace.
// Drawing, screenshots, the full screen and the frame figures are each
// host's own.
#pragma once
#include "HostControls.h"
#include "core/Application.h"

class HostVerbs : public HostControls {
public:
    void touch(eng::TouchPhase phase, int id, eng::Vec2 framePixels) override;
    void back() override;
    void background() override;
    void foreground() override;
    // The renderer makes everything again, as after a phone's lost surface.
    void surfaceLost() override;
    void hostScaleView(const std::string& text) override;
    void hostAdAvailable() override;
    void hostVideoShown() override;
    std::vector<std::string> dump() override;

protected:
    // The game the verbs reach (nullptr: not launched, or finished) and the
    // effects volume set again when it comes back to the foreground.
    void setGame(eng::Application* app, float effectsVolume);

private:
    eng::Application* app_ = nullptr;
    float effectsVolume_ = 1;  // 0 to 1
};
