// Node: the element of the scene graph. Holds its transform (position, anchor,
// content size, scale x/y, rotation in degrees clockwise), visibility, opacity
// and tint, depth and tag, its children (drawn in z-order, then arrival order),
// and is the target of actions and timers.
//
// Ownership: a parent retains its children; removing a child releases it.
// A node may be removed, or remove itself, inside any callback: the dispatcher
// that calls it keeps it alive until the callback returns. A node going away
// takes its actions, timers and notification observers with it.
//
// Life cycle: a node is running while it is in the running scene's tree.
// Actions and timers set up on a node that is not running wait, and start
// when it enters; leaving pauses them; cleanup (on removal, by default) stops
// them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "services/Ref.h"

namespace eng {

class Action;
class RenderQueue;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();

    // --- tree ---
    // Keeps the child's own tag when `tag` is kInvalidTag. A child that already
    // has a parent, or is this node or one of its ancestors, is refused with a
    // log line.
    virtual void addChild(Node* child, int zOrder = 0, int tag = kInvalidTag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    // Children in drawing order (z-order, then order of arrival).
    const std::vector<Node*>& getChildren() const;
    Node* getParent() const { return parent_; }
    int getZOrder() const { return zOrder_; }
    // Re-sorts among the parent's children; the node goes after the siblings
    // already at depth z.
    void setZOrder(int z);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- transform ---
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }
    void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getScale() const { return scaleX_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // Layers, scenes and menus are placed by their bottom-left corner; the
    // anchor is then only the pivot of scale and rotation.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // --- appearance ---
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    // --- geometry queries ---
    // Maps this node's space into the parent's space.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;

    // --- actions ---
    // Starts a running copy of the action on this node; the description may be
    // run again on this or any other node. Returns the action given.
    Action* runAction(Action* action);
    void stopAllActions();
    // Stops every running copy of this description on this node.
    void stopAction(Action* action);
    unsigned numberOfRunningActions() const;

    // --- timers (keyed by name per node) ---
    using TimerFn = std::function<void(float dt)>;
    // interval 0 = every frame. Scheduling a scheduled key again changes its
    // interval and restarts its wait.
    void schedule(const std::string& key, TimerFn fn, float interval = 0);
    void scheduleOnce(const std::string& key, TimerFn fn, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    bool isScheduled(const std::string& key) const;

    // --- life cycle ---
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- drawing ---
    // Draws this node's own content with the given node-to-world transform.
    virtual void draw(RenderQueue& queue, const AffineTransform& toWorld);
    // Draws this node and its visible subtree.
    void visit(RenderQueue& queue, const AffineTransform& parentToWorld);

    // --- description for the trace ---
    // The node type word of `dump` lines: Sprite, Label, Menu, MenuItem, Particles, Layer, Scene, Node.
    virtual const char* typeName() const { return "Node"; }
    // The class name game subclasses report for the `scene` trace line.
    virtual const char* className() const { return typeName(); }
    // File or text shown as `name=` in dump lines.
    virtual std::string dumpName() const { return ""; }

protected:
    Node();
    ~Node() override;

private:
    void sortChildrenIfNeeded() const;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    uint64_t arrival_ = 0;  // order among siblings of equal z
    int zOrder_ = 0;
    int tag_ = kInvalidTag;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;

    bool running_ = false;
};

}  // namespace eng
