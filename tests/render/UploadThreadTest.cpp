// The upload thread: big pictures made in a shared context, a context that
// cannot be made current, a driver that refuses a texture, and a context
// lost while a picture is on its way up, and the one empty page kept.
#include "RenderFixture.h"
#include "media/PictureLoader.h"
#include "render/gles/EglOffscreenContext.h"
#include "render/gles/UploadThread.h"

using eng::Color4B;
using eng::Rect;
using eng::Texture;
using eng::gles::UploadThread;
using rendertest::makeQuad;
using rendertest::near;

namespace {

// Too wide for a page (a texture of its own): red top half, green bottom half.
constexpr int kBigWide = eng::gles::GlesTextureStore::kMaxPagedSide + 76, kBigHigh = 64;
Color4B halves(int, int y) { return y < kBigHigh / 2 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255}; }

class RefusingContext : public eng::gles::SharedGlContext {
public:
    bool makeCurrent() override { return false; }
    void release() override {}
};

class UploadThreadTest : public rendertest::RenderFixture {
protected:
    // The big picture decoded ahead and handed to the renderer by one empty frame.
    std::string fetchBigAhead() {
        std::string path = tempPath("big.png");
        rendertest::writePng(path, kBigWide, kBigHigh, halves);
        eng::PictureLoader& loader = eng::PictureLoader::instance();
        loader.fetch(path);
        loader.waitUntilIdle();
        draw();
        return path;
    }
    void drawBig(const std::string& path) {
        big_ = eng::RefPtr<Texture>(Texture::createImage("big.png", path, kBigWide, kBigHigh));
        eng::AutoreleasePool::drain();
        queue_.clear();
        queue_.add(makeQuad(big_.get(), Rect(0, 0, 320, 480)));
        draw();
    }
    void expectHalves() {
        EXPECT_TRUE(near(pointPixel(160, 470), {255, 0, 0, 255}));
        EXPECT_TRUE(near(pointPixel(160, 10), {0, 255, 0, 255}));
    }
    // A picture of one colour, written as a PNG under `file` and made a texture.
    eng::RefPtr<Texture> solidPicture(const std::string& file, int width, int height, Color4B colour) {
        const std::string path = tempPath(file);
        rendertest::writePng(path, width, height, [colour](int, int) { return colour; });
        return eng::RefPtr<Texture>(Texture::createImage(file, path, width, height));
    }
    static constexpr std::size_t kPageBytes =
        std::size_t(eng::gles::GlesTextureStore::kPageSize) * eng::gles::GlesTextureStore::kPageSize * 4;
    void TearDown() override {
        big_ = nullptr;
        eng::PictureLoader::instance().clear();
        RenderFixture::TearDown();
    }
    eng::RefPtr<Texture> big_;
};

TEST_F(UploadThreadTest, BigPictureIsMadeThereAndDeletedThereOnceLetGo) {
    open(320, 480);
    ASSERT_TRUE(backend_->startUploadThread());
    const std::string path = fetchBigAhead();
    EXPECT_TRUE(backend_->renderer().textures().uploadsOffThread());
    drawBig(path);
    expectHalves();
    EXPECT_EQ(backend_->renderer().textureUploads(), 1u);  // the copy made there

    big_ = nullptr;
    queue_.clear();
    draw();  // the forgotten copy goes to the thread to delete
    EXPECT_EQ(backend_->renderer().textures().deletionsPending(), 0u);
    // A new one of the same size is made there again and draws.
    drawBig(fetchBigAhead());
    expectHalves();
}

// Pictures past the mark on the first page have the next fresh page made
// ahead; when the scene lets them go, the page they leave and the one made
// ahead are two empty pages' worth: one of them gives its memory back.
TEST_F(UploadThreadTest, PageEmptiedWhileTheNextFreshPageIsMadeLeavesOneEmptyPage) {
    open(320, 480);
    ASSERT_TRUE(backend_->startUploadThread());
    const std::size_t page = kPageBytes;
    const eng::gles::GlesTextureStore& store = backend_->renderer().textures();
    // Six of 740x740 cover more than three quarters of a page.
    std::vector<eng::RefPtr<Texture>> pictures;
    queue_.clear();
    for (int i = 0; i < 6; ++i) {
        const uint8_t shade = static_cast<uint8_t>(40 * i);
        pictures.push_back(solidPicture("piece" + std::to_string(i) + ".png", 740, 740, {255, shade, 0, 255}));
        queue_.add(makeQuad(pictures.back().get(), Rect(0, 0, 100, 100)));
    }
    eng::AutoreleasePool::drain();
    draw();
    EXPECT_TRUE(near(pointPixel(50, 50), {255, 200, 0, 255}));
    EXPECT_EQ(store.pagedPictures(), 6);
    // The next fresh page comes from the thread within a few frames.
    for (int frame = 0; frame < 500 && store.residentBytes() < 2 * page; ++frame) draw();
    ASSERT_EQ(store.residentBytes(), 2 * page);  // the first page's and the next one's

    pictures.clear();
    queue_.clear();
    draw();
    EXPECT_EQ(store.pagedPictures(), 0);
    EXPECT_EQ(store.residentBytes(), page);
    // A picture after it still finds a page at once.
    const std::string nextPath = tempPath("next.png");
    rendertest::writePng(nextPath, 20, 20, [](int, int) { return Color4B{0, 0, 255, 255}; });
    eng::RefPtr<Texture> next(Texture::createImage("next.png", nextPath, 20, 20));
    eng::AutoreleasePool::drain();
    queue_.add(makeQuad(next.get(), Rect(0, 0, 100, 100)));
    draw();
    EXPECT_TRUE(near(pointPixel(50, 50), {0, 0, 255, 255}));
    EXPECT_EQ(store.pagedPictures(), 1);
    EXPECT_EQ(store.pagesMadeHere(), 0u);  // every page from the thread
}

// A page holds three pictures of 1024x546 (two quarters of it are left
// over in strips too narrow for a fourth): full, yet short of the mark, so
// no fresh page is made ahead while it fills. The fourth needs one: it is
// asked of the thread then and waited for, not made here, and draws.
TEST_F(UploadThreadTest, PageNeededBeforeTheMarkComesFromTheThreadWhenAskedFor) {
    open(320, 480);
    ASSERT_TRUE(backend_->startUploadThread());
    const std::size_t page = kPageBytes;
    const eng::gles::GlesTextureStore& store = backend_->renderer().textures();
    std::vector<eng::RefPtr<Texture>> pictures;
    const Color4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int i = 0; i < 4; ++i) {
        const Color4B colour = colours[i];
        pictures.push_back(solidPicture("wide" + std::to_string(i) + ".png", 1024, 546, colour));
        eng::AutoreleasePool::drain();
        queue_.clear();
        for (const auto& picture : pictures) queue_.add(makeQuad(picture.get(), Rect(0, 0, 100, 100)));
        draw();
        EXPECT_TRUE(near(pointPixel(50, 50), {colour.r, colour.g, colour.b, 255})) << i;
        if (i < 3) {
            for (int frame = 0; frame < 20; ++frame) draw();
            EXPECT_EQ(store.residentBytes(), page) << i;  // no page made ahead
        }
    }
    EXPECT_EQ(store.pagedPictures(), 4);
    EXPECT_EQ(store.pages(), 2);
    EXPECT_EQ(store.pagesMadeHere(), 0u);  // every page from the thread
}

TEST_F(UploadThreadTest, TexturesLetGoTogetherGoToTheThreadOneAFrame) {
    open(320, 480);
    ASSERT_TRUE(backend_->startUploadThread());
    eng::PictureLoader& loader = eng::PictureLoader::instance();
    std::vector<eng::RefPtr<Texture>> bigs;
    queue_.clear();
    for (const char* name : {"big1.png", "big2.png", "big3.png"}) {
        const std::string path = tempPath(name);
        rendertest::writePng(path, kBigWide, kBigHigh, halves);
        loader.fetch(path);
        bigs.emplace_back(Texture::createImage(name, path, kBigWide, kBigHigh));
        queue_.add(makeQuad(bigs.back().get(), Rect(0, 0, 320, 480)));
    }
    loader.waitUntilIdle();
    eng::AutoreleasePool::drain();
    draw();
    draw();
    expectHalves();

    bigs.clear();  // a scene's worth let go at once
    queue_.clear();
    for (std::size_t pending : {2u, 1u, 0u}) {
        draw();
        EXPECT_EQ(backend_->renderer().textures().deletionsPending(), pending);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    // What is drawn next draws as before.
    drawBig(fetchBigAhead());
    expectHalves();
}

TEST_F(UploadThreadTest, ContextThatCannotBeMadeCurrentLeavesTheUploadsHere) {
    open(320, 480);
    auto refusing = std::make_unique<UploadThread>(std::make_unique<RefusingContext>());
    EXPECT_EQ(refusing->waitStarted(), UploadThread::State::Failed);
    EXPECT_EQ(refusing->wait(refusing->make(2, 2, {})), 0u);  // nothing runs there

    backend_->renderer().startUploads(std::make_unique<RefusingContext>());
    const std::string path = fetchBigAhead();
    EXPECT_FALSE(backend_->renderer().textures().uploadsOffThread());
    drawBig(path);
    expectHalves();
}

TEST_F(UploadThreadTest, TextureTheDriverRefusesIsNoNameAndTheThreadGoesOn) {
    open(64, 96);
    std::string error;
    auto shared = backend_->context().makeShared(&error);
    ASSERT_TRUE(shared) << error;
    UploadThread thread(std::move(shared));
    ASSERT_EQ(thread.waitStarted(), UploadThread::State::Running);
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    EXPECT_EQ(thread.wait(thread.make(maxSide + 1, 1, std::vector<uint8_t>(std::size_t(maxSide + 1) * 4))), 0u);
    const GLuint made = thread.wait(thread.make(2, 2, std::vector<uint8_t>(16, 255)));
    EXPECT_NE(made, 0u);
    thread.remove({made});
    thread.drain();
}

TEST_F(UploadThreadTest, ContextSharingTheCurrentOneMakesTexturesItCanDraw) {
    // As a window host does with the context it made current.
    open(64, 96);
    ASSERT_TRUE(backend_->makeCurrent());
    std::string error;
    auto shared = eng::gles::shareCurrentEglContext(&error);
    ASSERT_TRUE(shared) << error;
    UploadThread thread(std::move(shared));
    ASSERT_EQ(thread.waitStarted(), UploadThread::State::Running);
    const GLuint made = thread.wait(thread.make(2, 2, std::vector<uint8_t>(16, 255)));
    EXPECT_TRUE(glIsTexture(made));  // a name of this context's share group
    thread.remove({made});
    thread.drain();

    backend_->context().release();  // none current: nothing to share
    EXPECT_FALSE(eng::gles::shareCurrentEglContext(&error));
    EXPECT_EQ(error, "no EGL context is current");
}

TEST_F(UploadThreadTest, PictureOnItsWayUpWhenTheContextGoesIsUploadedAgainInTheNewOne) {
    open(320, 480);
    ASSERT_TRUE(backend_->startUploadThread());
    const std::string path = fetchBigAhead();  // handed to the thread
    backend_->contextRecreated();  // a new thread for the new context
    eng::PictureLoader::instance().waitUntilIdle();  // decoded again
    draw();
    drawBig(path);
    expectHalves();
    EXPECT_EQ(backend_->renderer().textureUploads(), 2u);  // once in each context
}

}  // namespace
