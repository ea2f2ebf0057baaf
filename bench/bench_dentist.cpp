// One dentist frame while the shower sprays: the real scene (patient, face,
// eighteen teeth in three layers, stains, germs, tray) with the galaxy spray
// of 2000 particles running over the mouth, stepped on the virtual clock,
// then drawn off-screen at 640 x 960; draw calls, quads and live particles
// per frame as counters.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <memory>
#include <string>

#include "Dentist_View.h"
#include "Globals.h"
#include "HeadlessSession.h"
#include "core/Director.h"
#include "core/RenderQueue.h"
#include "core/Scene.h"
#include "render/gles/GlesBackend.h"
#include "services/Random.h"

namespace {

constexpr int kFrameW = 640, kFrameH = 960;  // pixels
constexpr eng::Size kDesign{320, 480};       // window points

struct SprayingDentist {
    std::unique_ptr<HeadlessSession> session;
    Dentist_View* view = nullptr;

    SprayingDentist() {
        SessionOptions options;
        options.seed = 5;
        options.packDir = BW_ASSET_DIR;
        session = std::make_unique<HeadlessSession>(options);
        session->launch();
        session->frame();
        Patient_Selection_Global = 2;
        eng::Random::instance().seed(5);
        eng::Director::instance().replaceScene(Dentist_View::scene());
        session->frame();
        session->wait(5.5);  // the tray has settled
        for (eng::Node* child : eng::Director::instance().getRunningScene()->getChildren()) {
            if (auto* dentist = dynamic_cast<Dentist_View*>(child)) view = dentist;
        }
        // The shower picked and held where it sprays into the mouth.
        session->down(32, 387);
        session->move(200, 400);
        session->wait(1.0);
    }
    ~SprayingDentist() { session->up(200, 400); }

    void visit(eng::RenderQueue& queue) {
        queue.clear();
        eng::Director::instance().getRunningScene()->visit(queue, eng::AffineTransform::identity());
    }
};

void BM_DentistFrameStepOnly(benchmark::State& state) {
    SprayingDentist dentist;
    for (auto _ : state) dentist.session->frame();
    state.counters["particles"] = dentist.view->Water_Spray->particleCount();
}
BENCHMARK(BM_DentistFrameStepOnly)->Unit(benchmark::kMicrosecond);

// full: the spray's emission raised so that all 2000 particles are alive
// (as built it emits the galaxy's 500 a second, about 125 live at its short life).
void dentistFrame(benchmark::State& state, bool full) {
    std::string error;
    auto backend = eng::gles::GlesBackend::createOffscreen(kFrameW, kFrameH, &error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    SprayingDentist dentist;
    if (full) {
        dentist.view->Water_Spray->settings().emissionRate = 1e6f;  // particles per second
        dentist.session->wait(0.5);
    }
    eng::RenderQueue queue;
    eng::gles::GlesRenderer& renderer = backend->renderer();
    dentist.visit(queue);
    renderer.drawFrame(queue, kDesign, kFrameW, kFrameH);  // uploads the pictures
    glFinish();
    for (auto _ : state) {
        dentist.session->frame();
        dentist.visit(queue);
        renderer.drawFrame(queue, kDesign, kFrameW, kFrameH);
        glFinish();
    }
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    state.counters["quads"] = static_cast<double>(queue.size());
    state.counters["particles"] = dentist.view->Water_Spray->particleCount();
}
void BM_DentistFrameWithSpray(benchmark::State& state) { dentistFrame(state, false); }
BENCHMARK(BM_DentistFrameWithSpray)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DentistFrameWithFullSpray(benchmark::State& state) { dentistFrame(state, true); }
BENCHMARK(BM_DentistFrameWithFullSpray)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
