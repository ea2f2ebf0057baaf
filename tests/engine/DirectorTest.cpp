// Director: deferred scene changes with the covered scene paused, the frame
// order, pause/stop and the zero delta after them, exact-fit mapping, the
// scene trace line, the lost-surface notification and reset.
#include "EngineTestSupport.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <limits>
#include <thread>

#include "core/Action.h"
#include "core/ActionManager.h"
#include "core/NotificationCenter.h"
#include "core/Renderer.h"
#include "core/Scheduler.h"
#include "media/Sprite.h"
#include "services/MainQueue.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::RecordingLayer;
using enginetest::TraceCapture;

namespace {

// Draws nothing. It counts frames and lost surfaces and keeps the figures of the latest frame, so
// quads is the last queue's size and not a running total.
class CountingRenderer : public Renderer {
public:
    void drawFrame(const RenderQueue& queue, Size design, int w, int h) override {
        ++frames;
        quads = queue.size();
        designSize = design;
        frameW = w;
        frameH = h;
    }
    void contextRecreated() override { ++recreated; }
    int frames = 0, recreated = 0, frameW = 0, frameH = 0;
    std::size_t quads = 0;
    Size designSize;
};

// A scene holding one recording layer, with a counter that runs only while the scene is live.
struct TestScene {
    // The timer captures this, so a TestScene must stay at its address and outlive the timers of
    // its scene. The tests keep it as a local variable and do not copy it.
    TestScene(std::vector<std::string>* log, const std::string& name) {
        scene = Scene::create();
        layer = RecordingLayer::create(log, name);
        scene->addChild(layer);
        layer->schedule("tick", [this](float) { ++ticks; });
        // One point a second for 100 s, slow enough to be still running whenever a test looks at
        // it.
        layer->runAction(MoveBy::create(100, {100, 0}));
    }
    RefPtr<Scene> scene;
    // Not counted: the layer lives as long as scene holds it as a child.
    RecordingLayer* layer;
    int ticks = 0;
};

}  // namespace

TEST_F(EngineTest, ReplaceTakesEffectAtTheStartOfTheNextFrame) {
    std::vector<std::string> log;
    TestScene a(&log, "a");
    director().replaceScene(a.scene.get());
    // The request is merely noted. The old scene keeps running until a frame begins, so code that
    // asks for a change can finish its work in a live scene.
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_TRUE(director().hasPendingScene());
    frame();
    EXPECT_EQ(director().getRunningScene(), a.scene.get());
    EXPECT_EQ(a.ticks, 1);  // entered before that frame's timers

    TestScene b(&log, "b");
    director().replaceScene(b.scene.get());
    frame();
    EXPECT_EQ(director().getRunningScene(), b.scene.get());
    // The replaced scene left with everything: no timers, no actions, no delegates.
    EXPECT_FALSE(a.layer->isRunning());
    EXPECT_FALSE(a.layer->isScheduled("tick"));
    EXPECT_EQ(a.layer->numberOfRunningActions(), 0u);
    EXPECT_EQ(a.scene->referenceCount(), 1u);  // only this test holds it now
    director().handleBackKey();
    // Both layers write to the same log, so a single entry shows that the back key reached the new
    // scene and not the replaced one.
    EXPECT_EQ(log, std::vector<std::string>{"b back"});
}

TEST_F(EngineTest, PushedOverSceneIsPausedUntilPopped) {
    std::vector<std::string> log;
    TestScene ward(&log, "ward");
    director().replaceScene(ward.scene.get());
    frame();
    TestScene check(&log, "check");
    director().pushScene(check.scene.get());
    // A push is deferred to the next frame, just like a replace.
    EXPECT_EQ(director().getRunningScene(), ward.scene.get());
    frame();
    EXPECT_EQ(director().getRunningScene(), check.scene.get());
    // Taken after the frame that covered the scene, so any later change would mean that the
    // covered scene is still being stepped.
    const int ticks = ward.ticks;
    const float x = ward.layer->getPositionX();
    run(1);
    EXPECT_EQ(ward.ticks, ticks);
    EXPECT_EQ(ward.layer->getPositionX(), x);
    director().handleTouches(TouchPhase::Began, {{1, {10, 10}}});
    director().handleTouches(TouchPhase::Ended, {{1, {10, 10}}});
    director().handleBackKey();
    // The covered layer writes to this log too. Its absence shows that covering a scene takes away
    // its touches and its back key as well as its time.
    EXPECT_EQ(log, (std::vector<std::string>{"check began 1", "check ended 1", "check back"}));

    director().popScene();
    frame();
    EXPECT_EQ(director().getRunningScene(), ward.scene.get());
    // A popped scene is cleaned up and let go, unlike a covered one, which keeps its timers and
    // actions for its return.
    EXPECT_EQ(check.scene->referenceCount(), 1u);
    EXPECT_FALSE(check.layer->isScheduled("tick"));
    run(1);
    EXPECT_GT(ward.ticks, ticks);
    // The paused move and timer carry on by themselves. The ward is not built or scheduled again.
    EXPECT_GT(ward.layer->getPositionX(), x);
    log.clear();
    director().handleBackKey();
    EXPECT_EQ(log, std::vector<std::string>{"ward back"});
}

TEST_F(EngineTest, ReplacingAllScenesDropsTheCoveredOnesToo) {
    std::vector<std::string> log;
    TestScene ward(&log, "ward");
    director().replaceScene(ward.scene.get());
    frame();
    TestScene check(&log, "check");
    director().pushScene(check.scene.get());
    frame();
    TestScene selection(&log, "selection");
    director().replaceAllScenes(selection.scene.get());
    EXPECT_EQ(director().getRunningScene(), check.scene.get());  // at the next frame
    frame();
    EXPECT_EQ(director().getRunningScene(), selection.scene.get());
    EXPECT_EQ(director().sceneCount(), 1u);
    // ward was covered and paused when it was dropped, check was running. Both must lose their
    // timers, actions and references alike, although only one of them was on show.
    for (TestScene* gone : {&ward, &check}) {
        EXPECT_FALSE(gone->layer->isRunning());
        EXPECT_FALSE(gone->layer->isScheduled("tick"));
        EXPECT_EQ(gone->layer->numberOfRunningActions(), 0u);
        EXPECT_EQ(gone->scene->referenceCount(), 1u);  // only this test holds it now
    }
    director().popScene();  // nothing left below: ignored
    frame();
    EXPECT_EQ(director().getRunningScene(), selection.scene.get());
    director().handleTouches(TouchPhase::Began, {{1, {10, 10}}});
    director().handleTouches(TouchPhase::Ended, {{1, {10, 10}}});
    director().handleBackKey();
    // Neither dropped layer may appear, which shows that the covered scene's input registrations
    // went with it.
    EXPECT_EQ(log, (std::vector<std::string>{"selection began 1", "selection ended 1", "selection back"}));

    // Replacing all with the one scene running keeps it running; null is refused.
    director().replaceAllScenes(selection.scene.get());
    director().replaceAllScenes(nullptr);
    frame();
    EXPECT_EQ(director().getRunningScene(), selection.scene.get());
    // Still scheduled, so the scene was not taken down and entered again on the way.
    EXPECT_TRUE(selection.layer->isScheduled("tick"));
    EXPECT_EQ(director().sceneCount(), 1u);
}

TEST_F(EngineTest, SeveralChangesInOneFrameLeaveTheLastStanding) {
    std::vector<std::string> log;
    TestScene a(&log, "a"), b(&log, "b");
    TraceCapture trace;
    director().replaceScene(a.scene.get());
    director().replaceScene(b.scene.get());
    frame();
    EXPECT_EQ(director().getRunningScene(), b.scene.get());
    // a was replaced before it was ever entered, so none of its timers ran and it left no trace
    // line.
    EXPECT_EQ(a.ticks, 0);
    EXPECT_EQ(trace.events, std::vector<std::string>{"scene RecordingLayer"});
    // A push and a pop in the same frame cancel out. The running scene stays and no second trace
    // line is written.
    director().pushScene(a.scene.get());
    director().popScene();
    frame();
    EXPECT_EQ(director().getRunningScene(), b.scene.get());
    EXPECT_EQ(trace.events.size(), 1u);
    director().popScene();  // nothing below: ignored
    frame();
    EXPECT_EQ(director().getRunningScene(), b.scene.get());
}

TEST_F(EngineTest, SceneTraceLineNamesTheGamesLayer) {
    TraceCapture trace;
    std::vector<std::string> log;
    Scene* named = Scene::create();
    // A plain node comes first to show that the trace skips it and names the layer. Without such a
    // child, as in the second scene, the line falls back to the scene itself.
    named->addChild(Node::create());
    named->addChild(RecordingLayer::create(&log, "x"));
    director().replaceScene(named);
    frame();
    director().replaceScene(Scene::create());
    frame();
    EXPECT_EQ(trace.events, (std::vector<std::string>{"scene RecordingLayer", "scene Scene"}));
}

TEST_F(EngineTest, FrameRunsQueuedWorkThenSceneChangeThenActionsThenTimers) {
    std::vector<std::string> order;
    Scene* next = Scene::create();
    Node* n = Node::create();
    next->addChild(n);
    n->runAction(CallFunc::create([&] { order.push_back("action"); }));
    // A delay of 0 makes the timer due in the very frame that enters the scene, so all the stages
    // can be seen in one frame.
    n->scheduleOnce("t", [&](float) { order.push_back("timer"); }, 0);
    director().replaceScene(next);
    // Posted last and yet run first. Since the old scene is still running at that point, a change
    // requested by queued work can take effect in the same frame.
    MainQueue::instance().post([&] {
        order.push_back(director().getRunningScene() == scene ? "queue before change" : "queue after change");
    });
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"queue before change", "action", "timer"}));
}

TEST_F(EngineTest, PauseStopsActionsAndTimersAndResumeStartsWithAZeroDelta) {
    Node* n = addNode();
    int ticks = 0;
    n->schedule("t", [&](float) { ++ticks; });
    n->runAction(MoveBy::create(10, {10, 0}));
    director().pause();
    run(1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(n->getPositionX(), 0);
    director().resume();
    // The first frame after resume counts as zero however long it was, so neither the action nor
    // the timers jump ahead by the pause.
    frame(5);  // the time spent paused does not count
    EXPECT_EQ(director().lastDelta(), 0);
    EXPECT_EQ(n->getPositionX(), 0);
    frame(1);
    // Only the frame after that counts: 1 s of a 10 s move over 10 points.
    EXPECT_FLOAT_EQ(n->getPositionX(), 1);
}

TEST_F(EngineTest, StoppedLoopOnlyRunsQueuedWork) {
    Node* n = addNode();
    n->runAction(MoveBy::create(10, {10, 0}));
    director().stopAnimation();
    int work = 0;
    // Posted after the loop was stopped, to show that the queue is drained even when no frame is
    // counted and no action is stepped.
    MainQueue::instance().post([&] { ++work; });
    const unsigned long frames = director().frameCount();
    frame(3);
    EXPECT_EQ(work, 1);
    EXPECT_EQ(director().frameCount(), frames);
    EXPECT_EQ(n->getPositionX(), 0);
    director().startAnimation();
    // As after a pause, the first frame is given a zero delta, so the move begins with the next
    // one.
    frame(3);
    EXPECT_EQ(director().lastDelta(), 0);
    frame(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 1);
}

// The pixel is measured from the top left corner with y downwards, the window point from the
// bottom left with y upwards.
struct FitCase {
    float frameW, frameH;
    Vec2 pixel, window;
};

// Each axis has its own factor. On 1536 x 2048, pixel 768 becomes 768 * 320 / 1536 = 160, and 512
// becomes 512 * 480 / 2048 = 120 from the top, which is 360 from the bottom. A single common
// factor would get one of the two wrong.
TEST_F(EngineTest, ExactFitStretchesEachAxisOnItsOwn) {
    const FitCase cases[] = {
        {1080, 1920, {540, 960}, {160, 240}},
        {1080, 1920, {0, 0}, {0, 480}},
        {1080, 1920, {1080, 1920}, {320, 0}},
        {1536, 2048, {768, 512}, {160, 360}},  // 3:4 is wider than 2:3: stretched, not bordered
        {320, 480, {100, 100}, {100, 380}},
    };
    for (const FitCase& c : cases) {
        director().setFrameSize(c.frameW, c.frameH);
        Vec2 w = director().convertToGL(director().frameToView(c.pixel));
        EXPECT_NEAR(w.x, c.window.x, 1e-4f) << c.frameW << "x" << c.frameH;
        EXPECT_NEAR(w.y, c.window.y, 1e-4f) << c.frameW << "x" << c.frameH;
        // convertToUI must undo convertToGL, as both are the same flip of y within the window
        // height.
        EXPECT_EQ(director().convertToUI(w), director().frameToView(c.pixel));
    }
    EXPECT_EQ(director().getWinSize(), Size(320, 480));
}

TEST_F(EngineTest, TouchesArriveInWindowPoints) {
    std::vector<std::string> log;
    RecordingLayer* layer = RecordingLayer::create(&log, "l");
    scene->addChild(layer);
    director().setFrameSize(1080, 1920);
    director().handleTouches(TouchPhase::Began, {{3, {540, 960}}});
    EXPECT_NEAR(layer->lastLocation.x, 160, 1e-4f);
    EXPECT_NEAR(layer->lastLocation.y, 240, 1e-4f);
    // The top right pixel is the top right window point, (320, 480), because y is turned over on
    // the way.
    director().handleTouches(TouchPhase::Moved, {{3, {1080, 0}}});
    EXPECT_NEAR(layer->lastLocation.x, 320, 1e-4f);
    EXPECT_NEAR(layer->lastLocation.y, 480, 1e-4f);
    director().handleTouches(TouchPhase::Ended, {{3, {1080, 0}}});
    // The end of a touch must also free its entry, or the dispatcher would go on counting a finger
    // that has left.
    EXPECT_EQ(director().touchDispatcher().activeTouchCount(), 0u);
}

TEST_F(EngineTest, TouchesThatAreNoPointOnTheFrameAreDropped) {
    std::vector<std::string> log;
    scene->addChild(RecordingLayer::create(&log, "l"));
    director().setFrameSize(1080, 1920);
    enginetest::TraceCapture trace;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Besides values that are not finite, the list has points more than one frame size outside:
    // -1081 on a width of 1080, and 3841 where 2 * 1920 = 3840 is the far limit. The set further
    // down has 2160 and -1920, which lie exactly on the limits and are accepted.
    const Vec2 junk[] = {{nan, 10}, {10, nan}, {inf, 10}, {10, -inf}, {-1081, 10}, {10, 3841}, {1e30f, 1e30f}};
    for (Vec2 at : junk) {
        director().handleTouches(TouchPhase::Began, {{1, at}});
        director().handleTouches(TouchPhase::Ended, {{1, at}});
    }
    EXPECT_TRUE(log.empty());
    // Began and Ended are dropped separately, so seven points give 14 lines.
    EXPECT_EQ(trace.events.size(), 2 * std::size(junk));  // one log line each
    EXPECT_EQ(trace.events[0], "log touch 1 at (nan, 10) pixels dropped: not on the 1080 x 1920 frame");

    // A junk point in a set drops only itself; a little past the edge still counts.
    director().handleTouches(TouchPhase::Began, {{1, {-20, 1930}}, {2, {inf, 0}}, {3, {2160, -1920}}});
    // The only touch in this set is dropped, so the layer gets no call at all, not one with an
    // empty set.
    director().handleTouches(TouchPhase::Moved, {{1, {nan, nan}}});
    director().handleTouches(TouchPhase::Ended, {{1, {5, 5}}, {3, {5, 5}}});
    // Touch 2 is missing while 1 and 3 arrive together, and its end is not needed since it was
    // never begun.
    EXPECT_EQ(log, (std::vector<std::string>{"l began 1 3", "l ended 1 3"}));
    EXPECT_EQ(director().touchDispatcher().activeTouchCount(), 0u);
}

TEST_F(EngineTest, DrawsOnlyWithARenderer) {
    auto renderer = std::make_shared<CountingRenderer>();
    Sprite* s = Sprite::create();
    s->setTexture(enginetest::makeTexture("p.png", 8, 8));
    scene->addChild(s);
    // A frame without a renderer has to pass without trouble. It also leaves the count at 0 for
    // the check below.
    frame();
    director().setRenderer(renderer);
    director().setFrameSize(640, 960);
    frame();
    EXPECT_EQ(renderer->frames, 1);
    EXPECT_EQ(renderer->quads, 1u);
    EXPECT_EQ(renderer->frameW, 640);
    // The renderer gets the fixed design size and the pixel size separately. Changing the frame
    // size does not change the design size.
    EXPECT_EQ(renderer->designSize, Size(320, 480));
    director().setRenderer(nullptr);
    frame();
    // The count stays at 1: taking the renderer away stops drawing, while frames go on.
    EXPECT_EQ(renderer->frames, 1);
}

TEST_F(EngineTest, NewSurfacePostsComeToForeground) {
    auto renderer = std::make_shared<CountingRenderer>();
    director().setRenderer(renderer);
    Node* n = addNode();
    int posts = 0;
    // The observer is registered under the node, and that is what ties its life to it. The event
    // has no object of its own, so null is passed.
    NotificationCenter::instance().addObserver(n, "event_come_to_foreground", [&](Ref* object) {
        ++posts;
        EXPECT_EQ(object, nullptr);
    });
    director().surfaceRecreated();
    EXPECT_EQ(renderer->recreated, 1);
    // The post happens within surfaceRecreated itself, with no frame in between.
    EXPECT_EQ(posts, 1);
    n->removeFromParent();  // the node goes, and its observer with it
    frame();
    director().surfaceRecreated();
    EXPECT_EQ(posts, 1);
}

TEST_F(EngineTest, ResetDropsEverything) {
    std::vector<std::string> log;
    TestScene a(&log, "a");
    director().replaceScene(a.scene.get());
    frame();
    director().pushScene(Scene::create());
    director().pause();
    // Fails the test if reset runs the waiting work instead of discarding it.
    MainQueue::instance().post([] { FAIL() << "dropped work ran"; });
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(director().hasPendingScene());
    // A pause must not outlive the reset, or whatever runs next would begin with its actions and
    // timers standing still.
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(director().scheduler().size(), 0u);
    EXPECT_EQ(director().actionManager().size(), 0u);
    EXPECT_EQ(MainQueue::instance().pending(), 0u);
    // With no scene left the key has no taker, and the result says so.
    EXPECT_FALSE(director().handleBackKey());
    // Both the running scene and the one waiting to be pushed are let go. For a, that leaves the
    // test's own reference.
    EXPECT_EQ(a.scene->referenceCount(), 1u);
}

TEST_F(EngineTest, SceneObserverHearsEachChangeOnceAfterTheFramesDrain) {
    std::vector<std::string> seen;
    director().setSceneObserver([&](Scene* s) {
        // What only the old scene held is gone by now.
        seen.push_back(s ? std::to_string(AutoreleasePool::size()) : "none");
    });
    std::vector<std::string> log;
    TestScene a(&log, "a");
    director().replaceScene(a.scene.get());
    Scene::create();  // autoreleased: drained before the observer runs
    frame();
    // The second frame has no scene change, so it must not add an entry.
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"0"}));
    director().popScene();  // nothing below: ignored, no change
    frame();
    EXPECT_EQ(seen.size(), 1u);
    // The observer captures the local list by reference and has to be taken off before that list
    // goes out of scope.
    director().setSceneObserver(nullptr);
}

TEST_F(EngineTest, FrameObserverGetsTheFiguresOfEachFrameThatRan) {
    auto renderer = std::make_shared<CountingRenderer>();
    director().setRenderer(renderer);
    std::vector<FrameStats> frames;
    director().setFrameObserver([&](const FrameStats& s) { frames.push_back(s); });
    Sprite* shown = Sprite::create();
    shown->setTexture(enginetest::makeTexture("p.png", 8, 8));
    shown->setPosition(50, 50);
    scene->addChild(shown);
    Sprite* parked = Sprite::create();  // off the window: not sent
    parked->setTexture(enginetest::makeTexture("p.png", 8, 8));
    // Far left of the window, so of the two sprites only the shown one may reach the renderer, as
    // the quad count below confirms.
    parked->setPosition(-500, 50);
    scene->addChild(parked);
    frame();
    director().stopAnimation();
    frame();  // stopped: no frame ran
    director().startAnimation();
    // This observer refers to the local vector as well, so it must not outlive the test.
    director().setFrameObserver(nullptr);
    director().setRenderer(nullptr);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(renderer->quads, 1u);
    // Drawing is part of the frame, so the frame's time cannot be the smaller one.
    EXPECT_GE(frames[0].frameMs, frames[0].drawMs);
    EXPECT_GE(frames[0].drawMs, 0.0);
}

// Host threads flooding the queue between two frames: it keeps the newest
// kMaxDroppable items of post() work in order, never drops postKept() work,
// and the drain logs one line with the count.
TEST_F(EngineTest, FloodedQueueKeepsTheNewestWorkAndEveryKeptItem) {
    std::vector<std::string> lines;
    // While set, the sink receives every log line, and it refers to a local vector. That is why it
    // is cleared at the end.
    Log::setSink([&](const std::string& line) { lines.push_back(line); });
    constexpr int kThreads = 8;
    constexpr int kPerThread = 1000;
    static_assert(kThreads * kPerThread > static_cast<int>(MainQueue::kMaxDroppable));
    std::atomic<int> ran{0};
    std::vector<int> keptRan;
    // Posted before the flood, this is the oldest item of all and the first that a plain drop of
    // the oldest would remove.
    MainQueue::instance().postKept([&] { keptRan.push_back(0); });
    std::vector<std::thread> hosts;
    for (int t = 0; t < kThreads; ++t)
        hosts.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                MainQueue::instance().post([&] { ++ran; });
                // One kept item from the middle of each thread's run, so ordinary work surrounds
                // it on both sides. The thread number is copied into the lambda because the item
                // runs later, in frame().
                if (i == kPerThread / 2) MainQueue::instance().postKept([&, t] { keptRan.push_back(t + 1); });
            }
        });
    // All threads are joined before the count is read, so nothing is still being posted and the
    // figures are exact.
    for (std::thread& h : hosts) h.join();
    // Kept items come on top of the limit: one from each of the eight threads and the one posted
    // first.
    EXPECT_EQ(MainQueue::instance().pending(), MainQueue::kMaxDroppable + kThreads + 1);
    frame();
    EXPECT_EQ(ran, static_cast<int>(MainQueue::kMaxDroppable));
    EXPECT_EQ(keptRan.size(), static_cast<std::size_t>(kThreads + 1));
    const std::size_t dropped = kThreads * kPerThread - MainQueue::kMaxDroppable;
    // Fatal, because lines[0] is read next. One line stands for the whole drain, however many
    // items were lost.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("main queue: " + std::to_string(dropped) + " items of work dropped", 0), 0u) << lines[0];
    // The count was reported and is done with. A frame in which nothing was dropped stays silent.
    frame();
    EXPECT_EQ(lines.size(), 1u);
    Log::setSink(nullptr);
}

TEST_F(EngineTest, DroppedWorkGoesOldestFirstAndIsNeverRun) {
    std::vector<std::size_t> order;
    // Two more than the limit, so exactly items 0 and 1 fall out and the first to run is number 2.
    const std::size_t total = MainQueue::kMaxDroppable + 2;
    // The index is copied into each item, since the loop variable is gone by the time the queue is
    // drained.
    for (std::size_t i = 0; i < total; ++i) MainQueue::instance().post([&order, i] { order.push_back(i); });
    frame();
    ASSERT_EQ(order.size(), MainQueue::kMaxDroppable);
    EXPECT_EQ(order.front(), 2u);
    EXPECT_EQ(order.back(), total - 1);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}
