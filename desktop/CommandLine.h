// CommandLine: the options of the brindlewup binary, parsed strictly. A bad
// option is an error with a one-line reason; the caller exits with status 2.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DesktopOptions {
    bool headless = false;
    std::string scriptFile;                    // "" = none
    bool traceToStdout = false;
    std::string traceFile;                     // "" = none
    std::optional<uint32_t> seed;              // unset: seeded from the system
    int frameWidth = 640, frameHeight = 960;   // pixels (window points when windowed)
    std::vector<std::string> assetDirs;        // searched before the generated pack, in order
    std::string settingsFile;                  // "" = the host's default
    std::string screenshotDir = "screenshots";
    bool screenshotDirGiven = false;
    float volume = 0.8f;                       // effects volume the host sets, 0..1
    std::optional<std::string> analyticsEndpoint;
    std::optional<std::string> analyticsProperty;
    int fps = 60;                              // frames per second
    long monkeyEvents = 0;                     // > 0: play that many random events (headless only)
    bool stats = false;                        // frame figures: a `frame` trace line a frame, the window's title
    std::optional<long> pictureAheadMiB;       // most memory for pictures decoded ahead; unset: the engine's
};

class CommandLine {
public:
    enum class Outcome { Run, Help, Error };
    struct Result {
        Outcome outcome = Outcome::Run;
        DesktopOptions options;
        std::string error;  // Outcome::Error: one line, without the program name
    };

    static constexpr int kMinFrame = 16, kMaxFrame = 8192;  // pixels
    static constexpr int kMinFps = 1, kMaxFps = 1000;       // frames per second
    static constexpr long kMaxMonkeyEvents = 1000000000;    // events of one monkey run
    static constexpr long kMaxPictureAheadMiB = 4096;

    static Result parse(const std::vector<std::string>& args);  // without argv[0]
    static Result parse(int argc, char** argv);
    // Every option with one line each, and the desktop keys.
    static std::string helpText();
};
