// Layer: a full-window node that can take multi-touch sets and the device
// keys. Placed by its bottom-left corner; content size is the window size.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/KeyDelegate.h"
#include "core/Node.h"
#include "core/StandardTouchDelegate.h"

namespace eng {

class Layer : public Node, public StandardTouchDelegate, public KeyDelegate {
public:
    static Layer* create();
    bool init() override;

    // Signs the layer up with the dispatchers while it is in the running scene.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    // Called when touches get enabled while running; the default signs up as a
    // standard (multi-touch) delegate at priority 0.
    virtual void registerWithTouchDispatcher();
    virtual void unregisterWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    Ref* delegateRef() override { return this; }
    const char* typeName() const override { return "Layer"; }

    // What a layer tells automated players (the headless monkey) that cannot
    // be read off its node tree. A target is a touch worth trying: down at
    // `from`, moved to `to` (the same point for a tap), held there for `hold`
    // seconds, then lifted; `name` says what it reaches (a tool, a spot).
    // `later` marks a target best left until the others have been tried (a
    // way on to more work, such as a page button).
    struct PlayTarget {
        std::string name;
        Vec2 from, to;      // window points
        float hold = 0.0f;  // seconds
        bool later = false;
    };
    // The targets worth trying now; none by default.
    virtual std::vector<PlayTarget> playTargets() const { return {}; }
    // True while something the player did needs time left alone (a wound
    // healing under its dressing, say): automated players should mostly wait.
    virtual bool playWaiting() const { return false; }
    // One bit per piece of progress (a treatment done, a thing found), in a
    // fixed order; a bit once set never clears while the layer lives.
    virtual uint64_t doneFlags() const { return 0; }

protected:
    Layer();
    ~Layer() override;

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool touchRegistered_ = false;
    bool keyRegistered_ = false;
};

}  // namespace eng
