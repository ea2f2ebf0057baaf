// ActionManager: a flat list of runs; removal marks, a sweep after each pass
// frees, so an action callback can stop anything (itself included).
#include "core/ActionManager.h"

#include <algorithm>

#include "core/ActionRuns.h"
#include "core/Node.h"

namespace eng {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    RefPtr<Action> keep(action);
    std::unique_ptr<ActionRun> run = action->start(target);
    if (!run) return;
    const bool holdTarget = dynamic_cast<PlainSetterRun*>(run.get()) == nullptr;
    Running r{std::move(run), paused, false, holdTarget, target, std::move(keep)};
    ++perTarget_[target];
    if (updating_)
        added_.push_back(std::move(r));
    else
        running_.push_back(std::move(r));
}

template <class Fn>
void ActionManager::forTarget(const Node* target, Fn fn) {
    if (perTarget_.find(target) == perTarget_.end()) return;
    for (auto& r : running_)
        if (r.target == target && !r.removed) fn(r);
    for (auto& r : added_)
        if (r.target == target && !r.removed) fn(r);
}

void ActionManager::stop(Running& r) {
    r.removed = true;
    needsSweep_ = true;
    // The run may be inside its own step (a call-back stopping it).
    r.run->cancel();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    forTarget(target, [this](Running& r) { stop(r); });
    sweep();
}

void ActionManager::removeAction(const Action* action, const Node* target) {
    forTarget(target, [this, action](Running& r) {
        if (r.action.get() == action) stop(r);
    });
    sweep();
}

void ActionManager::removeAll() {
    for (auto& r : running_) stop(r);
    for (auto& r : added_) stop(r);
    needsSweep_ = true;
    sweep();
}

unsigned ActionManager::numberOfRunningActions(const Node* target) const {
    if (perTarget_.find(target) == perTarget_.end()) return 0;
    unsigned n = 0;
    for (const auto* list : {&running_, &added_})
        for (const auto& r : *list)
            if (r.target == target && !r.removed && !r.run->isDone()) ++n;
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    forTarget(target, [](Running& r) { r.paused = true; });
}

void ActionManager::resumeTarget(const Node* target) {
    forTarget(target, [](Running& r) { r.paused = false; });
}

std::size_t ActionManager::size() const {
    std::size_t n = 0;
    for (const auto* list : {&running_, &added_})
        for (const auto& r : *list)
            if (!r.removed && !r.run->isDone()) ++n;
    return n;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // running_ does not grow during the pass: new runs go to added_.
    for (Running& r : running_) {
        if (r.removed || r.paused) continue;
        float surplus;
        if (r.holdTarget) {
            // A callback inside the step may remove the target from the tree
            // and drop its last reference; it lives until the step returns.
            RefPtr<Node> keep(r.target);
            surplus = r.run->step(dt);
        } else {
            surplus = r.run->step(dt);
        }
        if (surplus >= 0 && !r.removed) {
            r.removed = true;
            needsSweep_ = true;
        }
    }
    updating_ = false;
    if (!added_.empty()) {
        needsSweep_ = true;
        for (auto& r : added_) running_.push_back(std::move(r));
        added_.clear();
    }
    sweep();
}

void ActionManager::sweep() {
    if (!needsSweep_ || updating_) return;
    needsSweep_ = false;
    // Move the finished runs out before freeing them: a run's callbacks may
    // hold the last reference to a node whose destructor calls back in here.
    std::vector<Running> dead;
    auto live = std::stable_partition(running_.begin(), running_.end(),
                                      [](const Running& r) { return !r.removed; });
    for (auto it = live; it != running_.end(); ++it) {
        auto count = perTarget_.find(it->target);
        if (count != perTarget_.end() && --count->second == 0) perTarget_.erase(count);
        dead.push_back(std::move(*it));
    }
    running_.erase(live, running_.end());
}

}  // namespace eng
