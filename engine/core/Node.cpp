// Node: the tree (adding, removing, ordering, look-up), the life cycle, and
// the node's share of actions and timers. Geometry lives in NodeGeometry.cpp.
#include "core/Node.h"

#include <algorithm>

#include "core/ActionManager.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "services/Log.h"

namespace eng {

namespace {
// Only grows: addChild and setZOrder each take the next value, so the node added or re-ordered
// last sorts last among siblings of equal z.
uint64_t nextArrival = 0;  // global: any two siblings compare by it

// The children as they are now, kept alive: callbacks below may change the list.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    // Each RefPtr retains its child, so one removed in mid-loop stays valid but is still in the
    // copy; hence the life-cycle loops check parent_ again before each call.
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    Director& director = Director::instance();
    director.actionManager().removeAllActionsFromTarget(this);
    director.scheduler().unscheduleAll(this);
    // Handlers that capture this node must not outlive it.
    NotificationCenter::instance().removeAllObservers(this);
    for (Node* child : children_) {
        // Cleared before the release, because a child held elsewhere survives and must not keep a
        // pointer to this dead node.
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::create() {
    Node* n = new Node;
    n->init();
    // Hands the creator's reference to the pool, so a caller must retain the node or add it to a
    // parent before the pool drains.
    n->autorelease();
    return n;
}

bool Node::init() { return true; }

// --- tree ---

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    if (child->parent_) {
        log("Node::addChild: the child already has a parent; not added");
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused as well; a cycle would
    // make visit and cleanup recurse without end.
    for (const Node* n = this; n; n = n->parent_)
        if (n == child) {
            log("Node::addChild: a node cannot be added below itself; not added");
            return;
        }
    // The tree's one reference to the child, given back by removeChild or the destructor.
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    if (tag != kInvalidTag) child->tag_ = tag;
    child->arrival_ = ++nextArrival;
    children_.push_back(child);
    // Sorting waits for the next ordered read, so a run of additions costs one sort.
    childrenDirty_ = true;
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // The tree's reference may be the last one, and a callback below may already drop it.
    RefPtr<Node> keep(child);
    // Runs while parent_ is still set, so exit handlers can still reach the ancestors.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may already have taken it out (a callback removing it again).
    auto it = std::find(children_.begin(), children_.end(), child);
    // A nested removal has already released the tree's reference; releasing again would take
    // someone else's.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (const RefPtr<Node>& child : snapshot(children_)) removeChild(child.get(), cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Sorted first, so among children sharing a tag the lowest z wins, then the earliest arrival.
    sortChildrenIfNeeded();
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    // A re-ordered node goes after the siblings already at its depth.
    arrival_ = ++nextArrival;
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Outside a running tree the last argument is true, for a paused start; onEnter later resumes
    // this target.
    Director::instance().actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Director::instance().actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::instance().actionManager().removeAction(action, this); }

unsigned Node::numberOfRunningActions() const {
    return Director::instance().actionManager().numberOfRunningActions(this);
}

// --- timers ---

void Node::schedule(const std::string& key, TimerFn fn, float interval) {
    Director::instance().scheduler().schedule(this, key, std::move(fn), interval, false, !running_);
}

void Node::scheduleOnce(const std::string& key, TimerFn fn, float delay) {
    Director::instance().scheduler().schedule(this, key, std::move(fn), delay, true, !running_);
}

void Node::unschedule(const std::string& key) { Director::instance().scheduler().unschedule(this, key); }

void Node::unscheduleAllSelectors() { Director::instance().scheduler().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

// --- life cycle ---

void Node::onEnter() {
    if (running_) return;
    // Set before the children enter, so a child added by a callback is entered by addChild, though
    // the snapshot lacks it.
    running_ = true;
    resumeSchedulerAndActions();
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this) child->onEnter();
}

void Node::onExit() {
    if (!running_) return;
    // Cleared first, so a child added during the exit is not entered.
    running_ = false;
    pauseSchedulerAndActions();
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this) child->onExit();
}

// Covers the whole subtree. Removal without it leaves actions and timers merely paused by onExit,
// ready to resume on re-entry.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this) child->cleanup();
}

void Node::pauseSchedulerAndActions() {
    Director& director = Director::instance();
    director.scheduler().pauseTarget(this);
    director.actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director& director = Director::instance();
    director.scheduler().resumeTarget(this);
    director.actionManager().resumeTarget(this);
}

// --- drawing ---

void Node::draw(RenderQueue&, const AffineTransform&) {}

void Node::visit(RenderQueue& queue, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    // Own transform first, then the parent's: tx 10 under an unrotated parent with scale 2 and tx
    // 100 gives 10 * 2 + 100 = 120.
    AffineTransform toWorld = nodeToParentTransform().then(parentToWorld);
    sortChildrenIfNeeded();
    std::size_t i = 0;
    // Needs the ascending order: with children at z -1, 0 and 2, -1 is drawn behind this node's
    // own picture, 0 and 2 over it. The loops walk the live list, so drawing must not add or
    // remove children.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(queue, toWorld);
    draw(queue, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(queue, toWorld);
}

}  // namespace eng
