// Particle systems: bad files stay silent, bursts finish and stay (or go when
// asked to), endless emitters keep rate x time particles, motion in both
// modes, world space.
#include "media/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "MediaTestSupport.h"
#include "PlistText.h"
#include "core/Director.h"
#include "core/Node.h"
#include "core/RenderQueue.h"
#include "core/Scene.h"
#include "media/FileUtils.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "services/Clock.h"
#include "services/Random.h"

using eng::ParticleSystem;
using eng::Vec2;
using mediatest::integer;
using mediatest::plistText;
using mediatest::real;

namespace {

// Steps particle systems by hand and checks how many particles live, when emission ends and which
// quads are drawn. In most tests a plist text is written to a scratch folder, loaded, hung on a
// parent node and advanced in steps of 1/60 s; positions are then read from the quads that draw()
// puts in a RenderQueue. The random generator, search paths and texture cache are shared by the
// whole process, so they are set up anew before each test. The last test leaves the stepping to
// the Director, driven by a virtual clock.
constexpr float kStep = 1.0f / 60;  // seconds

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setSearchPaths({assets.path()});
        eng::TextureCache::instance().removeAll();
        eng::Random::instance().seed(7);
        parent = eng::Node::create();
    }
    // Releases the node tree first, then the cached textures, then whatever waits in the
    // autorelease pool, so that nothing made by one test is left for the next.
    void TearDown() override {
        parent.reset();
        eng::TextureCache::instance().removeAll();
        eng::AutoreleasePool::drain();
        eng::FileUtils::instance().setSearchPaths({});
    }
    // Returns a plain pointer to a system that hangs on the parent; a test that lets the system
    // leave the parent needs a reference of its own.
    ParticleSystem* load(const std::string& name, const std::string& text) {
        assets.write(name, text);
        ParticleSystem* system = ParticleSystem::create(name);
        parent->addChild(system);
        return system;
    }
    // Rounds to whole steps, as a plain cast could lose one when the division lands just under an
    // integer: 0.4 s is 24 steps, and 0 s is none.
    static void run(ParticleSystem* system, float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) system->update(kStep);
    }
    static std::size_t drawnQuads(ParticleSystem* system) {
        eng::RenderQueue queue;
        system->draw(queue, system->nodeToWorldTransform());
        return queue.size();
    }
    // Corners 0 and 3 lie opposite each other, so their midpoint is the centre even of a turned
    // quad.
    static Vec2 quadCentre(const eng::Quad& q) {
        return Vec2((q.v[0].x + q.v[3].x) * 0.5f, (q.v[0].y + q.v[3].y) * 0.5f);
    }

    mediatest::ScratchDir assets;
    eng::RefPtr<eng::Node> parent;
};

// One particle at a time, no variance: motion that can be computed by hand.
mediatest::PlistRows singleParticleRows(int emitterType) {
    // At 1000 per second a particle is due after 1 ms, and the maximum of one holds back the rest.
    // The finish size of -1 keeps the start size of 10. RadiusModeMotion changes the lifespan by
    // its index, 3, so the order of these rows matters.
    return {{"maxParticles", integer(1)}, {"emitterType", integer(emitterType)}, {"duration", real(-1)},
            {"particleLifespan", real(10)}, {"startParticleSize", real(10)}, {"finishParticleSize", real(-1)},
            {"startColorAlpha", real(1)}, {"finishColorAlpha", real(1)}, {"emissionRate", real(1000)}};
}

}  // namespace

TEST_F(ParticleSystemTest, BadFilesGiveASilentSystemAndOneLogLine) {
    std::string good = plistText(mediatest::gravityBurstRows());
    struct Case { const char* name; std::string text; const char* reason; };
    // The truncated text keeps the first two thirds of a good file, which leaves its elements
    // unclosed.
    const Case cases[] = {
        {"malformed.plist", "<plist><dict><key>maxParticles</key><integer>9</dict></plist>", "malformed XML"},
        {"truncated.plist", good.substr(0, good.size() * 2 / 3), "malformed XML"},
        {"empty.plist", "", "line 1"},
        {"missing.plist", "", "not found"},
    };
    for (const Case& c : cases) {
        mediatest::Capture capture;
        // The missing file must not go through load(), which would create it.
        ParticleSystem* system = std::string(c.name) == "missing.plist" ? ParticleSystem::create(c.name)
                                                                         : load(c.name, c.text);
        ASSERT_NE(system, nullptr);
        run(system, 1.0f);
        EXPECT_FALSE(system->isValid()) << c.name;
        EXPECT_FALSE(system->isActive()) << c.name;
        EXPECT_EQ(system->particleCount(), 0u) << c.name;
        EXPECT_EQ(drawnQuads(system), 0u) << c.name;
        // Firing a system again must not bring one without valid settings to life.
        system->resetSystem();
        run(system, 0.5f);
        EXPECT_EQ(system->particleCount(), 0u) << c.name;
        // Still one line after the reset and a second run: the failure is logged once, not at each
        // update.
        ASSERT_EQ(capture.logs.size(), 1u) << c.name;
        EXPECT_NE(capture.logs[0].find(c.name), std::string::npos) << capture.logs[0];
        EXPECT_NE(capture.logs[0].find(c.reason), std::string::npos) << capture.logs[0];
    }
}

TEST_F(ParticleSystemTest, FinishedBurstStopsStaysAndDiesOut) {
    ParticleSystem* system = load("burst.plist", plistText(mediatest::gravityBurstRows()));
    ASSERT_TRUE(system->isValid());
    EXPECT_EQ(system->getPosition(), Vec2(160, 240));  // the file places the emitter
    run(system, 0.4f);
    EXPECT_TRUE(system->isActive());
    EXPECT_NEAR(system->particleCount(), 20u, 1u);  // 50 per second
    run(system, 0.2f);
    EXPECT_FALSE(system->isActive());  // 0.5 s burst is over
    unsigned left = system->particleCount();
    EXPECT_GT(left, 0u);
    run(system, 0.4f);
    // Less than left + 1 means at most left: particles may die here, but none may be born.
    EXPECT_LT(system->particleCount(), left + 1);  // nothing new
    // This brings the total to 2.0 s, past the 1.75 s at which a particle born at 0.5 s with the
    // longest life dies.
    run(system, 1.0f);  // longest life is 1.25 s
    EXPECT_EQ(system->particleCount(), 0u);
    // Without setAutoRemoveOnFinish a finished burst stays on its parent.
    EXPECT_EQ(system->getParent(), parent.get());
    EXPECT_EQ(parent->getChildren().size(), 1u);
    system->resetSystem();  // a burst can be fired again
    run(system, 0.1f);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->particleCount(), 0u);
}

// Asked to go when done, a burst leaves its parent once its last particle
// has died, not when it stops emitting; an endless emitter never goes, and
// one that emits nothing (a bad file) goes at its first update.
TEST_F(ParticleSystemTest, BurstAskedToGoLeavesItsParentWhenDone) {
    mediatest::PlistRows endless = mediatest::radiusSwirlRows();
    endless.emplace_back("emissionRate", real(100));
    struct Case {
        const char* name;
        std::string text;
        float stillThereAt, goneBy;  // seconds; goneBy 0: never goes
    };
    const Case cases[] = {
        {"burst.plist", plistText(mediatest::gravityBurstRows()), 0.6f, 2.0f},  // lives up to 1.25 s past 0.5 s
        {"swirl.plist", plistText(endless), 20.0f, 0},
        {"broken.plist", "<plist><dict>", 0, kStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mediatest::Capture quiet;
        // Holds a reference, because the system may leave its parent during run() and is still
        // read afterwards.
        eng::RefPtr<ParticleSystem> system(load(c.name, c.text));
        system->setAutoRemoveOnFinish(true);
        // Zero seconds for the broken file means no update at all, so it is still on its parent
        // here; the single step that follows removes it.
        run(system.get(), c.stillThereAt);
        EXPECT_EQ(system->getParent(), parent.get());
        if (c.goneBy > 0) {
            // For the burst this runs the remaining 1.4 s, up to 2.0 s in all.
            run(system.get(), c.goneBy - c.stillThereAt);
            EXPECT_EQ(system->getParent(), nullptr);
            EXPECT_EQ(system->particleCount(), 0u);
        }
        // The endless emitter is still attached, so the parent is emptied for the next case.
        parent->removeAllChildren();
    }
}

TEST_F(ParticleSystemTest, EndlessEmitterKeepsRateTimesTime) {
    // Room for 300, 100 per second, each lives 2 s: rate x time, then rate x life.
    mediatest::PlistRows rows = mediatest::radiusSwirlRows();
    rows.emplace_back("emissionRate", real(100));
    ParticleSystem* system = load("swirl.plist", plistText(rows));
    struct Case { float until; unsigned expected; };
    const Case cases[] = {{0.5f, 50}, {1.0f, 100}, {1.5f, 150}, {5.0f, 200}, {20.0f, 200}};
    float t = 0;
    for (const Case& c : cases) {
        // The case times count from the start, so only the difference is run: from 1.5 to 5.0 s
        // that is 210 steps.
        run(system, c.until - t);
        t = c.until;
        // From 2 s on births and deaths balance at 100 x 2 = 200, well under the room for 300, so
        // the life and not the maximum sets the count. The margin of 2 allows for births and
        // deaths that fall on either side of a step.
        EXPECT_NEAR(system->particleCount(), c.expected, 2u) << "at " << t << " s";
        EXPECT_TRUE(system->isActive());
    }
}

TEST_F(ParticleSystemTest, GravityModeMotion) {
    mediatest::PlistRows rows = singleParticleRows(0);
    rows.insert(rows.end(), {{"angle", real(0)}, {"speed", real(100)}, {"gravityx", real(0)},
                             {"gravityy", real(-60)}});
    ParticleSystem* system = load("one.plist", plistText(rows));
    system->setPosition(50, 80);
    system->update(0);       // nothing due yet
    system->update(0.002f);  // one particle, stepped 0.002 s
    ASSERT_EQ(system->particleCount(), 1u);
    // 0.99 s more, far short of the 10 s life, so the same particle is measured at the end.
    for (int i = 0; i < 99; ++i) system->update(0.01f);
    // Semi-implicit Euler: velocity first, then position.
    double vy = 0, y = 0, x = 0;
    const double steps[] = {0.002};
    // The first step gives vy = -0.12, y = -0.00024 and x = 0.2.
    for (double dt : steps) { vy += -60 * dt; y += vy * dt; x += 100 * dt; }
    // Ends at x = 99.2 and y = -29.82. Moving before changing the velocity would give y = -29.22,
    // far outside the 0.01 allowed below, so the order of the two updates is really tested.
    for (int i = 0; i < 99; ++i) { vy += -60 * 0.01; y += vy * 0.01; x += 100 * 0.01; }
    eng::RenderQueue queue;
    system->draw(queue, system->nodeToWorldTransform());
    ASSERT_EQ(queue.size(), 1u);
    Vec2 c = quadCentre(queue.quads()[0]);
    EXPECT_NEAR(c.x, 50 + x, 1e-2);
    EXPECT_NEAR(c.y, 80 + y, 1e-2);
    EXPECT_NEAR(queue.quads()[0].v[3].x - queue.quads()[0].v[0].x, 10, 1e-4);  // size
}

// A seeded run places its particles alike on every processor: the draws
// are taken in one order (lifespan, vertical offset, horizontal offset),
// whatever order the compiler evaluates a call's arguments in.
TEST_F(ParticleSystemTest, SeededEmitterDrawsItsOffsetsInOneOrder) {
    mediatest::PlistRows rows = singleParticleRows(0);
    rows.insert(rows.end(), {{"sourcePositionVariancex", real(10)}, {"sourcePositionVariancey", real(40)}});
    ParticleSystem* system = load("spread.plist", plistText(rows));
    system->setPosition(100, 200);
    // Seeded again after loading, so that the particle's draws are the first ones taken from this
    // seed.
    eng::Random::instance().seed(11);
    system->update(0);
    system->update(0.002f);
    ASSERT_EQ(system->particleCount(), 1u);

    // A second generator with the same seed repeats the draws, which ties this test to mt19937 and
    // to the mapping below.
    std::mt19937 same(11);
    // Maps 32 random bits to -1 up to 1: 0 gives -1 and 2147483648 gives 0.
    auto draw = [&same] { return static_cast<float>(same() / 4294967296.0 * 2.0 - 1.0); };
    // The lifespan takes a number even with no variance; without this call both offsets would be
    // compared with the wrong draws.
    draw();  // lifespan (no variance)
    const float dy = 40 * draw();
    const float dx = 10 * draw();
    eng::RenderQueue queue;
    system->draw(queue, system->nodeToWorldTransform());
    ASSERT_EQ(queue.size(), 1u);
    Vec2 c = quadCentre(queue.quads()[0]);
    EXPECT_NEAR(c.x, 100 + dx, 1e-3);
    EXPECT_NEAR(c.y, 200 + dy, 1e-3);
}

TEST_F(ParticleSystemTest, RadiusModeMotion) {
    mediatest::PlistRows rows = singleParticleRows(1);
    // A life of 1 s, as the radius shrinks from maximum to minimum over exactly one life.
    rows[3].second = real(1);  // particleLifespan
    rows.insert(rows.end(), {{"angle", real(90)}, {"maxRadius", real(100)}, {"minRadius", real(0)},
                             {"rotatePerSecond", real(90)}});
    ParticleSystem* system = load("ring.plist", plistText(rows));
    system->setPosition(0, 0);
    // The particle is born in this update and already moves by its 0.002 s, which is why the time
    // below starts there.
    system->update(0.002f);
    ASSERT_EQ(system->particleCount(), 1u);
    for (int i = 0; i < 49; ++i) system->update(0.01f);
    // 0.492 s in: radius 100 -> 0 over 1 s, angle 90 + 90 degrees per second.
    double t = 0.002 + 0.49, radius = 100 - 100 * t, angle = (90 + 90 * t) * M_PI / 180;
    eng::RenderQueue queue;
    system->draw(queue, system->nodeToWorldTransform());
    ASSERT_EQ(queue.size(), 1u);
    Vec2 c = quadCentre(queue.quads()[0]);
    // The offset points against the angle, hence the minus signs: radius 50.8 at 134.28 degrees
    // puts the particle near (35.5, -36.4).
    EXPECT_NEAR(c.x, -std::cos(angle) * radius, 1e-2);
    EXPECT_NEAR(c.y, -std::sin(angle) * radius, 1e-2);
}

TEST_F(ParticleSystemTest, ParticlesStayInWorldSpaceAndScaleWithTheEmitter) {
    mediatest::PlistRows rows = singleParticleRows(0);  // speed 0: particles stand still
    ParticleSystem* system = load("still.plist", plistText(rows));
    system->setPosition(100, 100);
    system->setScaleX(2);
    system->setScaleY(0.5f);
    system->update(kStep);
    ASSERT_EQ(system->particleCount(), 1u);
    system->setPosition(200, 300);  // the emitter moves on; the particle does not
    eng::RenderQueue queue;
    // Drawn with the transform after the move: the scale of the emitter applies to the quad's
    // size, while its centre stays where the particle was born.
    system->draw(queue, system->nodeToWorldTransform());
    ASSERT_EQ(queue.size(), 1u);
    const eng::Quad& q = queue.quads()[0];
    Vec2 c = quadCentre(q);
    EXPECT_NEAR(c.x, 100, 1e-3);
    EXPECT_NEAR(c.y, 100, 1e-3);
    EXPECT_NEAR(q.v[3].x - q.v[0].x, 20, 1e-3);  // 10 x scale 2
    EXPECT_NEAR(q.v[3].y - q.v[0].y, 5, 1e-3);   // 10 x scale 0.5
    // The rows name no blend factors, so additive is what such a file gets.
    EXPECT_EQ(q.blend, eng::BlendFunc::additive());
    EXPECT_EQ(q.texture, nullptr);  // the file names no picture
    EXPECT_EQ(q.v[0].color.a, 255);
}

TEST_F(ParticleSystemTest, SpinTurnsTheQuadClockwise) {
    mediatest::PlistRows rows = singleParticleRows(0);
    // Start and end are equal, so the angle is 90 degrees at whatever age the quad is drawn.
    rows.insert(rows.end(), {{"rotationStart", real(90)}, {"rotationEnd", real(90)}});
    ParticleSystem* system = load("spin.plist", plistText(rows));
    system->setPosition(0, 0);
    system->update(kStep);
    eng::RenderQueue queue;
    system->draw(queue, system->nodeToWorldTransform());
    ASSERT_EQ(queue.size(), 1u);
    const eng::QuadVertex& bottomLeft = queue.quads()[0].v[0];  // turned a quarter clockwise: top-left
    // A clockwise quarter turn takes (x, y) to (y, -x), so the corner at (-5, -5) goes to (-5, 5).
    EXPECT_NEAR(bottomLeft.x, -5, 1e-4);
    EXPECT_NEAR(bottomLeft.y, 5, 1e-4);
}

TEST_F(ParticleSystemTest, TextureByNameOrEmbedded) {
    // Written before the load, so that the file the plist names can be found; 16 by 8 is a size
    // the checks can recognise.
    assets.write("spark.png", mediatest::makePng(16, 8));
    ParticleSystem* named = load("named.plist", plistText(mediatest::gravityBurstRows()));
    ASSERT_NE(named->getTexture(), nullptr);
    EXPECT_EQ(named->getTexture()->name(), "spark.png");
    EXPECT_EQ(named->getTexture()->pixelsWide(), 16);

    // Embedded data (gzip, base64), with no file of that name on disk.
    mediatest::PlistRows rows = mediatest::gravityBurstRows();
    // Relies on the texture name being the last row of gravityBurstRows(); a row added after it
    // there would be overwritten here instead.
    rows.back() = {"textureFileName", "<string>nowhere.png</string>"};
    rows.emplace_back("textureImageData",
                      "<string>" + mediatest::base64(mediatest::pack(mediatest::makePng(3, 2), 31)) + "</string>");
    // Starts capturing after the first load, so the empty log speaks for the embedded picture
    // alone: the absent nowhere.png must not be reported.
    mediatest::Capture capture;
    ParticleSystem* inFile = load("embedded.plist", plistText(rows));
    ASSERT_TRUE(inFile->isValid());
    ASSERT_NE(inFile->getTexture(), nullptr);
    EXPECT_EQ(inFile->getTexture()->kind(), eng::Texture::Kind::Image);
    // The picture comes from the plist, so there is no path and the texture carries the data
    // itself.
    EXPECT_EQ(inFile->getTexture()->path(), "");
    EXPECT_FALSE(inFile->getTexture()->data().empty());
    EXPECT_EQ(inFile->getTexture()->pixelsWide(), 3);
    EXPECT_EQ(inFile->getTexture()->pixelsHigh(), 2);
    EXPECT_TRUE(capture.logs.empty());
}

TEST_F(ParticleSystemTest, GalaxyIsAnEndlessSwirl) {
    eng::RefPtr<eng::ParticleGalaxy> galaxy = eng::ParticleGalaxy::createWithTotalParticles(2000);
    const ParticleSystem::Settings& s = galaxy->settings();
    EXPECT_EQ(s.totalParticles, 2000u);
    EXPECT_EQ(s.duration, -1);
    EXPECT_FLOAT_EQ(s.emissionRate, 500);  // total / life
    EXPECT_EQ(s.blend, eng::BlendFunc::additive());
    EXPECT_EQ(galaxy->getTexture(), nullptr);
    // No file of this name was written to the scratch folder, yet a texture object is expected.
    galaxy->setTextureFile("waterdrop11_ipad.png");
    EXPECT_NE(galaxy->getTexture(), nullptr);
    run(galaxy.get(), 1.0f);
    // The shortest life is 3 s, so nothing has died after 1 s and the count is simply the rate.
    EXPECT_NEAR(galaxy->particleCount(), 500u, 5u);
    run(galaxy.get(), 9.0f);
    EXPECT_TRUE(galaxy->isActive());
    EXPECT_GT(galaxy->particleCount(), 1500u);  // life 4 +- 1 at 500 per second
    EXPECT_LE(galaxy->particleCount(), 2000u);
}

TEST_F(ParticleSystemTest, RunsEveryFrameInARunningScene) {
    eng::Director& director = eng::Director::instance();
    // The Director is shared, so it is reset before the test and again at the end, when the scene
    // and clock must not stay with it.
    director.reset();
    auto clock = std::make_shared<eng::VirtualClock>();
    director.setClock(clock);
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    assets.write("burst.plist", plistText(mediatest::gravityBurstRows()));
    // Made directly rather than with load(), which would hang it on the fixture's parent instead
    // of the running scene.
    ParticleSystem* system = ParticleSystem::create("burst.plist");
    scene->addChild(system);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the loop runs, so that the frame sees the new time as its
            // delta.
            clock->advance(kStep);
            director.mainLoop();
        }
    };
    // 19 frames give 18 steps of 1/60 s, or 0.3 s, and at 50 per second that is 15 particles.
    frames(19);  // the first frame enters the scene with a zero delta
    EXPECT_TRUE(system->isScheduled("update"));
    EXPECT_NEAR(system->particleCount(), 15u, 1u);
    // Now 138 steps or 2.3 s in, past the 1.75 s by which the last particle must have died.
    frames(120);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene);
    director.reset();
}
