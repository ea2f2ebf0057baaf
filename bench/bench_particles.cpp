// Particle cost per frame: a 2000-particle galaxy at steady state, stepping
// alone and stepping plus filling the render queue.
#include <benchmark/benchmark.h>

#include "core/RenderQueue.h"
#include "media/ParticleSystem.h"
#include "services/Random.h"
#include "services/Ref.h"

namespace {

// One simulated frame at 60 frames a second. It is a fixed step, so the simulated time does not
// depend on how fast the benchmark runs.
constexpr float kStep = 1.0f / 60;  // seconds

// Seeding comes before creation, so each call starts from the same state of the shared random
// source and both benchmarks measure a like galaxy.
eng::RefPtr<eng::ParticleGalaxy> warmGalaxy() {
    eng::Random::instance().seed(1);
    eng::RefPtr<eng::ParticleGalaxy> galaxy = eng::ParticleGalaxy::createWithTotalParticles(2000);
    // 480 steps of 1/60 s. Callers run this before their timing loop, so the warm-up is not
    // measured.
    for (int i = 0; i < 60 * 8; ++i) galaxy->update(kStep);  // 8 s: past the longest life
    return galaxy;
}

void BM_GalaxyUpdate2000(benchmark::State& state) {
    eng::RefPtr<eng::ParticleGalaxy> galaxy = warmGalaxy();
    for (auto _ : state) {
        galaxy->update(kStep);
        benchmark::DoNotOptimize(galaxy->particleCount());
    }
    // Read once after the loop, so the counter shows the last frame's count, not an average.
    state.counters["particles"] = galaxy->particleCount();
}
BENCHMARK(BM_GalaxyUpdate2000)->Unit(benchmark::kMicrosecond);

void BM_GalaxyUpdateAndDraw2000(benchmark::State& state) {
    eng::RefPtr<eng::ParticleGalaxy> galaxy = warmGalaxy();
    eng::RenderQueue queue;
    for (auto _ : state) {
        galaxy->update(kStep);
        // The queue outlives the iterations. Without this, quads of earlier frames would pile up
        // and both the time and the quads counter would grow with the iteration count.
        queue.clear();
        galaxy->draw(queue, eng::AffineTransform::identity());
        benchmark::DoNotOptimize(queue.size());
    }
    state.counters["quads"] = static_cast<double>(queue.size());
}
BENCHMARK(BM_GalaxyUpdateAndDraw2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
