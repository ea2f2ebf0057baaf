// DesktopMain: wires the parsed options into a HeadlessSession or an SdlHost.
#include "DesktopMain.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include "AssetPaths.h"
#include "CommandLine.h"
#include "GoogleAnalytics.h"
#include "HeadlessSession.h"
#include "Monkey.h"
#include "Script.h"
#include "SdlHost.h"
#include "media/PictureLoader.h"
#include "services/Log.h"

namespace {

// Where trace lines go: standard output, a file, both or neither. Each line
// is flushed so a run that dies still leaves its trace.
class TraceOutput {
public:
    bool open(const DesktopOptions& o, std::string& error) {
        toStdout_ = o.traceToStdout;
        if (o.traceFile.empty()) return true;
        file_ = std::fopen(o.traceFile.c_str(), "w");
        if (!file_) error = "cannot write the trace file " + o.traceFile + ": " + std::strerror(errno);
        return file_ != nullptr;
    }
    ~TraceOutput() {
        if (file_) std::fclose(file_);
    }
    std::function<void(const std::string&)> sink() {
        if (!toStdout_ && !file_) return nullptr;
        return [this](const std::string& line) {
            if (toStdout_) {
                std::fputs(line.c_str(), stdout);
                std::fputc('\n', stdout);
                std::fflush(stdout);
            }
            if (file_) {
                std::fputs(line.c_str(), file_);
                std::fputc('\n', file_);
                std::fflush(file_);
            }
        };
    }

private:
    bool toStdout_ = false;
    std::FILE* file_ = nullptr;
};

}  // namespace

int DesktopMain::run(int argc, char** argv, const ApplicationFactory& makeApplication) {
    CommandLine::Result cl = CommandLine::parse(argc, argv);
    if (cl.outcome == CommandLine::Outcome::Help) {
        std::fputs(CommandLine::helpText().c_str(), stdout);
        return 0;
    }
    if (cl.outcome == CommandLine::Outcome::Error) {
        std::fprintf(stderr, "brindlewup: %s\n", cl.error.c_str());
        return 2;
    }
    const DesktopOptions& o = cl.options;

    Script script;
    std::string error;
    if (!o.scriptFile.empty() && !Script::load(o.scriptFile, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    // Paths that cannot work are told now, not at the first picture or
    // screenshot: one line each, and nothing plays.
    for (const std::string& dir : o.assetDirs) {
        std::string problem = AssetPaths::folderProblem(dir);
        if (!problem.empty()) {
            std::fprintf(stderr, "brindlewup: --assets %s: %s\n", dir.c_str(), problem.c_str());
            return 2;
        }
    }
    if (o.screenshotDirGiven || script.hasScreenshots()) {
        std::string problem = AssetPaths::writableFolderProblem(o.screenshotDir);
        if (!problem.empty()) {
            std::fprintf(stderr, "brindlewup: --screenshot-dir %s: %s\n", o.screenshotDir.c_str(), problem.c_str());
            return 2;
        }
    }

    TraceOutput trace;
    if (!trace.open(o, error)) {
        std::fprintf(stderr, "brindlewup: %s\n", error.c_str());
        return 1;
    }
    if (o.analyticsEndpoint) GoogleAnalytics::setEndpoint(*o.analyticsEndpoint);
    if (o.analyticsProperty) GoogleAnalytics::setPropertyId(*o.analyticsProperty);
    if (o.pictureAheadMiB) eng::PictureLoader::instance().setAheadLimit(static_cast<std::size_t>(*o.pictureAheadMiB) << 20);

    if (!o.headless) return SdlHost::run(o, script, makeApplication, trace.sink());

    SessionOptions s;
    s.frameWidth = o.frameWidth;
    s.frameHeight = o.frameHeight;
    s.fps = o.fps;
    s.seed = o.seed;
    s.assetDirs = o.assetDirs;
    s.settingsFile = o.settingsFile;
    s.screenshotDir = o.screenshotDir;
    s.offscreenRendering = script.hasScreenshots() || o.screenshotDirGiven;
    s.effectsVolume = o.volume;
    s.stats = o.stats;
    s.drawEveryFrame = o.stats;  // figures of the real renderer
    s.makeApplication = makeApplication;
    s.traceLine = trace.sink();
    s.keepTrace = false;
    std::unique_ptr<Monkey> monkey;
    if (o.monkeyEvents > 0) {
        // Unseeded runs draw a seed and print it, so any run can be played again.
        if (!s.seed) s.seed = std::random_device{}();
        monkey = std::make_unique<Monkey>(*s.seed);
        // A long run's log would flood the terminal: its lines go to the trace only.
        eng::Log::setSink(nullptr);
        s.traceLine = [sink = s.traceLine, m = monkey.get()](const std::string& line) {
            m->observeTraceLine(line);
            if (sink) sink(line);
        };
    }
    HeadlessSession session(std::move(s));
    session.launch();  // while the GL context is being made
    if (!session.renderingError().empty()) {
        std::fprintf(stderr, "brindlewup: cannot draw off-screen for screenshots: %s\n",
                     session.renderingError().c_str());
        return 1;
    }
    if (!monkey) {
        if (session.play(script, &error)) return 0;
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    monkey->run(session, o.monkeyEvents);
    // A broken check is an error: its summary goes where errors go.
    std::FILE* out = monkey->held() ? stdout : stderr;
    std::fprintf(out, "%s\n", monkey->summary().c_str());
    std::fflush(out);
    return monkey->held() ? 0 : 3;
}
