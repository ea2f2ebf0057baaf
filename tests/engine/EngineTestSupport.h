// Engine test fixture: a fresh director on a virtual clock with no renderer,
// a running scene to hang nodes on, and frame stepping at a fixed delta.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Director.h"
#include "core/Layer.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "media/Texture.h"
#include "services/Clock.h"
#include "services/Log.h"
#include "services/Trace.h"

namespace enginetest {

constexpr double kStep = 1.0 / 60.0;  // seconds

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setSink(nullptr);
        eng::Director& d = director();
        d.reset();
        d.setFrameObserver(nullptr);  // the director keeps them across resets
        d.setSceneObserver(nullptr);
        clock_ = std::make_shared<eng::VirtualClock>();
        d.setClock(clock_);
        d.setRenderer(nullptr);
        d.setFrameSize(320, 480);
        d.setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
        scene = eng::Scene::create();
        d.runWithScene(scene);
        frame(0);  // enters the scene; the first delta is zero anyway
    }
    void TearDown() override {
        director().reset();
        eng::trace::setSink(nullptr);
    }

    static eng::Director& director() { return eng::Director::instance(); }

    // One frame, `dt` seconds after the last.
    void frame(double dt = kStep) {
        clock_->advance(dt);
        director().mainLoop();
    }
    // Whole frames covering `seconds` at `dt` each.
    void run(double seconds, double dt = kStep) {
        long n = std::lround(seconds / dt);
        for (long i = 0; i < n; ++i) frame(dt);
    }
    // A plain node added to the running scene.
    eng::Node* addNode(eng::Node* parent = nullptr) {
        eng::Node* n = eng::Node::create();
        (parent ? parent : scene)->addChild(n);
        return n;
    }

    std::shared_ptr<eng::VirtualClock> clock_;
    eng::Scene* scene = nullptr;
};

// A picture of a given size without a file behind it.
inline eng::Texture* makeTexture(const std::string& name, int w, int h) {
    eng::Texture* t = eng::Texture::createImage(name, "", w, h);
    return t;
}

// Records trace events while alive.
class TraceCapture {
public:
    TraceCapture() {
        eng::trace::setSink([this](const std::string& kind, const std::string& details) {
            events.push_back(kind + " " + details);
        });
    }
    ~TraceCapture() { eng::trace::setSink(nullptr); }
    std::vector<std::string> events;
};

}  // namespace enginetest

namespace enginetest {

// A game-style layer that records its touch sets and keys into `log`.
class RecordingLayer : public eng::Layer {
public:
    static RecordingLayer* create(std::vector<std::string>* log, const std::string& name) {
        auto* layer = new RecordingLayer;
        layer->log_ = log;
        layer->name_ = name;
        layer->init();
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        layer->autorelease();
        return layer;
    }
    const char* className() const override { return "RecordingLayer"; }
    void ccTouchesBegan(const eng::TouchSet& s, eng::Event*) override { note("began", s); }
    void ccTouchesMoved(const eng::TouchSet& s, eng::Event*) override { note("moved", s); }
    void ccTouchesEnded(const eng::TouchSet& s, eng::Event*) override { note("ended", s); }
    void ccTouchesCancelled(const eng::TouchSet& s, eng::Event*) override { note("cancelled", s); }
    void keyBackClicked() override { log_->push_back(name_ + " back"); }
    eng::Vec2 lastLocation;

private:
    void note(const char* phase, const eng::TouchSet& s) {
        std::string line = name_ + " " + phase;
        for (eng::Touch* t : s) line += " " + std::to_string(t->getID());
        log_->push_back(line);
        if (!s.empty()) lastLocation = s[0]->getLocation();
    }
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

}  // namespace enginetest
