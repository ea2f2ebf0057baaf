// One dentist frame while the shower sprays: the real scene (patient, face,
// eighteen teeth in three layers, stains, germs, tray) with the galaxy spray
// of 2000 particles running over the mouth, stepped on the virtual clock,
// then drawn off-screen at 640 x 960; draw calls, quads and live particles
// per frame as counters.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Dentist_View.h"
#include "Globals.h"
#include "HeadlessSession.h"
#include "SceneBench.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "services/Random.h"

namespace {

struct SprayingDentist {
    std::unique_ptr<HeadlessSession> session;
    Dentist_View* view = nullptr;

    SprayingDentist() {
        session = std::make_unique<HeadlessSession>(scene_bench::packOptions(5));
        session->launch();
        session->frame();
        Patient_Selection_Global = 2;
        eng::Random::instance().seed(5);
        eng::Director::instance().replaceScene(Dentist_View::scene());
        session->frame();
        session->wait(5.5);  // the tray has settled
        view = scene_bench::runningLayer<Dentist_View>();
        // The shower picked and held where it sprays into the mouth.
        session->down(32, 387);
        session->move(200, 400);
        session->wait(1.0);
    }
    ~SprayingDentist() { session->up(200, 400); }
};

void BM_DentistFrameStepOnly(benchmark::State& state) {
    SprayingDentist dentist;
    for (auto _ : state) dentist.session->frame();
    state.counters["particles"] = dentist.view->Tray().Water_Spray()->particleCount();
}
BENCHMARK(BM_DentistFrameStepOnly)->Unit(benchmark::kMicrosecond);

// full: the spray's emission raised so that all 2000 particles are alive
// (as built it emits the galaxy's 500 a second, about 125 live at its short life).
void dentistFrame(benchmark::State& state, bool full) {
    SprayingDentist dentist;
    if (full) {
        dentist.view->Tray().Water_Spray()->settings().emissionRate = 1e6f;  // particles per second
        dentist.session->wait(0.5);
    }
    scene_bench::timeDrawnFrames(state, [&] { dentist.session->frame(); });
    state.counters["particles"] = dentist.view->Tray().Water_Spray()->particleCount();
}
void BM_DentistFrameWithSpray(benchmark::State& state) { dentistFrame(state, false); }
BENCHMARK(BM_DentistFrameWithSpray)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DentistFrameWithFullSpray(benchmark::State& state) { dentistFrame(state, true); }
BENCHMARK(BM_DentistFrameWithFullSpray)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
