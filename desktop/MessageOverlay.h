// MessageOverlay: the window's message box, a line of text drawn over the
// running scene for a few seconds. SDL's own message box must run on the main
// thread and blocks it until closed; this one lets frames keep coming.
#pragma once
#include <string>

class MessageOverlay {
public:
    static constexpr float kSeconds = 3.0f;  // how long a message shows
    static constexpr int kTag = 0x6d736762;  // the overlay node's tag on the scene

    // Main thread only. Replaces a message still showing; without a running
    // scene nothing is shown.
    static void show(const std::string& title, const std::string& text);
    // What the overlay says: the text, after the title when the two differ.
    static std::string line(const std::string& title, const std::string& text);
};
