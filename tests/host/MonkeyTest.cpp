// Monkey: each check breaks on a small application made to break it, the
// targets a layer offers get touched, and a held run exits 0 from the binary.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "HeadlessSession.h"
#include "Monkey.h"
#include "core/Director.h"
#include "core/Layer.h"
#include "core/Menu.h"
#include "core/Scene.h"
#include "media/Sprite.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "services/Log.h"

namespace {

// A layer whose behaviour each test sets: what it reports, and what it does
// every frame and on each touch.
class ProbeLayer : public eng::Layer {
public:
    static ProbeLayer* create() {
        auto* layer = new ProbeLayer;
        layer->init();
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    const char* className() const override { return "ProbeLayer"; }
    std::vector<PlayTarget> playTargets() const override { return targets; }
    uint64_t doneFlags() const override { return flags; }
    bool playWaiting() const override { return waiting; }
    void ccTouchesEnded(const eng::TouchSet& touches, eng::Event*) override {
        if (!touches.empty() && onTouchEnded) onTouchEnded(touches[0]->getLocation());
    }

    std::vector<PlayTarget> targets;
    uint64_t flags = 0;
    bool waiting = false;
    std::function<void(eng::Vec2)> onTouchEnded;
};

class ProbeApplication : public eng::Application {
public:
    explicit ProbeApplication(std::function<void(eng::Scene&, ProbeLayer&)> build) : build_(std::move(build)) {}
    bool applicationDidFinishLaunching() override {
        eng::Director& d = eng::Director::instance();
        d.setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
        eng::Scene* scene = eng::Scene::create();
        ProbeLayer* layer = ProbeLayer::create();
        scene->addChild(layer);
        build_(*scene, *layer);
        d.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { eng::Director::instance().stopAnimation(); }
    void applicationWillEnterForeground() override { eng::Director::instance().startAnimation(); }

private:
    std::function<void(eng::Scene&, ProbeLayer&)> build_;
};

// A picture that is there, so only the tests that want a placeholder get one.
eng::Sprite* realSprite() {
    eng::Sprite* sprite = eng::Sprite::create();
    sprite->setTexture(eng::Texture::createImageData("probe.png", std::vector<uint8_t>(4 * 4 * 4, 255), 4, 4));
    return sprite;
}

struct Outcome {
    bool held;
    std::string broken, summary;
};

Outcome runMonkey(long events, std::function<void(eng::Scene&, ProbeLayer&)> build, Monkey* keep = nullptr) {
    eng::Log::setSink(nullptr);
    Monkey local(3);
    Monkey& monkey = keep ? *keep : local;
    SessionOptions o;
    o.seed = 3;
    o.packDir = ::testing::TempDir();
    o.makeApplication = [build] { return std::make_unique<ProbeApplication>(build); };
    o.traceLine = [&monkey](const std::string& line) { monkey.observeTraceLine(line); };
    HeadlessSession session(o);
    monkey.run(session, events);
    return {monkey.held(), monkey.broken(), monkey.summary()};
}

struct BreakCase {
    const char* name;
    std::function<void(eng::Scene&, ProbeLayer&)> build;
    const char* broken;  // part of the broken check's text
};

class MonkeyBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(MonkeyBreaks, StopsAtTheFirstBrokenCheck) {
    Outcome out = runMonkey(300, GetParam().build);
    EXPECT_FALSE(out.held);
    EXPECT_NE(out.broken.find(GetParam().broken), std::string::npos) << out.broken;
    EXPECT_NE(out.summary.find("; BROKEN at event "), std::string::npos) << out.summary;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, MonkeyBreaks,
    ::testing::Values(
        BreakCase{"Placeholder",
                  [](eng::Scene& scene, ProbeLayer&) { scene.addChild(eng::Sprite::create("not_in_any_pack.png")); },
                  "in ProbeLayer: a Sprite shows the placeholder for not_in_any_pack.png"},
        BreakCase{"NodesRunAway",
                  [](eng::Scene&, ProbeLayer& layer) {
                      layer.schedule("leak", [&layer](float) { layer.addChild(eng::Node::create()); });
                  },
                  "nodes"},
        BreakCase{"DoneFlagCleared",
                  [](eng::Scene&, ProbeLayer& layer) {
                      layer.flags = 0b101;
                      layer.onTouchEnded = [&layer](eng::Vec2) { layer.flags = 0b001; };
                  },
                  "done flags cleared: 0x5 became 0x1"}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(Monkey, TouchesEveryTargetALayerOffersAndHoldsWhenNothingBreaks) {
    std::vector<eng::Vec2> ends;
    Monkey monkey(3);
    Outcome out = runMonkey(200, [&ends](eng::Scene& scene, ProbeLayer& layer) {
        scene.addChild(realSprite());
        // Two spots off the sprite, where only a target's touch would end.
        layer.targets = {{"left", {20, 20}, {30, 400}, 0.3f}, {"right", {300, 20}, {290, 400}, 0.0f}};
        layer.onTouchEnded = [&ends](eng::Vec2 at) { ends.push_back(at); };
    }, &monkey);
    EXPECT_TRUE(out.held) << out.broken;
    EXPECT_EQ(monkey.targetsTried().at("ProbeLayer"), (std::set<std::string>{"left", "right"}));
    int onLeft = 0, onRight = 0;
    for (eng::Vec2 at : ends) {
        onLeft += std::abs(at.x - 30) < 4 && std::abs(at.y - 400) < 4;  // rubbed about the spot
        onRight += std::abs(at.x - 290) < 0.01f && std::abs(at.y - 400) < 0.01f;
    }
    EXPECT_GT(onLeft, 0);
    EXPECT_GT(onRight, 0);
    EXPECT_NE(out.summary.find("monkey: seed 3, 200 events, "), std::string::npos) << out.summary;
    EXPECT_NE(out.summary.find("1 scenes: ProbeLayer; targets tried: ProbeLayer 2/2; invariants held"),
              std::string::npos)
        << out.summary;
}

// A target marked for later waits until every other one has been tried, and
// a target tried is worth a try again as soon as the layer's offer changes:
// "work" is touched before "later" every time the offer is new.
TEST(Monkey, TriesALaterTargetLastAndEveryTargetAgainWhenTheOfferChanges) {
    std::vector<std::string> touched;
    Outcome out = runMonkey(300, [&touched](eng::Scene& scene, ProbeLayer& layer) {
        scene.addChild(realSprite());
        layer.targets = {{"work", {20, 20}, {30, 400}, 0.0f}, {"later", {300, 20}, {300, 20}, 0.0f, true}};
        layer.onTouchEnded = [&touched, &layer](eng::Vec2 at) {
            if (std::abs(at.x - 30) < 0.01f && std::abs(at.y - 400) < 0.01f) touched.push_back("work");
            if (std::abs(at.x - 300) > 0.01f || std::abs(at.y - 20) > 0.01f) return;
            touched.push_back("later");
            // A new offer: one more target, or one fewer.
            if (layer.targets.size() == 2)
                layer.targets.push_back({"more", {160, 20}, {160, 300}, 0.0f});
            else
                layer.targets.pop_back();
        };
    });
    EXPECT_TRUE(out.held) << out.broken;
    int laters = 0;
    for (std::size_t i = 0; i < touched.size(); ++i) {
        if (touched[i] != "later") continue;
        ++laters;
        // Since the offer last changed (at the previous "later"), "work" came first.
        EXPECT_TRUE(i > 0 && touched[i - 1] == "work") << "touch " << i;
    }
    EXPECT_GE(laters, 2);
}

// A layer that asks to be left alone gets mostly waits: far fewer touches.
TEST(Monkey, MostlyWaitsWhileALayerAsksToBeLeftAlone) {
    int touches[2] = {0, 0};
    for (const bool waiting : {false, true}) {
        int& count = touches[waiting];
        Outcome out = runMonkey(300, [&count, waiting](eng::Scene& scene, ProbeLayer& layer) {
            scene.addChild(realSprite());
            layer.waiting = waiting;
            layer.onTouchEnded = [&count](eng::Vec2) { ++count; };
        });
        EXPECT_TRUE(out.held) << out.broken;
    }
    EXPECT_GT(touches[false], 100);
    EXPECT_LT(touches[true] * 3, touches[false]);
}

// A menu item shrunk to nothing (as a closed picker's buttons are) is no
// button: the monkey spends no tap on it, and taps the one that can be pressed.
TEST(Monkey, NeverTapsAButtonShrunkToNothing) {
    class ProbeItem : public eng::MenuItem {
    public:
        static ProbeItem* create(float scale, int& presses) {
            auto* item = new ProbeItem;
            item->setContentSize({60, 60});
            item->setScale(scale);
            item->setCallback([&presses](eng::Ref*) { ++presses; });
            item->autorelease();
            return item;
        }
    };
    int shrunk = 0, shown = 0, tapsOnShrunk = 0;
    Outcome out = runMonkey(300, [&shrunk, &shown, &tapsOnShrunk](eng::Scene& scene, ProbeLayer& layer) {
        scene.addChild(realSprite());
        layer.onTouchEnded = [&tapsOnShrunk](eng::Vec2 at) {
            tapsOnShrunk += std::abs(at.x - 100) < 0.01f && std::abs(at.y - 240) < 0.01f;
        };
        eng::Menu* gone = eng::Menu::create({ProbeItem::create(0, shrunk)});
        gone->setPosition(100, 240);
        scene.addChild(gone);
        eng::Menu* there = eng::Menu::create({ProbeItem::create(1, shown)});
        there->setPosition(220, 240);
        scene.addChild(there);
    });
    EXPECT_TRUE(out.held) << out.broken;
    EXPECT_EQ(tapsOnShrunk, 0);
    EXPECT_EQ(shrunk, 0);
    EXPECT_GT(shown, 0);
}

// A scene of its own whose probe layer reports `flags` and runs `onTouchEnded`.
eng::Scene* probeScene(uint64_t flags, std::function<void(eng::Vec2)> onTouchEnded) {
    eng::Scene* scene = eng::Scene::create();
    ProbeLayer* layer = ProbeLayer::create();
    layer->flags = flags;
    layer->onTouchEnded = std::move(onTouchEnded);
    scene->addChild(layer);
    return scene;
}

TEST(Monkey, FollowsTheSceneStackThroughAPopAndAWholeReplace) {
    // A (flags 0b11) pushes B at a touch; B replaces the whole stack by C,
    // which has none: C is a new scene, not A come back with its flags cleared.
    Outcome replaced = runMonkey(300, [](eng::Scene&, ProbeLayer& a) {
        a.flags = 0b11;
        a.onTouchEnded = [](eng::Vec2) {
            eng::Director::instance().pushScene(probeScene(0b1, [](eng::Vec2) {
                eng::Director::instance().replaceAllScenes(probeScene(0, nullptr));
            }));
        };
    });
    EXPECT_TRUE(replaced.held) << replaced.broken;

    // B pops back to A, whose flags it clears: A is checked against its own.
    Outcome popped = runMonkey(300, [](eng::Scene&, ProbeLayer& a) {
        a.flags = 0b11;
        a.onTouchEnded = [&a](eng::Vec2) {
            eng::Director::instance().pushScene(probeScene(0, [&a](eng::Vec2) {
                a.flags = 0b01;
                eng::Director::instance().popScene();
            }));
        };
    });
    EXPECT_NE(popped.broken.find("done flags cleared: 0x3 became 0x1"), std::string::npos) << popped.broken;
}

TEST(Monkey, TheTraceClockGoingBackIsABrokenCheck) {
    Monkey monkey(1);
    monkey.observeTraceLine("1.000 log a");
    monkey.observeTraceLine("1.000 scene X");
    EXPECT_TRUE(monkey.held());
    monkey.observeTraceLine("0.983 log b");
    EXPECT_EQ(monkey.broken(), "event 0 in X: the trace clock went back from 1.000 to 0.983");
}

}  // namespace
