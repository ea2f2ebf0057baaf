// HeadlessRunner: each script command is one HeadlessSession call.
#include "HeadlessRunner.h"

#include <cstdio>

// Plays a parsed script by launching the session and turning each command into one call on it, in
// script order. The first command that fails ends the run: its file, line and reason go to
// standard error and the status is 1, with later commands left unplayed.
int HeadlessRunner::run(HeadlessSession& session, const Script& script) {
    session.launch();
    if (script.commands().empty()) session.frame();  // at least the first scene starts
    for (const ScriptCommand& c : script.commands()) {
        std::string error;
        if (!runCommand(session, c, &error)) {
            std::fprintf(stderr, "%s:%d: %s\n", script.fileName().c_str(), c.line, error.c_str());
            return 1;
        }
    }
    return 0;
}

// The session must be launched already, because the single-command calls do not launch it
// themselves. Only a screenshot and a press can return false; the other calls give no result and
// count as done.
bool HeadlessRunner::runCommand(HeadlessSession& session, const ScriptCommand& c, std::string* error) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Wait: session.wait(c.seconds); break;
        case Kind::Tap: session.tap(c.x, c.y); break;
        case Kind::Down: session.down(c.x, c.y, c.id); break;
        case Kind::Move: session.move(c.x, c.y, c.id); break;
        case Kind::Up: session.up(c.x, c.y, c.id); break;
        case Kind::Drag: session.drag(c.x, c.y, c.x2, c.y2, c.seconds, c.moves); break;
        case Kind::Back: session.back(); break;
        case Kind::Background: session.background(); break;
        case Kind::Foreground: session.foreground(); break;
        case Kind::SurfaceLost: session.surfaceLost(); break;
        case Kind::HostScaleView: session.hostScaleView(c.text); break;
        case Kind::HostAdAvailable: session.hostAdAvailable(); break;
        case Kind::HostVideoShown: session.hostVideoShown(); break;
        case Kind::Dump: session.dump(); break;
        case Kind::Screenshot: return session.screenshot(c.text, error);
        // A press that finds its target leaves the switch and returns true below; otherwise the
        // session's reason is passed on.
        case Kind::Press: {
            std::string why;
            if (session.press(c.text, &why)) break;
            if (error) *error = why;
            else std::fprintf(stderr, "%s\n", why.c_str());
            return false;
        }
        case Kind::Lift: session.lift(); break;
    }
    return true;
}
