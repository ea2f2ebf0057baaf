// HeadlessRunner: plays a parsed script on a HeadlessSession, command by
// command, on the virtual clock. Returns the process exit status.
#pragma once
#include "HeadlessSession.h"
#include "Script.h"

class HeadlessRunner {
public:
    // 0 when every command ran; 1 when a screenshot could not be written.
    static int run(HeadlessSession& session, const Script& script);
    static void runCommand(HeadlessSession& session, const ScriptCommand& command, bool& ok);
};
