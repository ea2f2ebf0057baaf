// Fuzz target for the script parser: any bytes either parse into commands
// with sane values or give one "FILE:LINE: reason" error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SceneLayout.h"
#include "Script.h"

// Hands the raw bytes to Script::parse as one text and aborts when the outcome breaks a promise,
// since an abort is what the fuzzer records as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Script script;
    std::string error;
    if (!Script::parse(text, "fuzz.script", script, error)) {
        // rfind from position 0 tests only the prefix, so the error must start with the name given
        // to parse; a refused text must also leave no half-read commands.
        if (error.rfind("fuzz.script:", 0) != 0 || !script.commands().empty()) std::abort();
        return 0;
    }
    for (const ScriptCommand& c : script.commands()) {
        // Ranges hold for every kind, so even a command without a drag needs moves of at least 1.
        bool sane = std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= Script::kMaxSeconds &&
                    c.x >= 0 && c.x <= SceneLayout::kDesignWidth && c.y >= 0 && c.y <= SceneLayout::kDesignHeight &&
                    c.x2 >= 0 && c.x2 <= SceneLayout::kDesignWidth && c.y2 >= 0 && c.y2 <= SceneLayout::kDesignHeight &&
                    c.id >= 0 && c.id <= Script::kMaxTouchId && c.moves >= 1 && c.moves <= Script::kMaxMoves &&
                    (c.kind != ScriptCommand::Kind::Screenshot ||
                     (c.text.find('/') == std::string::npos && c.text.find("..") == std::string::npos));
        if (!sane) std::abort();
    }
    return 0;
}
