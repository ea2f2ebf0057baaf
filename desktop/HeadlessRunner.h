// HeadlessRunner: plays a parsed script on a HeadlessSession, command by
// command, on the virtual clock. Returns the process exit status.
#pragma once
#include <string>

#include "HeadlessSession.h"
#include "Script.h"

class HeadlessRunner {
public:
    // 0 when every command ran; 1 when a screenshot could not be written or
    // a press found no target.
    static int run(HeadlessSession& session, const Script& script);
    // False when the command failed (a screenshot or a press): the reason goes
    // to `error` when given, else to the log.
    static bool runCommand(HeadlessSession& session, const ScriptCommand& command, std::string* error = nullptr);
};
