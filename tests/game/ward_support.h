// Helpers for the ward scenarios: open the ward for a patient on a running
// session, find it in the running scene, press its buttons, read its done
// flags and the trace.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Globals.h"
#include "HeadlessSession.h"
#include "shell_support.h"
#include "Hospital_View.h"
#include "core/Menu.h"
#include "media/Sprite.h"
#include "core/Director.h"
#include "core/Geometry.h"
#include "core/Scene.h"
#include "services/Random.h"

namespace ward_test {

constexpr float kWinW = 320, kWinH = 480;  // window points
constexpr float kScaleX = kWinW / 768, kScaleY = kWinH / 1024;

inline SessionOptions options() {
    SessionOptions o;
    o.seed = 1;
    o.packDir = BW_ASSET_DIR;
    return o;
}

inline eng::Vec2 toDesign(eng::Vec2 window) { return {window.x / kScaleX, window.y / kScaleY}; }
inline eng::Vec2 toWindow(eng::Vec2 design) { return {design.x * kScaleX, design.y * kScaleY}; }

inline Hospital_View* runningWard() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* view = dynamic_cast<Hospital_View*>(child)) return view;
    }
    return nullptr;
}

// Replaces the running scene with a new ward for `patient`, its random draws
// from a source seeded with `seed`; the ward is running when this returns.
inline Hospital_View* openWard(HeadlessSession& session, int patient, uint32_t seed = 1) {
    Patient_Selection_Global = patient;
    eng::Random::instance().seed(seed);
    eng::Director::instance().replaceScene(Hospital_View::scene());
    session.frame();
    return runningWard();
}

// The details of trace lines of one kind from line `from` on ("sound play X loop=0").
inline std::vector<std::string> traceOf(const HeadlessSession& session, const std::string& kind,
                                        std::size_t from = 0) {
    return shell::eventsStarting(session, kind, from);
}

inline bool near(eng::Vec2 a, eng::Vec2 b, float tolerance = 0.01f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

inline bool isParked(const eng::Node* node) {
    return node->getPositionX() == 10000 && node->getPositionY() == 10000;
}

// A node's position in design units.
inline eng::Vec2 designOf(const eng::Node* node) { return toDesign(node->getPosition()); }

// Taps the middle of a one-button menu (the ward's buttons each sit alone in
// one, the item at the menu's origin) and runs the frame that handles it.
inline void press(HeadlessSession& session, const eng::Menu* menu) {
    const eng::Vec2 at = designOf(menu);
    session.tap(at.x, at.y);
    session.frame();
}

// Design points of the ward's fixed buttons.
constexpr eng::Vec2 kPreviousAt{120, 200}, kNextAt{660, 200}, kHomeAt{140, 875}, kNoteAt{670, 850},
    kNoteCloseAt{625, 835};

inline void tapAt(HeadlessSession& session, eng::Vec2 design) {
    session.tap(design.x, design.y);
    session.frame();
}

// Turns the shelf to `page` by its page buttons and waits until the page's
// buttons have jumped in (2.6 s after the last press at most).
inline void showPage(HeadlessSession& session, const Hospital_View& view, int page) {
    while (view.Shelf().Shelf_Page() != page) {
        const int before = view.Shelf().Shelf_Page();
        tapAt(session, view.Shelf().Shelf_Page() < page ? kNextAt : kPreviousAt);
        if (view.Shelf().Shelf_Page() == before) return;  // the end of the shelf, or the buttons are off
        session.wait(0.5);  // the page button's spin is over
    }
    session.wait(2.7);
}

inline int doneCount(const Hospital_View& view) {
    int n = 0;
    n = view.Done_Count();
    return n;
}

// Sets every done flag but `except` (-1: all of them).
inline void markAllDoneBut(Hospital_View& view, int except) {
    for (int i = 0; i < Hospital_View::kTreatments; ++i) {
        if (i != except) view.Treatment_Mark(i);
    }
}

inline bool wardIsRunning() { return runningWard() != nullptr; }
inline std::string runningClass() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return "";
    return scene->getChildren().front()->className();
}

}  // namespace ward_test
