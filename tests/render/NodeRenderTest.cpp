// A small scene tree visited into a queue and drawn: anchor, scale, rotation,
// flip, parents' transforms, z-order, tint and opacity, a label.
#include "RenderFixture.h"
#include "core/Node.h"
#include "media/Label.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"

using eng::Color3B;
using eng::Color4B;
using eng::Node;
using eng::Sprite;
using eng::Texture;
using eng::Vec2;
using rendertest::near;
using rendertest::Rgba;

namespace {

// These are the colours that frame pixels are checked against; black is also what the tests expect
// wherever nothing has been drawn.
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// Four 4x4 blocks: red top-left, green top-right, blue bottom-left, white bottom-right.
Color4B quadrants(int x, int y) {
    // The picture's y counts downward from its top row, so y of 4 and above is the lower half,
    // while scene points count y upward.
    bool right = x >= 4, bottom = y >= 4;
    if (!bottom) return right ? Color4B{0, 255, 0, 255} : Color4B{255, 0, 0, 255};
    return right ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 255, 255};
}

// Each test hangs nodes under root_, calls visitAndDraw() and then samples the frame. Positions
// are in points, with two frame pixels to a point, so the 640 x 960 frame spans 320 x 480 points
// and (160, 240) is its middle.
class NodeRenderTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        open(640, 960);
        root_ = Node::create();
        quadrants_ = image("quadrants.png", 8, 8, quadrants);
    }
    void TearDown() override {
        // The nodes refer to textures obtained through the fixture, so the tree is let go while
        // the fixture is still up.
        root_.reset();
        RenderFixture::TearDown();
    }
    // An 80 x 80 point sprite of the four-colour picture.
    Sprite* sprite(float x, float y) {
        Sprite* s = Sprite::create();
        s->setTexture(quadrants_);
        // The 8 x 8 picture is stretched tenfold, which makes each colour a 40-point square.
        s->setContentSize(eng::Size(80, 80));
        s->setPosition(x, y);
        root_->addChild(s);
        return s;
    }
    Sprite* solid(Color4B colour, float x, float y, int z) {
        // The counter gives each solid its own file name, so two colours in one test never share
        // one.
        Texture* t = image("solid" + std::to_string(solids_++) + ".png", 4, 4, [=](int, int) { return colour; });
        Sprite* s = Sprite::create();
        s->setTexture(t);
        s->setContentSize(eng::Size(60, 60));
        s->setPosition(x, y);
        root_->addChild(s, z);
        return s;
    }
    void visitAndDraw() {
        // Tests that draw more than once would otherwise add the new visit to the commands of the
        // last one.
        queue_.clear();
        // With identity as the outermost transform and root_ left unmoved, the position of a
        // direct child is its place on screen in points.
        root_->visit(queue_, eng::AffineTransform::identity());
        draw();
    }
    // The colours of the four quarters of an 80-point box centred at (x, y):
    // top-left, top-right, bottom-left, bottom-right.
    void expectQuarters(float x, float y, Rgba tl, Rgba tr, Rgba bl, Rgba br) {
        // Samples lie 20 points from the centre on both axes, the middle of each 40-point quarter,
        // well away from seams where neighbouring colours could blend.
        EXPECT_TRUE(near(pointPixel(x - 20, y + 20), tl)) << "top-left";
        EXPECT_TRUE(near(pointPixel(x + 20, y + 20), tr)) << "top-right";
        EXPECT_TRUE(near(pointPixel(x - 20, y - 20), bl)) << "bottom-left";
        EXPECT_TRUE(near(pointPixel(x + 20, y - 20), br)) << "bottom-right";
    }

    // The only owning pointer here. Sprites are passed around raw, so don't use one after root_
    // has dropped its children.
    eng::RefPtr<Node> root_;
    Texture* quadrants_ = nullptr;
    int solids_ = 0;
};

TEST_F(NodeRenderTest, SpriteIsCentredOnItsPositionByDefault) {
    sprite(160, 240);
    visitAndDraw();
    expectQuarters(160, 240, kRed, kGreen, kBlue, kWhite);
    // Half the box is 40 points, so 44 is just outside it: this catches a sprite drawn too large.
    EXPECT_TRUE(near(pointPixel(160, 240 + 44), kBlack));
    EXPECT_TRUE(near(pointPixel(160 - 44, 240), kBlack));
}

TEST_F(NodeRenderTest, AnchorPicksThePointOfTheBoxAtThePosition) {
    sprite(100, 100)->setAnchorPoint(Vec2(0, 0));
    visitAndDraw();
    // With the bottom-left corner at (100, 100), the 80-point box has its centre at (140, 140).
    expectQuarters(140, 140, kRed, kGreen, kBlue, kWhite);
    EXPECT_TRUE(near(pointPixel(96, 140), kBlack));
}

TEST_F(NodeRenderTest, ScaleStretchesEachAxisAboutTheAnchor) {
    Sprite* s = sprite(160, 240);
    s->setScaleX(2);
    s->setScaleY(0.5f);
    visitAndDraw();
    // 160 x 40 points around the centre.
    EXPECT_TRUE(near(pointPixel(160 - 70, 240 + 10), kRed));
    EXPECT_TRUE(near(pointPixel(160 + 70, 240 - 10), kWhite));
    // The scaled box reaches 20 points up and 80 sideways, so 24 and 84 both fall 4 points
    // outside.
    EXPECT_TRUE(near(pointPixel(160, 240 + 24), kBlack));
    EXPECT_TRUE(near(pointPixel(160 + 84, 240), kBlack));
}

TEST_F(NodeRenderTest, RotationIsClockwiseInDegrees) {
    sprite(160, 240)->setRotation(90);
    visitAndDraw();
    // A quarter turn clockwise takes the top-left quarter to the top-right.
    expectQuarters(160, 240, kBlue, kRed, kWhite, kGreen);
}

TEST_F(NodeRenderTest, FlipMirrorsThePictureInItsBox) {
    struct Case {
        bool flipX, flipY;
        Rgba tl, tr, bl, br;
    };
    const Case cases[] = {
        {true, false, kGreen, kRed, kWhite, kBlue},
        {false, true, kBlue, kWhite, kRed, kGreen},
        {true, true, kWhite, kBlue, kGreen, kRed},
    };
    for (const Case& c : cases) {
        // All cases run in one fixture, so the previous case's sprite has to go first.
        root_->removeAllChildren();
        Sprite* s = sprite(160, 240);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        visitAndDraw();
        // Names the failing case in the messages, until the end of this pass of the loop.
        SCOPED_TRACE(std::string("flipX ") + (c.flipX ? "on" : "off") + ", flipY " + (c.flipY ? "on" : "off"));
        expectQuarters(160, 240, c.tl, c.tr, c.bl, c.br);
    }
}

TEST_F(NodeRenderTest, ParentsTransformsCarryToTheirChildren) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    root_->addChild(parent);
    Sprite* child = Sprite::create();
    child->setTexture(quadrants_);
    child->setContentSize(eng::Size(40, 40));
    child->setPosition(20, 30);
    parent->addChild(child);
    visitAndDraw();
    // The child's centre lands at (100 + 2 * 20, 100 + 2 * 30), 80 points wide.
    expectQuarters(140, 160, kRed, kGreen, kBlue, kWhite);
}

TEST_F(NodeRenderTest, HigherZDrawsOverLowerWhateverTheOrderOfArrival) {
    // Added first yet expected on top, so order of arrival alone would fail. The 60-point squares
    // cover x 120 to 180, 140 to 200 and 160 to 220, each also 20 points higher than the last.
    solid({255, 0, 0, 255}, 150, 230, 1);
    solid({0, 255, 0, 255}, 170, 250, 0);
    solid({0, 0, 255, 255}, 190, 270, 0);  // same z as green, arrives later: over it
    visitAndDraw();
    EXPECT_TRUE(near(pointPixel(160, 240), kRed));    // red over green
    EXPECT_TRUE(near(pointPixel(190, 262), kBlue));   // blue over green
    EXPECT_TRUE(near(pointPixel(171, 271), kBlue));   // blue where it meets green
    EXPECT_TRUE(near(pointPixel(130, 210), kRed));
}

TEST_F(NodeRenderTest, ColourTintsAndOpacityFades) {
    Sprite* s = solid({255, 255, 255, 255}, 160, 240, 0);
    s->setColor(Color3B{255, 0, 0});
    s->setOpacity(128);
    visitAndDraw();
    // White times the red tint is 255, and 255 * 128 / 255 over black leaves 128.
    EXPECT_TRUE(near(pointPixel(160, 240), {128, 0, 0, 255}));
}

TEST_F(NodeRenderTest, HiddenNodeAndItsChildrenAreNotDrawn) {
    Sprite* s = sprite(160, 240);
    Sprite* child = Sprite::create();
    child->setTexture(quadrants_);
    s->addChild(child);
    s->setVisible(false);
    visitAndDraw();
    EXPECT_TRUE(near(pointPixel(160, 240), kBlack));
    // A black pixel alone could hide a child drawn elsewhere; an empty queue shows that the visit
    // recorded nothing for either node.
    EXPECT_EQ(queue_.size(), 0u);
}

TEST_F(NodeRenderTest, LabelDrawsItsTextInItsColourAtItsMeasuredSize) {
    eng::LabelTTF* label = eng::LabelTTF::create("HH", "NoSuchFont", 40);
    label->setColor(Color3B{0, 0, 255});
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(10, 10);
    root_->addChild(label);
    visitAndDraw();
    // A copy of the two-letter size, kept because the lambda and the width check below still need
    // it after the text changes.
    eng::Size size = label->getContentSize();
    EXPECT_GT(size.width, 40);
    int blue = 0, other = 0;
    // Walks one pixel row through the label's mid-height; its left edge at 10 points is pixel 20.
    for (int x = 0; x < int(size.width * 2); ++x) {
        Rgba p = framePixel(20 + x, int((10 + size.height / 2) * 2));
        // Dimmer blue pixels at the glyph edges count as neither, since only red or green marks a
        // wrong colour.
        if (near(p, kBlue, 4)) ++blue;
        else if (p.r != 0 || p.g != 0) ++other;
    }
    EXPECT_GT(blue, 10);
    EXPECT_EQ(other, 0);
    // New text makes a new texture, drawn anew: the second H is gone.
    auto litInRightHalf = [&] {
        // Counts pixels more than half blue in the last 40% of the old width. Starting at 0.6
        // rather than 0.5 leaves a margin beside the first H.
        int lit = 0;
        for (int y = 20; y < int((10 + size.height) * 2); ++y)
            for (int x = int((10 + size.width * 0.6f) * 2); x < int((10 + size.width) * 2); ++x) lit += framePixel(x, y).b > 128;
        return lit;
    };
    EXPECT_GT(litInRightHalf(), 20);
    label->setString("H");
    visitAndDraw();
    EXPECT_LT(label->getContentSize().width, size.width);
    EXPECT_EQ(litInRightHalf(), 0);
}

// The background's picture and the particles' share a page; premultiplied,
// alpha and additive blending share a draw call too.
TEST_F(NodeRenderTest, ParticlesDrawAdditivelyInOneCall) {
    // 60 points times 6 is 360, enough to put green behind every particle and both sample points.
    solid({0, 200, 0, 255}, 160, 240, 0)->setScale(6);
    Texture* dot = image("dot.png", 4, 4, [](int, int) { return Color4B{255, 255, 255, 255}; });
    eng::ParticleSystem* particles = eng::ParticleSystem::createWithTotalParticles(30);
    eng::ParticleSystem::Settings& s = particles->settings();
    s.life = 10;
    // In 0.1 seconds this rate would give 100 particles, so the limit of 30 is reached in a single
    // update, and a life of 10 keeps them all alive.
    s.emissionRate = 1000;
    s.startSize = s.endSize = 20;
    s.startColor = s.endColor = eng::Color4F{0.5f, 0, 0, 1};
    s.startColorVar = s.endColorVar = eng::Color4F{0, 0, 0, 0};
    particles->setTexture(dot);
    particles->setPosition(160, 240);
    root_->addChild(particles, 1);
    particles->update(0.1f);
    // Stops the test here if the count is off, since the colour sums below depend on it.
    ASSERT_EQ(particles->particleCount(), 30u);
    visitAndDraw();
    EXPECT_EQ(backend_->renderer().drawCallsLastFrame(), 1);
    // Thirty half-red particles on one spot add up to full red over the green.
    EXPECT_TRUE(near(pointPixel(160, 240), {255, 200, 0, 255}));
    // A 20-point particle reaches 10 points from its centre, so 14 shows plain background.
    EXPECT_TRUE(near(pointPixel(160 + 14, 240), {0, 200, 0, 255}));
}

}  // namespace
