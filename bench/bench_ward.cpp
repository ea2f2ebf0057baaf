// The ward, the game's busiest scene, on the headless session with the
// generated pack: building it for a patient with every picture already cached,
// and one steady frame drawn off-screen at 640 x 960 with every animation
// running (blink, heart monitor, face, shelf bounce, hint pulses and bobs with
// the hints shown).
#include <benchmark/benchmark.h>

#include <string>

#include "Globals.h"
#include "HeadlessSession.h"
#include "Hospital_View.h"
#include "SceneBench.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "media/Sprite.h"
#include "render/gles/GlesBackend.h"
#include "services/Ref.h"

namespace {

using scene_bench::kFrameH;
using scene_bench::kFrameW;

Hospital_View* openWard(HeadlessSession& session, int patient) {
    Patient_Selection_Global = patient;
    eng::Director::instance().replaceScene(Hospital_View::scene());
    session.frame();
    return scene_bench::runningLayer<Hospital_View>();
}

void BM_WardBuildWarm(benchmark::State& state) {
    HeadlessSession session(scene_bench::packOptions(1));
    session.launch();
    const int patient = static_cast<int>(state.range(0));
    if (!openWard(session, patient)) {  // fills the picture cache
        state.SkipWithError("the ward did not open");
        return;
    }
    scene_bench::timeWarmBuilds(state, [] { return Hospital_View::scene(); });
}
BENCHMARK(BM_WardBuildWarm)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// One frame as the desktop host runs it: the game's step (actions, timers)
// on the session, then the running scene visited and drawn, the driver
// finishing the frame.
void BM_WardSteadyFrame(benchmark::State& state) {
    HeadlessSession session(scene_bench::packOptions(1));
    session.launch();
    Hospital_View* view = openWard(session, 1);
    if (!view) {
        state.SkipWithError("the ward did not open");
        return;
    }
    session.wait(3.0);  // page 1 has jumped in
    view->Happy_Expression();
    view->Button_Display(view->Shelf().Shelf_Page());  // the shelf bounces on
    for (eng::Sprite* hint : {view->Hints().Stethoscope_Target, view->Hints().Stethoscope_Arrow, view->Hints().Mouth_Target,
                              view->Hints().Thermometer_Arrow, view->Hints().Plaster_Arrow}) {
        hint->setOpacity(255);
    }
    for (eng::Sprite* arrow : view->Hints().Wound_Arrow) arrow->setOpacity(255);
    for (eng::Sprite* arrow : view->Hints().Splinter_Arrow) arrow->setOpacity(255);
    scene_bench::timeDrawnFrames(state, [&] { session.frame(); });
}
BENCHMARK(BM_WardSteadyFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
