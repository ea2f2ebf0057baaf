// The gesture layer on the real touch path: a probe layer derived from
// XTLayer records every callback while the session swipes, taps and holds.
#include <string>
#include <vector>

#include "XTLayer.h"
#include "shell_support.h"

namespace {

class GestureProbe : public XTLayer {
public:
    static eng::Scene* scene() {
        eng::Scene* scene = eng::Scene::create();
        auto* probe = new GestureProbe();
        probe->init();
        probe->autorelease();
        scene->addChild(probe);
        return scene;
    }
    bool init() override {
        if (!XTLayer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    const char* className() const override { return "GestureProbe"; }

    void xtTouchesBegan(const eng::TouchSet&, eng::Event*) override { calls.push_back("began-set"); }
    void xtTouchesMoved(const eng::TouchSet&, eng::Event*) override { calls.push_back("moved-set"); }
    void xtTouchesEnded(const eng::TouchSet&, eng::Event*) override { calls.push_back("ended-set"); }
    void xtTouchesBegan(eng::Vec2) override { calls.push_back("began-point"); }
    void xtTouchesMoved(eng::Vec2) override { calls.push_back("moved-point"); }
    void xtTouchesEnded(eng::Vec2) override { calls.push_back("ended-point"); }
    void xtTapGesture(eng::Vec2 p) override { gesture("tap", p); }
    void xtDoubleTapGesture(eng::Vec2 p) override { gesture("double", p); }
    void xtLongTapGesture(eng::Vec2 p) override { gesture("long", p); }
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override {
        calls.push_back("swipe " + std::to_string(static_cast<int>(direction)));
        gestures.push_back(calls.back());
        swipeDistance = distance;
        swipeSpeed = speed;
    }

    std::vector<std::string> calls;     // every callback, in order
    std::vector<std::string> gestures;  // swipes, taps, double and long taps
    eng::Vec2 gesturePoint;
    float swipeDistance = 0, swipeSpeed = 0;

private:
    void gesture(const std::string& name, eng::Vec2 p) {
        calls.push_back(name);
        gestures.push_back(name);
        gesturePoint = p;
    }
};

GestureProbe* showProbe(HeadlessSession& session) {
    shell::show(session, GestureProbe::scene());
    GestureProbe* probe = shell::running<GestureProbe>();
    EXPECT_NE(probe, nullptr);
    return probe;
}

constexpr float kPointsPerDesignX = 320.0f / 768.0f;
constexpr float kPointsPerDesignY = 480.0f / 1024.0f;

struct StrokeCase {
    const char* name;
    float x1, y1, x2, y2;  // design units
    double seconds;        // finger down to finger up
    bool moves;            // a move is reported halfway
    const char* gesture;   // recognised at the end ("" none)
    float distance;        // points, for swipes
};

// Finger strokes and what the end of each is taken for (before the tap timer).
const StrokeCase kStrokes[] = {
    {"left 400 in 300 ms", 600, 500, 200, 500, 0.3, true, "swipe 1", 400 * kPointsPerDesignX},
    {"right 400 in 300 ms", 200, 500, 600, 500, 0.3, true, "swipe 0", 400 * kPointsPerDesignX},
    {"up 400 in 300 ms", 384, 300, 384, 700, 0.3, true, "swipe 3", 400 * kPointsPerDesignY},
    {"down 400 in 300 ms", 384, 700, 384, 300, 0.3, true, "swipe 2", 400 * kPointsPerDesignY},
    {"left 400 in 500 ms is too slow", 600, 500, 200, 500, 0.5, true, "", 0},
    {"left 26 (10.8 pt) is long enough", 400, 500, 374, 500, 0.1, true, "swipe 1", 26 * kPointsPerDesignX},
    {"left 20 (8.3 pt) is too short", 400, 500, 380, 500, 0.1, true, "", 0},
    {"up 36 (16.9 pt) is long enough", 384, 500, 384, 536, 0.1, true, "swipe 3", 36 * kPointsPerDesignY},
    {"up 26 (12.2 pt) is too short", 384, 500, 384, 526, 0.1, true, "", 0},
    // The longer axis fails its test, so the other is not tried.
    {"short left with a shorter rise", 400, 500, 380, 510, 0.1, true, "", 0},
    {"held 2 s and lifted", 384, 500, 384, 500, 2.0, false, "long", 0},
    {"held 2 s while moving", 300, 500, 500, 520, 2.0, true, "long", 0},
    {"held 1.9 s", 384, 500, 384, 500, 1.9, false, "", 0},
};

TEST(ShellGestures, StrokesAreTakenForSwipesAndLongTapsByLengthAndTime) {
    auto session = shell::launchSession();
    for (const StrokeCase& c : kStrokes) {
        SCOPED_TRACE(c.name);
        GestureProbe* probe = showProbe(*session);
        session->down(c.x1, c.y1);
        if (c.moves) {
            session->wait(c.seconds / 2);
            session->move((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
            session->wait(c.seconds / 2);
        } else {
            session->wait(c.seconds);
        }
        session->up(c.x2, c.y2);
        std::vector<std::string> expected;
        if (*c.gesture) expected.push_back(c.gesture);
        EXPECT_EQ(probe->gestures, expected);
        if (c.gesture[0] == 's') {
            EXPECT_NEAR(probe->swipeDistance, c.distance, 0.01);
            const double ms = c.seconds * 1000.0;
            EXPECT_NEAR(probe->swipeSpeed, c.distance / ms, 0.01 * c.distance / ms);
        }
        if (std::string(c.gesture) == "long") {
            EXPECT_NEAR(probe->gesturePoint.x, c.x2 * kPointsPerDesignX, 0.01);
            EXPECT_NEAR(probe->gesturePoint.y, c.y2 * kPointsPerDesignY, 0.01);
        }
        // Let any tap timer run out before the next stroke; a moved stroke taps nothing.
        session->wait(0.3);
        if (c.moves) {
            EXPECT_EQ(probe->gestures, expected);
        }
        EXPECT_EQ(probe->xtTapCount, 0);
    }
}

TEST(ShellGestures, EqualHorizontalAndVerticalLengthsAreNeverASwipe) {
    auto session = shell::launchSession();
    GestureProbe* probe = showProbe(*session);
    // 180 x 160 design units are 75 x 75 points.
    session->down(300, 300);
    session->frame();
    session->up(480, 460);
    EXPECT_FLOAT_EQ(std::fabs(probe->xtTouchStart.x - probe->xtTouchEnd.x),
                    std::fabs(probe->xtTouchStart.y - probe->xtTouchEnd.y));
    EXPECT_TRUE(probe->gestures.empty());
    // Without a reported move it counts as a plain tap.
    session->wait(0.3);
    EXPECT_EQ(probe->gestures, std::vector<std::string>{"tap"});
}

TEST(ShellGestures, TapsAreCountedForAQuarterSecond) {
    auto session = shell::launchSession();

    // One quick touch: a tap 0.25 s after the finger lifts, at the end point.
    GestureProbe* probe = showProbe(*session);
    session->tap(300, 400);
    session->wait(0.2);
    EXPECT_TRUE(probe->gestures.empty());
    session->wait(0.1);
    EXPECT_EQ(probe->gestures, std::vector<std::string>{"tap"});
    EXPECT_NEAR(probe->gesturePoint.x, 300 * kPointsPerDesignX, 0.01);
    EXPECT_NEAR(probe->gesturePoint.y, 400 * kPointsPerDesignY, 0.01);

    // Two quick touches, the fingers moving a little: a double tap at the second end point.
    probe = showProbe(*session);
    session->down(300, 400);
    session->move(303, 402);
    session->up(303, 402);
    session->wait(0.1);
    session->down(350, 420);
    session->move(352, 421);
    session->up(352, 421);
    session->wait(0.3);
    EXPECT_EQ(probe->gestures, std::vector<std::string>{"double"});
    EXPECT_NEAR(probe->gesturePoint.x, 352 * kPointsPerDesignX, 0.01);
    EXPECT_NEAR(probe->gesturePoint.y, 421 * kPointsPerDesignY, 0.01);

    // Three quick touches: nothing at all.
    probe = showProbe(*session);
    session->tap(300, 400);
    session->tap(310, 400);
    session->tap(320, 400);
    session->wait(0.3);
    EXPECT_TRUE(probe->gestures.empty());
    EXPECT_EQ(probe->xtTapCount, 0);

    // The timer starts over with the next touch.
    session->tap(300, 400);
    session->wait(0.3);
    EXPECT_EQ(probe->gestures, std::vector<std::string>{"tap"});
}

TEST(ShellGestures, EachTouchEndReportsTheGestureFirstThenThePointThenTheSet) {
    auto session = shell::launchSession();
    GestureProbe* probe = showProbe(*session);
    session->down(600, 500);
    session->wait(0.1);
    session->move(400, 500);
    session->wait(0.1);
    session->up(200, 500);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"began-point", "began-set", "moved-point", "moved-set",
                                                      "swipe 1", "ended-point", "ended-set"}));

    probe = showProbe(*session);
    session->down(384, 500);
    session->wait(2.0);
    session->up(384, 500);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"began-point", "began-set", "long", "ended-point", "ended-set"}));
}

}  // namespace
