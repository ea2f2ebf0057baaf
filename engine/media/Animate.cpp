// Frame animation: a list of picture names shown one after another on a
// sprite at a fixed delay. The last frame stays when the animation ends.
#include "media/Animate.h"

#include <cmath>

#include "core/ActionRuns.h"
#include "core/Node.h"
#include "media/Sprite.h"

namespace eng {

Animation* Animation::create(std::vector<std::string> frames, float delayPerFrame) {
    return autoreleased(new Animation(std::move(frames), delayPerFrame > 0 ? delayPerFrame : 0));
}

namespace {

class AnimateAction final : public Action {
public:
    explicit AnimateAction(Animation* animation) : animation_(animation) {}
    float getDuration() const override { return animation_->getDuration(); }
    std::unique_ptr<ActionRun> start(Node* target) const override;
    Animation* animation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
};

class AnimateRun final : public TimedRun {
public:
    AnimateRun(Node* target, Animation* animation)
        : TimedRun(animation->getDuration()), sprite_(dynamic_cast<Sprite*>(target)), animation_(animation) {}
    void update(float t) override {
        const auto& frames = animation_->frames();
        if (!sprite_ || frames.empty()) return;
        // Frame k shows from k*delay; the small margin keeps float time from
        // holding a frame one step too long.
        float slot = std::floor(t * static_cast<float>(frames.size()) + 1e-4f);
        std::size_t index = slot <= 0 ? 0 : static_cast<std::size_t>(slot);
        if (index >= frames.size()) index = frames.size() - 1;
        if (index == shown_) return;
        shown_ = index;
        sprite_->setTexture(frames[index]);
    }

private:
    Sprite* sprite_;  // null on other nodes: the animation only keeps time
    RefPtr<Animation> animation_;
    std::size_t shown_ = static_cast<std::size_t>(-1);
};

std::unique_ptr<ActionRun> AnimateAction::start(Node* target) const {
    return std::make_unique<AnimateRun>(target, animation_.get());
}

}  // namespace

Action* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return autoreleased(new AnimateAction(animation));
}

}  // namespace eng
