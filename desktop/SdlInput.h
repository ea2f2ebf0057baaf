// SdlInput: SDL events as the phone's input. The left mouse button is touch
// 0 (or the lowest free id), SDL fingers are real multi-touch, Esc and
// Backspace are the back key, minimise/restore are background/foreground,
// F1 F2 F3 the host's entry points, F11 full screen, F12 a screenshot.
#pragma once
#include <SDL.h>

#include <map>
#include <set>

#include "HostControls.h"

class SdlInput {
public:
    static constexpr const char* kScaleViewText = "91";  // what F1 hands to ScaleMyView

    explicit SdlInput(HostControls& controls) : controls_(controls) {}
    // The window in points (mouse coordinates) and the frame in pixels
    // (the drawable; larger on high-DPI screens).
    void setSizes(int windowWidth, int windowHeight, int frameWidth, int frameHeight);
    void handle(const SDL_Event& event);
    bool inBackground() const { return background_; }

private:
    eng::Vec2 mouseToFrame(int x, int y) const;
    eng::Vec2 fingerToFrame(float x, float y) const;
    int takeId();
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& window);

    HostControls& controls_;
    int windowWidth_ = 1, windowHeight_ = 1, frameWidth_ = 1, frameHeight_ = 1;
    std::set<int> idsInUse_;
    std::map<SDL_FingerID, int> fingers_;
    int mouseId_ = -1;  // -1: the button is up
    bool background_ = false;
};
