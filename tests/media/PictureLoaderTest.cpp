// PictureLoader: pictures fetched decode on the workers and are taken once;
// a failure reaches the texture; the ahead limit holds; entering a scene
// fetches what it is planned and was seen to ask for, and drops the rest.
#include <gtest/gtest.h>

#include <atomic>

#include "MediaTestSupport.h"
#include "media/FileUtils.h"
#include "media/PictureLoader.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "services/Ref.h"

using eng::DecodedImage;
using eng::PictureLoader;

namespace {

// A picture one pixel high and as wide as its file is long; files starting "bad" fail.
class WidthDecoder : public eng::ImageDecoder {
public:
    bool decode(const uint8_t* data, std::size_t size, DecodedImage& image, std::string& error) const override {
        ++calls;
        if (size >= 3 && std::string(reinterpret_cast<const char*>(data), 3) == "bad") {
            image = DecodedImage();
            error = "not a picture";
            return false;
        }
        image.width = static_cast<int>(size);
        image.height = 1;
        image.rgba.assign(size * 4, 7);
        return true;
    }
    mutable std::atomic<int> calls{0};
};

class PictureLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setSearchPaths({assets.path()});
        eng::TextureCache::instance().removeAll();
        loader.activate();
    }
    void TearDown() override {
        eng::TextureCache::instance().removeAll();
        eng::AutoreleasePool::drain();
        eng::FileUtils::instance().setSearchPaths({});
    }
    // A file of `width` bytes; its full path.
    std::string picture(const std::string& name, std::size_t width) { return assets.write(name, std::string(width, 'x')); }

    mediatest::ScratchDir assets;
    WidthDecoder decoder;
    PictureLoader loader{decoder, 2};
};

}  // namespace

TEST_F(PictureLoaderTest, FetchedPictureIsDecodedOnceAndTakenOnce) {
    std::string path = picture("a.png", 10);
    loader.fetch(path);
    loader.fetch(path);  // queued or done already: not again
    loader.waitUntilIdle();
    EXPECT_EQ(loader.aheadBytes(), 40u);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(loader.take(path, image, error));
    EXPECT_EQ(image.width, 10);
    EXPECT_EQ(loader.aheadBytes(), 0u);
    EXPECT_EQ(decoder.calls.load(), 1);
    // Handed over: the next taker decodes it itself.
    EXPECT_FALSE(loader.take(path, image, error));
    EXPECT_TRUE(error.empty());
}

TEST_F(PictureLoaderTest, FailureGoesToTheTakerAndNothingIsDecodedWhileInactive) {
    std::string bad = assets.write("bad.png", std::string("bad bytes"));
    loader.fetch(bad);
    loader.waitUntilIdle();
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(loader.take(bad, image, error));
    EXPECT_EQ(error, "not a picture");

    loader.deactivate();
    loader.fetch(picture("b.png", 5));
    loader.waitUntilIdle();
    EXPECT_EQ(decoder.calls.load(), 1);
    EXPECT_EQ(loader.aheadBytes(), 0u);
}

TEST_F(PictureLoaderTest, ReadyPicturesComeOutForUploadAndStayCountedUntilClaimed) {
    std::string path = picture("c.png", 8);
    loader.fetch(path);
    loader.waitUntilIdle();
    std::string readyPath;
    DecodedImage image;
    ASSERT_TRUE(loader.takeReady(readyPath, image));
    EXPECT_EQ(readyPath, path);
    EXPECT_FALSE(loader.takeReady(readyPath, image));
    EXPECT_EQ(loader.aheadBytes(), 32u);
    EXPECT_TRUE(loader.wanted(path));
    loader.claimed(32);
    EXPECT_EQ(loader.aheadBytes(), 0u);
}

TEST_F(PictureLoaderTest, AheadLimitIsNeverPassed) {
    loader.setAheadLimit(100);  // two pictures of 40 bytes fit, a third does not
    std::vector<std::string> paths;
    for (const char* name : {"d1.png", "d2.png", "d3.png", "d4.png"}) paths.push_back(picture(name, 10));
    for (const std::string& path : paths) loader.fetch(path);
    loader.waitUntilIdle();
    EXPECT_EQ(loader.aheadBytes(), 80u);
    int kept = 0;
    for (const std::string& path : paths) {
        DecodedImage image;
        std::string error;
        if (loader.take(path, image, error)) ++kept;
        EXPECT_TRUE(error.empty());
    }
    EXPECT_EQ(kept, 2);
}

TEST_F(PictureLoaderTest, SceneFetchesItsPlanAndWhatItAskedForBeforeAndDropsTheRest) {
    std::string planned = picture("Planned.png", 4);
    std::string asked = picture("Asked.png", 6);
    std::string held = assets.write("Held.png", mediatest::makePng(4, 4));
    loader.setPlanner([](const std::string& scene) {
        return scene == "Ward" ? std::vector<std::string>{"Planned.png", "Held.png", "Nowhere.png"}
                               : std::vector<std::string>{};
    });
    // First visit: the game asks for Asked.png while the ward runs.
    loader.sceneEntered("Ward");
    loader.requested("Asked.png", asked);
    eng::RefPtr<eng::Texture> heldTexture(eng::TextureCache::instance().addImage("Held.png"));
    loader.waitUntilIdle();
    // Leaving for the garden drops what only the ward wanted.
    loader.sceneEntered("Garden");
    EXPECT_EQ(loader.aheadBytes(), 0u);
    EXPECT_FALSE(loader.wanted(planned));

    decoder.calls = 0;
    loader.sceneEntered("Ward");
    loader.waitUntilIdle();
    EXPECT_TRUE(loader.wanted(planned));
    EXPECT_TRUE(loader.wanted(asked));
    EXPECT_FALSE(loader.wanted(held));  // its texture is alive: nothing to fetch
    EXPECT_EQ(decoder.calls.load(), 2);
    EXPECT_EQ(loader.aheadBytes(), (4u + 6u) * 4);
    loader.clear();
    EXPECT_EQ(loader.aheadBytes(), 0u);
}
