// The level-complete panel: its pieces and their depths in each department,
// the stars' flight times, the turning stripe, the cheering patient's frames,
// and who closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "LevelCompletePanel.h"
#include "SceneLayout.h"
#include "core/Layer.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "stomach_support.h"

using namespace stomach_test;

namespace {

// The first test plays a stomach case until the panel appears; the second builds
// LevelCompletePanel directly on a plain layer for three departments. In the first, the still
// pieces are checked at once, while the checks on stars, stripe and patient are gathered as timed
// samples and played in one pass, because the session's clock only moves forward. Every time is
// counted from a session.now() read just before the panel is built. The second test compares
// depths and counts how often the close callback runs.
struct Flight {
    eng::Vec2 from, to;  // design units
    double delay;        // seconds
};
// Entry k belongs to LVL_Star[k]. The starts lie left of the design area, and with 0.5 s between
// delays each star sets off while the one before is still in its 1.0 s flight.
const Flight kFlights[3] = {{{-250, 390}, {270, 390}, 0.0}, {{-385, 390}, {385, 390}, 0.5}, {{-520, 390}, {500, 390}, 1.0}};

// The node's own position is compared without going through its parent, so this suits nodes placed
// directly in window coordinates.
void expectAt(const eng::Node* node, eng::Vec2 design, const char* what) {
    const eng::Vec2 w = toWindow(design);
    EXPECT_NEAR(node->getPositionX(), w.x, 0.01) << what;
    EXPECT_NEAR(node->getPositionY(), w.y, 0.01) << what;
}

// Width and height scale separately, so a piece covers the same share of the window even when its
// proportions differ from 768 by 1024.
void expectScaled(const eng::Node* node, const char* what) {
    EXPECT_FLOAT_EQ(node->getScaleX(), kWinW / 768) << what;
    EXPECT_FLOAT_EQ(node->getScaleY(), kWinH / 1024) << what;
}

std::string charPicture(int patient, int picture) {
    char name[64];
    std::snprintf(name, sizeof name, "LVL_Char%d_Animation%d.png", patient, picture);
    return name;
}

// Checks run at given times after `start`, in time order.
struct Sample {
    double at;
    std::function<void()> check;
};
// The samples come by value, so sorting leaves the caller's list alone. Sorting is needed because
// they are gathered subject by subject, while time can only advance. Samples with equal times,
// such as star 2 and the stripe at 1.5 s, may run in either order and must not depend on each
// other.
void playTimeline(HeadlessSession& session, double start, std::vector<Sample> samples) {
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.at < b.at; });
    for (const Sample& s : samples) {
        waitUntil(session, start, s.at);
        s.check();
    }
}

}  // namespace

TEST(LevelCompletePanel, StomachPanelPiecesDepthsAndTimes) {
    HeadlessSession session(options());
    session.launch();
    session.frame();
    const int patient = 4;
    Stomuch_View* view = openStomach(session, patient, 3);
    ASSERT_NE(view, nullptr);
    // Seven of the eight cavities come first; the null background afterwards proves that the panel
    // waits for the last one.
    for (int i = 1; i <= 7; ++i) liftAt(session, cavityAt(*view, i));
    ASSERT_EQ(view->LVL_Bg, nullptr);

    // The clock is read before the lift, so any time the lift itself takes counts towards the
    // sample times.
    const double start = session.now();  // the last lift comes now
    liftAt(session, cavityAt(*view, 8));
    ASSERT_NE(view->LVL_Bg, nullptr);

    struct PieceCase {
        const char* what;
        const eng::Node* node;
        std::string file;
        eng::Vec2 at;
        int z;
    };
    const PieceCase pieces[] = {
        {"background", view->LVL_Bg, "LVL_Bg.png", {384, 512}, 45},
        {"stripe", view->LVL_Stripe, "LVL_Stripe.png", {384, 512}, 45},
        {"good job", view->LVL_GoodJob, "LVL_GoodJob.png", {384, 290}, 45},
        {"patient", view->LVL_Char, charPicture(patient, 1), {384, 650}, 50},
        {"particles", view->LVL_Particle, "Level_Complete_Particle.plist", {384, 0}, 45},
    };
    for (const PieceCase& p : pieces) {
        // This stops the test before the lines below dereference a missing piece.
        ASSERT_NE(p.node, nullptr) << p.what;
        EXPECT_EQ(p.node->getParent(), view) << p.what;
        EXPECT_EQ(p.node->dumpName(), p.file) << p.what;
        EXPECT_EQ(p.node->getZOrder(), p.z) << p.what;
        expectAt(p.node, p.at, p.what);
        expectScaled(p.node, p.what);
    }
    // Star positions are left to the timed samples, since the first star has no delay and is
    // already on its way.
    for (const eng::Sprite* star : view->LVL_Star) {
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->dumpName(), "LVL_Star.png");
        EXPECT_EQ(star->getZOrder(), 250);
        expectScaled(star, "star");
    }
    EXPECT_EQ(view->LVL_Bg->numberOfRunningActions(), 0u);  // the background stays still
    ASSERT_TRUE(view->LVL_Char_Animation);
    // Eleven frames of 0.3 s last 3.3 s; with the 3.0 s rest that makes the 6.3 s cycle used for
    // the patient's samples.
    EXPECT_EQ(view->LVL_Char_Animation->frames().size(), 11u);
    EXPECT_FLOAT_EQ(view->LVL_Char_Animation->delayPerFrame(), 0.3f);
    EXPECT_TRUE(view->LVL_Char_Animate);
    EXPECT_TRUE(view->LVL_Char_Forever);

    std::vector<Sample> samples;
    // Each star waits its delay at its start, then bounces in within 1.0 s.
    for (int k = 0; k < 3; ++k) {
        // The samples run after this loop has ended, so the flight, the star and k must be
        // captured by value.
        const Flight f = kFlights[k];
        const eng::Sprite* star = view->LVL_Star[k];
        // The first star has no waiting time, and its sample would fall at -0.05 s. The others are
        // checked at 0.45 s and 0.95 s.
        if (f.delay > 0) samples.push_back({f.delay - 0.05, [=] { expectAt(star, f.from, "star waiting"); }});
        // Halfway through, a bounce has no simple position to compare, so only the range is
        // checked: past the start, and never beyond the landing point.
        samples.push_back({f.delay + 0.5, [=] {
            const float x = star->getPositionX();
            EXPECT_GT(x, toWindow(f.from).x) << "star " << k << " under way";
            EXPECT_LE(x, toWindow(f.to).x + 0.01) << "star " << k << " under way";
        }});
        samples.push_back({f.delay + 1.05, [=] { expectAt(star, f.to, "star landed"); }});
    }
    // The stripe turns 180 degrees every 3 s.
    const eng::Sprite* stripe = view->LVL_Stripe;
    // At 60 degrees a second the stripe stands at 90 after 1.5 s and at 270 after 4.5 s, the
    // second reading falling in the next half turn. The one degree of tolerance allows for frame
    // steps.
    samples.push_back({1.5, [=] { EXPECT_NEAR(std::fmod(stripe->getRotation(), 360.0f), 90, 1); }});
    samples.push_back({4.5, [=] { EXPECT_NEAR(std::fmod(stripe->getRotation(), 360.0f), 270, 1); }});
    // The patient cheers through 11 frames of 0.3 s, rests 3.0 s on the last, and cheers again.
    const int order[11] = {1, 1, 2, 2, 1, 1, 1, 3, 3, 1, 1};
    const eng::Sprite* character = view->LVL_Char;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int f = 0; f < 11; ++f) {
            const std::string picture = charPicture(patient, order[f]);
            // The extra 0.15 s samples the middle of a frame, away from the picture changes. Cycle
            // 1, frame 7 is read at 6.3 + 2.1 + 0.15 = 8.55 s and must show picture 3.
            samples.push_back({cycle * 6.3 + f * 0.3 + 0.15, [=] {
                EXPECT_EQ(character->dumpName(), picture) << "cycle " << cycle << " frame " << f;
            }});
        }
    }
    const std::string rest = charPicture(patient, 1);
    // The rest lasts from 3.3 s to 6.3 s, so 4.8 s is its middle.
    samples.push_back({4.8, [=] { EXPECT_EQ(character->dumpName(), rest); }});

    playTimeline(session, start, samples);

    // Nothing closes the panel in the stomach check.
    session.wait(10.0);
    // The last sample was at 9.45 s, so this is about 19.5 s after the lift, far beyond the 5 s at
    // which the ward's panel closes.
    EXPECT_EQ(runningStomach(), view);
    EXPECT_TRUE(view->LVL_Bg->isVisible());
}

TEST(LevelCompletePanel, EachDepartmentHasItsTitleDepthsAndClose) {
    struct DepartmentCase {
        LevelCompleteDepartment department;
        const char* title;
        int bg, stripe, titleZ, star, character, particle;
        int closes;  // close calls 5 s after the panel
    };
    const DepartmentCase cases[] = {
        {LevelCompleteDepartment::Ward, "LVL_GoodJob.png", 60, 60, 60, 60, 65, 60, 1},
        {LevelCompleteDepartment::BloodPressure, "LVL_BloodPressor.png", 45, 45, 45, 45, 50, 48, 0},
        {LevelCompleteDepartment::Stomach, "LVL_GoodJob.png", 45, 45, 45, 250, 50, 45, 0},
    };

    HeadlessSession session(options());
    session.launch();
    session.frame();
    // A bare scene of its own, which nothing replaces while the cases run.
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance().replaceScene(scene);
    // The new scene takes over on the next frame, so one must pass before it can be checked as the
    // running scene.
    session.frame();
    ASSERT_EQ(eng::Director::instance().getRunningScene(), scene);
    for (const DepartmentCase& c : cases) {
        SCOPED_TRACE(c.title);
        eng::Layer* layer = eng::Layer::create();
        scene->addChild(layer);

        LevelCompletePanel panel;
        int closed = 0;
        const double start = session.now();
        panel.LVL_Panel_Build(layer, c.department, SceneLayout::fromWindow(), 5, [&closed] { ++closed; });
        EXPECT_EQ(panel.LVL_GoodJob->dumpName(), c.title);
        EXPECT_EQ(panel.LVL_Bg->getZOrder(), c.bg);
        EXPECT_EQ(panel.LVL_Stripe->getZOrder(), c.stripe);
        EXPECT_EQ(panel.LVL_GoodJob->getZOrder(), c.titleZ);
        for (const eng::Sprite* star : panel.LVL_Star) EXPECT_EQ(star->getZOrder(), c.star);
        EXPECT_EQ(panel.LVL_Char->getZOrder(), c.character);
        EXPECT_EQ(panel.LVL_Char->dumpName(), charPicture(5, 1));
        EXPECT_EQ(panel.LVL_Particle->getZOrder(), c.particle);

        // The checks at 4.9 s and 5.1 s bracket the close at 5 s, and the one at 12 s shows that
        // it does not repeat. A department with 0 must stay at 0 throughout.
        waitUntil(session, start, 4.9);
        EXPECT_EQ(closed, 0);
        waitUntil(session, start, 5.1);
        EXPECT_EQ(closed, c.closes);
        waitUntil(session, start, 12.0);
        EXPECT_EQ(closed, c.closes);
        // The layer is removed while panel and closed still exist, because the callback refers to
        // closed; the next case then starts with an empty scene.
        layer->removeFromParent();
    }
}
