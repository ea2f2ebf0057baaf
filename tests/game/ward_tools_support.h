// Helpers for the ward's tool scenarios: open the ward for a patient, turn
// the shelf to a page, press a tool's button and drag from it, and read the
// sounds and positions the tools leave.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Hospital_View.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"
#include "services/Random.h"
#include "shell_support.h"

namespace ward_tools_test {

using H = Hospital_View;

constexpr float kWinW = 320, kWinH = 480;      // window points
constexpr eng::Vec2 kNextPageButton{660, 200};  // design units
constexpr double kPageSettles = 3.0;            // seconds until a page's buttons have jumped in

inline eng::Vec2 toDesign(eng::Vec2 window) { return {window.x * 768 / kWinW, window.y * 1024 / kWinH}; }
inline eng::Vec2 toWindow(eng::Vec2 design) { return {design.x * kWinW / 768, design.y * kWinH / 1024}; }
inline eng::Vec2 designAt(const eng::Node* node) { return toDesign(node->getPosition()); }
// A node's position plus (dx, dy) design units, in design units.
inline eng::Vec2 designFrom(const eng::Node* node, float dx, float dy) {
    const eng::Vec2 at = designAt(node);
    return {at.x + dx, at.y + dy};
}

inline bool isParked(const eng::Node* node) {
    return node->getPositionX() == 10000 && node->getPositionY() == 10000;
}

// A new ward for `patient` on a running session; its random draws (the
// plaster's side) come from `seed`.
inline H* openWard(HeadlessSession& session, int patient = 1, uint32_t seed = 3) {
    Patient_Selection_Global = patient;
    eng::Random::instance().seed(seed);
    shell::show(session, H::scene());
    session.wait(kPageSettles);
    return shell::running<H>();
}

// Turns the shelf with the next-page button until `page` shows, its buttons in place.
inline void turnTo(HeadlessSession& session, H& view, int page) {
    while (view.Shelf().Shelf_Page() < page) {
        session.tap(kNextPageButton.x, kNextPageButton.y);
        session.wait(kPageSettles);
    }
}

// Puts a finger down on a tool's button: its handler fires and the same
// touch reaches the ward.
inline void pressButton(HeadlessSession& session, const eng::Menu* menu) {
    const eng::Vec2 at = designAt(menu);
    session.down(at.x, at.y);
    session.frame();
}

// Moves the finger that pressed a button to a design point, in a few steps
// and then once more on the point itself.
inline void dragTo(HeadlessSession& session, eng::Vec2 from, eng::Vec2 to, int steps = 4) {
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        session.move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
        session.frame();
    }
    // Tools tested where they stand see the spot only on the move after they got there.
    session.move(to.x, to.y);
    session.frame();
}

// The sounds played from trace line `from` on ("X.mp3 loop=0").
inline std::vector<std::string> soundsPlayed(const HeadlessSession& session, size_t from) {
    std::vector<std::string> out;
    for (const std::string& e : shell::eventsStarting(session, "sound play ", from)) out.push_back(e.substr(11));
    return out;
}

inline bool played(const HeadlessSession& session, const std::string& sound, size_t from) {
    for (const std::string& s : soundsPlayed(session, from)) {
        if (s == sound) return true;
    }
    return false;
}

inline bool noteTicked(const H& view, int tick) {
    return view.Note().isTicked(tick);
}

inline int toolsInHand(const H& view) {
    int n = 0;
    n = view.Tools_In_Hand();
    return n;
}

}  // namespace ward_tools_test
