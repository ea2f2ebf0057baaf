// EglOffscreenContext: made without a display, draws into its frame buffer,
// and says why when it cannot be made.
#include <gtest/gtest.h>

#include "render/gles/EglOffscreenContext.h"

using eng::gles::EglOffscreenContext;

TEST(EglOffscreenContextTest, ContextDrawsIntoAFrameBufferOfTheFrameSize) {
    std::string error;
    auto context = EglOffscreenContext::create(123, 77, &error);
    ASSERT_TRUE(context) << error;
    EXPECT_STREQ(context->platform(), "surfaceless");
    GLint bound = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // create leaves the new context current with its own frame buffer bound, so GL calls can
    // follow without a makeCurrent.
    EXPECT_EQ(GLuint(bound), context->framebuffer());
    EXPECT_EQ(viewport[2], 123);
    EXPECT_EQ(viewport[3], 77);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    uint8_t pixel[4] = {};
    // (122, 76) is the last pixel of a 123 x 77 frame. Reading green there shows that the storage
    // reaches the far corner and was not rounded down.
    glReadPixels(122, 76, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 0);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(EglOffscreenContextTest, TwoContextsKeepTheirOwnPixels) {
    std::string error;
    auto first = EglOffscreenContext::create(8, 8, &error);
    ASSERT_TRUE(first) << error;
    // Red here and blue in the second context: the final read must find red and no blue, so pixels
    // shared between the two would show.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    {
        auto second = EglOffscreenContext::create(8, 8, &error);
        ASSERT_TRUE(second) << error;
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The shared display outlived the second context.
    ASSERT_TRUE(first->makeCurrent());
    uint8_t pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[2], 0);
}

TEST(EglOffscreenContextTest, FrameThatCannotBeMadeGivesAReason) {
    // A zero width, a negative height, and a width of 1048576, which is a valid number but more
    // than a frame buffer is expected to take. All three must give a null context and a message,
    // not a crash.
    const int sizes[][2] = {{0, 480}, {320, -1}, {1 << 20, 16}};
    for (const auto& size : sizes) {
        std::string error;
        auto context = EglOffscreenContext::create(size[0], size[1], &error);
        EXPECT_FALSE(context);
        EXPECT_NE(error.find("cannot create an off-screen OpenGL ES 2 context"), std::string::npos) << error;
    }
}
