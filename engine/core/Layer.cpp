// Layer: a full-window node placed by its corner that takes touch sets and
// keys while it is in the running scene.
#include "core/Layer.h"

#include "core/Director.h"

namespace eng {

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layer::~Layer() {
    // A layer always leaves the tree (onExit) before it goes; this only
    // guards against a delegate list outliving it after a host reset.
    if (touchRegistered_ || keyRegistered_) {
        Director& director = Director::instance();
        director.touchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
        director.keyDispatcher().removeDelegate(this);
    }
}

Layer* Layer::create() {
    Layer* layer = new Layer;
    layer->init();
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterWithTouchDispatcher();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        Director::instance().keyDispatcher().addDelegate(this);
        keyRegistered_ = true;
    } else {
        Director::instance().keyDispatcher().removeDelegate(this);
        keyRegistered_ = false;
    }
}

void Layer::registerWithTouchDispatcher() {
    Director::instance().touchDispatcher().addStandardDelegate(this, 0);
    touchRegistered_ = true;
}

void Layer::unregisterWithTouchDispatcher() {
    Director::instance().touchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
    touchRegistered_ = false;
}

void Layer::onEnter() {
    // Signed up before the children enter, so a layer comes before the
    // layers and menus inside it in sign-up order.
    if (!isRunning()) {
        if (touchEnabled_) registerWithTouchDispatcher();
        if (keypadEnabled_) {
            Director::instance().keyDispatcher().addDelegate(this);
            keyRegistered_ = true;
        }
    }
    Node::onEnter();
}

void Layer::onExit() {
    if (isRunning()) {
        if (touchEnabled_) unregisterWithTouchDispatcher();
        if (keypadEnabled_) {
            Director::instance().keyDispatcher().removeDelegate(this);
            keyRegistered_ = false;
        }
    }
    Node::onExit();
}

}  // namespace eng
