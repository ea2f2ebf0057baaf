// Touch and key delivery: single-touch handlers by priority before the
// layers, claiming and swallowing, changes made during a dispatch, and the
// back key to every key-enabled layer of the running scene.
#include "EngineTestSupport.h"
#include "core/TargetedTouchDelegate.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::RecordingLayer;

namespace {

// A single-touch handler that records what it gets and takes what `claim` says.
class Handler : public Node, public TargetedTouchDelegate {
public:
    // The handler comes back autoreleased, so a test that needs it past the next frame takes its
    // own reference, with RefPtr or retain(). The log is borrowed and has to outlive every
    // dispatch that reaches the handler.
    static Handler* create(std::vector<std::string>* log, const std::string& name, bool claim) {
        auto* h = new Handler;
        h->log_ = log;
        h->name_ = name;
        h->claim_ = claim;
        h->autorelease();
        return h;
    }
    // Logs first, then runs the test's hook, and only then answers with the claim. The hook
    // therefore runs in the middle of the dispatch, and this object has to survive it because
    // claim_ is read afterwards.
    bool touchBegan(Touch* t, Event*) override {
        log_->push_back(name_ + " began " + std::to_string(t->getID()));
        if (onBegan) onBegan();
        return claim_;
    }
    // Copies the points out of the touch so that a test can compare them once the dispatch is
    // over.
    void touchMoved(Touch* t, Event*) override {
        log_->push_back(name_ + " moved " + std::to_string(t->getID()));
        start = t->getStartLocationInView();
        previous = t->getPreviousLocationInView();
        location = t->getLocationInView();
    }
    // Points of the latest move, in view coordinates; a begin, end or cancel leaves them as they
    // were.
    Vec2 start, previous, location;
    void touchEnded(Touch* t, Event*) override { log_->push_back(name_ + " ended " + std::to_string(t->getID())); }
    void touchCancelled(Touch* t, Event*) override {
        log_->push_back(name_ + " cancelled " + std::to_string(t->getID()));
    }
    // The delegate interface is separate from the Node side; this hands out the reference-counted
    // object behind it, here the handler itself.
    Ref* delegateRef() override { return this; }
    // Optional hook for changing the dispatcher from inside a begin; empty means nothing extra
    // happens.
    std::function<void()> onBegan;

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
    bool claim_ = false;
};

// Sends a set of one touch straight to the dispatcher, with no frame stepped. The point is in view
// coordinates, y down.
void touch(TouchPhase phase, int id, Vec2 at = {10, 10}) {
    Director::instance().touchDispatcher().handleTouches(phase, {{id, at}});
}

}  // namespace

// Lower numbers go first and equal ones keep their sign-up order: added as early 0, last 5, late
// 0, first -5, they hear the begin as -5, early 0, late 0, 5. None claims, so the touch goes on to
// the layer.
TEST_F(EngineTest, SingleTouchHandlersComeFirstByPriorityThenSignUp) {
    std::vector<std::string> log;
    scene->addChild(RecordingLayer::create(&log, "layer"));
    TouchDispatcher& d = director().touchDispatcher();
    // Created in a different order from the sign-up below: late0 is made before early0 but added
    // after it, so the expected log can't come from creation order.
    Handler* late = Handler::create(&log, "late0", false);
    Handler* early = Handler::create(&log, "early0", false);
    Handler* first = Handler::create(&log, "minus5", false);
    Handler* last = Handler::create(&log, "plus5", false);
    // Plain pointers, so the references are taken by hand and given back at the end of the test.
    for (Handler* h : {late, early, first, last}) h->retain();
    d.addTargetedDelegate(early, 0, false);
    d.addTargetedDelegate(last, 5, false);
    d.addTargetedDelegate(late, 0, false);
    d.addTargetedDelegate(first, -5, false);
    touch(TouchPhase::Began, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"minus5 began 1", "early0 began 1", "late0 began 1", "plus5 began 1",
                                             "layer began 1"}));
    d.removeAllDelegates();
    for (Handler* h : {late, early, first, last}) h->release();
}

// A claim decides who gets the rest of a touch: keeper returned true and hears the move and end,
// passer returned false and hears only the begin. Neither swallows, so the layer sees all three
// phases.
TEST_F(EngineTest, ClaimedTouchIsTrackedAndSwallowingHidesItFromTheLayers) {
    std::vector<std::string> log;
    scene->addChild(RecordingLayer::create(&log, "layer"));
    RefPtr<Handler> keeper(Handler::create(&log, "keeper", true));
    RefPtr<Handler> passer(Handler::create(&log, "passer", false));
    RefPtr<Handler> swallower(Handler::create(&log, "swallower", true));
    TouchDispatcher& d = director().touchDispatcher();
    d.addTargetedDelegate(keeper.get(), 0, false);
    d.addTargetedDelegate(passer.get(), 1, false);
    touch(TouchPhase::Began, 1);
    touch(TouchPhase::Moved, 1);
    touch(TouchPhase::Ended, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"keeper began 1", "passer began 1", "layer began 1", "keeper moved 1",
                                             "layer moved 1", "keeper ended 1", "layer ended 1"}));
    log.clear();
    // Priority -1 puts it ahead of keeper at 0, so swallowing hides touch 2 from keeper and passer
    // as well as from the layer.
    d.addTargetedDelegate(swallower.get(), -1, true);
    touch(TouchPhase::Began, 2);
    touch(TouchPhase::Ended, 2);
    // Taken and swallowed: nobody after the swallower sees it, the layers get no empty set.
    EXPECT_EQ(log, (std::vector<std::string>{"swallower began 2", "swallower ended 2"}));
    d.removeAllDelegates();
}

TEST_F(EngineTest, SwallowingTakesOnlyWhatItClaimsFromAMultiTouchSet) {
    std::vector<std::string> log;
    scene->addChild(RecordingLayer::create(&log, "layer"));
    RefPtr<Handler> swallower(Handler::create(&log, "s", true));
    director().touchDispatcher().addTargetedDelegate(swallower.get(), 0, true);
    director().touchDispatcher().handleTouches(TouchPhase::Began, {{1, {1, 1}}});
    // Drops the begin from the log, so that only the mixed move is compared below.
    log.clear();
    // Touch 1 goes to its claimer and is swallowed, touch 2 is dropped for want of a begin.
    // Nothing is left for the layer, so it logs no move at all.
    director().touchDispatcher().handleTouches(TouchPhase::Moved, {{1, {2, 2}}, {2, {3, 3}}});  // 2 never began
    EXPECT_EQ(log, (std::vector<std::string>{"s moved 1"}));
    director().touchDispatcher().removeAllDelegates();
}

// At priority -10 the new handler would run before a, and the removed one sits after it at 1. The
// first begin still reaches the old list, a then removed; the second reaches the new one, added
// then a.
TEST_F(EngineTest, SignUpsAndRemovalsDuringADispatchTakeEffectAfterIt) {
    std::vector<std::string> log;
    RefPtr<Handler> a(Handler::create(&log, "a", false));
    RefPtr<Handler> added(Handler::create(&log, "added", false));
    RefPtr<Handler> removed(Handler::create(&log, "removed", false));
    TouchDispatcher& d = director().touchDispatcher();
    a->onBegan = [&] {
        d.addTargetedDelegate(added.get(), -10, false);
        // Handler is both a Node and a delegate; the cast names the delegate side, the one it was
        // signed up as.
        d.removeDelegate(static_cast<TargetedTouchDelegate*>(removed.get()));
    };
    d.addTargetedDelegate(a.get(), 0, false);
    d.addTargetedDelegate(removed.get(), 1, false);
    touch(TouchPhase::Began, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a began 1", "removed began 1"}));
    log.clear();
    // Without this the second begin would sign up and remove the same handlers again.
    a->onBegan = nullptr;
    touch(TouchPhase::Began, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"added began 2", "a began 2"}));
    d.removeAllDelegates();
}

// touchBegan still reads claim_ after the hook has dropped the test's reference, so the dispatcher
// must hold the handler until the dispatch is over. The handler claims the touch, yet hears no end
// because it has been removed. The pointer must not be used after the begin.
TEST_F(EngineTest, HandlerRemovedAndReleasedDuringADispatchStaysAliveUntilItEnds) {
    std::vector<std::string> log;
    Handler* doomed = Handler::create(&log, "doomed", true);
    doomed->retain();
    TouchDispatcher& d = director().touchDispatcher();
    doomed->onBegan = [&] {
        d.removeDelegate(static_cast<TargetedTouchDelegate*>(doomed));
        doomed->release();  // its last reference outside the dispatcher
    };
    d.addTargetedDelegate(doomed, 0, false);
    // Until the pool drains, its reference would keep the handler alive and the release in the
    // hook would not be the last one.
    frame();  // the pool lets go of it
    touch(TouchPhase::Began, 1);
    touch(TouchPhase::Ended, 1);
    EXPECT_EQ(log, std::vector<std::string>{"doomed began 1"});
}

// The old touch is cancelled before the new begin is delivered, so a handler never tracks two
// touches with one id, and the count stays at one.
TEST_F(EngineTest, ABeginForAFingerStillDownCancelsTheOldTouch) {
    std::vector<std::string> log;
    RefPtr<Handler> h(Handler::create(&log, "h", true));
    director().touchDispatcher().addTargetedDelegate(h.get(), 0, false);
    touch(TouchPhase::Began, 1);
    touch(TouchPhase::Began, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"h began 1", "h cancelled 1", "h began 1"}));
    EXPECT_EQ(director().touchDispatcher().activeTouchCount(), 1u);
    director().touchDispatcher().removeAllDelegates();
}

// After moves to (30,40) and (50,60), the start is still the begin's (10,20) and the previous
// point is the first move's. The handler doesn't swallow, so the layer gets the same moves.
TEST_F(EngineTest, TouchKeepsItsStartAndPreviousPoints) {
    std::vector<std::string> log;
    RecordingLayer* layer = RecordingLayer::create(&log, "l");
    scene->addChild(layer);
    RefPtr<Handler> h(Handler::create(&log, "h", true));
    director().touchDispatcher().addTargetedDelegate(h.get(), 0, false);
    touch(TouchPhase::Began, 4, {10, 20});
    touch(TouchPhase::Moved, 4, {30, 40});
    touch(TouchPhase::Moved, 4, {50, 60});
    EXPECT_EQ(h->start, Vec2(10, 20));
    EXPECT_EQ(h->previous, Vec2(30, 40));
    EXPECT_EQ(h->location, Vec2(50, 60));
    // The fixture's window is 480 high at a scale of one, so a view y of 60 becomes 420.
    EXPECT_EQ(layer->lastLocation, Vec2(50, 480 - 60));  // window points, y up
    director().touchDispatcher().removeAllDelegates();
}

TEST_F(EngineTest, BackKeyGoesToEveryKeyEnabledLayerOfTheRunningScene) {
    std::vector<std::string> log;
    RecordingLayer* one = RecordingLayer::create(&log, "one");
    RecordingLayer* two = RecordingLayer::create(&log, "two");
    RecordingLayer* deaf = RecordingLayer::create(&log, "deaf");
    deaf->setKeypadEnabled(false);
    scene->addChild(one);
    scene->addChild(deaf);
    // Nested one level down, to show that the key also reaches layers that aren't direct children
    // of the scene.
    one->addChild(two);
    EXPECT_TRUE(director().handleBackKey());
    EXPECT_EQ(log, (std::vector<std::string>{"one back", "two back"}));
    log.clear();
    two->setKeypadEnabled(false);
    RecordingLayer* outside = RecordingLayer::create(&log, "outside");  // not in the scene
    (void)outside;
    director().handleBackKey();
    EXPECT_EQ(log, std::vector<std::string>{"one back"});
}

TEST_F(EngineTest, LayersRemovedDuringTheBackKeyStillGetItThenNoMore) {
    std::vector<std::string> log;
    // Lives on the stack without a reference count of its own, so it gives the scene as its Ref.
    struct Remover : KeyDelegate {
        Scene* scene = nullptr;
        Ref* delegateRef() override { return scene; }
        void keyBackClicked() override { scene->removeAllChildren(); }
    } remover;
    remover.scene = scene;
    // Signed up before the layers enter, so it hears the key first and empties the scene while
    // both layers are still waiting their turn.
    director().keyDispatcher().addDelegate(&remover);
    scene->addChild(RecordingLayer::create(&log, "a"));
    scene->addChild(RecordingLayer::create(&log, "b"));
    frame();  // only the scene holds the layers now
    director().handleBackKey();  // both leave and are freed after the dispatch
    EXPECT_EQ(log, (std::vector<std::string>{"a back", "b back"}));
    // Has to be signed off before it goes out of scope. With the layers gone too, nobody is left
    // to take the key and the next press returns false.
    director().keyDispatcher().removeDelegate(&remover);
    EXPECT_FALSE(director().handleBackKey());
}

// Layers are created touch-enabled, so touch 1 is missed only because the layer isn't running, and
// touch 2 only because touches are off. Touch 3 is begun, but once the layer leaves the scene it
// hears neither an end nor a cancel.
TEST_F(EngineTest, LayerTakesTouchesOnlyWhileRunningAndTouchEnabled) {
    std::vector<std::string> log;
    RefPtr<RecordingLayer> layer(RecordingLayer::create(&log, "l"));
    touch(TouchPhase::Began, 1);  // not in the scene yet
    touch(TouchPhase::Ended, 1);
    scene->addChild(layer.get());
    layer->setTouchEnabled(false);
    touch(TouchPhase::Began, 2);
    touch(TouchPhase::Ended, 2);
    layer->setTouchEnabled(true);
    touch(TouchPhase::Began, 3);
    layer->removeFromParent();
    touch(TouchPhase::Ended, 3);
    EXPECT_EQ(log, std::vector<std::string>{"l began 3"});
}

// A host that begins touches and never ends them: the table stays at its
// bound, each new begin cancels the oldest for whoever tracks it, one log
// line says so, and the newest touches still end normally.
TEST_F(EngineTest, TouchesThatNeverEndAreBoundedOldestCancelledFirst) {
    std::vector<std::string> log, lines;
    Log::setSink([&](const std::string& line) { lines.push_back(line); });
    TouchDispatcher& d = director().touchDispatcher();
    RefPtr<Handler> keeper(Handler::create(&log, "keeper", true));
    d.addTargetedDelegate(keeper.get(), 0, true);
    constexpr int kExtra = 3;
    // Ids run from 1 to the bound plus 3, so the last three begins each push out one touch: 1, 2,
    // then 3.
    const int total = static_cast<int>(TouchDispatcher::kMaxActiveTouches) + kExtra;
    for (int id = 1; id <= total; ++id) touch(TouchPhase::Began, id);
    EXPECT_EQ(d.activeTouchCount(), TouchDispatcher::kMaxActiveTouches);
    std::vector<std::string> cancelled;
    for (const std::string& entry : log)
        if (entry.find("cancelled") != std::string::npos) cancelled.push_back(entry);
    EXPECT_EQ(cancelled, (std::vector<std::string>{"keeper cancelled 1", "keeper cancelled 2", "keeper cancelled 3"}));
    // Three cancellations but a single line. The assert stops the test here if there is none,
    // since lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the oldest are cancelled"), std::string::npos) << lines[0];

    log.clear();
    touch(TouchPhase::Ended, 1);  // cancelled already: dropped
    touch(TouchPhase::Ended, total);
    EXPECT_EQ(log, std::vector<std::string>{"keeper ended " + std::to_string(total)});
    EXPECT_EQ(d.activeTouchCount(), TouchDispatcher::kMaxActiveTouches - 1);

    // Back below the bound, a new flood is told again.
    touch(TouchPhase::Began, total + 1);
    // The begin before this one only refills the table to its bound; this one goes over it and
    // brings the second log line.
    touch(TouchPhase::Began, total + 2);
    EXPECT_EQ(lines.size(), 2u);
    d.removeAllDelegates();
    // A full table of touches is still down here, so it is emptied by hand.
    d.clearTouches();
    // The sink writes to a local vector and must be gone before that is destroyed.
    Log::setSink(nullptr);
}
