// Timers: every-frame and interval firing, rescheduling, unscheduling inside
// callbacks, once-only timers, catch-up of short intervals, firing order, and
// timers of nodes outside the running tree.
#include "EngineTestSupport.h"
#include "core/Scheduler.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::kStep;

TEST_F(EngineTest, ZeroIntervalFiresEveryFrameWithTheFrameDelta) {
    Node* n = addNode();
    std::vector<float> deltas;
    n->schedule("tick", [&](float dt) { deltas.push_back(dt); });
    // Two different lengths show that the timer gets the current frame's time and not a fixed
    // step.
    frame(0.02);
    frame(0.03);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0], 0.02f);
    EXPECT_FLOAT_EQ(deltas[1], 0.03f);
}

TEST_F(EngineTest, IntervalTimerFiresOncePerInterval) {
    Node* n = addNode();
    int fired = 0;
    n->schedule("second", [&](float dt) {
        ++fired;
        // An interval timer is handed its interval, not the length of the frame in which it fired.
        EXPECT_FLOAT_EQ(dt, 1.0f);
    }, 1.0f);
    // 59 steps end just short of the second and the next one completes it, so rounding in the
    // summed steps must make the timer neither early nor late.
    run(59 * kStep);
    EXPECT_EQ(fired, 0);
    frame();
    EXPECT_EQ(fired, 1);
    run(5);
    EXPECT_EQ(fired, 6);
}

TEST_F(EngineTest, ShortTimersCatchUpSoSpeedDoesNotDependOnFrameRate) {
    // A step of 1 s needs 20 calls in one frame, while a step of 1/24 s is shorter than the
    // interval and needs its remainder carried over. Both must reach 3 * 20 = 60.
    for (double step : {1.0 / 60, 1.0 / 30, 1.0 / 24, 0.25, 1.0}) {
        SCOPED_TRACE(step);
        Node* n = addNode();
        int fired = 0;
        n->schedule("fast", [&](float) { ++fired; }, 0.05f);  // 20 a second
        run(3, step);
        EXPECT_EQ(fired, 60);
        // The callback refers to this pass's counter, so the timer has to be gone before the
        // counter is.
        n->removeFromParent();
    }
}

// Intervals finer than the end-of-wait margin still fire once per interval
// and come back: the catch-up ends when the frame's time is used up.
TEST_F(EngineTest, TimerFinerThanTheTimeMarginFiresOncePerInterval) {
    for (float interval : {1e-6f, 5e-6f}) {
        SCOPED_TRACE(interval);
        Node* n = addNode();
        long fired = 0;
        n->schedule("fine", [&](float) { ++fired; }, interval);
        frame(0.01);
        // One frame of 0.01 s holds 10000 intervals of 1e-6 or 2000 of 5e-6. The margin of one
        // call covers the rounding of the float interval.
        EXPECT_NEAR(static_cast<double>(fired), 0.01 / interval, 1.0);
        n->removeFromParent();
    }
}

TEST_F(EngineTest, SchedulingAKeyAgainChangesItsIntervalAndRestartsItsWait) {
    Node* n = addNode();
    std::vector<std::string> fired;
    n->schedule("t", [&](float) { fired.push_back("first"); }, 1.0f);
    run(0.9);
    // Scheduled at 0.9, the new wait ends at 1.4. The check at 1.3 is past 1.0, where the first
    // callback would have fired had it survived.
    n->schedule("t", [&](float) { fired.push_back("second"); }, 0.5f);
    EXPECT_EQ(director().scheduler().size(), 1u);
    run(0.4);
    EXPECT_TRUE(fired.empty());  // the wait started again at 0.9
    run(0.1);
    EXPECT_EQ(fired, std::vector<std::string>{"second"});
}

TEST_F(EngineTest, TimerMayRescheduleItselfInsideItsCallback) {
    Node* n = addNode();
    std::vector<double> times;
    double now = 0;
    n->schedule("t", [&](float) {
        times.push_back(now);
        // Replaces the timer whose callback is running at this moment, under the same key.
        n->schedule("t", [&](float) { times.push_back(now); }, 0.5f);
    }, 0.1f);
    // 60 steps make one second: the calls fall at 0.1 and 0.6, and the next would be due at 1.1.
    // The clock moves before frame() so that a callback reads the time at the end of its frame.
    for (int i = 0; i < 60; ++i) {
        now += kStep;
        frame();
    }
    // Once at 0.1, then every 0.5 s counted from there, no catch-up of the old interval.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 0.1, 1e-6);
    EXPECT_NEAR(times[1], 0.6, 1e-6);
}

TEST_F(EngineTest, TimerMayUnscheduleItselfAndOthers) {
    Node* a = addNode();
    Node* b = addNode();
    int aFired = 0, bFired = 0, cFired = 0;
    a->schedule("self", [&](float) {
        ++aFired;
        a->unschedule("self");
    });
    // Scheduled before b's timers, so it runs first and takes "victim" away in the very frame in
    // which that was due. In later frames it finds nothing to stop and must cope with that.
    a->schedule("killer", [&](float) { b->unscheduleAllSelectors(); });
    b->schedule("victim", [&](float) { ++bFired; });  // later in order: never fires
    b->schedule("again", [&](float) { ++cFired; }, 0.1f);
    run(1);
    EXPECT_EQ(aFired, 1);
    EXPECT_EQ(bFired, 0);
    EXPECT_EQ(cFired, 0);
    EXPECT_FALSE(a->isScheduled("self"));
    EXPECT_TRUE(a->isScheduled("killer"));
}

TEST_F(EngineTest, ScheduleOnceFiresOnceAfterItsDelay) {
    Node* n = addNode();
    int fired = 0;
    // Starts as true so that the check for false passes only if the callback ran and found its key
    // already free.
    bool scheduledInside = true;
    n->scheduleOnce("once", [&](float) {
        ++fired;
        scheduledInside = n->isScheduled("once");
    }, 0.25f);
    run(0.2);
    EXPECT_EQ(fired, 0);
    run(0.05);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scheduledInside);
    run(2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(EngineTest, OnceTimerMayScheduleItsOwnKeyAgain) {
    Node* n = addNode();
    int fired = 0;
    std::function<void(float)> again = [&](float) {
        // The key is free by the time the callback runs, so the new timer is not lost when the old
        // one ends. The calls fall at 0.25, 0.5 and 0.75, and the third schedules nothing.
        if (++fired < 3) n->scheduleOnce("tap", again, 0.25f);
    };
    n->scheduleOnce("tap", again, 0.25f);
    run(2);
    EXPECT_EQ(fired, 3);
}

TEST_F(EngineTest, TimersFireInTheOrderTheyWereScheduled) {
    Node* a = addNode();
    Node* b = addNode();
    std::string order;
    // The two nodes take turns so that the result shows the order of the schedule calls and not a
    // grouping by node. The timer with an interval of 0.01 must keep its place among the
    // every-frame ones.
    b->schedule("1", [&](float) { order += "b1 "; });
    a->schedule("2", [&](float) { order += "a2 "; });
    b->schedule("3", [&](float) { order += "b3 "; }, 0.01f);
    a->schedule("4", [&](float) { order += "a4 "; });
    frame();
    EXPECT_EQ(order, "b1 a2 b3 a4 ");
}

TEST_F(EngineTest, TimerScheduledDuringAnUpdateStartsOnTheNextOne) {
    Node* n = addNode();
    int late = 0;
    // The new timer would be due at once if it joined the running update. Making it wait also
    // keeps timers that schedule further timers from stretching a single update.
    n->scheduleOnce("starter", [&](float) { n->schedule("late", [&](float) { ++late; }); }, 0);
    frame();
    EXPECT_EQ(late, 0);
    frame();
    EXPECT_EQ(late, 1);
}

TEST_F(EngineTest, TimersOfNodesOutsideTheRunningTreeWait) {
    RefPtr<Node> n(Node::create());
    int fired = 0;
    n->schedule("t", [&](float) { ++fired; });
    run(0.5);
    EXPECT_EQ(fired, 0);
    scene->addChild(n.get());
    frame();
    EXPECT_EQ(fired, 1);
    // Without cleanup the timer stays scheduled but stands still, as it did before the node was
    // added.
    n->removeFromParent(false);
    frame();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(n->isScheduled("t"));
    // n has no parent at this point, so the call has nothing to take it out of.
    n->removeFromParent();
    scene->addChild(n.get());
    n->removeFromParent(true);  // cleanup stops its timers
    EXPECT_FALSE(n->isScheduled("t"));
}

TEST_F(EngineTest, TimerMayRemoveItsOwnNode) {
    Node* parent = addNode();
    Node* n = addNode(parent);
    int fired = 0;
    n->schedule("t", [&fired, n](float) {
        ++fired;
        // Cleans up n's timers while one of them is still running; the scheduler must end up
        // empty.
        n->getParent()->removeFromParent();  // takes the node down with its parent
    });
    run(0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(director().scheduler().size(), 0u);
}
