// ActionManager: every running action of every node, stepped once a frame in
// the order the actions were started. Owned by the director; nodes reach it
// through runAction/stopAction.
#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Action.h"

namespace eng {

class Node;

class ActionManager {
public:
    // Starts a running copy of `action` on `target` (start values are read
    // now). `paused` is the target's current state. Actions added during an
    // update start stepping on the next one.
    void addAction(Action* action, Node* target, bool paused);
    // Safe inside any action callback, including the action's own.
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(const Action* action, const Node* target);
    void removeAll();
    // Runs on the target that have not finished.
    unsigned numberOfRunningActions(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // Steps every unpaused run; finished runs are swept after the pass.
    void update(float dt);
    // Runs not yet finished or removed, over all targets.
    std::size_t size() const;

    ActionManager();
    ~ActionManager();

private:
    // Hot fields first: the update pass reads the run and the flags.
    struct Running {
        std::unique_ptr<ActionRun> run;
        bool paused;
        bool removed;
        bool holdTarget;  // the step may call out (call-backs, virtual setters)
        Node* target;
        RefPtr<Action> action;
    };
    template <class Fn>
    void forTarget(const Node* target, Fn fn);
    void stop(Running& r);
    void sweep();

    std::vector<Running> running_;  // in start order
    std::vector<Running> added_;    // started during an update
    std::unordered_map<const Node*, unsigned> perTarget_;  // entries held per target
    bool updating_ = false;
    bool needsSweep_ = false;
};

}  // namespace eng
