// The demo tour with the real renderer: every frame drawn off-screen at
// 640 x 960 and finished, as a phone's frame is before it is shown. Reports,
// per scene visit, the first frame (the scene's pictures not decoded yet on a
// first visit), the worst, p99 and median frame time (update, drawing and
// finishing), the p99 and median without the wait for the GPU ("cpu") and
// that p99 over the frames that uploaded no picture ("steady"), the most
// draw calls and quads of a frame against the most runs of visible quads of
// one texture and blend, the picture memory (all, held ahead, and of that
// for plans only), the median allocations of a frame (update and drawing)
// and the pictures a visit decoded for their first draw ("late": not
// ahead); "thr max" and "thr p99" are the main thread's own CPU time per
// frame (thread clock, from the end of one frame to the end of the next, so
// touches and the scene changes they start count); then the peak resident
// memory of the process, the same without pages of files, and the time from
// start to the first drawn frame. Times
// are milliseconds; "cpu" leaves out the wait for the GPU (Mesa's software
// rasteriser here, whose fill cost depends on the machine's load). The end
// adds the main thread's own CPU time per frame (thread clock) over the tour.
//
//   bench_tour [SCRIPT] [--seed N] [--frames] [--picture-ahead MIB]
//   (--frames: one line per frame, with the anonymous memory then; --picture-ahead 0 decodes no plan ahead, only
//   pictures the scenes ask for)
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "Script.h"
#include "core/Director.h"
#include "core/FrameStats.h"
#include "core/Scene.h"
#include "media/PictureLoader.h"
#include "core/RenderQueue.h"

// Every allocation of the process is counted, so a frame's can be reported.
std::atomic<unsigned long> allocations{0};

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using SteadyClock = std::chrono::steady_clock;
const SteadyClock::time_point kProcessStart = SteadyClock::now();  // as early as static set-up runs

double msSince(SteadyClock::time_point t) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

struct Visit {
    std::string scene;
    std::vector<double> frameMs;
    std::vector<double> cpuMs;  // the frame without waiting for the GPU
    std::vector<double> cpuWithoutUploadsMs;  // the same, of frames that uploaded no picture
    std::vector<double> threadMs;  // the main thread's CPU time (thread clock) of the frame
    std::vector<double> allocationsPerFrame;
    int maxDrawCalls = 0;
    int maxVisibleRuns = 0;
    std::size_t maxQuads = 0;
    std::size_t maxPictureBytes = 0;
    int latePictures = 0;    // pictures decoded or finished for their first draw
    double aheadMiB = 0, plannedMiB = 0;  // decoded ahead (and of those, for the plan only), at the last frame
    double residentMiB = 0;  // at the visit's last frame
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t i = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(i, values.size() - 1)];
}

// Runs of consecutive visible quads sharing a texture and a blend: the fewest
// draw calls that draw the running scene as it stands.
int visibleRuns(eng::Scene* scene) {
    static eng::RenderQueue probe;
    eng::Size window = eng::Director::instance().getWinSize();
    probe.clear();
    probe.setVisibleArea(eng::Rect(0, 0, window.width, window.height));
    if (scene) scene->visit(probe, eng::AffineTransform::identity());
    int runs = 0;
    const eng::Quad* last = nullptr;
    for (const eng::Quad& q : probe.quads()) {
        if (!probe.canChangeFrame(q)) continue;
        if (!last || last->texture != q.texture || last->blend != q.blend) ++runs;
        last = &q;
    }
    return runs;
}

struct Resident {
    double allMiB = 0;
    double anonymousMiB = 0;  // not backed by a file: the heap, pictures, the driver's buffers
};

// Resident memory now, from /proc (the peak alone hides where it grew).
// Pages of files (the code of the libraries, the software rasteriser's
// compiler among them) count in all but not in anonymous.
Resident resident() {
    long pages = 0, all = 0, fileBacked = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld %ld", &pages, &all, &fileBacked) != 3) all = fileBacked = 0;
        std::fclose(f);
    }
    const double mibPerPage = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    return {static_cast<double>(all) * mibPerPage, static_cast<double>(all - fileBacked) * mibPerPage};
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // KiB on Linux
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptPath = std::string(BW_SOURCE_DIR) + "/scripts/tour.script";
    uint32_t seed = 7;  // the seed scripts/play runs the tour with
    bool perFrame = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) seed = static_cast<uint32_t>(std::atol(argv[++i]));
        else if (!std::strcmp(argv[i], "--frames")) perFrame = true;
        else if (!std::strcmp(argv[i], "--picture-ahead") && i + 1 < argc)
            eng::PictureLoader::instance().setAheadLimit(static_cast<std::size_t>(std::atol(argv[++i])) << 20);
        else if (argv[i][0] != '-') scriptPath = argv[i];
        // Google Benchmark's flags (scripts/bench passes them to every benchmark) are ignored.
    }
    Script script;
    std::string error;
    if (!Script::load(scriptPath, script, error)) {
        std::fprintf(stderr, "bench_tour: %s\n", error.c_str());
        return 2;
    }

    SessionOptions options;
    options.seed = seed;
    options.drawEveryFrame = true;

    std::vector<Visit> visits;
    double firstFrameMs = -1;
    double firstFrameResidentMiB = 0;
    double peakAnonymousMiB = 0;
    unsigned long lastAllocations = 0;
    eng::Director& director = eng::Director::instance();
    double threadAtLastFrame = -1;
    auto observe = [&](const eng::FrameStats& stats) {
        const double threadNow = threadCpuMs();
        eng::Scene* scene = director.getRunningScene();
        std::string name = scene ? scene->sceneName() : "(none)";
        if (visits.empty() || visits.back().scene != name) {
            visits.emplace_back();
            visits.back().scene = name;
        }
        Visit& v = visits.back();
        v.frameMs.push_back(stats.frameMs);
        // From the end of the last frame's look (the observer's own work is not the game's).
        const double frameThreadMs = threadAtLastFrame >= 0 ? threadNow - threadAtLastFrame : 0.0;
        if (threadAtLastFrame >= 0) v.threadMs.push_back(frameThreadMs);
        const unsigned long allocated = allocations.load();
        v.allocationsPerFrame.push_back(static_cast<double>(allocated - lastAllocations));
        v.cpuMs.push_back(stats.frameMs - stats.render.finishMs);
        constexpr double kNoUploadMs = 0.05;  // the store's bookkeeping alone
        if (stats.render.aheadUploadMs < kNoUploadMs && stats.render.latePictures == 0)
            v.cpuWithoutUploadsMs.push_back(stats.frameMs - stats.render.finishMs);
        v.aheadMiB = static_cast<double>(eng::PictureLoader::instance().aheadBytes()) / (1024.0 * 1024.0);
        v.plannedMiB = static_cast<double>(eng::PictureLoader::instance().plannedBytes()) / (1024.0 * 1024.0);
        v.maxDrawCalls = std::max(v.maxDrawCalls, stats.render.drawCalls);
        v.maxVisibleRuns = std::max(v.maxVisibleRuns, visibleRuns(scene));
        v.maxQuads = std::max(v.maxQuads, stats.render.quads);
        v.maxPictureBytes = std::max(v.maxPictureBytes, stats.render.pictureBytes);
        v.latePictures += stats.render.latePictures;
        const Resident now = resident();
        v.residentMiB = now.allMiB;
        peakAnonymousMiB = std::max(peakAnonymousMiB, now.anonymousMiB);
        if (firstFrameMs < 0 && stats.render.quads > 0) {
            firstFrameMs = msSince(kProcessStart);
            firstFrameResidentMiB = now.allMiB;
        }
        lastAllocations = allocations.load();  // the observer's own do not count
        threadAtLastFrame = threadCpuMs();
        if (perFrame) {
            std::printf("frame %lu %-20s %7.3f ms  cpu %7.3f ms  thread %7.3f ms  update %7.3f ms  upload %6.3f ms  draws %3d  quads %4zu  dropped %4zu  late %d  anon %6.1f MiB  pics %6.1f MiB\n",
                        stats.frame, name.c_str(), stats.frameMs, stats.frameMs - stats.render.finishMs,
                        frameThreadMs,
                        stats.frameMs - stats.drawMs, stats.render.aheadUploadMs,
                        stats.render.drawCalls, stats.render.quads, stats.render.droppedQuads,
                        stats.render.latePictures, now.anonymousMiB,
                        static_cast<double>(stats.render.pictureBytes) / (1024.0 * 1024.0));
        }
    };
    HeadlessSession session(options);
    director.setFrameObserver(observe);
    session.launch();  // while the GL context is being made
    if (!session.renderingError().empty()) {
        std::fprintf(stderr, "bench_tour: no off-screen renderer: %s\n", session.renderingError().c_str());
        return 1;
    }

    for (const ScriptCommand& c : script.commands()) {
        if (c.kind == ScriptCommand::Kind::Screenshot) continue;  // every frame is drawn already
        session.play(c);
    }
    director.setFrameObserver(nullptr);

    std::printf("%-20s %6s %8s %8s %8s %8s %8s %8s %8s %8s %8s %5s %5s %5s %8s %6s %6s %8s %6s %5s\n", "scene", "frames",
                "first", "worst", "p99", "median", "cpu p99", "cpu med", "steady", "thr max", "thr p99", "draws", "runs",
                "quads", "pics MiB", "ahead", "plan", "rss MiB", "allocs", "late");
    double worst = 0, worstThread = 0;
    std::vector<double> allThread;
    for (const Visit& v : visits) {
        double visitWorst = *std::max_element(v.frameMs.begin(), v.frameMs.end());
        worst = std::max(worst, visitWorst);
        for (double t : v.threadMs) worstThread = std::max(worstThread, t);
        allThread.insert(allThread.end(), v.threadMs.begin(), v.threadMs.end());
        const double threadWorst = v.threadMs.empty() ? 0.0 : *std::max_element(v.threadMs.begin(), v.threadMs.end());
        std::printf("%-20s %6zu %8.2f %8.2f %8.3f %8.3f %8.3f %8.3f %8.3f %8.2f %8.3f %5d %5d %5zu %8.1f %6.1f %6.1f %8.1f %6.0f %5d\n",
                    v.scene.c_str(), v.frameMs.size(), v.frameMs.front(), visitWorst, percentile(v.frameMs, 0.99),
                    percentile(v.frameMs, 0.5), percentile(v.cpuMs, 0.99), percentile(v.cpuMs, 0.5),
                    percentile(v.cpuWithoutUploadsMs, 0.99), threadWorst, percentile(v.threadMs, 0.99), v.maxDrawCalls, v.maxVisibleRuns, v.maxQuads,
                    static_cast<double>(v.maxPictureBytes) / (1024.0 * 1024.0), v.aheadMiB, v.plannedMiB, v.residentMiB,
                    percentile(v.allocationsPerFrame, 0.5), v.latePictures);
    }
    std::printf("worst frame of the tour: %.2f ms\n", worst);
    std::printf("main thread's CPU per frame (thread clock): worst %.2f ms, p99 %.3f ms, median %.3f ms\n",
                worstThread, percentile(allThread, 0.99), percentile(allThread, 0.5));
    std::printf("peak resident memory: %.1f MiB\n", static_cast<double>(peakResidentKiB()) / 1024.0);
    std::printf("peak anonymous memory (resident, less the pages of files): %.1f MiB\n", peakAnonymousMiB);
    std::printf("start to first drawn frame: %.1f ms (resident then: %.1f MiB)\n", firstFrameMs, firstFrameResidentMiB);
    return 0;
}
