// TouchRecorderLayer: records what the engine's touch and key dispatch deliver.
#include "TouchRecorderLayer.h"

#include "services/Log.h"

// Stores what the engine delivers to a layer so that a test can compare it afterwards. Creation
// has two steps: a layer whose init fails is released and null returned, otherwise its creation
// reference goes to the autorelease pool. All four touch handlers end in keep, while back keys are
// only counted and logged.
TouchRecorderLayer* TouchRecorderLayer::create() {
    auto* layer = new TouchRecorderLayer;
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TouchRecorderLayer::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void TouchRecorderLayer::keep(const char* phase, const eng::TouchSet& touches) {
    for (eng::Touch* t : touches) {
        eng::Vec2 p = t->getLocation();
        // Each touch in the set gets its own record, with the unrounded position; the log line
        // shows one decimal.
        records.push_back({phase, t->getID(), p});
        eng::log("touch %s %d %.1f,%.1f", phase, t->getID(), double(p.x), double(p.y));
    }
}

void TouchRecorderLayer::ccTouchesBegan(const eng::TouchSet& t, eng::Event*) { keep("began", t); }
void TouchRecorderLayer::ccTouchesMoved(const eng::TouchSet& t, eng::Event*) { keep("moved", t); }
void TouchRecorderLayer::ccTouchesEnded(const eng::TouchSet& t, eng::Event*) { keep("ended", t); }
void TouchRecorderLayer::ccTouchesCancelled(const eng::TouchSet& t, eng::Event*) { keep("cancelled", t); }

void TouchRecorderLayer::keyBackClicked() {
    ++backKeys;
    eng::log("back key");
}
