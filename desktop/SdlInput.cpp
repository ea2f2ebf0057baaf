// SdlInput: SDL event -> HostControls call, with touch ids kept small like a
// phone's (the first finger down is 0).
#include "SdlInput.h"

// Turns each SDL event into at most one call on the controls, with positions converted to frame
// pixels. The conversions read the sizes stored by setSizes, so it has to run again after a resize
// and before the next pointer event. The mouse and the fingers take touch ids from one shared set,
// and an id is freed only after its Ended call. Sizes of zero or less are stored as 1, which keeps
// mouseToFrame from dividing by zero.
void SdlInput::setSizes(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
    windowWidth_ = windowWidth > 0 ? windowWidth : 1;
    windowHeight_ = windowHeight > 0 ? windowHeight : 1;
    frameWidth_ = frameWidth > 0 ? frameWidth : 1;
    frameHeight_ = frameHeight > 0 ? frameHeight : 1;
}

// With a window 800 points wide and a frame of 1600 pixels, x = 100 becomes 200. The cast comes
// first so that the division is done in float.
eng::Vec2 SdlInput::mouseToFrame(int x, int y) const {
    return {static_cast<float>(x) * frameWidth_ / windowWidth_, static_cast<float>(y) * frameHeight_ / windowHeight_};
}

// SDL reports finger positions as fractions of the window, so the window size plays no part here.
eng::Vec2 SdlInput::fingerToFrame(float x, float y) const { return {x * frameWidth_, y * frameHeight_}; }

// Returns the lowest free id and reserves it: with 0 and 2 in use it gives 1. The caller must
// erase it from idsInUse_ when the touch ends.
int SdlInput::takeId() {
    int id = 0;
    while (idsInUse_.count(id)) ++id;
    idsInUse_.insert(id);
    return id;
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also report synthetic mouse events; the finger events carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseId_ >= 0) break;
            mouseId_ = takeId();
            controls_.touch(eng::TouchPhase::Began, mouseId_, mouseToFrame(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Motion without a held button is dropped, so hovering never reaches the game.
            if (e.motion.which == SDL_TOUCH_MOUSEID || mouseId_ < 0) break;
            controls_.touch(eng::TouchPhase::Moved, mouseId_, mouseToFrame(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseId_ < 0) break;
            controls_.touch(eng::TouchPhase::Ended, mouseId_, mouseToFrame(e.button.x, e.button.y));
            idsInUse_.erase(mouseId_);
            // Back to -1, or the next press would be ignored.
            mouseId_ = -1;
            break;
        case SDL_FINGERDOWN: {
            // A repeated down for a tracked finger would take a second id and leave the first one
            // reserved.
            if (fingers_.count(e.tfinger.fingerId)) break;
            int id = takeId();
            fingers_[e.tfinger.fingerId] = id;
            controls_.touch(eng::TouchPhase::Began, id, fingerToFrame(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it != fingers_.end())
                controls_.touch(eng::TouchPhase::Moved, it->second, fingerToFrame(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            // Without a recorded down there is no id to end.
            if (it == fingers_.end()) break;
            controls_.touch(eng::TouchPhase::Ended, it->second, fingerToFrame(e.tfinger.x, e.tfinger.y));
            idsInUse_.erase(it->second);
            fingers_.erase(it);
            break;
        }
        case SDL_KEYDOWN: handleKey(e.key); break;
        case SDL_WINDOWEVENT: handleWindow(e.window); break;
        default: break;
    }
}

void SdlInput::handleKey(const SDL_KeyboardEvent& key) {
    // A held key sends repeats; F11 would otherwise keep flipping full screen.
    if (key.repeat) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: controls_.back(); break;
        case SDLK_F1: controls_.hostScaleView(kScaleViewText); break;
        case SDLK_F2: controls_.hostAdAvailable(); break;
        case SDLK_F3: controls_.hostVideoShown(); break;
        case SDLK_F4: controls_.toggleStats(); break;
        case SDLK_F11: controls_.toggleFullscreen(); break;
        case SDLK_F12: controls_.screenshot(""); break;
        default: break;
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& window) {
    // The flag pairs the calls: one background, then one foreground, even when both RESTORED and
    // SHOWN arrive.
    if (window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
        background_ = true;
        controls_.background();
    } else if ((window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_SHOWN) && background_) {
        background_ = false;
        controls_.foreground();
    }
}
