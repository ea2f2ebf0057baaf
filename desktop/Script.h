// Script: the scripted-session language, one command a line, parsed in full
// before anything plays. Coordinates are design units (768 x 1024, origin
// bottom-left); `#` starts a comment. A bad line is an error "FILE:LINE: reason".
#pragma once
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind {
        Wait, Tap, Down, Move, Up, Drag, Back, Background, Foreground, SurfaceLost,
        HostScaleView, HostAdAvailable, HostVideoShown, Dump, Screenshot, Press, Lift
    };
    Kind kind = Kind::Wait;
    int line = 0;              // 1-based line in the script file
    double seconds = 0;        // wait S, drag S
    float x = 0, y = 0;        // design units: tap, down/move/up, drag start
    float x2 = 0, y2 = 0;      // design units: drag end
    int id = 0;                // touch id: down/move/up
    int moves = 10;            // drag N
    std::string text;          // host scale-view TEXT, screenshot NAME, press TARGET
};

class Script {
public:
    static constexpr double kMaxSeconds = 3600;    // seconds: longest wait or drag
    static constexpr int kMaxMoves = 1000;         // moves of one drag
    static constexpr int kMaxTouchId = 31;         // touch ids 0..31
    static constexpr std::size_t kMaxNameLength = 128;  // characters of a screenshot name
    static constexpr std::size_t kMaxFileBytes = 4u << 20;  // bytes of a script file

    // Parses a whole script. On the first bad line returns false and sets
    // `error` to "FILE:LINE: reason"; `out` is then left empty.
    static bool parse(const std::string& text, const std::string& fileName, Script& out, std::string& error);
    // Reads and parses a file; an unreadable file is an error "FILE: reason".
    static bool load(const std::string& path, Script& out, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // The name given to parse, for "FILE:LINE: reason" messages while it plays.
    const std::string& fileName() const { return fileName_; }
    bool hasScreenshots() const;

private:
    std::vector<ScriptCommand> commands_;
    std::string fileName_;
};
