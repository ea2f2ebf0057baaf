// Launch: the start-up every host shares, the end they share, and the one way
// a lost surface is handed over. This is the engine's top layer: it may use every other one.
//
// A host makes what is its own (its clock, its native interface, a renderer
// for its surface, the application object) and hands it over at its first
// surface. launch() installs the pieces in the order the engine needs them and
// lets the application finish launching. Nothing is kept here: the director,
// the native interface and the returned application own what they were given.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Application.h"

namespace eng {

class Audio;
class Clock;
class NativeInterface;
class Renderer;

// Left out, a part keeps what is installed (the phone hands its folders over
// through an entry point of its own, before its first surface).
struct LaunchParts {
    int frameWidth = 0, frameHeight = 0;                            // pixels of the surface
    std::shared_ptr<Clock> clock;                                   // the director's time and deltas
    std::shared_ptr<NativeInterface> nativeInterface;               // calls into the host platform
    std::shared_ptr<Renderer> renderer;                             // draws the director's frames
    std::shared_ptr<Audio> audio;                                   // plays the sound effects
    std::vector<std::string> searchPaths;                           // folders pictures and sounds are found in
    std::string settingsFile;                                       // the user settings' file
    std::optional<uint32_t> seed;                                   // unset: seeded from the system
    std::function<std::unique_ptr<Application>()> makeApplication;  // e.g. the game's createApplication
    // The player's own effects volume (0..1), set over what the application
    // sets while it launches; unset leaves the application's.
    std::optional<float> effectsVolume;
};

// A fresh director with the frame size, clock and renderer, and the
// pictures' release and fetching at scene changes; the native
// interface, audio, search paths, settings file and random seed; then the
// application object and its applicationDidFinishLaunching(), then the
// effects volume. Returns the application, or null when there is no factory
// or it made none (nothing then runs but the director).
std::unique_ptr<Application> launch(LaunchParts parts);

// The end every host that stops shares (the window, headless runs): requests in
// flight or still queued complete, with an error if they must, before the
// director's reset empties the main-thread queue (each completion holds its
// request and the node it was sent for); then the scenes, the application and
// every object released on the way go. GPU copies are the host's to free,
// while its context is current.
void finish(std::unique_ptr<Application> app);

// The host's drawing surface was replaced (a phone's lost context, the
// script's surface-lost): the frame takes the new size and the director's
// renderer makes its GPU objects again, once. Sizes of 0 keep the frame.
void surfaceReplaced(int frameWidth = 0, int frameHeight = 0);

}  // namespace eng
