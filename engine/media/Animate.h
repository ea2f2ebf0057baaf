// Frame animation: a list of picture file names shown one after another on a
// sprite at a fixed delay. An action of the media layer, as it swaps the
// sprite's picture; on other nodes it only keeps time.
#pragma once
#include <string>
#include <vector>

#include "core/Action.h"
#include "services/Ref.h"

namespace eng {

// A list of picture file names shown at a fixed delay. Works on sprites; the
// last frame stays when the animation ends.
class Animation : public Ref {
public:
    static Animation* create(std::vector<std::string> frames, float delayPerFrame);
    const std::vector<std::string>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

private:
    Animation(std::vector<std::string> frames, float delay) : frames_(std::move(frames)), delay_(delay) {}
    std::vector<std::string> frames_;
    float delay_;
};
struct Animate { static Action* create(Animation* animation); };

}  // namespace eng
