// XTLayer: touch conversion, swipe / long tap / tap recognition and the tap timer.
#include "XTLayer.h"

#include <cmath>
#include <limits>

#include "core/Director.h"
#include "services/Clock.h"

// Turns begin, move and end callbacks into gestures and also hands the touches on to the subclass
// hooks. Begin records the time and start point; end measures against them and chooses swipe, long
// tap or a counted tap, and a timer later tells tap from double tap. The fields hold one gesture
// at a time, so each begin overwrites the last start.
bool XTLayer::init() { return eng::Layer::init(); }

int32_t XTLayer::millisecondNow() {
    eng::TimeOfDay t = eng::Director::instance().clock().timeOfDay();
    // Unsigned arithmetic wraps without overflow; the reading is only ever subtracted.
    uint32_t ms = static_cast<uint32_t>(t.seconds) * 1000u + static_cast<uint32_t>(t.microseconds / 1000);
    return static_cast<int32_t>(ms);
}

std::vector<eng::Touch*> XTLayer::xtAllTouchextromSet(const eng::TouchSet& touches) {
    return std::vector<eng::Touch*>(touches.begin(), touches.end());
}

// The list must hold at least one touch; the three callbacks return early on an empty set.
eng::Vec2 XTLayer::firstTouchPoint(const std::vector<eng::Touch*>& touches) const {
    return convertToNodeSpace(touches.front()->getLocation());
}

void XTLayer::ccTouchesBegan(const eng::TouchSet& touches, eng::Event* event) {
    std::vector<eng::Touch*> all = xtAllTouchextromSet(touches);
    if (all.empty()) return;
    xtTouchHasMoved = false;
    xtTouchStartTime = millisecondNow();
    xtTouchStart = firstTouchPoint(all);
    xtTouchesBegan(xtTouchStart);
    xtTouchesBegan(touches, event);
}

void XTLayer::ccTouchesMoved(const eng::TouchSet& touches, eng::Event* event) {
    std::vector<eng::Touch*> all = xtAllTouchextromSet(touches);
    if (all.empty()) return;
    xtTouchHasMoved = true;
    xtTouchesMoved(firstTouchPoint(all));
    xtTouchesMoved(touches, event);
}

void XTLayer::ccTouchesEnded(const eng::TouchSet& touches, eng::Event* event) {
    std::vector<eng::Touch*> all = xtAllTouchextromSet(touches);
    if (all.empty()) return;
    // Unsigned subtraction stays right across the wrap: a start of 4294967290 and an end of 10
    // give 16 ms.
    const uint32_t elapsed = static_cast<uint32_t>(millisecondNow()) - static_cast<uint32_t>(xtTouchStartTime);
    const int32_t duration = static_cast<int32_t>(elapsed);  // milliseconds
    xtTouchEnd = firstTouchPoint(all);

    const float dx = xtTouchStart.x - xtTouchEnd.x;
    const float dy = xtTouchStart.y - xtTouchEnd.y;
    if (!recogniseSwipe(dx, dy, duration)) {
        if (static_cast<float>(duration) >= xtLongTapTime) {
            xtLongTapGesture(xtTouchEnd);
        } else {
            // Only the first tap of a group starts the timer, so the 250 ms run from its release
            // and later taps do not extend them.
            if (xtTapCount == 0) {
                schedule("tapHandler", [this](float) { tapHandler(); }, xtDoubleTapTime / 1000.0f);
            }
            ++xtTapCount;
        }
    }

    // These hooks follow every gesture, swipes included, so a subclass sees the end of the touch
    // either way.
    xtTouchesEnded(xtTouchEnd);
    xtTouchesEnded(touches, event);
}

bool XTLayer::recogniseSwipe(float dx, float dy, int32_t duration) {
    const eng::Size win = eng::Director::instance().getWinSize();
    const float adx = std::fabs(dx);
    const float ady = std::fabs(dy);
    const bool quick = static_cast<float>(duration) < xtSwipeMaxTime;
    // Only the longer axis is tried; equal lengths are never a swipe.
    if (adx > ady) {
        // At the default of 30 thousandths, a window 320 points wide needs a movement of more than
        // 9.6 points.
        if (!quick || !(std::fabs(dx / win.width * 1000.0f) > xtSwipeMinDistance)) return false;
        // dx is start minus end, so a negative value means the finger went right.
        xtSwipeGesture(dx < 0 ? XTTouchDirectionRight : XTTouchDirectionLeft, adx, speedOf(adx, duration));
        return true;
    }
    if (adx < ady) {
        if (!quick || !(std::fabs(dy / win.height * 1000.0f) > xtSwipeMinDistance)) return false;
        xtSwipeGesture(dy < 0 ? XTTouchDirectionUp : XTTouchDirectionDown, ady, speedOf(ady, duration));
        return true;
    }
    return false;
}

float XTLayer::speedOf(float distance, int32_t duration) {
    // A swipe that takes no time at all has an infinite speed.
    if (duration == 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(static_cast<double>(distance) / static_cast<double>(duration));
}

void XTLayer::tapHandler() {
    // Makes the timer fire once; the next tap finds a count of zero and schedules it anew.
    unschedule("tapHandler");
    if (xtTapCount == 1) {
        xtTapCount = 0;
        // A move callback since the latest begin drops the single tap, even when the movement was
        // too short for a swipe.
        if (!xtTouchHasMoved) xtTapGesture(xtTouchEnd);
    } else if (xtTapCount == 2) {
        xtTapCount = 0;
        xtDoubleTapGesture(xtTouchEnd);
    } else {
        // Three or more taps within the window give no gesture.
        xtTapCount = 0;
    }
}
