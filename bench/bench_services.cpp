// Services benchmarks: the settings text, a durable settings flush (fsync
// bound), the view-scale parser, and one HTTP round trip on loopback from
// send to the completion on the main thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "LoopbackServer.h"
#include "ViewScaleText.h"
#include "services/HttpClient.h"
#include "services/Log.h"
#include "services/MainQueue.h"
#include "services/SettingsFile.h"
#include "services/UserSettings.h"

namespace {

std::map<std::string, bool> manyKeys(int n) {
    std::map<std::string, bool> values;
    // Odd keys are true and even ones false: key0 is false, key1 true, key2 false.
    for (int k = 0; k < n; ++k) values["key" + std::to_string(k)] = (k & 1) != 0;
    return values;
}

void BM_SettingsParse(benchmark::State& state) {
    // The text is formatted once, before the loop, so only parsing is timed.
    const std::string text = eng::SettingsFile::format(manyKeys(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(eng::SettingsFile::parse(text));
    // Iterations times text length lets the library report throughput, which makes the 1-key and
    // 200-key runs comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SettingsParse)->Arg(1)->Arg(200);

void BM_SettingsFlush(benchmark::State& state) {
    // A writable array, because mkdtemp replaces the X characters in place with the name it made.
    char folder[] = "/tmp/bw-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string file = std::string(folder) + "/settings";
    auto& settings = eng::UserSettings::instance();
    settings.setFile(file);
    bool value = false;
    for (auto _ : state) {
        // The value flips on each pass, true first, so no flush is asked to store the value that
        // the previous one stored.
        settings.setBool("isAdColonyAdAvailable", value = !value);
        if (!settings.flush()) state.SkipWithError("flush failed");
    }
    // The settings object is shared by the whole process, so it is pointed away from the file
    // before the file is deleted. The file goes before the folder because rmdir removes only empty
    // folders.
    settings.setFile("");
    ::unlink(file.c_str());
    ::rmdir(folder);
}
BENCHMARK(BM_SettingsFlush)->Unit(benchmark::kMicrosecond);

void BM_ViewScaleParse(benchmark::State& state) {
    const char* texts[] = {"91", " -5", "99999999999", "abc"};
    std::size_t i = 0;
    // The mask cycles through the four texts and works only while their number is a power of two.
    // The time reported is a mean over all four.
    for (auto _ : state) benchmark::DoNotOptimize(ViewScaleText::parse(texts[i++ & 3]));
}
BENCHMARK(BM_ViewScaleParse);

void BM_HttpRoundTrip(benchmark::State& state) {
    LoopbackServer server;
    server.respond(200, std::string(static_cast<std::size_t>(state.range(0)), 'x'));
    const std::string url = server.url() + "/collect?v=1";
    for (auto _ : state) {
        // The callback writes this local through a reference, so the iteration must not end before
        // the callback has run; the drain loop below waits for that.
        bool done = false;
        auto* request = eng::HttpRequest::create();
        // This reference keeps the request alive until send has returned.
        request->retain();
        request->setUrl(url);
        request->setResponseCallback(nullptr, [&done](eng::HttpRequest*, eng::HttpResponse*) { done = true; });
        eng::HttpClient::instance().send(request);
        request->release();
        while (!done) eng::MainQueue::instance().drain();
        // Emptied on every pass so that autoreleased objects do not collect over the whole run.
        eng::AutoreleasePool::drain();
    }
    // Stops the client while the server, a local, still exists. The function runs again for the
    // next body size, so send has to work after a shutdown.
    eng::HttpClient::instance().shutdown();
}
// Bodies of 6 bytes and 1 MiB. Wall time is used because waiting for the reply costs this thread's
// CPU clock little.
BENCHMARK(BM_HttpRoundTrip)->Arg(6)->Arg(1 << 20)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Set before the benchmarks run, which is why this file has its own main instead of the
    // library's macro.
    eng::Log::setSink({});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
