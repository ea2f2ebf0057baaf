// Drawing one frame of a 350-sprite scene off-screen at 640 x 960: the tree
// visited into a queue, the renderer's CPU work alone (batching, vertex data),
// with its GL calls submitted, and with the driver finishing the frame; draw
// calls per frame as a counter.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/Node.h"
#include "media/PngWriter.h"
#include "media/Sprite.h"
#include "media/Texture.h"
#include "render/gles/GlesBackend.h"
#include "render/gles/QuadBatcher.h"
#include "services/Ref.h"

namespace {

constexpr int kSprites = 350;
constexpr eng::Size kDesign{320, 480};

// A scene shaped like a busy ward: a full-screen background, then runs of
// sprites sharing pictures (shelf tools, wounds, particles in additive blend).
struct Scene {
    std::string dir;
    std::vector<eng::RefPtr<eng::Texture>> textures;
    eng::RefPtr<eng::Node> root;
    eng::RenderQueue queue;

    Scene() {
        char pattern[] = "/tmp/bench_render_XXXXXX";
        dir = mkdtemp(pattern) ? pattern : "/tmp";
        textures.push_back(picture("background.png", 320, 480));
        for (int i = 0; i < 11; ++i) textures.push_back(picture("p" + std::to_string(i) + ".png", 96, 96));
        root = eng::Node::create();
        add(root.get(), textures[0].get(), 160, 240, eng::BlendFunc::alpha());
        // Groups of eight sprites sharing a picture under a moved, scaled parent;
        // every fifth group is additive, like particles.
        for (int i = 1; i < kSprites; i += 8) {
            int group = i / 8;
            eng::Node* parent = eng::Node::create();
            parent->setPosition(float((group * 37) % 200), float((group * 53) % 380));
            parent->setScale(0.5f + float(group % 3) * 0.25f);
            root->addChild(parent, group % 4);
            eng::BlendFunc blend = group % 5 == 4 ? eng::BlendFunc::additive() : eng::BlendFunc::alpha();
            for (int j = i; j < std::min(i + 8, kSprites); ++j) {
                eng::Sprite* s = add(parent, textures[1 + group % 11].get(), float((j % 8) * 20), 0, blend);
                s->setRotation(float(j * 7 % 360));
                s->setOpacity(230);
            }
        }
        eng::AutoreleasePool::drain();
        root->visit(queue, eng::AffineTransform::identity());
    }
    ~Scene() {
        root.reset();
        textures.clear();
        std::filesystem::remove_all(dir);
    }

    eng::Texture* picture(const std::string& name, int w, int h) {
        std::vector<uint8_t> rgba(std::size_t(w) * h * 4);
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = uint8_t(name.size() * 40); rgba[i + 1] = 128; rgba[i + 2] = 200; rgba[i + 3] = 220;
        }
        std::string path = dir + "/" + name;
        eng::PngWriter::write(path, w, h, rgba.data(), nullptr);
        return eng::Texture::createImage(name, path, w, h);
    }

    static eng::Sprite* add(eng::Node* parent, eng::Texture* texture, float x, float y, eng::BlendFunc blend) {
        eng::Sprite* s = eng::Sprite::create();
        s->setTexture(texture);
        s->setPosition(x, y);
        s->setBlendFunc(blend);
        parent->addChild(s);
        return s;
    }
};

std::unique_ptr<eng::gles::GlesBackend> openBackend(benchmark::State& state) {
    std::string error;
    auto backend = eng::gles::GlesBackend::createOffscreen(640, 960, &error);
    if (!backend) state.SkipWithError(error.c_str());
    return backend;
}

void BM_VisitSceneTree(benchmark::State& state) {
    Scene scene;
    eng::RenderQueue queue;
    for (auto _ : state) {
        queue.clear();
        scene.root->visit(queue, eng::AffineTransform::identity());
        benchmark::DoNotOptimize(queue.quads().data());
    }
    state.counters["quads"] = double(queue.size());
}
BENCHMARK(BM_VisitSceneTree);

void BM_RendererCpuOnly(benchmark::State& state) {
    Scene scene;
    eng::gles::QuadBatcher batcher;
    // Each picture a texture of its own, as without pages.
    std::map<const eng::Texture*, eng::gles::TexturePlace> places;
    auto resolve = [&places](const eng::Texture* texture) -> const eng::gles::TexturePlace& {
        eng::gles::TexturePlace& place = places[texture];
        if (!place.name) place.name = unsigned(places.size());
        return place;
    };
    for (auto _ : state) {
        batcher.build(scene.queue, resolve);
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
