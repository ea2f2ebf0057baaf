// Launch: the start-up every host shares, and the one way a lost surface is
// handed over. This is the engine's top layer: it may use every other one.
//
// A host makes what is its own (its clock, its native interface, a renderer
// for its surface, the application object) and hands it over at its first
// surface. launch() installs the pieces in the order the engine needs them and
// lets the application finish launching. Nothing is kept here: the director,
// the native interface and the returned application own what they were given.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "core/Application.h"

namespace eng {

class Clock;
class NativeInterface;
class Renderer;

struct LaunchParts {
    int frameWidth = 0, frameHeight = 0;                            // pixels of the surface
    std::shared_ptr<Clock> clock;                                   // null keeps the director's clock
    std::shared_ptr<NativeInterface> nativeInterface;               // null keeps the installed one
    std::shared_ptr<Renderer> renderer;                             // null keeps the director's renderer
    std::function<std::unique_ptr<Application>()> makeApplication;  // e.g. the game's createApplication
    // The player's own effects volume (0..1), set over what the application
    // sets while it launches; unset leaves the application's.
    std::optional<float> effectsVolume;
};

// Frame size, clock, native interface and renderer, the pictures' release and
// fetching at scene changes, then the application
// object and its applicationDidFinishLaunching(), then the effects volume.
// Returns the application, or null when there is no factory or it made none
// (nothing then runs but the director).
std::unique_ptr<Application> launch(LaunchParts parts);

// The host's drawing surface was replaced (a phone's lost context, the
// script's surface-lost): the frame takes the new size and the director's
// renderer makes its GPU objects again, once. Sizes of 0 keep the frame.
void surfaceReplaced(int frameWidth = 0, int frameHeight = 0);

}  // namespace eng
