// One ward frame with a tool being dragged: the game headless on the virtual
// clock, the stethoscope in the hand listening on the heart (its read-out
// scheduled, the heartbeat on the monitor), every ward animation running (the
// blink, the monitor, the hints, the home button's pulse, the progress
// counter) and the finger moving each frame. Timed: the move and the frame's
// actions and timers; then the same with the scene visited into a draw queue
// (the CPU side of drawing). Quads per frame as a counter.
#include <benchmark/benchmark.h>

#include <memory>

#include "Globals.h"
#include "HeadlessSession.h"
#include "Hospital_View.h"
#include "core/Director.h"
#include "core/Menu.h"
#include "core/Scene.h"
#include "media/Sprite.h"
#include "render/RenderQueue.h"
#include "services/Random.h"

namespace {

constexpr float kWinW = 320, kWinH = 480;  // window points

eng::Vec2 toDesign(eng::Vec2 window) { return {window.x * 768 / kWinW, window.y * 1024 / kWinH}; }

Hospital_View* runningWard() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* ward = dynamic_cast<Hospital_View*>(child)) return ward;
    }
    return nullptr;
}

// A session with the stethoscope held on the heart.
struct ListeningWard {
    std::unique_ptr<HeadlessSession> session;
    Hospital_View* ward = nullptr;
    eng::Vec2 heart;  // design units

    ListeningWard() {
        SessionOptions options;
        options.seed = 1;
        options.packDir = BW_BENCH_ASSET_DIR;
        session = std::make_unique<HeadlessSession>(options);
        session->launch();
        session->frame();
        Patient_Selection_Global = 1;
        eng::Random::instance().seed(1);
        eng::Director::instance().replaceScene(Hospital_View::scene());
        session->wait(3.0);
        ward = runningWard();
        if (!ward) return;
        const eng::Vec2 button = toDesign(ward->Btn_Stethoscope_Menu->getPosition());
        heart = toDesign(ward->Stethoscope_Target->getPosition());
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

void BM_WardFrameDraggingAToolAndVisit(benchmark::State& state) {
    ListeningWard w;
    if (!w.ward) {
        state.SkipWithError("no ward");
        return;
    }
    eng::RenderQueue queue;
    int i = 0;
    for (auto _ : state) {
        w.frame(i++);
        queue.clear();
        eng::Director::instance().getRunningScene()->visit(queue, eng::AffineTransform::identity());
        benchmark::DoNotOptimize(queue.size());
    }
    state.counters["quads"] = static_cast<double>(queue.size());
}
BENCHMARK(BM_WardFrameDraggingAToolAndVisit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
