// Node tree and geometry: drawing order, tags, life cycle, bounding boxes
// under rotation, scale, anchor and flip, conversions, and drawing.
#include "EngineTestSupport.h"
#include "core/Action.h"
#include "core/RenderQueue.h"
#include "media/Sprite.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::makeTexture;

namespace {

// Reads the tags in the order getChildren() holds them, so one comparison with a literal list
// checks both which children are there and how they are sorted.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}

// The tolerance absorbs the rounding of sine and cosine in turned boxes, and lets an expected
// value be written to four decimals, such as 21.2132 for 30 / sqrt(2).
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.minX(), x, 1e-3f);
    EXPECT_NEAR(r.minY(), y, 1e-3f);
    EXPECT_NEAR(r.size.width, w, 1e-3f);
    EXPECT_NEAR(r.size.height, h, 1e-3f);
}

// The sprite takes its content size from the texture, so the casts cut a fractional size down to
// whole pixels. Nothing here holds on to the sprite: the caller has to give it a parent.
Sprite* spriteOfSize(float w, float h) {
    Sprite* s = Sprite::create();
    s->setTexture(makeTexture("box.png", static_cast<int>(w), static_cast<int>(h)));
    return s;
}

}  // namespace

TEST_F(EngineTest, ChildrenDrawInZOrderThenArrival) {
    Node* p = addNode();
    // The second argument is the depth, the third the tag. Depths 5, -1, 5, 0 for tags 1 to 4 sort
    // to -1, 0, 5, 5, and the tie at 5 goes to tag 1, which came first.
    p->addChild(Node::create(), 5, 1);
    p->addChild(Node::create(), -1, 2);
    p->addChild(Node::create(), 5, 3);
    p->addChild(Node::create(), 0, 4);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{2, 4, 1, 3}));
    p->getChildByTag(1)->setZOrder(5);  // re-ordered: after the others at its depth
    EXPECT_EQ(tagsOf(p), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(p->getChildByTag(4)->getZOrder(), 0);
    EXPECT_EQ(p->getChildByTag(99), nullptr);
    p->removeChildByTag(4);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{2, 3, 1}));
}

TEST_F(EngineTest, AddChildKeepsAnEarlierTagAndRefusesASecondParent) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = Node::create();
    // addChild is called without a tag below, so it has to leave this 7 alone instead of writing a
    // default over it.
    c->setTag(7);
    a->addChild(c);
    EXPECT_EQ(c->getTag(), 7);
    // A refused add must change neither side: c still points at a, and b's list stays empty.
    b->addChild(c);  // already has a parent
    EXPECT_EQ(c->getParent(), a);
    EXPECT_TRUE(b->getChildren().empty());
    // a holds c, so accepting this would close a loop in the tree. a also has the scene as its
    // parent, so the rule against a second parent refuses it too.
    c->addChild(a);  // its own ancestor
    EXPECT_EQ(a->getParent(), scene);
}

TEST_F(EngineTest, EnterAndExitReachTheWholeSubtree) {
    // Holds root while it has no parent, both before the add and after the removal.
    RefPtr<Node> root(Node::create());
    Node* child = Node::create();
    Node* grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    EXPECT_FALSE(grandchild->isRunning());
    scene->addChild(root.get());
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(grandchild->isRunning());
    root->removeFromParent();
    EXPECT_FALSE(grandchild->isRunning());
}

TEST_F(EngineTest, RemovalWithCleanupStopsActionsAndTimersOfTheSubtree) {
    Node* p = addNode();
    Node* c = addNode(p);
    c->runAction(MoveBy::create(1, {1, 1}));
    c->schedule("t", [](float) {});
    // Without this reference the removal could free p, and c with it, before the checks below read
    // c.
    RefPtr<Node> keep(p);
    // Without an argument the removal also cleans up, and it must reach c although only p is taken
    // out. removeFromParent(false) would leave the timer scheduled.
    p->removeFromParent();
    EXPECT_EQ(c->numberOfRunningActions(), 0u);
    EXPECT_FALSE(c->isScheduled("t"));
}

TEST_F(EngineTest, NodeRemovesItselfFromInsideATimerOfItsChild) {
    Node* p = addNode();
    for (int i = 0; i < 3; ++i) {
        Node* c = addNode(p);
        // The first callback to run removes all three children, its own node included, while the
        // timers of the other two are still due in the same frame. c is captured by value because
        // the loop variable is gone by then.
        c->schedule("t", [c](float) { c->getParent()->removeAllChildren(); });
    }
    frame();
    EXPECT_TRUE(p->getChildren().empty());
    // A timer left behind by a removed child would fire in this second frame.
    frame();
}

// One row of the table: the settings given to a 40 x 20 sprite and the box they must lead to, as
// origin and size in the parent's space. The rotation is in degrees.
struct BoxCase {
    const char* name;
    Vec2 position, anchor;
    float scaleX, scaleY, rotation;
    bool flipX, ignoreAnchor;
    Rect expected;
};

TEST_F(EngineTest, BoundingBoxIsTheAxisAlignedBoxOfTheTransformedContent) {
    // Scaled 2 by 0.5 about its centre, the content is 80 x 10 and starts at 100 - 40 = 60 and 100
    // - 5 = 95. A clockwise quarter turn about the corner sends (40, 0) to (0, -40) and (0, 20) to
    // (20, 0), so that box spans x 0 to 20 and y -40 to 0.
    const BoxCase cases[] = {
        {"centre anchor", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, false, false, {80, 90, 40, 20}},
        {"corner anchor", {100, 100}, {0, 0}, 1, 1, 0, false, false, {100, 100, 40, 20}},
        {"top-right anchor", {100, 100}, {1, 1}, 1, 1, 0, false, false, {60, 80, 40, 20}},
        {"scaled", {100, 100}, {0.5f, 0.5f}, 2, 0.5f, 0, false, false, {60, 95, 80, 10}},
        {"negative scale", {100, 100}, {0, 0}, -1, 1, 0, false, false, {60, 100, 40, 20}},
        {"quarter turn", {100, 100}, {0.5f, 0.5f}, 1, 1, 90, false, false, {90, 80, 20, 40}},
        {"quarter turn about a corner", {0, 0}, {0, 0}, 1, 1, 90, false, false, {0, -40, 20, 40}},
        // 40 x 20 turned 45 degrees: half-extents (20 + 10) / sqrt(2) on both axes.
        {"eighth turn", {0, 0}, {0.5f, 0.5f}, 1, 1, 45, false, false, {-21.2132f, -21.2132f, 42.4264f, 42.4264f}},
        {"flip keeps the box", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, true, false, {80, 90, 40, 20}},
        {"placed by corner", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, false, true, {100, 100, 40, 20}},
        {"corner-placed, scaled about its centre", {100, 100}, {0.5f, 0.5f}, 2, 2, 0, false, true,
         {80, 90, 80, 40}},
    };
    for (const BoxCase& c : cases) {
        // expectRect reports its own line on a failure, so this trace is what tells which row went
        // wrong.
        SCOPED_TRACE(c.name);
        Sprite* s = spriteOfSize(40, 20);
        scene->addChild(s);
        s->setPosition(c.position);
        s->setAnchorPoint(c.anchor);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        s->setRotation(c.rotation);
        s->setFlipX(c.flipX);
        // When set, the position means the lower left corner, but scaling still happens about the
        // anchor. The unscaled box from (100, 100) has its centre at (120, 110), so doubling it
        // gives 80 x 40 from (80, 90).
        s->ignoreAnchorPointForPosition(c.ignoreAnchor);
        Rect box = s->boundingBox();
        expectRect(box, c.expected.minX(), c.expected.minY(), c.expected.size.width, c.expected.size.height);
        s->setVisible(false);  // hidden nodes keep their boxes
        Rect hidden = s->boundingBox();
        EXPECT_EQ(hidden.origin, box.origin);
    }
}

TEST_F(EngineTest, RotationIsClockwise) {
    Node* n = addNode();
    n->setRotation(90);
    Vec2 p = n->convertToWorldSpace(Vec2(10, 0));  // a point to the right swings down
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.y, -10, 1e-5f);
}

TEST_F(EngineTest, ConversionIntoAScaledLayersSpace) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    layer->setScaleX(2);
    layer->setScaleY(0.5f);  // about its centre (160, 240)
    layer->setPosition(10, 0);
    // The offset moves the layer's centre to (170, 240), and the centre is the one point that the
    // scale leaves in place.
    Vec2 local = layer->convertToNodeSpace(Vec2(170, 240));
    EXPECT_NEAR(local.x, 160, 1e-4f);
    EXPECT_NEAR(local.y, 240, 1e-4f);
    // Undoes the offset and the scale about the centre: x is 160 + (250 - 170) / 2 = 200, y is 240
    // + (260 - 240) / 0.5 = 280.
    local = layer->convertToNodeSpace(Vec2(250, 260));
    EXPECT_NEAR(local.x, 200, 1e-4f);
    EXPECT_NEAR(local.y, 280, 1e-4f);
    Vec2 back = layer->convertToWorldSpace(local);
    EXPECT_NEAR(back.x, 250, 1e-4f);
    EXPECT_NEAR(back.y, 260, 1e-4f);

    Node* child = addNode(layer);
    child->setPosition(20, 30);
    child->setRotation(180);
    // The point lies 5 to the right of the child's origin, and the half turn makes that -5. The
    // layer's uneven scale is applied on the way out and must cancel on the way back in.
    Vec2 inChild = child->convertToNodeSpace(layer->convertToWorldSpace(Vec2(25, 30)));
    EXPECT_NEAR(inChild.x, -5, 1e-4f);
    EXPECT_NEAR(inChild.y, 0, 1e-4f);
}

TEST_F(EngineTest, LayersAndScenesCoverTheWindowFromTheCorner) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    EXPECT_EQ(layer->getContentSize(), Size(320, 480));
    expectRect(layer->boundingBox(), 0, 0, 320, 480);
    expectRect(scene->boundingBox(), 0, 0, 320, 480);
    // Sprites turn and scale about their middle, plain nodes about their own origin. Tests that
    // set no anchor rest on these defaults.
    EXPECT_EQ(Sprite::create()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2(0, 0));
}

TEST_F(EngineTest, SpriteDrawsOneQuadThroughItsWorldTransform) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    layer->setPosition(10, 0);
    Sprite* s = spriteOfSize(40, 20);
    layer->addChild(s);
    s->setPosition(100, 100);
    s->setScale(2);
    s->setColor({10, 20, 30});
    s->setOpacity(128);
    s->setFlipX(true);
    RenderQueue q;
    // Starting from the identity, the vertices come out in world points. No visible area is set on
    // the queue, so position cannot drop the quad.
    scene->visit(q, AffineTransform::identity());
    ASSERT_EQ(q.size(), 1u);
    const Quad& quad = q.quads()[0];
    EXPECT_EQ(quad.texture, s->getTexture());
    // Box: (110,100) +- (40,20); corners bottom-left, bottom-right, top-left, top-right.
    EXPECT_FLOAT_EQ(quad.v[0].x, 70);
    EXPECT_FLOAT_EQ(quad.v[0].y, 80);
    EXPECT_FLOAT_EQ(quad.v[3].x, 150);
    EXPECT_FLOAT_EQ(quad.v[3].y, 120);
    // Flipped in x: the left corners show the picture's right edge; v = 0 at the top.
    EXPECT_EQ(quad.v[0].u, 1);
    EXPECT_EQ(quad.v[1].u, 0);
    EXPECT_EQ(quad.v[0].v, 1);
    EXPECT_EQ(quad.v[2].v, 0);
    // The opacity goes into alpha alone: the colour stays 10, 20, 30 and is not multiplied by 128
    // / 255.
    EXPECT_EQ(quad.v[0].color.r, 10);
    EXPECT_EQ(quad.v[0].color.g, 20);
    EXPECT_EQ(quad.v[0].color.b, 30);
    EXPECT_EQ(quad.v[0].color.a, 128);
    EXPECT_EQ(quad.blend, BlendFunc::alpha());
}

TEST_F(EngineTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
    Sprite* a = spriteOfSize(10, 10);
    Sprite* b = spriteOfSize(10, 10);
    Sprite* behind = spriteOfSize(10, 10);
    scene->addChild(a, 1);
    // Added last but at depth -1, so it must be the first quad in the queue.
    scene->addChild(behind, -1);
    a->addChild(b);
    RenderQueue q;
    scene->visit(q, AffineTransform::identity());
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q.quads()[0].texture, behind->getTexture());
    a->setVisible(false);
    // Visits add to what the queue already holds, so the count below needs an empty one.
    q.clear();
    scene->visit(q, AffineTransform::identity());
    EXPECT_EQ(q.size(), 1u);
}

TEST_F(EngineTest, SpritePictureChangesByFileName) {
    // A file that cannot be loaded still gives a usable sprite, which keeps the name it was asked
    // for.
    Sprite* s = Sprite::create("missing_picture.png");
    EXPECT_EQ(s->fileName(), "missing_picture.png");
    EXPECT_EQ(s->dumpName(), "missing_picture.png");
    EXPECT_EQ(s->getContentSize(), Size(64, 64));  // the placeholder
    s->setTexture(makeTexture("wide.png", 100, 10));
    EXPECT_EQ(s->getContentSize(), Size(100, 10));
    s->setTexture("other_missing.png");
    EXPECT_EQ(s->fileName(), "other_missing.png");
    EXPECT_NE(s->getTexture(), nullptr);
}
