// RenderFixture: temp folder, off-screen backend, log capture and pixel probes.
#include "RenderFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "services/Log.h"

namespace rendertest {

// Gives a render test its surroundings: a temp folder, a log sink, an off-screen backend, textures
// made from generated PNGs, and pixels read back for comparison. SetUp() comes first, then open(),
// which must succeed before draw() or a pixel probe, since those use the backend and frame size it
// stores. Quads put texture v = 1 at the lower edge, so a picture's first row appears at the top.
// TearDown() lets go of textures before the backend that drew them.
eng::Quad makeQuad(const eng::Texture* texture, eng::Rect box, eng::Color4B color, eng::BlendFunc blend) {
    eng::Quad quad{texture, blend, {}};
    quad.v[0] = {box.minX(), box.minY(), 0, 1, color};
    quad.v[1] = {box.maxX(), box.minY(), 1, 1, color};
    quad.v[2] = {box.minX(), box.maxY(), 0, 0, color};
    quad.v[3] = {box.maxX(), box.maxY(), 1, 0, color};
    return quad;
}

void writePng(const std::string& path, int width, int height,
              const std::function<eng::Color4B(int x, int y)>& colourAt) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, which may be larger than width * 4. RGBA32 means bytes in the
        // order r, g, b, a on any machine.
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            eng::Color4B c = colourAt(x, y);
            row[x * 4] = c.r; row[x * 4 + 1] = c.g; row[x * 4 + 2] = c.b; row[x * 4 + 3] = c.a;
        }
    }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
}

void RenderFixture::SetUp() {
    // mkdtemp() writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/render_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // The sink shares ownership of the lines and does not capture the fixture, so it never refers
    // to a destroyed one.
    auto lines = logLines_;
    eng::Log::setSink([lines](const std::string& line) {
        lines->push_back(line);
        std::fprintf(stderr, "%s\n", line.c_str());
    });
}

void RenderFixture::TearDown() {
    // The backend is null if open() was not called or failed. The error check needs a current
    // context, so it comes before anything is released.
    if (backend_) {
        backend_->context().makeCurrent();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    kept_.clear();
    eng::AutoreleasePool::drain();
    backend_.reset();
    eng::Log::setSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    std::filesystem::remove_all(dir_);
}

void RenderFixture::open(int width, int height) {
    std::string error;
    backend_ = eng::gles::GlesBackend::createOffscreen(width, height, &error);
    ASSERT_TRUE(backend_) << error;
    width_ = width;
    height_ = height;
}

void RenderFixture::draw() {
    backend_->drawFrame(queue_, kDesign, width_, height_);
}

Rgba RenderFixture::framePixel(int x, int y) {
    uint8_t p[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

// Both systems count y from the bottom, so scaling is enough: in a 640 x 960 frame, point (160,
// 240) is pixel (320, 480). Fractions are cut off.
Rgba RenderFixture::pointPixel(float x, float y) {
    return framePixel(static_cast<int>(x * width_ / kDesign.width), static_cast<int>(y * height_ / kDesign.height));
}

eng::Texture* RenderFixture::image(const std::string& name, int width, int height,
                                   const std::function<eng::Color4B(int x, int y)>& colourAt) {
    std::string path = tempPath(name);
    writePng(path, width, height, colourAt);
    return keep(eng::Texture::createImage(name, path, width, height));
}

eng::Texture* RenderFixture::keep(eng::Texture* texture) {
    // This reference lasts until TearDown() clears the list, so tests can use the raw pointer
    // without owning it.
    kept_.emplace_back(texture);
    return texture;
}

int RenderFixture::logLinesContaining(const std::string& text) const {
    int count = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const std::string& line : *logLines_) count += line.find(text) != std::string::npos;
    return count;
}

::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance) {
    // The limits are inclusive: with tolerance 3, an expected 128 accepts 125 to 131.
    bool ok = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
              std::abs(actual.b - expected.b) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ") is not within " << tolerance << " of (" << expected.r << ", "
                                         << expected.g << ", " << expected.b << ")";
}

}  // namespace rendertest
