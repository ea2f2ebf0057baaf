// Engine core benchmarks: one frame of a busy scene (350 nodes, 150 running
// actions) and the cost of one action step against a plain loop doing the
// same interpolation. Prints a summary line with the figures and the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "core/Layer.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "media/Sprite.h"
#include "media/Texture.h"
#include "services/Clock.h"
#include "services/Log.h"

using namespace eng;

namespace {

// Times the engine at two levels: whole main-loop frames over a busy node tree, and a bare action
// step set against the same interpolation done by hand. Each benchmark resets the shared director
// before building its scene and again at its end, so one run's scene does not carry over into the
// next. The engine step and the plain loop must keep the same node count, target and duration,
// since the reporter divides one by the other. main runs them through that reporter, which
// collects timings and prints the summary last.
constexpr double kStep = 1.0 / 60.0;  // seconds
constexpr int kNodes = 350;
constexpr int kActions = 150;
constexpr int kSteppedActions = 150;  // runs in the step comparison

// A fresh director on a virtual clock with no renderer.
std::shared_ptr<VirtualClock> freshDirector() {
    Log::setSink(nullptr);
    Director& d = Director::instance();
    d.reset();
    auto clock = std::make_shared<VirtualClock>();
    d.setClock(clock);
    d.setRenderer(nullptr);
    // The frame benchmark uses this pointer to advance time itself; the two step benchmarks ignore
    // it.
    return clock;
}

// Runs `scene` from this frame on.
void enter(Scene* scene) {
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop();
}

// The mix a play scene runs: looping bounces, pulses, fades and frame-less moves.
Action* busyAction(int i) {
    // With 150 actions, each of the five kinds is used 30 times.
    switch (i % 5) {
        // The second move undoes the first, so endless repeats do not carry the node away.
        case 0: return RepeatForever::create(Sequence::create({MoveBy::create(1, {10, 0}), MoveBy::create(1, {-10, 0})}));
        case 1: return RepeatForever::create(Sequence::create({ScaleTo::create(0.5f, 0.6f), ScaleTo::create(0.5f, 0.8f)}));
        case 2: return RepeatForever::create(JumpBy::create(2, {0, 0}, 10, 1));
        case 3: return RepeatForever::create(Sequence::create({FadeTo::create(0.3f, 50), DelayTime::create(0.2f),
                                                               FadeTo::create(0.3f, 255)}));
        default: return RepeatForever::create(Sequence::create({EaseBounceOut::create(MoveTo::create(1, {100, 100})),
                                                                RotateBy::create(0.5f, 90), CallFunc::create([] {})}));
    }
}

void BM_Frame350Nodes150Actions(benchmark::State& state) {
    auto clock = freshDirector();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Texture* picture = Texture::createImage("bench.png", "", 64, 64);
    std::vector<Node*> nodes;
    for (int i = 0; i < kNodes; ++i) {
        // Every seventh node hangs from the layer and the others from node i / 2, which already
        // exists: node 9 sits under 4, then 2, 1 and 0, five levels below the layer.
        Node* parent = nodes.empty() || i % 7 == 0 ? static_cast<Node*>(layer) : nodes[static_cast<std::size_t>(i / 2)];
        Sprite* s = Sprite::create();
        s->setTexture(picture);
        // A grid 32 columns wide with 10 points between places, relative to the parent: node 70
        // goes to (60, 20).
        s->setPosition(static_cast<float>(i % 32) * 10, static_cast<float>(i / 32) * 10);
        parent->addChild(s, i % 3);
        nodes.push_back(s);
    }
    enter(scene);
    // Uses the even-numbered nodes, up to index 298; more than 175 actions would run past the 350
    // nodes.
    for (int i = 0; i < kActions; ++i) nodes[static_cast<std::size_t>(i * 2)]->runAction(busyAction(i));
    Director& d = Director::instance();
    for (auto _ : state) {
        // Each frame moves time by the same 1/60 second, however long the previous one really
        // took.
        clock->advance(kStep);
        d.mainLoop();
    }
    state.counters["actions"] = static_cast<double>(d.actionManager().size());
    d.reset();
}
BENCHMARK(BM_Frame350Nodes150Actions)->Repetitions(5)->ReportAggregatesOnly(true);

// The engine's way: a MoveTo run per node, stepped by the action manager.
void BM_ActionStep(benchmark::State& state) {
    freshDirector();
    Scene* scene = Scene::create();
    std::vector<Node*> nodes;
    for (int i = 0; i < kSteppedActions; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        nodes.push_back(n);
    }
    enter(scene);
    // At 1/60 second a step, a move of a million seconds takes 60 million updates to finish, so a
    // shorter run never loses an action.
    for (Node* n : nodes) n->runAction(MoveTo::create(1e6f, {500, 500}));
    ActionManager& actions = Director::instance().actionManager();
    // Steps the manager directly, which keeps the main loop's other work out of the figure.
    for (auto _ : state) actions.update(static_cast<float>(kStep));
    state.SetItemsProcessed(state.iterations() * kSteppedActions);
    Director::instance().reset();
}
BENCHMARK(BM_ActionStep)->Repetitions(5)->ReportAggregatesOnly(true);

// The same interpolation written out by hand over the same nodes.
void BM_PlainLoop(benchmark::State& state) {
    freshDirector();
    struct Move {
        Node* node;
        Vec2 start, delta;
        double elapsed, duration;
    };
    Scene* scene = Scene::create();
    std::vector<Move> moves;
    for (int i = 0; i < kSteppedActions; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        // The target (500, 500) and the duration must match the MoveTo in BM_ActionStep, or the
        // ratio compares different work.
        moves.push_back({n, n->getPosition(), Vec2(500, 500) - n->getPosition(), 0, 1e6});
    }
    enter(scene);
    const float dt = static_cast<float>(kStep);
    for (auto _ : state) {
        for (Move& m : moves) {
            // Kept in double because near a million seconds a float's spacing is 0.0625, and a
            // step of 0.0167 would be rounded away.
            m.elapsed += dt;
            float t = m.elapsed >= m.duration ? 1.0f : static_cast<float>(m.elapsed / m.duration);
            m.node->setPosition(m.start + m.delta * t);
        }
        // Makes the compiler assume that memory is read here, so the position writes cannot be
        // optimised out.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSteppedActions);
    Director::instance().reset();
}
BENCHMARK(BM_PlainLoop)->Repetitions(5)->ReportAggregatesOnly(true);

double timeUnitToNanoseconds(benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond: return 1;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kMillisecond: return 1e6;
        default: return 1e9;
    }
}

// Console output plus a closing summary of the three figures (medians).
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The median of the repetitions (or the single run without them).
        for (const Run& run : runs) {
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            bool single = run.run_type == Run::RT_Iteration && run.iterations > 0;
            // A median always overwrites the stored figure, while a single run only fills an empty
            // place.
            if (median || (single && !nanoseconds_.count(run.run_name.function_name)))
                nanoseconds_[run.run_name.function_name] = run.GetAdjustedRealTime() * timeUnitToNanoseconds(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Looking up a benchmark that did not run inserts 0, and the tests below then leave its
        // line out.
        double frame = nanoseconds_["BM_Frame350Nodes150Actions"];
        // One iteration steps all 150 actions, so 3000 ns for an iteration is 20 ns for each
        // action.
        double step = nanoseconds_["BM_ActionStep"] / kSteppedActions;
        double plain = nanoseconds_["BM_PlainLoop"] / kSteppedActions;
        if (frame > 0) std::printf("frame, 350 nodes, 150 actions: %.2f us (target <= 50 us)\n", frame / 1000);
        if (step > 0 && plain > 0)
            std::printf("one action step: %.2f ns, plain loop: %.2f ns, ratio %.2f (target <= 2)\n", step, plain,
                        step / plain);
    }

private:
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv, so whatever remains is a mistyped option
    // and ends the program before anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
