// RenderFixture: an off-screen context and renderer for one test, with
// helpers to make quads and pictures and to read pixels back.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Texture.h"
#include "render/gles/GlesBackend.h"
#include "services/Ref.h"

namespace rendertest {

constexpr eng::Size kDesign{320, 480};

struct Rgba {
    int r, g, b, a;
};

// A quad over the window-point rectangle, picture the right way up.
eng::Quad makeQuad(const eng::Texture* texture, eng::Rect box, eng::Color4B color = {},
                   eng::BlendFunc blend = eng::BlendFunc::alpha());

// Writes a PNG whose pixel (x, y), y down from the top, is colourAt(x, y).
void writePng(const std::string& path, int width, int height,
              const std::function<eng::Color4B(int x, int y)>& colourAt);

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the context and renderer for a frame of width x height pixels.
    void open(int width, int height);
    // Draws the queue over the whole frame.
    void draw();
    // The frame pixel under the window point (x, y).
    Rgba pointPixel(float x, float y);
    // The frame pixel at (x, y) pixels from the bottom-left.
    Rgba framePixel(int x, int y);
    std::string tempPath(const std::string& name) const { return dir_ + "/" + name; }
    // An image texture from a PNG written in the temp folder; kept for the test.
    eng::Texture* image(const std::string& name, int width, int height,
                        const std::function<eng::Color4B(int x, int y)>& colourAt);
    eng::Texture* keep(eng::Texture* texture);
    // Log lines written since the test began.
    const std::vector<std::string>& logLines() const { return *logLines_; }
    int logLinesContaining(const std::string& text) const;

    std::unique_ptr<eng::gles::GlesBackend> backend_;
    eng::RenderQueue queue_;
    int width_ = 0, height_ = 0;

private:
    std::string dir_;
    std::vector<eng::RefPtr<eng::Texture>> kept_;
    std::shared_ptr<std::vector<std::string>> logLines_ = std::make_shared<std::vector<std::string>>();
};

// Channels within `tolerance` of the expected colour (alpha not compared).
::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 3);

}  // namespace rendertest
