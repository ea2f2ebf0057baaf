// Shared helpers of the shell's scenario tests: a headless session on the
// generated pack, the running scene's layer, and trace look-ups.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Globals.h"
#include "HeadlessSession.h"
#include "core/Director.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "media/Sprite.h"

namespace shell {

// The process-wide globals as a freshly started game has them.
inline void resetGlobals() {
    Patient_Selection_Global = 1;
    ScalePixels = 100.0f;
    IsScaleWithAnimation = false;
}

inline std::unique_ptr<HeadlessSession> launchSession(uint32_t seed = 7, int frameWidth = 640,
                                                      int frameHeight = 960) {
    resetGlobals();
    SessionOptions options;
    options.seed = seed;
    options.packDir = BW_ASSET_DIR;
    options.frameWidth = frameWidth;
    options.frameHeight = frameHeight;
    auto session = std::make_unique<HeadlessSession>(options);
    session->launch();
    session->frame();
    return session;
}

// The running scene's layer of class T, or null.
template <class T>
T* running() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    }
    return nullptr;
}

inline std::string runningName() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    return scene ? scene->sceneName() : "";
}

// Replaces the running scene and runs the frame that shows it.
inline void show(HeadlessSession& session, eng::Scene* scene) {
    eng::Director::instance().replaceScene(scene);
    session.frame();
}

// "<t> <kind> <details>" split after the time stamp.
inline std::string eventOf(const std::string& line) {
    auto space = line.find(' ');
    return space == std::string::npos ? line : line.substr(space + 1);
}

// Events (kind and details, no time) from trace line `from` on.
inline std::vector<std::string> events(const HeadlessSession& session, size_t from = 0) {
    std::vector<std::string> out;
    const auto& trace = session.trace();
    for (size_t i = from; i < trace.size(); ++i) out.push_back(eventOf(trace[i]));
    return out;
}

// Events from `from` on whose text starts with `prefix`.
inline std::vector<std::string> eventsStarting(const HeadlessSession& session, const std::string& prefix,
                                               size_t from = 0) {
    std::vector<std::string> out;
    for (const std::string& e : events(session, from)) {
        if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
    }
    return out;
}

inline bool hasEvent(const HeadlessSession& session, const std::string& event, size_t from = 0) {
    for (const std::string& e : events(session, from)) {
        if (e == event) return true;
    }
    return false;
}

// A node's position in design units (768 x 1024) from its window position.
inline eng::Vec2 designOf(const eng::Node* node) {
    eng::Size win = eng::Director::instance().getWinSize();
    eng::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
    return {p.x * 768.0f / win.width, p.y * 1024.0f / win.height};
}

}  // namespace shell

// Design positions compared to a tenth of a unit, or to `tolerance` units.
#define EXPECT_DESIGN_NEAR(node, X, Y, tolerance)         \
    do {                                                  \
        eng::Vec2 at_ = shell::designOf(node);            \
        EXPECT_NEAR(at_.x, (X), (tolerance)) << #node;    \
        EXPECT_NEAR(at_.y, (Y), (tolerance)) << #node;    \
    } while (0)
#define EXPECT_DESIGN_AT(node, X, Y) EXPECT_DESIGN_NEAR(node, X, Y, 0.1)
