// One ward frame with a tool being dragged: the game headless on the virtual
// clock with the generated pack, the stethoscope pressed on the shelf and
// held on the heart (its read-out counting, then the burst), the finger
// moving each frame, and every ward animation running (the blink, the heart
// monitor, the hints' pulses and bobs, the progress counter). Timed: the
// move and the frame's actions and timers; then the same frame visited and
// drawn off-screen at 640 x 960 with the driver finishing it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Globals.h"
#include "HeadlessSession.h"
#include "Hospital_View.h"
#include "SceneBench.h"
#include "core/Director.h"
#include "core/Menu.h"
#include "media/Sprite.h"

namespace {

using scene_bench::kFrameH;
using scene_bench::kFrameW;
using scene_bench::kWindow;

eng::Vec2 toDesign(eng::Vec2 window) { return {window.x * 768 / kWindow.width, window.y * 1024 / kWindow.height}; }

// A session with the stethoscope pressed on the shelf and dragged onto the heart.
struct ListeningWard {
    std::unique_ptr<HeadlessSession> session;
    Hospital_View* ward = nullptr;
    eng::Vec2 heart;  // design units

    ListeningWard() {
        session = std::make_unique<HeadlessSession>(scene_bench::packOptions(1));
        session->launch();
        session->frame();
        Patient_Selection_Global = 1;
        eng::Director::instance().replaceScene(Hospital_View::scene());
        session->wait(3.0);  // page 1 has jumped in
        ward = scene_bench::runningLayer<Hospital_View>();
        if (!ward) return;
        const eng::Vec2 button = toDesign(ward->Shelf().Tool_Menu(Hospital_View::Tool_Stethoscope)->getPosition());
        heart = toDesign(ward->Hints().Stethoscope_Target->getPosition());
        session->down(button.x, button.y);
        session->frame();
        session->move(heart.x, heart.y);
        session->frame();
        session->move(heart.x, heart.y);
        session->frame();
    }

    // The finger wobbles on the heart by a point either way.
    void frame(int i) {
        session->move(heart.x + static_cast<float>(i % 3) - 1.0f, heart.y);
        session->frame();
    }
};

void BM_WardFrameDraggingATool(benchmark::State& state) {
    ListeningWard w;
    if (!w.ward) {
        state.SkipWithError("no ward");
        return;
    }
    int i = 0;
    for (auto _ : state) w.frame(i++);
}
BENCHMARK(BM_WardFrameDraggingATool)->Unit(benchmark::kMicrosecond);

void BM_WardFrameDraggingAToolDrawn(benchmark::State& state) {
    ListeningWard w;
    if (!w.ward) {
        state.SkipWithError("no ward");
        return;
    }
    int i = 0;
    scene_bench::timeDrawnFrames(state, [&] { w.frame(i++); });
}
BENCHMARK(BM_WardFrameDraggingAToolDrawn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
