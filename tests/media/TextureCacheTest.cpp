// Texture cache: sizes from headers, the placeholder for missing or bad
// pictures (one log line), trace events, unique ids and the destroy hook.
#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "media/FileUtils.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "services/Ref.h"

using eng::Texture;
using eng::TextureCache;

namespace {

// Each test requests pictures from the process-wide TextureCache, which finds them through
// FileUtils in a scratch directory, and then checks the texture that comes back. A Capture records
// log lines and trace events while it lives, so a test creates one just before the requests it
// counts. Because cache, search paths and autorelease pool are shared by the whole process, the
// fixture resets them around each test. The destroy hook is shared too, and the tests that set it
// clear it themselves.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setSearchPaths({assets.path()});
        TextureCache::instance().removeAll();
    }
    void TearDown() override {
        TextureCache::instance().removeAll();
        // Drained after the cache has let go, so textures a test left in the pool do not live on
        // into the next one.
        eng::AutoreleasePool::drain();
        // The scratch directory is a member and outlives this call, so the search path is dropped
        // while the directory still exists.
        eng::FileUtils::instance().setSearchPaths({});
    }
    mediatest::ScratchDir assets;
};

}  // namespace

TEST_F(TextureCacheTest, SizesComeFromTheHeader) {
    assets.write("Bear_Body.png", mediatest::makePng(120, 80));
    assets.write("Sky.jpg", mediatest::makeJpeg(64, 32));
    // A JPEG whose frame header lies past the first bytes read (a 6000-byte
    // metadata segment ahead of it).
    std::vector<uint8_t> far = mediatest::makeJpeg(48, 24);
    // An APP1 segment: the marker, then a big-endian length that counts its own two bytes, so 6000
    // bytes of payload give 6002, stored as 0x17 0x72.
    std::vector<uint8_t> metadata = {0xFF, 0xE1, 6002 >> 8, 6002 & 0xFF};
    metadata.resize(4 + 6000, 0);
    // Offset 2 is just past the start-of-image marker, which must stay first for the file to be a
    // JPEG.
    far.insert(far.begin() + 2, metadata.begin(), metadata.end());
    assets.write("Far.jpg", far);
    mediatest::Capture capture;
    Texture* bear = TextureCache::instance().addImage("Bear_Body.png");
    Texture* sky = TextureCache::instance().addImage("Sky.jpg");
    EXPECT_EQ(bear->kind(), Texture::Kind::Image);
    EXPECT_EQ(bear->pixelsWide(), 120);
    EXPECT_EQ(bear->pixelsHigh(), 80);
    EXPECT_EQ(bear->path(), assets.path() + "/Bear_Body.png");
    EXPECT_EQ(sky->pixelsWide(), 64);
    Texture* farSky = TextureCache::instance().addImage("Far.jpg");
    EXPECT_EQ(farSky->pixelsWide(), 48);
    EXPECT_EQ(farSky->pixelsHigh(), 24);
    // The same pointer comes back, and the repeat adds no fourth entry to the events compared
    // below.
    EXPECT_EQ(TextureCache::instance().addImage("Bear_Body.png"), bear);
    EXPECT_NE(bear->id(), sky->id());
    EXPECT_TRUE(capture.logs.empty());
    EXPECT_EQ(capture.events,
              (std::vector<std::string>{"texture Bear_Body.png", "texture Sky.jpg", "texture Far.jpg"}));
}

TEST_F(TextureCacheTest, BadPicturesGiveThePlaceholderAndOneLogLine) {
    assets.write("notes.png", "this is a text file, not a picture\n");
    std::vector<uint8_t> truncated = mediatest::makePng(10, 10);
    // Twenty bytes hold the 8-byte signature, the 8-byte chunk head and the 4-byte width; the cut
    // falls just before the height.
    truncated.resize(20);
    assets.write("half.png", truncated);
    assets.write("empty.jpg", std::vector<uint8_t>{});
    for (const char* name : {"missing.png", "notes.png", "half.png", "empty.jpg", "../escape.png"}) {
        mediatest::Capture capture;
        Texture* t = TextureCache::instance().addImage(name);
        ASSERT_NE(t, nullptr);
        TextureCache::instance().addImage(name);  // cached: no second line
        EXPECT_EQ(t->kind(), Texture::Kind::Placeholder) << name;
        EXPECT_EQ(t->pixelsWide(), 64);
        EXPECT_EQ(t->pixelsHigh(), 64);
        EXPECT_EQ(t->name(), name);
        // An ASSERT, because logs[0] is read next and must exist.
        ASSERT_EQ(capture.logs.size(), 1u) << name;
        EXPECT_NE(capture.logs[0].find(name), std::string::npos) << capture.logs[0];
        EXPECT_EQ(capture.eventsOfKind("texture"), 1);
    }
}

TEST_F(TextureCacheTest, MissingPictureIsTracedAsMissing) {
    mediatest::Capture capture;
    TextureCache::instance().addImage("Gone.png");
    EXPECT_EQ(capture.eventsOfKind("texture"), 1);
    EXPECT_EQ(capture.eventsOfKind("texture-missing"), 1);
    // Log lines also appear among the events, which pins the order: request, miss, then log.
    EXPECT_EQ(capture.events, (std::vector<std::string>{"texture Gone.png", "texture-missing Gone.png",
                                                        "log texture Gone.png: not found"}));
}

TEST_F(TextureCacheTest, LooksAlongTheSearchPathsInOrder) {
    mediatest::ScratchDir pack;
    // The sizes differ so that the width tells which directory's file was read.
    assets.write("Shared.png", mediatest::makePng(10, 11));
    pack.write("Shared.png", mediatest::makePng(20, 21));
    pack.write("PackOnly.png", mediatest::makePng(30, 31));
    eng::FileUtils::instance().setSearchPaths({assets.path(), pack.path()});
    EXPECT_EQ(TextureCache::instance().addImage("Shared.png")->pixelsWide(), 10);
    EXPECT_EQ(TextureCache::instance().addImage("PackOnly.png")->pixelsWide(), 30);
}

TEST_F(TextureCacheTest, UnheldPicturesAreReleasedAndTheirReturnIsNoFirstRequest) {
    assets.write("Held.png", mediatest::makePng(4, 4));
    assets.write("Loose.png", mediatest::makePng(4, 4));
    mediatest::Capture capture;
    std::vector<uint64_t> destroyed;
    Texture::setDestroyHook([&](uint64_t id) { destroyed.push_back(id); });
    eng::RefPtr<Texture> held(TextureCache::instance().addImage("Held.png"));
    // Just the id is kept, since this texture is about to be destroyed.
    uint64_t looseId = TextureCache::instance().addImage("Loose.png")->id();
    TextureCache::instance().addImage("Gone.png");  // the placeholder stays
    // References waiting in the pool are dropped first, leaving Loose.png with no holder but the
    // cache.
    eng::AutoreleasePool::drain();
    EXPECT_EQ(TextureCache::instance().releaseUnused(), 1u);
    EXPECT_EQ(destroyed, (std::vector<uint64_t>{looseId}));
    EXPECT_TRUE(TextureCache::instance().holds("Held.png"));
    EXPECT_TRUE(TextureCache::instance().holds("Gone.png"));
    EXPECT_FALSE(TextureCache::instance().holds("Loose.png"));
    // Asked for again: a new texture, read again, with no second trace or log line.
    Texture* again = TextureCache::instance().addImage("Loose.png");
    TextureCache::instance().addImage("Gone.png");
    EXPECT_NE(again->id(), looseId);
    EXPECT_EQ(again->pixelsWide(), 4);
    // Held, Loose and Gone count once each; the two repeats add nothing.
    EXPECT_EQ(capture.eventsOfKind("texture"), 3);
    EXPECT_EQ(capture.eventsOfKind("texture-missing"), 1);
    EXPECT_EQ(capture.logs.size(), 1u);
    // A new run of the game asks afresh.
    TextureCache::instance().removeAll();
    TextureCache::instance().addImage("Loose.png");
    EXPECT_EQ(capture.eventsOfKind("texture"), 4);
    // The hook refers to a local vector, and held and the cached textures are destroyed later.
    Texture::setDestroyHook(nullptr);
}

TEST(Texture, DestroyHookSeesEachUniqueId) {
    std::vector<uint64_t> destroyed;
    Texture::setDestroyHook([&](uint64_t id) { destroyed.push_back(id); });
    eng::RefPtr<Texture> a = Texture::createPlaceholder("a");
    eng::RefPtr<Texture> b = Texture::createText("00", "/fonts/x.ttf", 25, 30, 31);
    eng::RefPtr<Texture> c = Texture::createImageData("c", {1, 2, 3}, 1, 1);
    // After this the three RefPtrs are the last owners, so each reset below destroys its texture
    // at once.
    eng::AutoreleasePool::drain();
    EXPECT_EQ(b->kind(), Texture::Kind::Text);
    EXPECT_EQ(b->text(), "00");
    EXPECT_EQ(b->fontPath(), "/fonts/x.ttf");
    EXPECT_EQ(c->data().size(), 3u);
    // Copied while the textures live, in the order they are reset, because the final comparison is
    // ordered.
    std::vector<uint64_t> ids = {a->id(), b->id(), c->id()};
    EXPECT_TRUE(ids[0] != ids[1] && ids[1] != ids[2] && ids[0] != ids[2]);
    a.reset();
    b.reset();
    c.reset();
    Texture::setDestroyHook(nullptr);
    EXPECT_EQ(destroyed, ids);
}
