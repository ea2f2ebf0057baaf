// RecordingControls: a HostControls for tests that writes down every call.
#pragma once
#include <string>
#include <vector>

#include "HostControls.h"

// Stands in for a real host by playing nothing and only noting what it was asked to do, in order,
// so a test can compare the record with what a script should have caused. Touches keep their full
// arguments in one list and leave a bare word in the other, which holds the order across all kinds
// of call. The one call that can fail does so on a chosen name.
class RecordingControls : public HostControls {
public:
    struct TouchCall {
        eng::TouchPhase phase;
        int id;
        eng::Vec2 pixels;
    };
    std::vector<TouchCall> touches;
    std::vector<std::string> calls;  // everything but touches, by name

    void touch(eng::TouchPhase phase, int id, eng::Vec2 framePixels) override {
        touches.push_back({phase, id, framePixels});
        // Keeps the touch's place among the other calls; phase, id and position are in `touches`.
        calls.push_back("touch");
    }
    void back() override { calls.push_back("back"); }
    void background() override { calls.push_back("background"); }
    void foreground() override { calls.push_back("foreground"); }
    void surfaceLost() override { calls.push_back("surface-lost"); }
    void hostScaleView(const std::string& text) override { calls.push_back("scale-view " + text); }
    void hostAdAvailable() override { calls.push_back("ad-available"); }
    void hostVideoShown() override { calls.push_back("video-shown"); }
    std::vector<std::string> dump() override {
        calls.push_back("dump");
        return {};
    }
    // A screenshot named "fail" cannot be written.
    bool screenshot(const std::string& name, std::string* error) override {
        calls.push_back("screenshot " + name);
        if (name != "fail") return true;
        // The caller may pass no place for the message.
        if (error) *error = "screenshot fail: cannot write";
        return false;
    }
    void toggleFullscreen() override { calls.push_back("fullscreen"); }
    void toggleStats() override { calls.push_back("stats"); }
};
