// Instant actions: call-backs, show, hide and place. They finish in the step
// they start and hand the whole step back as surplus.
#include "core/ActionRuns.h"
#include "core/Node.h"

namespace eng {

namespace {

// An instant action: a function of the target, run once.
class InstantAction final : public Action {
public:
    using Work = std::function<void(Node*)>;
    explicit InstantAction(Work work) : work_(std::move(work)) {}
    float getDuration() const override { return 0; }
    std::unique_ptr<ActionRun> start(Node* target) const override;
    const Work& work() const { return work_; }

private:
    Work work_;
};

class InstantWorkRun final : public InstantRun {
public:
    InstantWorkRun(Node* target, InstantAction* action) : target_(target), action_(action) {}

protected:
    // The description outlives the call: the running action holds it until
    // the next sweep, even when the call stops every action of the target.
    void execute() override {
        if (action_->work()) action_->work()(target_);
    }

private:
    Node* target_;
    RefPtr<InstantAction> action_;
};

std::unique_ptr<ActionRun> InstantAction::start(Node* target) const {
    // Holding a reference does not change the description.
    return std::make_unique<InstantWorkRun>(target, const_cast<InstantAction*>(this));
}

Action* makeInstant(InstantAction::Work work) { return autoreleased(new InstantAction(std::move(work))); }

}  // namespace

Action* CallFunc::create(std::function<void()> fn) {
    return makeInstant([fn = std::move(fn)](Node*) {
        if (fn) fn();
    });
}
Action* CallFuncN::create(std::function<void(Node*)> fn) {
    return makeInstant([fn = std::move(fn)](Node* target) {
        if (fn) fn(target);
    });
}
Action* Show::create() {
    return makeInstant([](Node* target) { target->setVisible(true); });
}
Action* Hide::create() {
    return makeInstant([](Node* target) { target->setVisible(false); });
}
Action* Place::create(Vec2 position) {
    return makeInstant([position](Node* target) { target->setPosition(position); });
}

}  // namespace eng
