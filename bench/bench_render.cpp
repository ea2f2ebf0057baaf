// Drawing one frame of a 350-sprite scene off-screen at 640 x 960: our CPU
// work alone (batching, vertex data), with the GL calls submitted, and with
// the driver finishing the frame; draw calls per frame as a counter.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Ref.h"
#include "media/Texture.h"
#include "render/gles/GlesBackend.h"
#include "render/gles/PngWriter.h"
#include "render/gles/QuadBatcher.h"

namespace {

constexpr int kSprites = 350;
constexpr eng::Size kDesign{320, 480};

// A scene shaped like a busy ward: a full-screen background, then runs of
// sprites sharing pictures (shelf tools, wounds, particles in additive blend).
struct Scene {
    std::string dir;
    std::vector<eng::RefPtr<eng::Texture>> textures;
    eng::RenderQueue queue;

    Scene() {
        char pattern[] = "/tmp/bench_render_XXXXXX";
        dir = mkdtemp(pattern) ? pattern : "/tmp";
        textures.push_back(picture("background.png", 320, 480));
        for (int i = 0; i < 11; ++i) textures.push_back(picture("p" + std::to_string(i) + ".png", 96, 96));
        eng::AutoreleasePool::drain();
        queue.add(quad(textures[0].get(), 0, 0, 320, 480, eng::BlendFunc::alpha()));
        for (int i = 1; i < kSprites; ++i) {
            // Runs of about eight quads per picture; every fifth run is additive.
            int run = i / 8;
            const eng::Texture* texture = textures[1 + run % 11].get();
            eng::BlendFunc blend = run % 5 == 4 ? eng::BlendFunc::additive() : eng::BlendFunc::alpha();
            float x = float((i * 37) % 280), y = float((i * 53) % 440);
            queue.add(quad(texture, x, y, 40, 40, blend));
        }
    }
    ~Scene() {
        textures.clear();
        std::filesystem::remove_all(dir);
    }

    eng::Texture* picture(const std::string& name, int w, int h) {
        std::vector<uint8_t> rgba(std::size_t(w) * h * 4);
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = uint8_t(name.size() * 40); rgba[i + 1] = 128; rgba[i + 2] = 200; rgba[i + 3] = 220;
        }
        std::string path = dir + "/" + name;
        eng::gles::PngWriter::write(path, w, h, rgba.data(), nullptr);
        return eng::Texture::createImage(name, path, w, h);
    }

    static eng::Quad quad(const eng::Texture* t, float x, float y, float w, float h, eng::BlendFunc blend) {
        eng::Color4B c{255, 255, 255, 230};
        return {t, blend, {{x, y, 0, 1, c}, {x + w, y, 1, 1, c}, {x, y + h, 0, 0, c}, {x + w, y + h, 1, 0, c}}};
    }
};

std::unique_ptr<eng::gles::GlesBackend> openBackend(benchmark::State& state) {
    std::string error;
    auto backend = eng::gles::GlesBackend::createOffscreen(640, 960, &error);
    if (!backend) state.SkipWithError(error.c_str());
    return backend;
}

void BM_RendererCpuOnly(benchmark::State& state) {
    Scene scene;
    eng::gles::QuadBatcher batcher;
    for (auto _ : state) {
        batcher.build(scene.queue);
        benchmark::DoNotOptimize(batcher.vertices().data());
    }
    state.counters["quads"] = double(scene.queue.size());
    state.counters["batches"] = double(batcher.batches().size());
}
BENCHMARK(BM_RendererCpuOnly);

void BM_DrawFrameSubmitted(benchmark::State& state) {
    auto backend = openBackend(state);
    if (!backend) return;
    Scene scene;
    eng::gles::GlesRenderer& renderer = backend->renderer();
    renderer.drawFrame(scene.queue, kDesign, 640, 960);  // uploads the pictures
    glFinish();
    for (auto _ : state) {
        renderer.drawFrame(scene.queue, kDesign, 640, 960);
        // Keep the driver from queueing frames without bound, outside the timing.
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
}
BENCHMARK(BM_DrawFrameSubmitted)->Unit(benchmark::kMicrosecond);

void BM_DrawFrameFinished(benchmark::State& state) {
    auto backend = openBackend(state);
    if (!backend) return;
    Scene scene;
    eng::gles::GlesRenderer& renderer = backend->renderer();
    renderer.drawFrame(scene.queue, kDesign, 640, 960);
    glFinish();
    for (auto _ : state) {
        renderer.drawFrame(scene.queue, kDesign, 640, 960);
        glFinish();
    }
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
}
BENCHMARK(BM_DrawFrameFinished)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
