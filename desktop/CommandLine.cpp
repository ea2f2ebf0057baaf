// Command-line parsing: every option checked for its value's form and range.
#include "CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "GoogleAnalytics.h"

namespace {

// Turns the argument list into a DesktopOptions plus an outcome of run, help or error, reading
// from left to right and stopping at the first problem. Each option's text goes through a helper
// that either returns a checked value or throws this exception with the finished message. The
// throw ends the whole parse, and the one catch in parse turns it into the error outcome, so
// callers get a Result and see no OptionError. Rules that involve two options are tested after the
// last argument has been read. Apart from the Result being built, nothing is kept between calls.
struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// 64-bit whatever `long` is: a seed runs to 2^32 - 1, past a 32-bit long.
int64_t wholeNumber(const std::string& opt, const std::string& v, int64_t lo, int64_t hi) {
    // Twelve digits leave room for the ten of 4294967295 and stay far below the limit of int64_t,
    // so strtoll cannot overflow. Signs, spaces and decimal points fail the digit test: "-1" and
    // "+5" are refused, while "007" reads as 7.
    bool ok = !v.empty() && v.size() <= 12;
    for (char c : v) ok = ok && std::isdigit(static_cast<unsigned char>(c));
    int64_t n = ok ? std::strtoll(v.c_str(), nullptr, 10) : 0;
    if (!ok || n < lo || n > hi)
        throw OptionError(opt + " needs a whole number " + std::to_string(lo) + ".." + std::to_string(hi) +
                          ", not '" + v + "'");
    return n;
}

// Splits at the first 'x': "640x960" gives "640" and "960". In "640x960x2" the second side becomes
// "960x2", which the digit test refuses, as it does an empty side in "640x".
void parseFrame(const std::string& v, DesktopOptions& o) {
    std::size_t x = v.find('x');
    if (x == std::string::npos) throw OptionError("--frame needs WxH (e.g. 640x960), not '" + v + "'");
    auto side = [&](const std::string& s) {
        return static_cast<int>(wholeNumber("--frame", s, CommandLine::kMinFrame, CommandLine::kMaxFrame));
    };
    // The number check would complain about one side only, so its error is caught and replaced by
    // one that quotes the whole value and the range for both sides. The width may already be
    // stored when the height fails, which is harmless because the parse then ends as an error.
    try {
        o.frameWidth = side(v.substr(0, x));
        o.frameHeight = side(v.substr(x + 1));
    } catch (const OptionError&) {
        throw OptionError("--frame needs WxH with each side " + std::to_string(CommandLine::kMinFrame) + ".." +
                          std::to_string(CommandLine::kMaxFrame) + " pixels, not '" + v + "'");
    }
}

float parseVolume(const std::string& v) {
    char* end = nullptr;
    errno = 0;
    double d = v.empty() ? NAN : std::strtod(v.c_str(), &end);
    // The empty test must come first, since `end` is still null for an empty value. Requiring
    // `*end` to be the terminator refuses trailing text such as "0.5x", and errno catches results
    // out of double's range. The test of the first character refuses what strtod would otherwise
    // take: leading spaces, signs, "nan" and "inf". So ".5" and "1e-1" pass, "+0.5" and "1.01" do
    // not.
    bool ok = !v.empty() && *end == '\0' && errno == 0 && std::isfinite(d) && d >= 0 && d <= 1 &&
              (std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '.');
    if (!ok) throw OptionError("--volume needs a number 0..1, not '" + v + "'");
    return static_cast<float>(d);
}

// The analytics settings are checked by the same rules that GoogleAnalytics
// applies, so a value it would refuse stops the run here instead of leaving
// the build's setting in place.
std::string parseEndpoint(const std::string& v) {
    if (!GoogleAnalytics::isValidEndpoint(v))
        throw OptionError("--analytics-endpoint needs a scheme and host such as https://collector.example, not '" +
                          v + "'");
    return v;
}

std::string parseProperty(const std::string& v) {
    if (!GoogleAnalytics::isValidPropertyId(v))
        throw OptionError("--analytics-property needs an identifier of letters, digits, '-', '_', '.' and '~', not '" +
                          v + "'");
    return v;
}

// For several of these options an empty string already stands for "not given", so an empty value
// would be silently ignored if it were let through.
std::string nonEmpty(const std::string& opt, const std::string& v) {
    if (v.empty()) throw OptionError(opt + " needs a non-empty value");
    return v;
}

}  // namespace

CommandLine::Result CommandLine::parse(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result r;
    DesktopOptions& o = r.options;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            // Takes the next argument and moves the loop index past it, so it is not read again as
            // an option. A following "--..." counts as a missing value: "--seed --headless" is an
            // error about --seed. A single dash is let through, so "--volume -1" gets the range
            // message instead. `a` still refers to the option's name after the index moves.
            auto value = [&]() -> std::string {
                if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                    throw OptionError(a + " needs a value (see --help)");
                return args[++i];
            };
            // Help wins over whatever follows it, and the checks after the loop are skipped too; a
            // bad option before it has already ended the parse.
            if (a == "--help" || a == "-h") {
                r.outcome = Outcome::Help;
                return r;
            } else if (a == "--headless") {
                o.headless = true;
            } else if (a == "--script") {
                o.scriptFile = nonEmpty(a, value());
            } else if (a == "--trace") {
                o.traceToStdout = true;
            } else if (a == "--trace-file") {
                o.traceFile = nonEmpty(a, value());
            } else if (a == "--seed") {
                o.seed = static_cast<uint32_t>(wholeNumber(a, value(), 0, UINT32_MAX));
            } else if (a == "--frame") {
                parseFrame(value(), o);
            } else if (a == "--assets") {
                // Folders add up in the order given; for the options that hold a single value, the
                // last one given wins.
                o.assetDirs.push_back(nonEmpty(a, value()));
            } else if (a == "--settings") {
                o.settingsFile = nonEmpty(a, value());
            } else if (a == "--screenshot-dir") {
                o.screenshotDir = nonEmpty(a, value());
                // screenshotDir has a default, so the string alone cannot show whether the user
                // chose it. DesktopMain uses this flag to test the folder and turn on off-screen
                // drawing even when the script takes no screenshots.
                o.screenshotDirGiven = true;
            } else if (a == "--volume") {
                o.volume = parseVolume(value());
            } else if (a == "--analytics-endpoint") {
                o.analyticsEndpoint = parseEndpoint(value());
            } else if (a == "--analytics-property") {
                o.analyticsProperty = parseProperty(value());
            } else if (a == "--fps") {
                o.fps = static_cast<int>(wholeNumber(a, value(), kMinFps, kMaxFps));
            } else if (a == "--stats") {
                o.stats = true;
            } else if (a == "--picture-ahead") {
                o.pictureAheadMiB = static_cast<long>(wholeNumber(a, value(), 0, kMaxPictureAheadMiB));
            } else if (a == "--monkey") {
                // The lower bound is 1 because 0 in monkeyEvents means that there is no monkey
                // run.
                o.monkeyEvents = static_cast<long>(wholeNumber(a, value(), 1, kMaxMonkeyEvents));
            } else if (!a.empty() && a[0] == '-') {
                throw OptionError("unknown option '" + a + "' (see --help)");
            } else {
                throw OptionError("unexpected argument '" + a + "' (see --help)");
            }
        }
        // Tested only after the loop so that order does not matter: "--monkey 50 --headless" is as
        // good as the reverse.
        if (o.monkeyEvents > 0 && !o.headless) throw OptionError("--monkey runs headless only: add --headless");
        if (o.monkeyEvents > 0 && !o.scriptFile.empty()) throw OptionError("--monkey and --script cannot be combined");
    } catch (const OptionError& e) {
        // The options read before the error stay in the result, so a caller must look at the
        // outcome before using them.
        r.outcome = Outcome::Error;
        r.error = e.what();
    }
    return r;
}

// The defaults and ranges in this text are typed by hand. A change to DesktopOptions or to the
// limits in CommandLine has to be repeated here.
std::string CommandLine::helpText() {
    return "Usage: brindlewup [options]\n"
           "Without options, opens the game window and plays.\n"
           "\n"
           "Options:\n"
           "  --headless               run with no window, on the virtual clock\n"
           "  --script FILE            play the script FILE (in real time when windowed, then interactive)\n"
           "  --trace                  write the trace to standard output\n"
           "  --trace-file FILE        write the trace to FILE\n"
           "  --seed N                 seed the random source with N (0..4294967295) for a repeatable run\n"
           "  --frame WxH              frame size in pixels (default 640x960; window size when windowed)\n"
           "  --assets DIR             search DIR for assets before the generated pack (repeatable)\n"
           "  --settings FILE          keep the stored settings in FILE\n"
           "  --screenshot-dir DIR     write screenshots into DIR, made if missing (default screenshots/ in\n"
           "                           the current folder)\n"
           "  --volume V               effects volume 0..1 the host sets after launch and resume (default 0.8)\n"
           "  --analytics-endpoint URL send screen views to URL (scheme and host; \"\" sends nothing)\n"
           "  --analytics-property ID  property identifier sent with every screen view\n"
           "  --fps N                  frames per second (default 60; the virtual step when headless)\n"
           "  --monkey N               with --headless: play N random events over the whole game, checking\n"
           "                           its invariants; with --seed S the same run again\n"
           "  --stats                  frame time, draw calls, quads and picture memory: a `frame` trace\n"
           "                           line each frame (headless: drawn off-screen), and in the window's title\n"
           "  --picture-ahead MIB      most memory for pictures decoded for scenes' plans before anything\n"
           "                           asks for them (0..4096, default 32)\n"
           "  --help                   show this help and exit\n"
           "\n"
           "Keys in the window:\n"
           "  left mouse button        touch (touch screens give real multi-touch)\n"
           "  Esc, Backspace           the device back key\n"
           "  minimise / restore       the application goes to the background / comes back\n"
           "  F1                       the host's view rescale (ScaleMyView 91)\n"
           "  F2                       the host's advert-available call\n"
           "  F3                       the host's video-shown call\n"
           "  F4                       frame figures in the window's title on / off\n"
           "  F11                      full screen on / off\n"
           "  F12                      write a screenshot-NNN.png into the screenshot folder\n"
           "\n"
           "Exit status: 0 done, 1 a window, GL context or screenshot failed, 2 a bad option, path or script\n"
           "line, 3 the monkey found a broken invariant.\n";
}
