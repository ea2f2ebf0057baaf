// Actions: end values and timing at a fixed step, surplus carried by
// composites, the RotateTo wrap, the bounce-out curve, kept descriptions run
// again, and nodes removed from inside their own actions.
#include <cmath>
#include <functional>

#include "EngineTestSupport.h"
#include "core/Action.h"
#include "core/ActionManager.h"
#include "media/Animate.h"
#include "media/Sprite.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::kStep;

namespace {

// A copy of the node properties that the cases check. Both stateOf and the case table fill it by
// position, so reordering the fields means reordering them there as well.
struct State {
    Vec2 position;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    Color3B color;
};

State stateOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity(), n->getColor()};
}

// Positions and angles get a wider tolerance than scales because their numbers are larger and
// float steps add up. Opacity and colour are whole numbers and must match exactly.
void expectSame(const State& a, const State& b) {
    EXPECT_NEAR(a.position.x, b.position.x, 1e-3f);
    EXPECT_NEAR(a.position.y, b.position.y, 1e-3f);
    EXPECT_NEAR(a.scaleX, b.scaleX, 1e-5f);
    EXPECT_NEAR(a.scaleY, b.scaleY, 1e-5f);
    EXPECT_NEAR(a.rotation, b.rotation, 1e-3f);
    EXPECT_EQ(a.opacity, b.opacity);
    EXPECT_EQ(a.color, b.color);
}

// Start state every case begins from.
void prepare(Node* n) {
    // The start values differ from the end values, so an action that does nothing is noticed.
    // Opacity 200 leaves room to fade both up to 255 and down to 0, and rotation 30 tells an added
    // turn from an absolute one.
    n->setPosition(10, 20);
    n->setScale(1);
    n->setRotation(30);
    n->setOpacity(200);
    n->setColor({100, 100, 100});
}

// The action is made by a function so that each test, and each use within a test, gets a
// description of its own.
struct EndCase {
    const char* name;
    std::function<Action*()> make;
    State end;
};

// The end states follow from the values set by prepare. MoveBy gives 10 + 5 and 20 + 5, and
// RotateBy gives 30 + 720 = 750, because a relative turn is not reduced to one circle. Properties
// an action does not touch keep their start values, which catches side effects.
const EndCase kEndCases[] = {
    {"MoveTo", [] { return MoveTo::create(1, {50, -40}); }, {{50, -40}, 1, 1, 30, 200, {100, 100, 100}}},
    {"MoveBy", [] { return MoveBy::create(1, {5, 5}); }, {{15, 25}, 1, 1, 30, 200, {100, 100, 100}}},
    {"ScaleTo", [] { return ScaleTo::create(1, 2); }, {{10, 20}, 2, 2, 30, 200, {100, 100, 100}}},
    {"ScaleToXY", [] { return ScaleTo::create(1, 0.5f, 3); }, {{10, 20}, 0.5f, 3, 30, 200, {100, 100, 100}}},
    {"ScaleBy", [] { return ScaleBy::create(1, 2, 4); }, {{10, 20}, 2, 4, 30, 200, {100, 100, 100}}},
    {"RotateTo", [] { return RotateTo::create(1, 90); }, {{10, 20}, 1, 1, 90, 200, {100, 100, 100}}},
    {"RotateBy", [] { return RotateBy::create(1, 720); }, {{10, 20}, 1, 1, 750, 200, {100, 100, 100}}},
    {"FadeTo", [] { return FadeTo::create(1, 50); }, {{10, 20}, 1, 1, 30, 50, {100, 100, 100}}},
    {"FadeIn", [] { return FadeIn::create(1); }, {{10, 20}, 1, 1, 30, 255, {100, 100, 100}}},
    {"FadeOut", [] { return FadeOut::create(1); }, {{10, 20}, 1, 1, 30, 0, {100, 100, 100}}},
    {"TintTo", [] { return TintTo::create(1, 255, 0, 10); }, {{10, 20}, 1, 1, 30, 200, {255, 0, 10}}},
    {"JumpBy", [] { return JumpBy::create(1, {100, 0}, 30, 3); }, {{110, 20}, 1, 1, 30, 200, {100, 100, 100}}},
    {"JumpTo", [] { return JumpTo::create(1, {0, 0}, 30, 2); }, {{0, 0}, 1, 1, 30, 200, {100, 100, 100}}},
    {"DelayTime", [] { return DelayTime::create(1); }, {{10, 20}, 1, 1, 30, 200, {100, 100, 100}}},
    {"EaseBounceOut", [] { return EaseBounceOut::create(MoveTo::create(1, {0, 100})); },
     {{0, 100}, 1, 1, 30, 200, {100, 100, 100}}},
    {"EaseBounceIn", [] { return EaseBounceIn::create(MoveTo::create(1, {0, 100})); },
     {{0, 100}, 1, 1, 30, 200, {100, 100, 100}}},
    {"EaseBounceInOut", [] { return EaseBounceInOut::create(MoveTo::create(1, {0, 100})); },
     {{0, 100}, 1, 1, 30, 200, {100, 100, 100}}},
    {"Place", [] { return Place::create({7, 8}); }, {{7, 8}, 1, 1, 30, 200, {100, 100, 100}}},
};

}  // namespace

// Every one-second action ends on its end value at exactly frame 60, and not before.
TEST_F(EngineTest, ActionsReachEndValuesAtTheirDuration) {
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        prepare(n);
        Action* a = c.make();
        n->runAction(a);
        // Place has no duration, so it is already gone after the first frame, while the one-second
        // actions must still be running after 59.
        bool instant = a->getDuration() == 0;
        run(59 * kStep);
        EXPECT_EQ(n->numberOfRunningActions(), instant ? 0u : 1u);
        frame();
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        expectSame(stateOf(n), c.end);
    }
}

// Runs one description on two nodes, in 250 small steps on one and a single step on the other. The
// action under test appears twice around a short move, so its second run has to start from the
// state left by the first two parts. For MoveBy, x goes 10, 15, 16, 21 on both nodes.
TEST_F(EngineTest, OneBigStepEndsWhereManySmallStepsEnd) {
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.name);
        Node* small = addNode();
        Node* big = addNode();
        prepare(small);
        prepare(big);
        Action* a = Sequence::create({c.make(), MoveBy::create(0.5f, {1, 1}), c.make()});
        small->runAction(a);
        big->runAction(a);
        // A frame steps all nodes that are not paused, so pausing one node at a time is what gives
        // the two different step sizes.
        Director::instance().actionManager().pauseTarget(big);
        run(2.5, 0.01);
        Director::instance().actionManager().pauseTarget(small);
        Director::instance().actionManager().resumeTarget(big);
        // The sequence lasts 1 + 0.5 + 1 = 2.5 s for the one-second cases, so this one step has to
        // run through all three parts and hand the left-over time on twice.
        frame(2.5);
        expectSame(stateOf(big), stateOf(small));
        EXPECT_EQ(small->numberOfRunningActions(), 0u);
        EXPECT_EQ(big->numberOfRunningActions(), 0u);
    }
}

TEST_F(EngineTest, IntervalActionsInterpolateLinearly) {
    Node* n = addNode();
    n->runAction(MoveTo::create(2, {100, 200}));
    frame(0.5);
    // Half a second of two is a quarter of the way: 25 of 100 and 50 of 200. After the next second
    // it is three quarters.
    EXPECT_FLOAT_EQ(n->getPositionX(), 25);
    EXPECT_FLOAT_EQ(n->getPositionY(), 50);
    frame(1.0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 75);
}

TEST_F(EngineTest, StartValuesAreReadWhenTheActionStarts) {
    Node* n = addNode();
    n->setPosition(100, 0);
    Action* move = MoveBy::create(1, {10, 0});
    n->runAction(Sequence::create({DelayTime::create(1), move}));
    n->setPosition(200, 0);  // before the move part starts
    run(2);
    // 200 + 10. Had the move read its start when the sequence was launched, the node would end at
    // 110.
    EXPECT_FLOAT_EQ(n->getPositionX(), 210);
}

TEST_F(EngineTest, ZeroLengthAndInstantActionsFinishInTheStepTheyStart) {
    Node* n = addNode();
    int calls = 0;
    // None of the three parts uses up time, so the sequence must run through all of them in one
    // frame instead of spending a frame on each.
    n->runAction(Sequence::create({MoveTo::create(0, {5, 5}), CallFunc::create([&] { ++calls; }),
                                   Hide::create()}));
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getPosition(), Vec2(5, 5));
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    n->runAction(Show::create());
    frame();
    EXPECT_TRUE(n->isVisible());
}

// Two hops in 2 s make each hop 1 s long. The height above the straight line is 40 * 4 * f * (1 -
// f), where f is the fraction of the current hop, so it is 40 at the middle and 0 at both ends.
TEST_F(EngineTest, JumpByHopsAParabolaOnTopOfTheMove) {
    Node* n = addNode();
    n->runAction(JumpBy::create(2, {100, 10}, 40, 2));
    frame(0.5);  // the middle of the first hop: full height
    // A quarter of the whole action has passed: x is 25 of 100 and the line itself has risen 2.5
    // of 10, to which the hop adds its full 40.
    EXPECT_FLOAT_EQ(n->getPositionX(), 25);
    EXPECT_FLOAT_EQ(n->getPositionY(), 2.5f + 40);
    frame(0.25);  // a quarter into the second... three quarters of the first hop
    // At 0.75 s, f is 0.75, so the hop adds 30 to the line's 3.75.
    EXPECT_FLOAT_EQ(n->getPositionY(), 3.75f + 40 * 4 * 0.75f * 0.25f);
    frame(0.25);  // between hops: on the line
    EXPECT_NEAR(n->getPositionY(), 5, 1e-4f);
}

struct RotateCase {
    float start, target, halfway, end;
};

// Worked from the table: 0 to 270 is a difference of 270, which wraps to -90, so the node passes
// -45 and stops at -90. From 350 to 10 the difference of -340 wraps to 20, and the node stops at
// 370, not at 10. A start of -400 is first reduced to -40 and then turns up to 0.
TEST_F(EngineTest, RotateToTakesTheShortWay) {
    // Start reduced modulo 360 keeping its sign, difference wrapped into -180..180.
    const RotateCase cases[] = {
        {0, 90, 45, 90},        {0, 270, -45, -90},     {350, 10, 360, 370},  {720, 90, 45, 90},
        {-30, 300, -45, -60},   {-400, 0, -20, 0},      {170, -170, 180, 190}, {0, 180, 90, 180},
        {180, 360, 270, 360},   {90, -90, 0, -90},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target);
        Node* n = addNode();
        n->setRotation(c.start);
        n->runAction(RotateTo::create(1, c.target));
        frame(0.5);
        EXPECT_NEAR(n->getRotation(), c.halfway, 1e-3f);
        frame(0.5);
        EXPECT_NEAR(n->getRotation(), c.end, 1e-3f);
    }
}

// A stripe turning 180 degrees a second for 100 hours: each turn starts
// from the angle reduced modulo 360, so the angle stays within two turns
// and a 60th of a second still moves it by 3 degrees, as on the first turn.
TEST_F(EngineTest, EndlessRotationStaysInRange) {
    struct Case {
        float start, degrees;  // degrees; the pass takes 1 s
    };
    // The cases cover a start of zero, more than one turn in a pass, turning backwards, and a
    // start far outside one circle.
    const Case cases[] = {{0, 180}, {30, 720}, {-45, -180}, {100000, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " by " << c.degrees);
        Node* n = addNode();
        n->setRotation(c.start);
        n->runAction(RepeatForever::create(RotateBy::create(1, c.degrees)));
        // Long frames run many passes at once; a quarter second over the hour
        // leaves the turn a quarter of the way through.
        constexpr double kHour = 3600;  // seconds
        // Each frame adds 3600 whole passes and a quarter of one. The quarters add up, so after
        // 100 frames the node is 25 passes beyond the whole hours.
        for (int hour = 0; hour < 100; ++hour) frame(kHour + 0.25);
        // The whole hours can be left out, since 3600 passes of a whole number of degrees are full
        // turns. For 180 degrees a pass, 25 passes give 4500, which looks the same as 180.
        const float expected = c.start + c.degrees * 0.25f * 100;  // the same on screen
        // The bound is a reduced start of less than 360 plus one pass.
        EXPECT_LT(std::fabs(n->getRotation()), 360.0f + std::fabs(c.degrees));
        // std::remainder gives the distance to the nearest multiple of 360, so angles that differ
        // by whole turns compare as equal, even when they lie on either side of the wrap.
        EXPECT_NEAR(std::remainder(n->getRotation() - expected, 360.0f), 0, 1e-2f);
        const float before = n->getRotation();
        frame(kStep);
        // Guards float precision. An unreduced angle would reach 64.8 million degrees in the first
        // case, where neighbouring floats are 4 degrees apart and a 3 degree step cannot be shown.
        EXPECT_NEAR(n->getRotation() - before, c.degrees * kStep, 1e-3f);
        // The node stays in the scene, so its endless action is ended before the next case runs
        // its own long frames.
        n->stopAllActions();
    }
}

TEST(BounceOut, FollowsTheClassicCurve) {
    struct Point { float t, value; };
    // The curve has four parabolas that meet at 1, 2 and 2.5 over 2.75. The points take the bottom
    // of each bounce (0.75, 0.9375, 0.984375) and one place off the bottom in each piece, so a
    // wrong offset or a wrong boundary shows. At 1 / 2.75 the first piece gives 7.5625 / 2.75² =
    // 1.
    const Point points[] = {
        {0, 0},
        {0.2f, 7.5625f * 0.04f},
        {1 / 2.75f, 1},
        {1.5f / 2.75f, 0.75f},
        {0.6f, 7.5625f * (0.6f - 1.5f / 2.75f) * (0.6f - 1.5f / 2.75f) + 0.75f},
        {2.25f / 2.75f, 0.9375f},
        {0.85f, 7.5625f * (0.85f - 2.25f / 2.75f) * (0.85f - 2.25f / 2.75f) + 0.9375f},
        {2.625f / 2.75f, 0.984375f},
        {0.99f, 7.5625f * (0.99f - 2.625f / 2.75f) * (0.99f - 2.625f / 2.75f) + 0.984375f},
        {1, 1},
    };
    for (const Point& p : points) EXPECT_NEAR(bounceOutTime(p.t), p.value, 1e-5f) << "t=" << p.t;
}

TEST_F(EngineTest, EaseBounceOutBendsTheTimeOfItsAction) {
    Node* n = addNode();
    n->runAction(EaseBounceOut::create(MoveTo::create(2, {0, 100})));
    // About 1.09 s of the 2 s. Unbent time would put the node near 54.5, while the curve gives
    // 0.75 and so 75.
    frame(1.5f / 2.75f * 2);  // the bottom of the first bounce
    EXPECT_NEAR(n->getPositionY(), 75, 1e-3f);
    // The rest of the 2 s, so that the two frames add up to the full duration.
    frame(2 - 1.5f / 2.75f * 2);
    EXPECT_FLOAT_EQ(n->getPositionY(), 100);
}

TEST_F(EngineTest, EaseOverASpawnDrivesEveryPart) {
    Node* n = addNode();
    // The spawn lasts as long as its longest part, 1 s. An eased time of 0.75 therefore means 0.75
    // s inside it, which is past the end of the half-second scale.
    n->runAction(EaseBounceOut::create(Spawn::create({MoveTo::create(1, {100, 0}), ScaleTo::create(0.5f, 3)})));
    frame(1 / 2.75f);  // eased time 1: everything at its end
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3f);
    EXPECT_NEAR(n->getScaleX(), 3, 1e-4f);
    // Eased time runs backwards here, from 1 to 0.75. A part that reached its end must therefore
    // stay adjustable until the ease itself is over, or the move could not come back from 100 to
    // 75.
    frame(1.5f / 2.75f - 1 / 2.75f);  // eased 0.75
    EXPECT_NEAR(n->getPositionX(), 75, 1e-3f);
    EXPECT_NEAR(n->getScaleX(), 3, 1e-4f);  // 0.75 of the spawn is past the scale's end
    // Runs well past the end. The extra time must not push the node beyond its target.
    frame(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
}

TEST_F(EngineTest, SequenceCarriesSurplusIntoTheNextPart) {
    Node* n = addNode();
    n->runAction(Sequence::create({MoveBy::create(0.25f, {10, 0}), MoveBy::create(0.5f, {0, 10})}));
    // The first part takes 0.25 s of the frame and the other 0.25 s is half of the second part,
    // hence 5 of 10.
    frame(0.5);  // 0.25 s into the second part
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
    EXPECT_FLOAT_EQ(n->getPositionY(), 5);
}

TEST_F(EngineTest, SpawnWaitsForItsLongestPartAndHandsBackTheRest) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Sequence::create({Spawn::create({MoveBy::create(0.5f, {10, 0}), ScaleTo::create(1, 2)}),
                                   MoveBy::create(1, {0, 10}), CallFunc::create([&] { ++calls; })}));
    frame(0.75);
    // At 0.75 s the half-second move is complete and holds its end, while the scale is three
    // quarters of the way from 1 to 2.
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.75f);
    frame(0.5);  // spawn done at 1.0, then 0.25 of the move
    EXPECT_FLOAT_EQ(n->getScaleX(), 2);
    // 1.25 s have passed in total. The spawn used 1 s, counted by its longest part, and the
    // remaining 0.25 s moves the node by 2.5.
    EXPECT_FLOAT_EQ(n->getPositionY(), 2.5f);
    // Brings the total to exactly 2 s, so the move ends and the call-back runs within this same
    // frame.
    frame(0.75);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, RepeatCarriesSurplusAndDoesNotDrift) {
    Node* n = addNode();
    int ticks = 0;
    n->runAction(Repeat::create(Sequence::create({DelayTime::create(0.3f), CallFunc::create([&] { ++ticks; })}), 10));
    // 0.3 s does not divide into frames: every frame leaves a remainder.
    run(1.0, 1.0 / 60);
    // Three passes end at 0.9 s and the fourth is due at 1.2 s.
    EXPECT_EQ(ticks, 3);
    run(2.0, 1.0 / 60);
    // Ten passes of 0.3 s fill exactly the 3 s that have run, so the last one is due in the final
    // frame. A pass that started even one frame late would leave the count at 9.
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    Node* m = addNode();
    int forever = 0;
    m->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++forever; })})));
    frame(1.05);  // one long frame catches up every pass
    // 1.05 s holds ten passes of 0.1 s and half of another. The half keeps the count clear of a
    // pass boundary, so rounding cannot tip it.
    EXPECT_EQ(forever, 10);
    run(10, 1.0 / 30);
    // 11.05 s in total, again half a pass beyond the last tick.
    EXPECT_EQ(forever, 110);
}

// A pass without length uses up none of the frame's time, so catching up as the other repeats do
// would not end. One pass a frame is the rule instead.
TEST_F(EngineTest, RepeatForeverOfAnInstantActionRunsOncePerFrame) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    run(5 * kStep);
    EXPECT_EQ(calls, 5);
}

// A description holds no progress of its own. Each run keeps its own start values and elapsed
// time, which lets two nodes share one object half a second apart.
TEST_F(EngineTest, KeptActionRunsAgainAndOnTwoNodesAtOnce) {
    RefPtr<Action> kept(Sequence::create({MoveBy::create(1, {10, 0}), ScaleTo::create(1, 2)}));
    Node* a = addNode();
    Node* b = addNode();
    b->setPosition(100, 0);
    a->runAction(kept.get());
    frame(0.5);
    b->runAction(kept.get());
    run(2);
    EXPECT_FLOAT_EQ(a->getPositionX(), 10);
    // The start is read per run: b moves from 100 to 110 although a started the same description
    // at 0.
    EXPECT_FLOAT_EQ(b->getPositionX(), 110);
    EXPECT_FLOAT_EQ(b->getScaleX(), 2);
    a->runAction(kept.get());  // a third time, from where it stands now
    run(2);
    // The first run left a at 10, so the next one adds another 10.
    EXPECT_FLOAT_EQ(a->getPositionX(), 20);
    // Finished runs must have let go of the description, leaving the test's own reference.
    EXPECT_EQ(kept->referenceCount(), 1u);
}

TEST_F(EngineTest, StopActionStopsEveryRunOfThatDescription) {
    Node* n = addNode();
    Action* move = MoveBy::create(1, {10, 0});
    Action* fade = FadeTo::create(1, 0);
    n->runAction(move);
    // The same description is started twice to give two separate runs, and stopAction has to find
    // both, as it matches the description and not a single run.
    n->runAction(move);
    n->runAction(fade);
    EXPECT_EQ(n->numberOfRunningActions(), 3u);
    n->stopAction(move);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    run(1);
    // No frame came between starting and stopping, so the moves did not take a single step. The
    // fade is unaffected and finishes.
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(EngineTest, CallbackMayRemoveItsOwnNode) {
    Node* n = addNode();
    bool after = false;
    n->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([](Node* self) { self->removeFromParent(); }),
                                   CallFunc::create([&] { after = true; })}));
    run(0.5);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_FALSE(after);  // the rest of the sequence left with the node
    // The manager must drop its entry too. The test does not touch n after the run, because
    // removal may have released it.
    EXPECT_EQ(director().actionManager().size(), 0u);
}

TEST_F(EngineTest, NodeRemovedWhileItsActionsRunFinishesQuietly) {
    Node* n = addNode();
    Node* other = addNode();
    int calls = 0;
    n->runAction(Sequence::create({MoveBy::create(1, {10, 0}), CallFunc::create([&] { ++calls; })}));
    // Here the removal comes from another node's action, halfway through the move and in the
    // middle of the manager's update. The call-back due at 1 s must then not run.
    other->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([n] { n->removeFromParent(); })}));
    run(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(director().actionManager().size(), 0u);
}

TEST_F(EngineTest, CallbackMayStopItsOwnActionsAndStartNewOnes) {
    Node* n = addNode();
    RefPtr<Action> again;
    int calls = 0;
    // The lambda captures the test's variable by reference, so the description does not hold a
    // counted reference to itself.
    again = Sequence::create({DelayTime::create(0.5f), CallFuncN::create([&](Node* self) {
        ++calls;
        // Stopping comes before starting, since the other order would stop the new run as well.
        // Each run lasts 0.5 s, so the third and last call comes at about 1.5 s of the 3 s.
        self->stopAllActions();
        if (calls < 3) self->runAction(again.get());
    })});
    n->runAction(again.get());
    run(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    again.reset();  // the description no longer refers to itself through the test
}

// A composite stopped by a call-back inside it starts none of its later parts,
// however deeply the call-back sits.
TEST_F(EngineTest, CompositeStoppedFromItsOwnCallbackDoesNoMore) {
    struct Case {
        const char* name;
        std::function<Action*(Action* stop, Action* after)> make;
    };
    // Each row puts the stopping call-back in a different composite. Repeat has no later part, so
    // there the proof is that stop is called once rather than five times. In the nested row
    // "after" waits at both levels, so the inner and the outer sequence both have to notice the
    // stop.
    const Case cases[] = {
        {"Sequence", [](Action* stop, Action* after) { return Sequence::create({stop, after}); }},
        {"Repeat", [](Action* stop, Action*) { return Repeat::create(stop, 5); }},
        {"RepeatForeverOfSequence",
         [](Action* stop, Action* after) { return RepeatForever::create(Sequence::create({stop, after})); }},
        {"Spawn", [](Action* stop, Action* after) { return Spawn::create({stop, after}); }},
        {"EasedSpawn",
         [](Action* stop, Action* after) { return EaseBounceOut::create(Spawn::create({stop, after})); }},
        {"SequenceInSequence",
         [](Action* stop, Action* after) { return Sequence::create({Sequence::create({stop, after}), after}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        int stops = 0, afters = 0;
        Action* stop = CallFuncN::create([&](Node* self) {
            ++stops;
            self->stopAllActions();
        });
        n->runAction(c.make(stop, CallFunc::create([&] { ++afters; })));
        run(0.5);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(afters, 0);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(EngineTest, FinishedActionIsDoneBeforeItsLastCallback) {
    Node* n = addNode();
    // A value the call-back would not see by itself, so the final check also fails if the
    // call-back did not run.
    unsigned seen = 99;
    n->runAction(Sequence::create({MoveBy::create(0.1f, {1, 0}), CallFuncN::create([&](Node* self) {
        seen = self->numberOfRunningActions();
    })}));
    run(0.2);
    EXPECT_EQ(seen, 0u);
}

TEST_F(EngineTest, ActionsRunBeforeEnteringStartWhenTheNodeEnters) {
    // Until it is added, the scene does not hold the node, so the test keeps its own reference.
    // That reference also carries it through the removal below.
    RefPtr<Node> n(Node::create());
    n->runAction(MoveBy::create(1, {10, 0}));
    run(1);
    EXPECT_EQ(n->getPositionX(), 0);  // not in the running tree: waiting
    scene->addChild(n.get());
    run(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 5);
    n->removeFromParent(false);  // kept: paused, not stopped
    run(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 5);
    scene->addChild(n.get());
    run(0.5);
    // The run resumes where it was paused: half a second before the removal and half a second
    // after it make up the full move.
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
}

TEST_F(EngineTest, ActionsStartedDuringAnUpdateStepFromTheNextOne) {
    Node* n = addNode();
    n->runAction(CallFuncN::create([](Node* self) { self->runAction(MoveBy::create(1, {60, 0})); }));
    frame();
    EXPECT_EQ(n->getPositionX(), 0);
    frame();
    // One 60th of a second at 60 points a second. Stepping the new action in the frame that
    // started it would have given 1 already after the first frame.
    EXPECT_FLOAT_EQ(n->getPositionX(), 1);
}

TEST_F(EngineTest, AnimateShowsFramesAtTheirDelayAndKeepsTheLast) {
    Sprite* s = Sprite::create("frame1.png");
    scene->addChild(s);
    RefPtr<Animation> animation(Animation::create({"frame1.png", "frame2.png", "frame3.png"}, 0.1f));
    s->runAction(Animate::create(animation.get()));
    // The checks fall in the middle of each picture's time, at 0.05, 0.15 and 0.25 s, so rounding
    // at the boundaries plays no part here.
    frame(0.05);
    EXPECT_EQ(s->fileName(), "frame1.png");
    frame(0.1);
    EXPECT_EQ(s->fileName(), "frame2.png");
    frame(0.1);
    EXPECT_EQ(s->fileName(), "frame3.png");
    run(1);
    EXPECT_EQ(s->fileName(), "frame3.png");
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
}

TEST_F(EngineTest, AnimateFramesLandOnExactFrameBoundaries) {
    Sprite* s = Sprite::create("a.png");
    scene->addChild(s);
    s->runAction(Animate::create(Animation::create({"a.png", "b.png"}, 0.1f)));
    // As a double, 0.1f lies slightly above 0.1, so six steps may sum to a little less than the
    // delay. The switch has to allow for that, or the picture would change one frame late.
    run(6 * kStep);  // 0.1 s: the second frame is due
    EXPECT_EQ(s->fileName(), "b.png");
}
