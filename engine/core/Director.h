// Director: runs one scene at a time and drives the frame:
//   queued main-thread work, pending scene change, then (unless paused) every
//   running action steps, then timers fire in the order they were scheduled,
//   then drawing, then the autorelease pool drains.
// Scene run/replace/push/pop take effect at the start of the next frame. A
// replaced scene leaves with all its nodes, actions and timers; a scene
// covered by a pushed one is paused (no actions, timers, touches or keys).
// Window: the design resolution (320 x 480 points) stretched over the frame
// (device pixels) with exact fit, x and y scaled separately.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/FrameStats.h"
#include "core/Geometry.h"
#include "core/KeyDispatcher.h"
#include "core/TouchDispatcher.h"
#include "core/TouchInput.h"
#include "services/Ref.h"

namespace eng {

class Scene;
class Scheduler;
class ActionManager;
class Renderer;
class RenderQueue;
class Clock;
class Application;

enum class ResolutionPolicy { ExactFit };
enum class Projection { TwoD };

class Director {
public:
    static Director& instance();

    // --- view ---
    void setFrameSize(float widthPixels, float heightPixels);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getWinSize() const { return designSize_; }
    void setProjection(Projection p) { projection_ = p; }
    Projection getProjection() const { return projection_; }
    // Frame pixels (origin top-left) to view points (origin top-left).
    Vec2 frameToView(Vec2 pixels) const;
    // True for a finite point no more than a frame's size beyond the frame.
    bool isOnFrame(Vec2 pixels) const;
    // View points (origin top-left) to window points (origin bottom-left).
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;

    // --- scenes ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // Every scene of the stack leaves, the running one and those it covers
    // alike, as a replaced scene does (with all its nodes, actions and timers),
    // and `scene` runs alone. Null is refused.
    void replaceAllScenes(Scene* scene);
    // The scene whose frame is running; it changes at the start of a frame.
    Scene* getRunningScene() const;
    bool hasPendingScene() const;
    // Scenes in the stack, the running one last once the change is applied.
    std::size_t sceneCount() const { return sceneStack_.size(); }

    // --- frame loop ---
    // One frame on the director's clock.
    void mainLoop();
    void stopAnimation();   // the frame loop stops: mainLoop does nothing but run queued work
    void startAnimation();  // the next frame's delta is zero
    bool isAnimating() const { return animating_; }
    void pause();
    void resume();          // the next frame's delta is zero
    bool isPaused() const { return paused_; }
    unsigned long frameCount() const { return frames_; }
    // The last frame that ran (not one skipped while stopped).
    const FrameStats& lastFrameStats() const { return stats_; }
    // Called at the end of every frame that ran, on the main thread; empty
    // for none. The observer must not change the scene stack.
    void setFrameObserver(std::function<void(const FrameStats&)> observer) { frameObserver_ = std::move(observer); }
    // Called once in a frame whose running scene changed, at its end, with
    // the new scene (null for none); empty for none.
    void setSceneObserver(std::function<void(Scene*)> observer) { sceneObserver_ = std::move(observer); }
    float lastDelta() const { return lastDelta_; }

    // --- services ---
    void setClock(std::shared_ptr<Clock> clock);
    Clock& clock() const;
    Scheduler& scheduler();
    ActionManager& actionManager();
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
    KeyDispatcher& keyDispatcher() { return keyDispatcher_; }
    // Without a renderer (the default) frames are not drawn at all.
    void setRenderer(std::shared_ptr<Renderer> renderer);
    // The renderer set, or a null renderer when none is.
    Renderer& renderer() const;
    bool hasRenderer() const { return renderer_ != nullptr; }

    // --- input from the host (main thread, between frames) ---
    // Frame pixels, origin top-left.
    // Touches in frame pixels from the host. A coordinate that is not finite
    // or lies more than a frame's size beyond the frame is dropped here, with
    // one log line, before any node sees it.
    void handleTouches(TouchPhase phase, const std::vector<TouchInput>& framePixelTouches);
    bool handleBackKey();

    // The host's new drawing surface after a lost context: invalidates cached
    // graphics state and posts "event_come_to_foreground".
    void surfaceRecreated();

    // Drops every scene, timer, action, touch and key delegate, touch that is
    // down, pending change and queued main-thread work, drains the
    // autorelease pool and clears the paused and stopped states (tests and
    // hosts that restart the game). The clock, renderer, frame and scene
    // observers and view sizes stay.
    void reset();

private:
    Director();
    ~Director();
    void applyPendingScene();
    bool inStack(const Scene* scene) const;
    // Stops the scenes replaceAllScenes took out from under the running one.
    void cleanupDroppedScenes(const Scene* alreadyCleaned);
    void drawScene();

    Size frameSize_{320, 480};
    Size designSize_{320, 480};
    Projection projection_ = Projection::TwoD;

    // The stack changes at once; the running scene follows it at the start
    // of the next frame (a replaced or popped scene is released then).
    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Scene> runningScene_;
    // Covered scenes taken out of the stack, kept until the change is applied.
    std::vector<RefPtr<Scene>> droppedScenes_;

    bool animating_ = true;
    bool paused_ = false;
    bool nextDeltaZero_ = true;
    double lastTime_ = 0;
    float lastDelta_ = 0;
    unsigned long frames_ = 0;
    FrameStats stats_;
    std::function<void(const FrameStats&)> frameObserver_;
    std::function<void(Scene*)> sceneObserver_;

    std::shared_ptr<Clock> clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::shared_ptr<Renderer> renderer_;
    std::unique_ptr<RenderQueue> renderQueue_;
    TouchDispatcher touchDispatcher_;
    std::vector<ViewTouch> viewTouchesSpare_;
    KeyDispatcher keyDispatcher_;
};

}  // namespace eng
