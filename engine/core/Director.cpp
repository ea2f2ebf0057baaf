// Director: the frame loop, the scene stack and its deferred changes, the
// view mapping, and the services the engine shares (clock, scheduler,
// actions, dispatchers, renderer).
#include "core/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/ActionManager.h"
#include "core/NotificationCenter.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "core/Scheduler.h"
#include "services/Clock.h"
#include "services/Log.h"
#include "services/MainQueue.h"
#include "services/Trace.h"

namespace eng {

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction (caches,
    // the host's globals) still reach the scheduler and action manager.
    static Director* director = new Director;
    return *director;
}

Director::Director()
    : clock_(std::make_shared<RealClock>()),
      scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      renderQueue_(std::make_unique<RenderQueue>()) {}

Director::~Director() = default;

// --- view ---

void Director::setFrameSize(float widthPixels, float heightPixels) { frameSize_ = Size(widthPixels, heightPixels); }

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = Size(width, height);
}

Vec2 Director::frameToView(Vec2 pixels) const {
    // Exact fit: each axis scaled on its own.
    float x = frameSize_.width > 0 ? pixels.x * designSize_.width / frameSize_.width : pixels.x;
    float y = frameSize_.height > 0 ? pixels.y * designSize_.height / frameSize_.height : pixels.y;
    return {x, y};
}

Vec2 Director::convertToGL(Vec2 viewPoint) const { return {viewPoint.x, designSize_.height - viewPoint.y}; }

Vec2 Director::convertToUI(Vec2 glPoint) const { return {glPoint.x, designSize_.height - glPoint.y}; }

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!sceneStack_.empty()) {
        replaceScene(scene);
        return;
    }
    sceneStack_.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (sceneStack_.empty())
        sceneStack_.emplace_back(scene);
    else
        sceneStack_.back() = RefPtr<Scene>(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    sceneStack_.emplace_back(scene);
}

void Director::popScene() {
    if (sceneStack_.size() < 2) {
        log("Director::popScene: no scene below the running one; ignored");
        return;
    }
    sceneStack_.pop_back();
}

void Director::replaceAllScenes(Scene* scene) {
    if (!scene) return;
    RefPtr<Scene> next(scene);  // it may be in the stack already
    for (RefPtr<Scene>& dropped : sceneStack_) droppedScenes_.push_back(std::move(dropped));
    sceneStack_.clear();
    sceneStack_.push_back(std::move(next));
}

Scene* Director::getRunningScene() const { return runningScene_.get(); }

bool Director::hasPendingScene() const {
    Scene* top = sceneStack_.empty() ? nullptr : sceneStack_.back().get();
    return top != runningScene_.get();
}

void Director::applyPendingScene() {
    Scene* top = sceneStack_.empty() ? nullptr : sceneStack_.back().get();
    if (top == runningScene_.get()) {
        cleanupDroppedScenes(nullptr);
        return;
    }
    RefPtr<Scene> old = runningScene_;
    runningScene_ = RefPtr<Scene>(top);
    const Scene* cleaned = nullptr;
    if (old) {
        // A scene still in the stack is only covered: it pauses (no actions,
        // timers, touches or keys) and comes back when it is on top again.
        bool covered = inStack(old.get());
        old->onExit();
        if (!covered) {
            old->cleanup();
            cleaned = old.get();
        }
    }
    // The scenes that were covered leave before the new one enters, as a
    // replaced scene does.
    cleanupDroppedScenes(cleaned);
    if (top) {
        trace::emit("scene", top->sceneName());
        top->onEnter();
    }
}

bool Director::inStack(const Scene* scene) const {
    return std::any_of(sceneStack_.begin(), sceneStack_.end(),
                       [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
}

void Director::cleanupDroppedScenes(const Scene* alreadyCleaned) {
    std::vector<RefPtr<Scene>> dropped;
    dropped.swap(droppedScenes_);
    for (const RefPtr<Scene>& scene : dropped) {
        // Covered scenes have left the tree's life already (onExit when they
        // were covered); what is left is to stop their actions and timers.
        if (scene.get() == alreadyCleaned || scene.get() == runningScene_.get() || inStack(scene.get())) continue;
        scene->cleanup();
    }
}

// --- frame loop ---

namespace {
double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

void Director::mainLoop() {
    const auto frameStart = std::chrono::steady_clock::now();
    MainQueue::instance().drain();
    if (!animating_) return;
    double now = clock_->now();
    float dt = nextDeltaZero_ ? 0.0f : static_cast<float>(now - lastTime_);
    if (!(dt > 0)) dt = 0;
    nextDeltaZero_ = false;
    lastTime_ = now;
    lastDelta_ = dt;

    Scene* before = runningScene_.get();
    applyPendingScene();
    const bool sceneChanged = runningScene_.get() != before;
    if (!paused_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    stats_ = FrameStats();
    stats_.frame = frames_;
    if (renderer_) {
        const auto drawStart = std::chrono::steady_clock::now();
        drawScene();
        stats_.drawMs = millisecondsSince(drawStart);
        stats_.render = renderer_->lastFrameStats();
    }
    AutoreleasePool::drain();
    // After the drain, so what the old scene alone held is gone by now.
    if (sceneChanged && sceneObserver_) sceneObserver_(runningScene_.get());
    ++frames_;
    stats_.frameMs = millisecondsSince(frameStart);
    if (frameObserver_) frameObserver_(stats_);
}

void Director::drawScene() {
    renderQueue_->clear();
    renderQueue_->setVisibleArea(Rect(0, 0, designSize_.width, designSize_.height));
    if (runningScene_) runningScene_->visit(*renderQueue_, AffineTransform::identity());
    renderer_->drawFrame(*renderQueue_, designSize_, static_cast<int>(frameSize_.width),
                         static_cast<int>(frameSize_.height));
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
    animating_ = true;
    nextDeltaZero_ = true;
}

void Director::pause() { paused_ = true; }

void Director::resume() {
    if (!paused_) return;
    paused_ = false;
    nextDeltaZero_ = true;
}

// --- services ---

void Director::setClock(std::shared_ptr<Clock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<RealClock>();
    nextDeltaZero_ = true;
}

Clock& Director::clock() const { return *clock_; }
Scheduler& Director::scheduler() { return *scheduler_; }
ActionManager& Director::actionManager() { return *actionManager_; }

void Director::setRenderer(std::shared_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

Renderer& Director::renderer() const {
    static NullRenderer none;
    return renderer_ ? *renderer_ : none;
}

// --- input ---

bool Director::isOnFrame(Vec2 pixels) const {
    // A finger may slide a little past the edge; a frame's size beyond it is
    // no finger at all.
    auto near = [](float v, float size) { return std::isfinite(v) && (size <= 0 || (v >= -size && v <= 2 * size)); };
    return near(pixels.x, frameSize_.width) && near(pixels.y, frameSize_.height);
}

void Director::handleTouches(TouchPhase phase, const std::vector<TouchInput>& framePixelTouches) {
    std::vector<ViewTouch> view;
    view.swap(viewTouchesSpare_);  // lent back below: a drag allocates nothing per move
    view.clear();
    for (const TouchInput& t : framePixelTouches) {
        if (isOnFrame(t.framePixel)) {
            view.push_back({t.id, frameToView(t.framePixel)});
        } else {
            // The touch's finger stays down for the dispatcher; the next touch
            // beginning with its id cancels it.
            log("touch %d at (%g, %g) pixels dropped: not on the %g x %g frame", t.id, double(t.framePixel.x),
                double(t.framePixel.y), double(frameSize_.width), double(frameSize_.height));
        }
    }
    if (!view.empty()) touchDispatcher_.handleTouches(phase, view);
    view.clear();
    viewTouchesSpare_.swap(view);
}

bool Director::handleBackKey() { return keyDispatcher_.dispatchBackKey(); }

void Director::surfaceRecreated() {
    renderer().contextRecreated();
    NotificationCenter::instance().postNotification("event_come_to_foreground");
}

void Director::reset() {
    RefPtr<Scene> old = runningScene_;
    runningScene_.reset();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    for (const RefPtr<Scene>& scene : sceneStack_) scene->cleanup();
    sceneStack_.clear();
    for (const RefPtr<Scene>& scene : droppedScenes_) scene->cleanup();
    droppedScenes_.clear();
    old.reset();
    scheduler_->unscheduleEverything();
    actionManager_->removeAll();
    touchDispatcher_.removeAllDelegates();
    touchDispatcher_.clearTouches();
    keyDispatcher_.removeAllDelegates();
    MainQueue::instance().clear();
    // Releasing may autorelease more (destructors); drain until quiet.
    for (int i = 0; i < 8 && AutoreleasePool::size() > 0; ++i) AutoreleasePool::drain();
    paused_ = false;
    animating_ = true;
    nextDeltaZero_ = true;
    lastDelta_ = 0;
    frames_ = 0;
    stats_ = FrameStats();
}

}  // namespace eng
