// XTLayer: the gesture layer under the play scenes. Turns the first touch of
// each multi-touch callback into a point in the layer's space and recognises
// swipes, long taps, taps and double taps for its subclasses.
//
// A subclass that overrides only some overloads of xtTouchesBegan/Moved/Ended
// should bring the others in with `using XTLayer::xtTouchesBegan;` and so on.
#pragma once
#include <cstdint>
#include <vector>

#include "core/Layer.h"

enum XTTouchDirection {
    XTTouchDirectionRight = 0,  // towards +x
    XTTouchDirectionLeft = 1,   // towards -x
    XTTouchDirectionDown = 2,   // towards -y
    XTTouchDirectionUp = 3,     // towards +y
};

class XTLayer : public eng::Layer {
public:
    bool init() override;

    // The engine's multi-touch callbacks; cancelled touches are not handled.
    void ccTouchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;

    // Callbacks for subclasses, in the order the layer offers them; all empty here.
    virtual void xtTouchesBegan(const eng::TouchSet&, eng::Event*) {}
    virtual void xtTouchesMoved(const eng::TouchSet&, eng::Event*) {}
    virtual void xtTouchesEnded(const eng::TouchSet&, eng::Event*) {}
    virtual void xtTouchesBegan(eng::Vec2) {}
    virtual void xtTouchesMoved(eng::Vec2) {}
    virtual void xtTouchesEnded(eng::Vec2) {}
    virtual void xtTapGesture(eng::Vec2) {}
    virtual void xtDoubleTapGesture(eng::Vec2) {}
    virtual void xtLongTapGesture(eng::Vec2) {}
    // distance in points along the swipe's axis; speed in points per millisecond.
    virtual void xtSwipeGesture(XTTouchDirection, float /*distance*/, float /*speed*/) {}

    // The engine's time of day in milliseconds, wrapping in 32 bits; only
    // differences of two readings mean anything.
    static int32_t millisecondNow();
    static std::vector<eng::Touch*> xtAllTouchextromSet(const eng::TouchSet& touches);
    void tapHandler();

    float xtSwipeMinDistance = 30.0f;  // thousandths of the window width or height
    float xtSwipeMaxTime = 500.0f;     // milliseconds
    float xtLongTapTime = 2000.0f;     // milliseconds
    float xtDoubleTapTime = 250.0f;    // milliseconds
    eng::Vec2 xtTouchStart;
    eng::Vec2 xtTouchEnd;
    bool xtTouchHasMoved = false;
    int32_t xtTouchStartTime = 0;      // milliseconds
    int32_t xtTapCount = 0;

protected:
    XTLayer() = default;

private:
    // The first touch in the layer's own space.
    eng::Vec2 firstTouchPoint(const std::vector<eng::Touch*>& touches) const;
    // Calls xtSwipeGesture and returns true when the touch was a swipe.
    bool recogniseSwipe(float dx, float dy, int32_t duration);
    static float speedOf(float distance, int32_t duration);
};
