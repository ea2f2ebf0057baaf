// Shared by the scene benchmarks (the ward, the blood-pressure check over it,
// the dentist): a session on the generated pack, the running scene's layer of
// a kind, building a scene with every picture cached, and one frame of the
// running scene visited and drawn off-screen with the driver finishing it.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "HeadlessSession.h"
#include "core/Director.h"
#include "services/Ref.h"
#include "core/Scene.h"
#include "core/RenderQueue.h"
#include "render/gles/GlesBackend.h"

namespace scene_bench {

constexpr eng::Size kWindow{320, 480};       // window points
constexpr int kFrameW = 640, kFrameH = 960;  // pixels

// A headless session on the generated pack, seeded with `seed`.
inline SessionOptions packOptions(uint32_t seed) {
    SessionOptions o;
    o.seed = seed;
    o.packDir = BW_ASSET_DIR;
    return o;
}

// The running scene's layer of type View; nullptr when it has none.
template <class View>
View* runningLayer() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* view = dynamic_cast<View*>(child)) return view;
    }
    return nullptr;
}

// Visits the running scene into `queue` and draws it at kFrameW x kFrameH,
// culled to the window as the director culls the game's frame (so the quads
// and draw calls are the game's).
inline void drawRunningScene(eng::gles::GlesRenderer& renderer, eng::RenderQueue& queue) {
    queue.clear();
    queue.setVisibleArea(eng::Rect(0, 0, kWindow.width, kWindow.height));
    eng::Director::instance().getRunningScene()->visit(queue, eng::AffineTransform::identity());
    renderer.drawFrame(queue, kWindow, kFrameW, kFrameH);
    glFinish();
}

// Times `make()` building a scene, every picture already cached; its release
// is not timed. The number of children of the scene's layer as a counter.
template <class Make>
void timeWarmBuilds(benchmark::State& state, Make make) {
    std::size_t children = 0;
    for (auto _ : state) {
        eng::RefPtr<eng::Scene> scene(make());
        children = scene->getChildren().front()->getChildren().size();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        eng::AutoreleasePool::drain();
        state.ResumeTiming();
    }
    state.counters["children"] = double(children);
}

// Times `step()` (the game's frame) and the running scene drawn off-screen,
// after one untimed frame that uploads the pictures. Quads and draw calls of
// the last frame as counters; skipped when no off-screen context can be made.
template <class Step>
void timeDrawnFrames(benchmark::State& state, Step step) {
    std::string error;
    auto backend = eng::gles::GlesBackend::createOffscreen(kFrameW, kFrameH, &error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::gles::GlesRenderer& renderer = backend->renderer();
    eng::RenderQueue queue;
    auto drawFrame = [&] {
        step();
        drawRunningScene(renderer, queue);
    };
    drawFrame();
    for (auto _ : state) drawFrame();
    state.counters["quads"] = double(queue.size());
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
}

}  // namespace scene_bench
