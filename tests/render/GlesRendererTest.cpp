// GlesRenderer over hand-made queues: placement, colour, blending, batching,
// pictures that fail, labels, screenshots and a lost context.
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "RenderFixture.h"
#include "media/Label.h"
#include "media/FontLibrary.h"
#include "media/PictureLoader.h"
#include "render/gles/GlesTextureStore.h"

using eng::BlendFunc;
using eng::Color4B;
using eng::Rect;
using eng::Texture;
using rendertest::makeQuad;
using rendertest::near;
using rendertest::Rgba;

namespace {

// As a vertex colour, white multiplies by one and leaves the picture as it is.
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};
// The result is source x (1 - destination) + 0: white over black gives white, and white over white
// gives black.
const BlendFunc kXray{eng::blend::ONE_MINUS_DST_COLOR, eng::blend::ZERO};

// Bytes of a w x h picture decoded ahead: the loader lays it out for a page,
// its edge repeated around it.
constexpr std::size_t laidOutBytes(int w, int h) {
    constexpr int pad = eng::gles::PagePacker::kPadding;
    return std::size_t(w + 2 * pad) * std::size_t(h + 2 * pad) * 4u;
}

// Four 4x4 blocks: red top-left, green top-right, blue bottom-left, white bottom-right.
Color4B quadrants(int x, int y) {
    // Row 0 is the top of the picture, as in the PNG file, so y >= 4 is the lower half.
    bool right = x >= 4, bottom = y >= 4;
    if (!bottom) return right ? Color4B{0, 255, 0, 255} : Color4B{255, 0, 0, 255};
    return right ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 255, 255};
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class GlesRendererTest : public rendertest::RenderFixture {
protected:
    // One frame of the pictures side by side, 60 points apart.
    void drawInARow(eng::gles::GlesRenderer& renderer, const std::vector<Texture*>& pictures) {
        row_.clear();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            row_.add(rendertest::makeQuad(pictures[i], Rect(float(i) * 60, 0, 50, 50)));
        renderer.drawFrame(row_, rendertest::kDesign, 320, 480);
    }

private:
    eng::RenderQueue row_;
};

struct FrameCase {
    int width, height;
};

class ExactFitTest : public rendertest::RenderFixture, public ::testing::WithParamInterface<FrameCase> {};

// The 320 x 480 point window is scaled on its own on each axis, with no bars and no kept aspect
// ratio. At 800 x 600 the scales are 2.5 and 1.25, so the quad covers 200-400 across and 150-300
// up.
TEST_P(ExactFitTest, WindowPointsStretchOverTheFrameOnEachAxis) {
    open(GetParam().width, GetParam().height);
    queue_.add(makeQuad(nullptr, Rect(80, 120, 80, 120)));
    draw();
    // Edges can fall inside a pixel: at 301 x 707 the left edge lies at 75.25 and the right one at
    // 150.5. The probes below therefore stay a pixel or two off each edge: columns 76 and 148 must
    // be white, 73 and 151 black.
    const float sx = width_ / 320.0f, sy = height_ / 480.0f;
    // Just inside and just outside each edge of (80, 120)-(160, 240), in frame pixels.
    EXPECT_TRUE(near(framePixel(int(80 * sx) + 1, int(180 * sy)), {255, 255, 255, 255}));
    EXPECT_TRUE(near(framePixel(int(160 * sx) - 2, int(180 * sy)), {255, 255, 255, 255}));
    EXPECT_TRUE(near(framePixel(int(120 * sx), int(120 * sy) + 1), {255, 255, 255, 255}));
    EXPECT_TRUE(near(framePixel(int(120 * sx), int(240 * sy) - 2), {255, 255, 255, 255}));
    EXPECT_TRUE(near(framePixel(int(80 * sx) - 2, int(180 * sy)), kBlack));
    EXPECT_TRUE(near(framePixel(int(160 * sx) + 1, int(180 * sy)), kBlack));
    EXPECT_TRUE(near(framePixel(int(120 * sx), int(120 * sy) - 2), kBlack));
    EXPECT_TRUE(near(framePixel(int(120 * sx), int(240 * sy) + 1), kBlack));
}

INSTANTIATE_TEST_SUITE_P(Frames, ExactFitTest,
                         ::testing::Values(FrameCase{640, 960}, FrameCase{320, 480}, FrameCase{800, 600},
                                           FrameCase{301, 707}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence
                             // "640x960" with a plain x.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(GlesRendererTest, PictureIsUprightWithTheOriginAtTheBottomLeft) {
    open(640, 960);
    Texture* picture = image("quadrants.png", 8, 8, quadrants);
    // Each block of the picture covers 160 x 240 points. The probes sit in the block centres,
    // where smoothing along the borders cannot reach.
    queue_.add(makeQuad(picture, Rect(0, 0, 320, 480)));
    draw();
    EXPECT_TRUE(near(pointPixel(80, 360), {255, 0, 0, 255}));    // top-left
    EXPECT_TRUE(near(pointPixel(240, 360), {0, 255, 0, 255}));   // top-right
    EXPECT_TRUE(near(pointPixel(80, 120), {0, 0, 255, 255}));    // bottom-left
    EXPECT_TRUE(near(pointPixel(240, 120), {255, 255, 255, 255}));  // bottom-right
}

struct ColourCase {
    const char* name;
    Color4B picture;
    Color4B vertex;  // tint and opacity
    Rgba expected;   // over a blue background
};

class VertexColourTest : public rendertest::RenderFixture, public ::testing::WithParamInterface<ColourCase> {};

// The drawn colour is picture x vertex / 255 in each channel, alpha included, and is then blended
// by its alpha. For grey_tint, 200 x 128 / 255 gives 100.
TEST_P(VertexColourTest, TintAndOpacityMultiplyThePicture) {
    const ColourCase& c = GetParam();
    open(320, 480);
    // One colour all over, so the result does not depend on which texel is sampled.
    Texture* picture = image("p.png", 4, 4, [&](int, int) { return c.picture; });
    queue_.add(makeQuad(nullptr, Rect(0, 0, 320, 480), Color4B{0, 0, 255, 255}));
    queue_.add(makeQuad(picture, Rect(100, 100, 100, 100), c.vertex));
    draw();
    EXPECT_TRUE(near(pointPixel(150, 150), c.expected));
}

// In half_opacity, white at alpha 128 adds 128 to each channel and the blue below keeps 127/255 of
// itself: red 128, blue 128 + 127 = 255. In picture_alpha the same alpha comes from the picture
// instead of the vertex and leaves 127 of the blue.
INSTANTIATE_TEST_SUITE_P(
    Colours, VertexColourTest,
    ::testing::Values(ColourCase{"plain", {200, 100, 50, 255}, kWhite, {200, 100, 50, 255}},
                      ColourCase{"red_tint", {255, 255, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}},
                      ColourCase{"grey_tint", {200, 100, 50, 255}, {128, 128, 128, 255}, {100, 50, 25, 255}},
                      ColourCase{"half_opacity", {255, 255, 255, 255}, {255, 255, 255, 128}, {128, 128, 255, 255}},
                      ColourCase{"transparent", {255, 255, 255, 255}, {255, 255, 255, 0}, {0, 0, 255, 255}},
                      ColourCase{"picture_alpha", {255, 0, 0, 128}, kWhite, {128, 0, 127, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BlendCase {
    const char* name;
    Color4B below, above;
    BlendFunc blend;
    Rgba expected;
};

class BlendTest : public rendertest::RenderFixture, public ::testing::WithParamInterface<BlendCase> {};

// Two quads with different blending share one queue, so a blend function that leaked from one to
// the other would spoil one of the two probes.
TEST_P(BlendTest, BlendFunctionIsTheQuadsOwn) {
    const BlendCase& c = GetParam();
    open(320, 480);
    Texture* lens = image("lens.png", 4, 4, [&](int, int) { return c.above; });
    queue_.add(makeQuad(nullptr, Rect(0, 0, 320, 480), c.below));
    queue_.add(makeQuad(lens, Rect(100, 100, 100, 100), kWhite, c.blend));
    draw();
    EXPECT_TRUE(near(pointPixel(150, 150), c.expected));
    // Beside the lens the lower quad must be unchanged.
    EXPECT_TRUE(near(pointPixel(50, 50), {c.below.r, c.below.g, c.below.b, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Blends, BlendTest,
    ::testing::Values(
        // The X-ray lens: its colour times one minus what lies below.
        BlendCase{"xray_white_lens_inverts", {200, 100, 50, 255}, {255, 255, 255, 255}, kXray, {55, 155, 205, 255}},
        BlendCase{"xray_blue_lens_tints", {200, 100, 50, 255}, {0, 0, 255, 255}, kXray, {0, 0, 205, 255}},
        BlendCase{"additive", {200, 0, 0, 255}, {0, 200, 0, 128}, BlendFunc::additive(), {200, 100, 0, 255}},
        BlendCase{"alpha", {200, 0, 0, 255}, {0, 200, 0, 128}, BlendFunc::alpha(), {100, 100, 0, 255}},
        // Opaque pictures: drawn without blending where that gives the same pixels, blended where not.
        BlendCase{"additive_opaque_lens_still_adds", {200, 0, 0, 255}, {0, 200, 0, 255}, BlendFunc::additive(),
                  {200, 200, 0, 255}},
        BlendCase{"alpha_opaque_lens_covers", {200, 0, 0, 255}, {0, 200, 0, 255}, BlendFunc::alpha(), {0, 200, 0, 255}},
        BlendCase{"premultiplied_opaque_lens_covers", {200, 0, 0, 255}, {0, 200, 0, 255},
                  BlendFunc{eng::blend::ONE, eng::blend::ONE_MINUS_SRC_ALPHA}, {0, 200, 0, 255}},
        BlendCase{"xray_opaque_lens_still_inverts", {200, 100, 50, 255}, {255, 255, 255, 255}, kXray,
                  {55, 155, 205, 255}},
        // The lens sits on a premultiplied page; blends without a premultiplied
        // form see its straight colour again, whatever its alpha.
        BlendCase{"xray_translucent_lens_keeps_its_colour", {0, 0, 0, 255}, {200, 100, 50, 128}, kXray,
                  {200, 100, 50, 255}},
        BlendCase{"premultiplied_translucent_lens", {0, 0, 100, 255}, {200, 0, 0, 128},
                  BlendFunc{eng::blend::ONE, eng::blend::ONE_MINUS_SRC_ALPHA}, {200, 0, 50, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// Small pictures share a page; pictures too big for one have textures of
// their own. Quads of one texture and blend share a draw call when those
// drawn between them lie apart from them on the screen (a gap of a point
// or more here); quads that overlap, or whose edges touch, keep their order.
TEST_F(GlesRendererTest, QuadsOfOneTextureAndBlendShareADrawCallWhereTheOrderAllows) {
    open(320, 480);
    Texture* a = image("a.png", 4, 4, [](int, int) { return Color4B{255, 0, 0, 255}; });
    Texture* b = image("b.png", 4, 4, [](int, int) { return Color4B{0, 255, 0, 255}; });
    const int wide = eng::gles::GlesTextureStore::kMaxPagedSide + 1;
    Texture* bigA = image("bigA.png", wide, 2, [](int, int) { return Color4B{255, 0, 0, 255}; });
    Texture* bigB = image("bigB.png", wide, 2, [](int, int) { return Color4B{0, 255, 0, 255}; });
    struct Case {
        const char* name;
        std::function<eng::Quad(int)> quadAt;
        int drawCalls;
        Rgba last;  // seen where the last quad lies
    };
    constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
    auto apart = [](int i) { return Rect(float(i % 10) * 30, float(i / 10) * 30, 20, 20); };
    auto touching = [](int i) { return Rect(float(i) * 8, 0, 8, 20); };
    auto same = [](int) { return Rect(0, 0, 20, 20); };
    // Each quad overlaps the one before it only.
    auto chain = [](int i) { return Rect(float(i) * 7, 0, 10, 20); };
    const Case cases[] = {
        {"one texture", [&](int i) { return makeQuad(a, apart(i)); }, 1, kRed},
        {"plain colour", [&](int i) { return makeQuad(nullptr, apart(i)); }, 1, {255, 255, 255, 255}},
        {"alternating pictures on a page", [&](int i) { return makeQuad(i % 2 ? b : a, apart(i)); }, 1, kGreen},
        {"alternating pictures of their own, apart", [&](int i) { return makeQuad(i % 2 ? bigB : bigA, apart(i)); },
         2, kGreen},
        {"alternating pictures of their own, touching",
         [&](int i) { return makeQuad(i % 2 ? bigB : bigA, touching(i)); }, 40, kGreen},
        {"alternating pictures of their own, in one place",
         [&](int i) { return makeQuad(i % 2 ? bigB : bigA, same(i)); }, 40, kGreen},
        {"alternating pictures of their own, each over the one before",
         [&](int i) { return makeQuad(i % 2 ? bigB : bigA, chain(i)); }, 40, kGreen},
        {"alpha and additive on a page",
         [&](int i) { return makeQuad(a, apart(i), kWhite, i % 2 ? BlendFunc::additive() : BlendFunc::alpha()); }, 1,
         kRed},
        {"alpha and additive on a picture of its own, apart",
         [&](int i) { return makeQuad(bigA, apart(i), kWhite, i % 2 ? BlendFunc::additive() : BlendFunc::alpha()); },
         2, kRed},
        {"alpha and X-ray on a page, apart",
         [&](int i) { return makeQuad(a, apart(i), kWhite, i % 2 ? kXray : BlendFunc::alpha()); }, 2, kRed},
        {"alpha and X-ray on a page, in one place",
         [&](int i) { return makeQuad(a, same(i), kWhite, i % 2 ? kXray : BlendFunc::alpha()); }, 40, kBlack},
        {"two runs", [&](int i) { return makeQuad(i < 20 ? bigA : bigB, apart(i)); }, 2, kGreen},
    };
    for (const Case& c : cases) {
        queue_.clear();
        for (int i = 0; i < 40; ++i) queue_.add(c.quadAt(i));
        draw();
        EXPECT_EQ(backend_->renderer().drawCallsLastFrame(), c.drawCalls) << c.name;
        // What the queue drew last is on top.
        const eng::Quad q = c.quadAt(39);
        const float x = (q.v[0].x + q.v[3].x) / 2, y = (q.v[0].y + q.v[3].y) / 2;
        EXPECT_TRUE(near(pointPixel(x, y), c.last)) << c.name;
    }
    // Each picture went up once, however many frames drew it.
    EXPECT_EQ(backend_->renderer().textureUploads(), 4u);
    // The last case drew a then b: the runs land where they belong.
    EXPECT_TRUE(near(pointPixel(10, 10), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pointPixel(10, 100), {0, 255, 0, 255}));
}

// Two small pictures side by side on a page, each stretched over the whole
// frame: the edge rows and columns show the picture's own edge, as a
// texture of its own clamps to, never its neighbour on the page.
TEST_F(GlesRendererTest, PictureOnAPageSamplesItsOwnEdgeOnly) {
    open(640, 960);
    Texture* red = image("red.png", 3, 3, [](int, int) { return Color4B{255, 0, 0, 255}; });
    Texture* green = image("green.png", 3, 3, [](int, int) { return Color4B{0, 255, 0, 255}; });
    for (Texture* picture : {red, green, red}) {
        queue_.clear();
        queue_.add(makeQuad(red, Rect(0, 0, 1, 1)));  // both go up, next to each other
        queue_.add(makeQuad(green, Rect(2, 0, 1, 1)));
        queue_.add(makeQuad(picture, Rect(0, 0, 320, 480)));
        draw();
        const Rgba expected = picture == red ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
        for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 959}, {639, 959}, {320, 0}, {0, 480}, {639, 480}}) {
            EXPECT_EQ(framePixel(x, y).r, expected.r) << x << "," << y;
            EXPECT_EQ(framePixel(x, y).g, expected.g) << x << "," << y;
        }
    }
    EXPECT_EQ(backend_->renderer().drawCallsLastFrame(), 1);
}

// A page keeps a picture a scene still draws while its neighbours go and
// new ones come: nothing is written over it.
TEST_F(GlesRendererTest, PictureStillHeldOnAPageSurvivesItsNeighboursGoing) {
    open(320, 480);
    Texture* kept = image("kept.png", 8, 8, [](int, int) { return Color4B{255, 0, 0, 255}; });
    for (int round = 0; round < 4; ++round) {
        const Color4B colour{0, uint8_t(60 * round + 60), 255, 255};
        std::string name = "passing" + std::to_string(round) + ".png";
        rendertest::writePng(tempPath(name), 8, 8, [&](int, int) { return colour; });
        eng::RefPtr<Texture> passing(Texture::createImage(name, tempPath(name), 8, 8));
        eng::AutoreleasePool::drain();
        queue_.clear();
        queue_.add(makeQuad(kept, Rect(0, 0, 100, 100)));
        queue_.add(makeQuad(passing.get(), Rect(100, 0, 100, 100)));
        draw();
        EXPECT_TRUE(near(pointPixel(50, 50), {255, 0, 0, 255})) << round;
        EXPECT_TRUE(near(pointPixel(150, 50), {colour.r, colour.g, colour.b, 255})) << round;
        EXPECT_EQ(backend_->renderer().drawCallsLastFrame(), 1) << round;
    }
}

TEST_F(GlesRendererTest, QueueLongerThanSixteenBitIndicesReachIsSplit) {
    open(320, 480);
    // At four corners a quad, 20000 quads have 80000 vertices, while a 16-bit index reaches 65536,
    // or 16384 quads. Two draw calls are the fewest that can hold them.
    const int count = 20000;
    for (int i = 0; i < count - 1; ++i) queue_.add(makeQuad(nullptr, Rect(0, 0, 1, 1), {255, 0, 0, 255}));
    // The last quad falls in the second call. If its indices or vertex offset were wrong, the
    // green would not land here.
    queue_.add(makeQuad(nullptr, Rect(100, 100, 50, 50), {0, 255, 0, 255}));
    draw();
    EXPECT_EQ(backend_->renderer().drawCallsLastFrame(), 2);
    EXPECT_TRUE(near(pointPixel(125, 125), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pointPixel(200, 200), kBlack));
}

TEST_F(GlesRendererTest, PictureThatCannotBeDecodedDrawsMagentaWithOneLogLine) {
    open(320, 480);
    std::string good = tempPath("good.png");
    rendertest::writePng(good, 16, 16, [](int, int) { return Color4B{0, 255, 0, 255}; });
    std::vector<uint8_t> bytes = fileBytes(good);
    struct Case {
        const char* name;
        std::vector<uint8_t> content;
    };
    // The three files fail at different points: a real PNG cut in half still has a good header,
    // the second has no header at all, and the third has no bytes.
    const Case cases[] = {
        {"Truncated.png", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)},
        {"Garbage.png", std::vector<uint8_t>(300, 0x5a)},
        {"Empty.png", {}},
    };
    std::vector<Texture*> textures;
    for (const Case& c : cases) {
        std::string path = tempPath(c.name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.content.data()),
                                                    static_cast<std::streamsize>(c.content.size()));
        // The size is handed in and not read from the file, so the failure first shows when the
        // renderer decodes the picture.
        textures.push_back(keep(Texture::createImage(c.name, path, 16, 16)));
    }
    textures.push_back(keep(Texture::createImageData("Embedded_Junk.png", std::vector<uint8_t>(64, 1), 16, 16)));
    // Several frames, because a failure that was not remembered would be decoded and logged again
    // in each.
    for (int frame = 0; frame < 3; ++frame) {
        queue_.clear();
        for (std::size_t i = 0; i < textures.size(); ++i) {
            // Boxes 60 wide at x = 0, 80, 160 and 240; the probe below takes the middle of each,
            // 30 points in.
            queue_.add(makeQuad(textures[i], Rect(float(i) * 80, 0, 60, 60)));
        }
        draw();
    }
    for (std::size_t i = 0; i < textures.size(); ++i) {
        EXPECT_TRUE(near(pointPixel(float(i) * 80 + 30, 30), kMagenta)) << textures[i]->name();
        EXPECT_EQ(logLinesContaining(textures[i]->name()), 1) << textures[i]->name();
    }
    // Not again when the pictures go up anew in a new context.
    ASSERT_TRUE(backend_->replaceContext(nullptr));
    // The queue still holds the last frame's quads, so the same textures are asked for in the new
    // context.
    draw();
    EXPECT_TRUE(near(pointPixel(30, 30), kMagenta));
    EXPECT_EQ(logLinesContaining(textures[0]->name()), 1);
}

TEST_F(GlesRendererTest, PlaceholderTextureIsMagentaWithoutALogLine) {
    open(320, 480);
    Texture* missing = keep(Texture::createPlaceholder("Nowhere.png"));
    queue_.add(makeQuad(missing, Rect(0, 0, 64, 64)));
    draw();
    EXPECT_TRUE(near(pointPixel(32, 32), kMagenta));
    // A placeholder is known to have no picture, so drawing it is no new failure to report.
    EXPECT_EQ(logLinesContaining("Nowhere.png"), 0);
}

TEST_F(GlesRendererTest, PictureHeldInMemoryIsDecodedFromItsBytes) {
    open(320, 480);
    std::string path = tempPath("embedded.png");
    rendertest::writePng(path, 8, 8, quadrants);
    // The file serves only to produce encoded bytes; the texture gets those and a name, not the
    // path.
    Texture* embedded = keep(Texture::createImageData("embedded", fileBytes(path), 8, 8));
    queue_.add(makeQuad(embedded, Rect(0, 0, 320, 480)));
    draw();
    EXPECT_TRUE(near(pointPixel(80, 360), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pointPixel(240, 120), {255, 255, 255, 255}));
}

TEST_F(GlesRendererTest, PictureOfAnotherSizeThanItsHeaderIsStretchedWithOneLogLine) {
    open(320, 480);
    std::string path = tempPath("Odd.png");
    rendertest::writePng(path, 8, 8, quadrants);
    // The file is 8 x 8 but the texture claims 32 x 16. The quad's texture coordinates must still
    // span the whole picture, so the corners keep their colours.
    Texture* odd = keep(Texture::createImage("Odd.png", path, 32, 16));
    queue_.add(makeQuad(odd, Rect(0, 0, 320, 480)));
    draw();
    draw();
    EXPECT_TRUE(near(pointPixel(80, 360), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pointPixel(240, 120), {255, 255, 255, 255}));
    EXPECT_EQ(logLinesContaining("Odd.png"), 1);
}

TEST_F(GlesRendererTest, LabelIsDrawnWhiteAndTintedByItsColour) {
    open(320, 480);
    const std::string font = eng::FontLibrary::fallbackPath();
    // The renderer installed the font library's metrics: a label's box is its drawn text.
    eng::Size size = eng::TextMetrics::current().measure("HH", font, 60);
    // SDL_ttf counts its inits, so this pair of TTF_Init and TTF_Quit leaves any other use of the
    // library in the process standing.
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* direct = TTF_OpenFont(font.c_str(), 60);
    ASSERT_NE(direct, nullptr);
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(direct, "HH", &w, &h), 0);
    TTF_CloseFont(direct);
    TTF_Quit();
    EXPECT_EQ(size.width, float(w));
    EXPECT_EQ(size.height, float(h));

    // The frame is as large as the window in points, and the texture has the size of the drawn
    // text, so one texel falls on one pixel and nothing is smoothed by scaling.
    Texture* text = keep(Texture::createText("HH", font, 60, w, h));
    queue_.add(makeQuad(text, Rect(0, 0, float(w), float(h)), Color4B{0, 255, 0, 255}));
    draw();
    // The bars of the letters are pure tint; the space between them is background.
    int tinted = 0, other = 0;
    // Half-covered pixels at the letter edges are darker green with no red or blue, so they count
    // as neither. Only a label drawn with its own colour instead of the tint would raise "other".
    for (int x = 0; x < w; ++x) {
        Rgba p = framePixel(x, h / 2);
        if (near(p, {0, 255, 0, 255}, 2)) ++tinted;
        else if (p.r != 0 || p.b != 0) ++other;
    }
    EXPECT_GT(tinted, 8);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(near(framePixel(w + 4, h / 2), kBlack));
}

TEST_F(GlesRendererTest, LabelWithNewTextIsRedrawn) {
    open(320, 480);
    const std::string font = eng::FontLibrary::fallbackPath();
    // Runs the whole path of a label, from measuring through a new texture to the drawn frame, and
    // counts the pixels of its box that are more than half bright.
    auto litPixels = [&](const std::string& s) {
        eng::Size size = eng::TextMetrics::current().measure(s, font, 40);
        Texture* text = keep(Texture::createText(s, font, 40, int(size.width), int(size.height)));
        queue_.clear();
        queue_.add(makeQuad(text, Rect(0, 0, size.width, size.height)));
        draw();
        int lit = 0;
        for (int y = 0; y < int(size.height); ++y)
            for (int x = 0; x < int(size.width); ++x) lit += framePixel(x, y).g > 128;
        return lit;
    };
    int dot = litPixels(".");
    int wide = litPixels("WWW");
    EXPECT_GT(dot, 0);
    // A wide margin, so the test holds for different fonts and smoothing and still fails if the
    // dot's picture were used again.
    EXPECT_GT(wide, 10 * dot);
    EXPECT_EQ(litPixels(""), 0);
}

TEST_F(GlesRendererTest, FontThatCannotBeOpenedFallsBackWithOneLogLine) {
    open(320, 480);
    std::string broken = tempPath("Broken.ttf");
    std::ofstream(broken) << "not a font";
    eng::Size size = eng::TextMetrics::current().measure("H", broken, 40);
    // A width above zero shows that measuring used another font instead of giving up.
    EXPECT_GT(size.width, 0);
    Texture* text = keep(Texture::createText("H", broken, 40, int(size.width), int(size.height)));
    queue_.add(makeQuad(text, Rect(0, 0, size.width, size.height)));
    draw();
    draw();
    // One line covers the measuring and both frames, though each of them meets the same broken
    // path.
    EXPECT_EQ(logLinesContaining("Broken.ttf"), 1);
}

TEST_F(GlesRendererTest, NewContextAfterALostOneDrawsTheSameWithPicturesUploadedAgain) {
    open(640, 960);
    Texture* picture = image("quadrants.png", 8, 8, quadrants);
    Texture* text = keep(Texture::createText("H", eng::FontLibrary::fallbackPath(), 40, 30, 47));
    queue_.add(makeQuad(picture, Rect(0, 0, 320, 480)));
    queue_.add(makeQuad(text, Rect(280, 0, 30, 47), Color4B{0, 0, 0, 255}));
    draw();
    EXPECT_TRUE(near(pointPixel(80, 360), {255, 0, 0, 255}));
    EXPECT_EQ(backend_->renderer().textureUploads(), 2u);

    // The host hands over a new surface: the renderer interface is all it sees.
    eng::Renderer& renderer = *backend_;
    renderer.contextRecreated();
    draw();
    EXPECT_TRUE(near(pointPixel(80, 360), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pointPixel(240, 360), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pointPixel(80, 120), {0, 0, 255, 255}));
    EXPECT_EQ(backend_->renderer().textureUploads(), 4u);
    // The picture and the label share a page again, made in the new context.
    EXPECT_EQ(backend_->renderer().drawCallsLastFrame(), 1);
    EXPECT_EQ(backend_->renderer().textures().pages(), 1);
    EXPECT_EQ(backend_->renderer().textures().pagedPictures(), 2);

    // A picture on its way up when the context goes is decoded again for the new one.
    eng::PictureLoader& loader = eng::PictureLoader::instance();
    std::string ahead = tempPath("ahead.png");
    rendertest::writePng(ahead, 4, 4, [](int, int) { return kWhite; });
    loader.fetch(ahead);
    loader.waitUntilIdle();
    draw();  // handed to the renderer and uploaded
    EXPECT_EQ(loader.aheadBytes(), laidOutBytes(4, 4));
    renderer.contextRecreated();
    loader.waitUntilIdle();
    EXPECT_EQ(loader.aheadBytes(), laidOutBytes(4, 4));
    EXPECT_TRUE(loader.wanted(ahead));
    loader.clear();
}

TEST_F(GlesRendererTest, ScreenshotIsTheLastFrameTopRowFirst) {
    open(64, 96);
    queue_.add(makeQuad(nullptr, Rect(0, 0, 320, 480), Color4B{0, 0, 255, 255}));
    queue_.add(makeQuad(nullptr, Rect(0, 240, 320, 240), Color4B{255, 0, 0, 128}));
    draw();
    std::string path = tempPath("shot.png");
    ASSERT_TRUE(backend_->saveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    // SDL_PIXELFORMAT_RGBA32 means the bytes lie as r, g, b, a in memory whatever the machine's
    // byte order, which the lookup below relies on.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 64);
    EXPECT_EQ(shot->h, 96);
    auto at = [&](int x, int y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width x 4.
        const uint8_t* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    // GL reads the frame from the bottom row up and a PNG starts at the top, so an unflipped
    // picture would show plain blue here.
    EXPECT_TRUE(near(at(10, 10), {128, 0, 127, 255}));  // the top half, half red over blue
    // Blending alpha with the same factors as the colour would leave about 128 x 128 / 255 + 127 =
    // 191 in the frame.
    EXPECT_EQ(at(10, 10).a, 255);                       // opaque, whatever blending left in alpha
    EXPECT_TRUE(near(at(10, 90), {0, 0, 255, 255}));
    SDL_FreeSurface(shot);
}

TEST_F(GlesRendererTest, ScreenshotBeforeAnyFrameFails) {
    open(64, 96);
    // A frame buffer exists after open, but nothing has been drawn into it, so there is no last
    // frame to save.
    EXPECT_FALSE(backend_->renderer().saveScreenshot(tempPath("none.png")));
}

TEST_F(GlesRendererTest, TextureThatGoesAwayFreesItsCopyAndNewOnesStillDraw) {
    open(320, 480);
    for (int round = 0; round < 3; ++round) {
        std::string name = "round" + std::to_string(round) + ".png";
        Color4B colour{uint8_t(round * 100), 255, 0, 255};
        std::string path = tempPath(name);
        rendertest::writePng(path, 4, 4, [&](int, int) { return colour; });
        // Held by a local RefPtr and not by keep, so the texture dies at the end of each round.
        // The next one may get the same address; a copy looked up by address would then show the
        // previous round's colour.
        eng::RefPtr<Texture> picture(Texture::createImage(name, path, 4, 4));
        eng::AutoreleasePool::drain();
        queue_.clear();
        queue_.add(makeQuad(picture.get(), Rect(0, 0, 50, 50)));
        draw();
        EXPECT_TRUE(near(pointPixel(25, 25), {colour.r, colour.g, colour.b, 255}));
        // Emptied before the texture goes, so that no queued quad still names it.
        queue_.clear();
    }
    EXPECT_EQ(backend_->renderer().textureUploads(), 3u);
}

TEST_F(GlesRendererTest, ReleasedCopiesAreDeletedAFewAtATimeWithinTheBudget) {
    open(64, 96);  // for its current context
    eng::gles::GlesTextureStore store;
    // Too wide for a page: textures of their own.
    const int kWide = eng::gles::GlesTextureStore::kMaxPagedSide + 1;
    std::string path = tempPath("wide.png");
    rendertest::writePng(path, kWide, 1, [](int, int) { return kWhite; });
    std::vector<eng::RefPtr<Texture>> pictures;
    for (int i = 0; i < 10; ++i) {
        pictures.emplace_back(Texture::createImage("wide" + std::to_string(i) + ".png", path, kWide, 1));
        ASSERT_NE(store.textureFor(pictures.back().get()), 0u);
    }
    eng::AutoreleasePool::drain();
    for (auto& picture : pictures) store.forget(picture->id());
    EXPECT_EQ(store.residentBytes(), 0u);  // counted as freed at once
    store.flushDeleted(0);                 // no time left: one handful all the same
    EXPECT_EQ(store.deletionsPending(), 6u);
    store.flushDeleted();
    EXPECT_EQ(store.deletionsPending(), 0u);
}

TEST_F(GlesRendererTest, PictureDecodedAheadGoesUpInBandsAndDrawsWholeWhenFirstNeeded) {
    open(320, 480);
    eng::PictureLoader& loader = eng::PictureLoader::instance();
    ASSERT_TRUE(loader.active());  // the renderer's store takes pictures from it
    // 1024 x 768, 3 MiB: more than one frame's upload. Red top half, green bottom half.
    const std::size_t bigBytes = 1024u * 768u * 4u;
    std::string path = tempPath("big.png");
    rendertest::writePng(path, 1024, 768,
                         [](int, int y) { return y < 384 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255}; });
    // Pages count whole; the next one is made ahead, in what a frame leaves.
    auto pageBytes = [this] {
        const std::size_t page = std::size_t(eng::gles::GlesTextureStore::kPageSize) *
                                 eng::gles::GlesTextureStore::kPageSize * 4;
        return std::size_t(backend_->renderer().textures().pages()) * page;
    };
    loader.fetch(path);
    loader.waitUntilIdle();
    draw();  // an empty frame uploads one band
    EXPECT_EQ(backend_->renderer().textureUploads(), 1u);
    EXPECT_EQ(backend_->renderer().lastFrameStats().pictureBytes - pageBytes(), bigBytes);

    eng::RefPtr<Texture> big(Texture::createImage("big.png", path, 1024, 768));
    eng::AutoreleasePool::drain();
    queue_.add(makeQuad(big.get(), Rect(0, 0, 320, 480)));
    draw();  // needed now: the rest goes up before the quad is drawn
    EXPECT_TRUE(near(pointPixel(160, 470), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pointPixel(160, 10), {0, 255, 0, 255}));
    EXPECT_EQ(backend_->renderer().textureUploads(), 1u);  // the texture took the copy made ahead
    EXPECT_EQ(loader.aheadBytes(), 0u);
    EXPECT_EQ(backend_->renderer().lastFrameStats().pictureBytes - pageBytes(), bigBytes);

    // Fetched for a scene that is left before it is drawn: let go.
    std::string stale = tempPath("stale.png");
    rendertest::writePng(stale, 4, 4, [](int, int) { return kWhite; });
    loader.fetch(stale);
    loader.waitUntilIdle();
    draw();
    // A small picture waits for its texture to be placed on a page.
    EXPECT_EQ(backend_->renderer().lastFrameStats().pictureBytes - pageBytes(), bigBytes + laidOutBytes(4, 4));
    loader.sceneEntered("Garden");
    draw();
    EXPECT_EQ(backend_->renderer().lastFrameStats().pictureBytes - pageBytes(), bigBytes);
    loader.clear();
}

TEST(GlesBackend, ContextMadeInTheBackgroundDrawsOnceReady) {
    std::unique_ptr<eng::gles::GlesBackend> backend = eng::gles::GlesBackend::startOffscreen(32, 32);
    std::string error;
    // The context is made elsewhere while the test goes on; ready is asked before the first draw
    // and gives the reason if the making failed.
    ASSERT_TRUE(backend->ready(&error)) << error;
    eng::RenderQueue queue;
    queue.add(makeQuad(nullptr, Rect(0, 0, 320, 480), {255, 0, 0, 255}));
    backend->drawFrame(queue, rendertest::kDesign, 32, 32);
    // glReadPixels acts on the context current on the calling thread, so it is made current here
    // before the read.
    ASSERT_TRUE(backend->makeCurrent());
    uint8_t pixel[4] = {};
    glReadPixels(16, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(backend->renderer().error(), "");
}

}  // namespace

// A renderer with pages of 64 texels: a picture the scenes keep (a button)
// stays where it is while pictures come and go beside it, each taking the
// room the one before it left: no page fills, nothing moves, and every
// picture draws as itself.
TEST_F(GlesRendererTest, PictureKeptStaysWhilePicturesComeAndGoInTheRoomBesideIt) {
    open(320, 480);
    eng::gles::GlesRenderer renderer(64);
    Texture* kept = image("button.png", 10, 10, [](int x, int) {
        return x < 5 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    });
    eng::RenderQueue queue;
    for (int round = 0; round < 8; ++round) {
        const Color4B colour{0, uint8_t(30 * round + 30), 0, 255};
        std::string name = "scene" + std::to_string(round) + ".png";
        rendertest::writePng(tempPath(name), 28, 28, [&](int, int) { return colour; });
        eng::RefPtr<Texture> passing(Texture::createImage(name, tempPath(name), 28, 28));
        eng::AutoreleasePool::drain();
        queue.clear();
        queue.add(rendertest::makeQuad(kept, Rect(0, 0, 100, 100)));
        queue.add(rendertest::makeQuad(passing.get(), Rect(100, 0, 100, 100)));
        renderer.drawFrame(queue, rendertest::kDesign, 320, 480);
        EXPECT_TRUE(near(pointPixel(20, 50), {255, 0, 0, 255})) << round;
        EXPECT_TRUE(near(pointPixel(80, 50), {0, 0, 255, 255})) << round;
        EXPECT_TRUE(near(pointPixel(150, 50), {0, colour.g, 0, 255})) << round;
        EXPECT_EQ(pointPixel(0, 0).r, 255) << round;
        EXPECT_EQ(pointPixel(99, 99).b, 255) << round;
        EXPECT_EQ(renderer.drawCallsLastFrame(), 1) << round;
    }
    EXPECT_EQ(renderer.textures().pageMoves(), 0u);
    EXPECT_EQ(renderer.textures().pages(), 2);  // the one in use and the next, made ahead
    EXPECT_EQ(renderer.textures().pagedPictures(), 1);
}

// Pictures laid out for a page on the loader's threads when no page has
// room (the pages here are too small for them): each draws from a texture
// of its own, inside its border, its edge its own, a translucent one
// blended as it would be from a page.
TEST_F(GlesRendererTest, PictureLaidOutForAPageThatHasNoRoomDrawsFromItsOwnTexture) {
    open(320, 480);
    eng::gles::GlesRenderer renderer(16);
    eng::PictureLoader& loader = eng::PictureLoader::instance();
    struct Case {
        const char* name;
        Color4B left, right;
        Rgba leftSeen, rightSeen;  // over black
    };
    const Case cases[] = {
        {"opaque.png", {255, 0, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}},
        {"translucent.png", {255, 0, 0, 128}, {0, 255, 0, 255}, {128, 0, 0, 255}, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        std::string path = tempPath(c.name);
        rendertest::writePng(path, 20, 20, [&](int x, int) { return x < 10 ? c.left : c.right; });
        loader.fetch(path);
        loader.waitUntilIdle();
        eng::RenderQueue queue;
        renderer.drawFrame(queue, rendertest::kDesign, 320, 480);  // handed over, laid out
        eng::RefPtr<Texture> picture(Texture::createImage(c.name, path, 20, 20));
        eng::AutoreleasePool::drain();
        queue.add(rendertest::makeQuad(picture.get(), Rect(0, 0, 100, 100)));
        renderer.drawFrame(queue, rendertest::kDesign, 320, 480);
        EXPECT_EQ(renderer.textures().latePictures(), 0u) << c.name;
        EXPECT_EQ(renderer.textures().pagedPictures(), 0) << c.name;
        EXPECT_TRUE(near(pointPixel(20, 50), c.leftSeen)) << c.name;
        EXPECT_TRUE(near(pointPixel(80, 50), c.rightSeen)) << c.name;
        EXPECT_EQ(pointPixel(0, 0).r, c.leftSeen.r) << c.name;
        EXPECT_EQ(pointPixel(99, 99).g, c.rightSeen.g) << c.name;
        EXPECT_EQ(pointPixel(99, 99).b, c.rightSeen.b) << c.name;
    }
    loader.clear();
}

// Pages of 64 texels: two pictures the scenes keep end up alone on two
// pages (the pictures beside them went); at the next scene change they are
// gathered onto one page, so they draw in one call again, each as itself,
// and one of the pages they left is given back.
TEST_F(GlesRendererTest, PicturesLeftOnPagesAreGatheredOntoOneAtASceneChange) {
    open(320, 480);
    eng::gles::GlesRenderer renderer(64);
    auto square = [this](const std::string& name, Color4B colour) {
        return image(name, 28, 28, [colour](int, int) { return colour; });
    };
    Texture* first = square("first.png", {255, 0, 0, 255});
    std::vector<eng::RefPtr<Texture>> passing;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "passing" + std::to_string(i) + ".png";
        rendertest::writePng(tempPath(name), 28, 28, [](int, int) { return kWhite; });
        passing.emplace_back(Texture::createImage(name, tempPath(name), 28, 28));
    }
    Texture* second = square("second.png", {0, 0, 255, 255});
    eng::AutoreleasePool::drain();
    auto drawPictures = [&](const std::vector<Texture*>& pictures) { drawInARow(renderer, pictures); };
    // Four fill the first page; the fifth goes on a second.
    drawPictures({first, passing[0].get(), passing[1].get(), passing[2].get()});
    drawPictures({second});
    passing.clear();  // the scene lets them go
    // Drawn apart, so that nothing brings them together before the scene change.
    drawPictures({first});
    drawPictures({second});
    const std::size_t moves = renderer.textures().pageMoves();

    eng::PictureLoader::instance().sceneEntered("Next");
    drawPictures({first, second});
    EXPECT_EQ(renderer.textures().pageMoves(), moves + 1);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);
    EXPECT_EQ(renderer.textures().pagedPictures(), 2);
    EXPECT_EQ(renderer.textures().pages(), 2);  // theirs, and one empty for the next pictures
    EXPECT_TRUE(near(pointPixel(25, 25), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pointPixel(85, 25), {0, 0, 255, 255}));
    // Their edges are their own on the new page.
    EXPECT_EQ(pointPixel(0, 0).r, 255);
    EXPECT_EQ(pointPixel(49, 49).r, 255);
    EXPECT_EQ(pointPixel(60, 0).b, 255);
    EXPECT_EQ(pointPixel(109, 49).b, 255);

    // A scene change with nothing to win leaves them where they are.
    eng::PictureLoader::instance().sceneEntered("Again");
    drawPictures({first, second});
    EXPECT_EQ(renderer.textures().pageMoves(), moves + 1);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);
    eng::PictureLoader::instance().clear();
}

// Pages of 64 texels: the current page is full, but two of its four
// pictures, diagonally apart, have gone. The next picture, as tall as two,
// fits in neither hole; it does not go alone onto a page of its own: the
// two left and it are packed together onto a fresh page, so the three draw
// in one call, each as itself, and the page they left is kept empty for
// the next pictures.
TEST_F(GlesRendererTest, FullPageWithRoomLetGoIsPackedAfreshWithTheNextPicture) {
    open(320, 480);
    eng::gles::GlesRenderer renderer(64);
    const Color4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    std::vector<Texture*> kept;
    std::vector<eng::RefPtr<Texture>> passing;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "square" + std::to_string(i) + ".png";
        const bool keeps = i == 0 || i == 3;  // top left and bottom right
        const Color4B colour = keeps ? colours[i / 3] : kWhite;
        rendertest::writePng(tempPath(name), 28, 28, [colour](int, int) { return colour; });
        if (keeps) kept.push_back(image(name, 28, 28, [colour](int, int) { return colour; }));
        else passing.emplace_back(Texture::createImage(name, tempPath(name), 28, 28));
    }
    eng::AutoreleasePool::drain();
    auto drawPictures = [&](const std::vector<Texture*>& pictures) { drawInARow(renderer, pictures); };
    drawPictures({kept[0], passing[0].get(), passing[1].get(), kept[1]});  // the page is full
    passing.clear();
    const std::size_t moves = renderer.textures().pageMoves();
    Texture* next = image("next.png", 28, 58, [&](int, int) { return colours[2]; });
    drawPictures({kept[0], kept[1], next});
    EXPECT_EQ(renderer.textures().pageMoves(), moves + 1);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);
    EXPECT_EQ(renderer.textures().pagedPictures(), 3);
    EXPECT_EQ(renderer.textures().pages(), 2);
    for (int i = 0; i < 3; ++i) {
        const Color4B c = colours[i];
        EXPECT_TRUE(near(pointPixel(i * 60 + 25, 25), {c.r, c.g, c.b, 255})) << i;
        // Their edges are their own on the new page.
        EXPECT_TRUE(near(pointPixel(i * 60, 0), {c.r, c.g, c.b, 255})) << i;
        EXPECT_TRUE(near(pointPixel(i * 60 + 49, 49), {c.r, c.g, c.b, 255})) << i;
    }
}

// Pages of 64 texels. Five small squares, placed as they come, leave no
// column for a thin tall picture; it fits only when the page is packed
// afresh, tallest first. A second tall one would fit after yet another
// repack, but nothing has been let go since the last: it goes onto a fresh
// page and the page is not copied again (it was, once a picture, while an
// animation's frames arrived at a nearly full page).
TEST_F(GlesRendererTest, PagePackedAfreshIsNotPackedAgainWhileNothingWasLetGo) {
    open(320, 480);
    eng::gles::GlesRenderer renderer(64);
    eng::RenderQueue queue;
    int drawn = 0;
    auto drawNew = [&](int width, int height) {
        const Color4B colour{uint8_t(40 * drawn), 200, uint8_t(255 - 40 * drawn), 255};
        Texture* picture = image("piece" + std::to_string(drawn++) + ".png", width, height,
                                 [colour](int, int) { return colour; });
        queue.clear();
        queue.add(rendertest::makeQuad(picture, Rect(0, 0, 50, 50)));
        renderer.drawFrame(queue, rendertest::kDesign, 320, 480);
        EXPECT_TRUE(near(pointPixel(25, 25), {colour.r, colour.g, colour.b, 255})) << drawn;
    };
    for (int i = 0; i < 5; ++i) drawNew(10, 10);
    const std::size_t moves = renderer.textures().pageMoves();
    drawNew(10, 60);  // packed afresh with the five
    EXPECT_EQ(renderer.textures().pageMoves(), moves + 1);
    drawNew(10, 60);  // a fresh page instead of a second copy
    EXPECT_EQ(renderer.textures().pageMoves(), moves + 1);
    EXPECT_EQ(renderer.textures().pagedPictures(), 7);
    EXPECT_EQ(renderer.textures().pages(), 2);
}

// Pages of 64 texels hold four 28x28 pictures. The scene draws pictures
// from two pages together: those apart from the page that has room for
// them all move onto it (the page they leave still holds the scene's other
// pictures, which draw as themselves from there), and the frame draws them
// in one call from then on, after a lost context too. A group that fits
// on none of its pages stays where it is and draws as itself in a call a page.
TEST_F(GlesRendererTest, PicturesDrawnTogetherFromTwoPagesMoveOntoOneThatHasRoomForThem) {
    open(320, 480);
    eng::gles::GlesRenderer renderer(64);
    std::vector<Texture*> pictures;
    std::vector<Color4B> colours;
    for (int i = 0; i < 8; ++i) {
        const Color4B colour{uint8_t(30 * i), uint8_t(255 - 30 * i), uint8_t(i % 2 ? 255 : 0), 255};
        colours.push_back(colour);
        pictures.push_back(image("square" + std::to_string(i) + ".png", 28, 28, [colour](int, int) { return colour; }));
    }
    eng::RenderQueue queue;
    auto drawPictures = [&](const std::vector<int>& which) {
        queue.clear();
        for (std::size_t i = 0; i < which.size(); ++i)
            queue.add(rendertest::makeQuad(pictures[std::size_t(which[i])], Rect(float(i) * 60, 0, 50, 50)));
        renderer.drawFrame(queue, rendertest::kDesign, 320, 480);
    };
    auto seen = [&](const std::vector<int>& which, const char* when) {
        for (std::size_t i = 0; i < which.size(); ++i) {
            const Color4B c = colours[std::size_t(which[i])];
            EXPECT_TRUE(near(pointPixel(float(i) * 60 + 25, 25), {c.r, c.g, c.b, 255})) << when << " " << i;
            // Their edges are their own wherever they went.
            EXPECT_TRUE(near(pointPixel(float(i) * 60, 0), {c.r, c.g, c.b, 255})) << when << " " << i;
            EXPECT_TRUE(near(pointPixel(float(i) * 60 + 49, 49), {c.r, c.g, c.b, 255})) << when << " " << i;
        }
    };
    drawPictures({0, 1, 2, 3});  // the first page is full
    drawPictures({4});           // the second has room for three more
    const std::size_t moves = renderer.textures().pageMoves();

    drawPictures({0, 4});
    EXPECT_EQ(renderer.textures().pageMoves(), moves + 1);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);
    seen({0, 4}, "together");
    drawPictures({1, 2, 3});  // left on the first page
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);
    seen({1, 2, 3}, "left behind");
    drawPictures({0, 4});
    EXPECT_EQ(renderer.textures().pageMoves(), moves + 1);  // nothing more to move
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);

    // The host hands over a new surface: the pictures go up again, together.
    renderer.contextRecreated();
    drawPictures({0, 4, 1});
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);
    seen({0, 4, 1}, "after a lost context");

    // Two full pages, two pictures drawn from each: room for them on neither.
    eng::gles::GlesRenderer full(64);
    auto drawFull = [&](const std::vector<int>& which) {
        queue.clear();
        for (std::size_t i = 0; i < which.size(); ++i)
            queue.add(rendertest::makeQuad(pictures[std::size_t(which[i])], Rect(float(i) * 60, 0, 50, 50)));
        full.drawFrame(queue, rendertest::kDesign, 320, 480);
    };
    drawFull({0, 1, 2, 3});
    drawFull({4, 5, 6, 7});
    EXPECT_EQ(full.textures().pages(), 2);
    const std::size_t fullMoves = full.textures().pageMoves();
    for (int frame = 0; frame < 2; ++frame) {
        drawFull({0, 1, 4, 5});
        EXPECT_EQ(full.textures().pageMoves(), fullMoves) << frame;
        EXPECT_EQ(full.drawCallsLastFrame(), 2) << frame;
        seen({0, 1, 4, 5}, "apart");
    }
}
