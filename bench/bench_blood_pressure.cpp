// The blood-pressure check: building its scene (patient, cuff, meter, labels,
// hint, back button; pictures already cached, as on every visit but the
// first), and one of its frames headless on the virtual clock, waiting for
// the play button (the hint bobbing) and with its level-complete panel up
// (stripe, stars, the cheering patient, the particle burst). Each frame is
// timed with its actions and timers, then also visited into a draw queue (the
// CPU side of drawing); quads per frame as a counter.
#include <benchmark/benchmark.h>

#include <memory>

#include "Blood_Pressure.h"
#include "Globals.h"
#include "HeadlessSession.h"
#include "Hospital_View.h"
#include "core/Director.h"
#include "core/Ref.h"
#include "core/Scene.h"
#include "render/RenderQueue.h"
#include "services/Random.h"

namespace {

constexpr eng::Vec2 kPlay{600, 235};  // design units: the play button
constexpr double kMeasured = 6.1;     // seconds: the count of 5 to 0 and the finish

Blood_Pressure* runningCheck() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* check = dynamic_cast<Blood_Pressure*>(child)) return check;
    }
    return nullptr;
}

// The ward of patient 1 with the check pushed over it, shown; measured to
// its panel when `finished`.
struct CheckOverWard {
    std::unique_ptr<HeadlessSession> session;
    Blood_Pressure* check = nullptr;

    explicit CheckOverWard(bool finished) {
        SessionOptions options;
        options.seed = 1;
        options.packDir = BW_BENCH_ASSET_DIR;
        session = std::make_unique<HeadlessSession>(options);
        session->launch();
        session->frame();
        Patient_Selection_Global = 1;
        eng::Random::instance().seed(1);
        eng::Director::instance().replaceScene(Hospital_View::scene());
        session->wait(1.0);
        eng::Director::instance().pushScene(Blood_Pressure::scene());
        session->wait(1.0);
        check = runningCheck();
        if (!check || !finished) return;
        session->down(kPlay.x, kPlay.y);
        session->wait(kMeasured);
        session->up(kPlay.x, kPlay.y);
        session->wait(3.0);  // the stars have flown in
    }
};

void BM_BloodPressureBuild(benchmark::State& state) {
    CheckOverWard w(false);
    if (!w.check) {
        state.SkipWithError("no check");
        return;
    }
    for (auto _ : state) {
        eng::RefPtr<eng::Scene> scene(Blood_Pressure::scene());
        eng::AutoreleasePool::drain();
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_BloodPressureBuild)->Unit(benchmark::kMicrosecond);

// Arg 0: waiting for the play button; 1: the level-complete panel up.
void BM_BloodPressureFrame(benchmark::State& state) {
    CheckOverWard w(state.range(0) == 1);
    if (!w.check || (state.range(0) == 1) != w.check->Measure_Finished) {
        state.SkipWithError("check not in the asked state");
        return;
    }
    for (auto _ : state) w.session->frame();
}
BENCHMARK(BM_BloodPressureFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BloodPressureFrameAndVisit(benchmark::State& state) {
    CheckOverWard w(state.range(0) == 1);
    if (!w.check || (state.range(0) == 1) != w.check->Measure_Finished) {
        state.SkipWithError("check not in the asked state");
        return;
    }
    eng::RenderQueue queue;
    for (auto _ : state) {
        w.session->frame();
        queue.clear();
        eng::Director::instance().getRunningScene()->visit(queue, eng::AffineTransform::identity());
        benchmark::DoNotOptimize(queue.size());
    }
    state.counters["quads"] = static_cast<double>(queue.size());
}
BENCHMARK(BM_BloodPressureFrameAndVisit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
