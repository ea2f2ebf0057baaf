// Helpers for the stomach check scenarios: open the scene on a running
// session, lift the finder at a point, and read the trace.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Globals.h"
#include "HeadlessSession.h"
#include "shell_support.h"
#include "Stomuch_View.h"
#include "core/Director.h"
#include "core/Geometry.h"
#include "core/Scene.h"
#include "services/Random.h"

namespace stomach_test {

constexpr float kWinW = 320, kWinH = 480;  // window points

inline SessionOptions options(std::vector<std::string> assetDirs = {}) {
    SessionOptions o;
    o.seed = 1;
    o.packDir = BW_ASSET_DIR;
    o.assetDirs = std::move(assetDirs);
    return o;
}

inline eng::Vec2 toDesign(eng::Vec2 window) { return {window.x * 768 / kWinW, window.y * 1024 / kWinH}; }
inline eng::Vec2 toWindow(eng::Vec2 design) { return {design.x * kWinW / 768, design.y * kWinH / 1024}; }

inline Stomuch_View* runningStomach() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* view = dynamic_cast<Stomuch_View*>(child)) return view;
    }
    return nullptr;
}

// Replaces the running scene with a new stomach check for `patient`, its
// layout drawn from a random source seeded with `seed`.
inline Stomuch_View* openStomach(HeadlessSession& session, int patient, uint32_t seed) {
    Patient_Selection_Global = patient;
    eng::Random::instance().seed(seed);
    eng::Director::instance().replaceScene(Stomuch_View::scene());
    session.frame();
    return runningStomach();
}

// Puts a finger down at a design point, moves it there and lifts it: the
// finder comes to the point and the find test runs there.
inline void liftAt(HeadlessSession& session, eng::Vec2 design) {
    session.down(design.x, design.y);
    session.move(design.x, design.y);
    session.up(design.x, design.y);
    session.frame();
}

// Lifts the finder once over every cavity that is still out, in order.
inline void findAll(HeadlessSession& session, Stomuch_View& view) {
    for (int i = 1; i <= Stomuch_View::kCavities; ++i) {
        const eng::Vec2 at = view.Cavity_Sprite[i]->getPosition();
        if (at.x == 10000 && at.y == 10000) continue;
        liftAt(session, toDesign(at));
    }
}

// Runs the session until `seconds` have passed since `start` (session time).
inline void waitUntil(HeadlessSession& session, double start, double seconds) {
    const double left = start + seconds - session.now();
    if (left > 0) session.wait(left);
}

// Where cavity i sits now, in design units.
inline eng::Vec2 cavityAt(const Stomuch_View& view, int i) {
    return toDesign(view.Cavity_Sprite[i]->getPosition());
}

inline bool isParked(const eng::Node* node) {
    return node->getPositionX() == 10000 && node->getPositionY() == 10000;
}

inline int foundCount(const Stomuch_View& view) {
    int n = 0;
    for (int i = 1; i <= Stomuch_View::kCavities; ++i) n += view.Cavity_Found[i] ? 1 : 0;
    return n;
}

// The details of trace lines of one kind from line `from` on ("sound play X loop=0").
inline std::vector<std::string> traceOf(const HeadlessSession& session, const std::string& kind,
                                        std::size_t from = 0) {
    return shell::eventsStarting(session, kind + " ", from);
}

// The time stamp of a trace line.
inline std::string stampOf(const std::string& line) { return line.substr(0, line.find(' ')); }

// Children of the view of one node type with the given name (file).
inline int childrenNamed(const eng::Node& view, const char* type, const std::string& name, int z) {
    int n = 0;
    for (eng::Node* child : view.getChildren()) {
        if (std::string(child->typeName()) == type && child->dumpName() == name && child->getZOrder() == z) ++n;
    }
    return n;
}

}  // namespace stomach_test
