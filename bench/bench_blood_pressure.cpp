// The blood-pressure check on the headless session with the generated pack:
// building its scene for a patient with every picture already cached (as on
// every visit but the first), and one of its frames drawn off-screen at
// 640 x 960 over the paused ward, waiting for the play button (the hint
// bobbing) and with its level-complete panel up (the turning stripe, the
// stars, the cheering patient, the particle burst).
#include <benchmark/benchmark.h>

#include "Blood_Pressure.h"
#include "Globals.h"
#include "HeadlessSession.h"
#include "Hospital_View.h"
#include "SceneBench.h"
#include "core/Director.h"
#include "core/Scene.h"

namespace {

constexpr float kPlayX = 600, kPlayY = 235;  // design units: the play button
constexpr double kMeasured = 6.1;            // seconds: the count of 5 to 0 and the finish

// The ward of `patient` with the check pushed over it and shown.
Blood_Pressure* openCheck(HeadlessSession& session, int patient) {
    Patient_Selection_Global = patient;
    eng::Director::instance().replaceScene(Hospital_View::scene());
    session.wait(1.0);
    eng::Director::instance().pushScene(Blood_Pressure::scene());
    session.wait(1.0);
    return scene_bench::runningLayer<Blood_Pressure>();
}

void BM_BloodPressureBuildWarm(benchmark::State& state) {
    HeadlessSession session(scene_bench::packOptions(1));
    session.launch();
    if (!openCheck(session, static_cast<int>(state.range(0)))) {  // fills the picture cache
        state.SkipWithError("the check did not open");
        return;
    }
    scene_bench::timeWarmBuilds(state, [] { return Blood_Pressure::scene(); });
}
BENCHMARK(BM_BloodPressureBuildWarm)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// One frame as the desktop host runs it: the game's step, then the running
// scene visited and drawn, the driver finishing the frame. Arg 0: waiting for
// the play button; 1: the level-complete panel up.
void BM_BloodPressureFrame(benchmark::State& state) {
    HeadlessSession session(scene_bench::packOptions(1));
    session.launch();
    Blood_Pressure* check = openCheck(session, 1);
    if (!check) {
        state.SkipWithError("the check did not open");
        return;
    }
    if (state.range(0) == 1) {
        session.down(kPlayX, kPlayY);
        session.wait(kMeasured);
        session.up(kPlayX, kPlayY);
        session.wait(3.0);  // the stars have flown in
        if (!check->Measure_Finished) {
            state.SkipWithError("the check did not finish");
            return;
        }
    }
    scene_bench::timeDrawnFrames(state, [&] { session.frame(); });
}
BENCHMARK(BM_BloodPressureFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
