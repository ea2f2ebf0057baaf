// Helpers for the dentist scenarios: open the scene for a patient from a
// seed, pick a tool from the tray and work it so that its tip lands on design
// points, and read the mouth.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Dentist_View.h"
#include "Dentist_View/DentistToolTable.h"
#include "Globals.h"
#include "HeadlessSession.h"
#include "shell_support.h"
#include "core/Director.h"
#include "core/Geometry.h"
#include "core/Scene.h"
#include "media/Sprite.h"
#include "services/Random.h"

namespace dentist_test {

constexpr float kWinW = 320, kWinH = 480;  // window points
constexpr float kTraySettled = 5.2f;       // seconds: the last tray picture has bounced in

inline SessionOptions options(bool rendering = false) {
    SessionOptions o;
    o.seed = 1;
    o.packDir = BW_ASSET_DIR;
    o.offscreenRendering = rendering;
    return o;
}

inline eng::Vec2 toDesign(eng::Vec2 window) { return {window.x * 768 / kWinW, window.y * 1024 / kWinH}; }
inline eng::Vec2 designOf(const eng::Node* node) { return toDesign(node->getPosition()); }

inline bool isParked(const eng::Node* node) {
    return node->getPositionX() == 10000 && node->getPositionY() == 10000;
}

inline Dentist_View* runningDentist() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* view = dynamic_cast<Dentist_View*>(child)) return view;
    }
    return nullptr;
}

// Replaces the running scene with a new dentist for `patient` (with the
// game's tools, or `tools`), its mouth drawn from a random source seeded with
// `seed`, and waits for the tray to settle.
inline Dentist_View* openDentist(HeadlessSession& session, int patient, uint32_t seed, bool settle = true,
                                 const dentist::ToolList& tools = dentist::dentistTools()) {
    Patient_Selection_Global = patient;
    eng::Random::instance().seed(seed);
    eng::Director::instance().replaceScene(Dentist_View::sceneWithTools(tools));
    session.frame();
    if (settle) session.wait(kTraySettled);
    return runningDentist();
}

// The row of tool t in the running dentist's table, else in the game's.
inline const dentist::ToolRow& rowFor(int t) {
    const Dentist_View* view = runningDentist();
    return *(view ? view->Tool_Row(t) : dentist::rowOf(t));
}

// Where a touch picks tool t: its tray place, or the shower's and saver's areas.
inline eng::Vec2 pickPoint(int t) {
    const dentist::ToolRow& row = rowFor(t);
    return row.tray.grip == dentist::Grip::TouchArea ? row.tray.areaAt : row.tray.at;
}

// The finger point that puts tool t's tip centre on design point `target`.
inline eng::Vec2 fingerFor(int t, eng::Vec2 target) {
    const eng::Vec2 offset = rowFor(t).tip.offset;
    return {target.x - offset.x, target.y - offset.y};
}

// Picks tool t and keeps the finger down.
inline void pick(HeadlessSession& session, int t) {
    const eng::Vec2 at = pickPoint(t);
    session.down(at.x, at.y);
}

// Moves the finger `moves` times to the point that puts the tool's tip on
// `target`, one frame after each move.
inline void workAt(HeadlessSession& session, int t, eng::Vec2 target, int moves = 1) {
    const eng::Vec2 finger = fingerFor(t, target);
    for (int n = 0; n < moves; ++n) {
        session.move(finger.x, finger.y);
        session.frame();
    }
}

inline void lift(HeadlessSession& session, eng::Vec2 at = {384, 700}) {
    session.up(at.x, at.y);
    session.frame();
}

// One whole touch: pick t, work its tip on every target in turn, lift.
inline void useTool(HeadlessSession& session, int t, const std::vector<eng::Vec2>& targets, int movesEach) {
    pick(session, t);
    for (const eng::Vec2& target : targets) workAt(session, t, target, movesEach);
    const eng::Vec2 last = targets.empty() ? pickPoint(t) : fingerFor(t, targets.back());
    lift(session, last);
}

// The mouth's pieces 1..count of one kind, read through `piece`.
inline std::vector<eng::Sprite*> piecesOf(const DentistTeeth& teeth, eng::Sprite* (DentistTeeth::*piece)(int) const,
                                          int count) {
    std::vector<eng::Sprite*> pieces;
    for (int k = 1; k <= count; ++k) pieces.push_back((teeth.*piece)(k));
    return pieces;
}

// The details of trace lines of one kind from line `from` on.
inline std::vector<std::string> traceOf(const HeadlessSession& session, const std::string& kind,
                                        std::size_t from = 0) {
    return shell::eventsStarting(session, kind + " ", from);
}

}  // namespace dentist_test
