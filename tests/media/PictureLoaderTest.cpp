// PictureLoader: pictures fetched decode on the workers and are taken once;
// a failure reaches the texture; the ahead limit bounds planned pictures and
// not those a texture asked for; entering a scene fetches its plan (or what
// it was seen to ask for) and drops the rest but what a texture holds.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <vector>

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
    int width = 0, height = 0;
    EXPECT_FALSE(loader.knownSize(path, &width, &height));
    loader.fetch(path);
    loader.fetch(path);  // queued or done already: not again
    loader.waitUntilIdle();
    EXPECT_EQ(loader.aheadBytes(), 40u);
    // Its size is known from now on, for the textures made of it.
    ASSERT_TRUE(loader.knownSize(path, &width, &height));
    EXPECT_EQ(width, 10);
    EXPECT_EQ(height, 1);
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
    int width = 0, height = 0;
    EXPECT_FALSE(loader.knownSize(bad, &width, &height));  // no size from a failure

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
    EXPECT_EQ(loader.plannedBytes(), 32u);
    EXPECT_TRUE(loader.wanted(path));
    // On its way up: a texture made for it now asks for it without a second decode.
    loader.requested("c.png", path);
    loader.waitUntilIdle();
    EXPECT_EQ(decoder.calls.load(), 1);
    EXPECT_EQ(loader.plannedBytes(), 0u);
    loader.claimed(path, 32);
    EXPECT_EQ(loader.aheadBytes(), 0u);
    // Claimed: asked for again (a new texture), it is decoded again.
    loader.fetch(path);
    loader.waitUntilIdle();
    EXPECT_EQ(decoder.calls.load(), 2);
}

TEST_F(PictureLoaderTest, PlannedPicturesWaitForRoomUnderTheLimitAndNeededOnesDoNot) {
    PictureLoader loader{decoder, 1};  // one worker: pictures start one after the other
    loader.activate();
    loader.setAheadLimit(100);  // planned pictures start while less than 100 bytes are held
    std::vector<std::string> paths;
    for (const char* name : {"d1.png", "d2.png", "d3.png", "d4.png"}) paths.push_back(picture(name, 10));
    for (const std::string& path : paths) loader.fetch(path);
    loader.waitUntilIdle();
    // The third started with 80 bytes held (sizes are known once decoded), the fourth waits.
    EXPECT_EQ(loader.plannedBytes(), 120u);
    EXPECT_EQ(decoder.calls.load(), 3);

    // A texture asks for the waiting one: decoded whatever the limit, and not counted against it.
    std::string needed = picture("needed.png", 10);
    loader.requested("needed.png", needed);
    loader.requested("d4.png", paths[3]);
    loader.waitUntilIdle();
    EXPECT_EQ(decoder.calls.load(), 5);
    EXPECT_EQ(loader.aheadBytes(), 200u);
    EXPECT_EQ(loader.plannedBytes(), 120u);

    // Asking for a planned picture, or claiming one, makes room.
    loader.requested("d1.png", paths[0]);
    EXPECT_EQ(loader.plannedBytes(), 80u);
    std::string more = picture("more.png", 10);
    loader.fetch(more);
    loader.waitUntilIdle();
    EXPECT_EQ(loader.plannedBytes(), 120u);
    for (const std::string& path : paths) {
        DecodedImage image;
        std::string error;
        EXPECT_TRUE(loader.take(path, image, error)) << path;
    }
    EXPECT_EQ(loader.plannedBytes(), 40u);  // more.png
}

TEST_F(PictureLoaderTest, SceneFetchesItsPlanOrWhatItAskedForBeforeAndKeepsWhatATextureHolds) {
    std::string planned = picture("Planned.png", 4);
    std::string asked = picture("Asked.png", 6);
    std::string held = assets.write("Held.png", mediatest::makePng(4, 4));  // a texture needs a real header
    const std::size_t heldBytes = static_cast<std::size_t>(std::filesystem::file_size(held)) * 4;
    std::string seen = picture("Seen.png", 3);
    loader.setPlanner([](const std::string& scene) {
        return scene == "Ward" ? std::vector<std::string>{"Planned.png", "Nowhere.png"} : std::vector<std::string>{};
    });
    loader.sceneEntered("Ward");
    loader.requested("Asked.png", asked);
    eng::RefPtr<eng::Texture> heldTexture(eng::TextureCache::instance().addImage("Held.png"));
    loader.requested("Held.png", held);  // as the cache tells the game's loader
    loader.waitUntilIdle();
    EXPECT_EQ(loader.aheadBytes(), (4u + 6u) * 4 + heldBytes);
    // Leaving for the garden (no plan) drops what only the ward wanted; the
    // held texture's picture stays, not drawn yet.
    loader.sceneEntered("Garden");
    loader.requested("Seen.png", seen);
    loader.waitUntilIdle();
    EXPECT_FALSE(loader.wanted(planned));
    EXPECT_FALSE(loader.wanted(asked));
    EXPECT_TRUE(loader.wanted(held));
    EXPECT_EQ(loader.aheadBytes(), heldBytes + 3u * 4);

    // Back in the ward its plan is fetched, not what it asked for before; the
    // garden, with no plan, gets what it asked for before.
    decoder.calls = 0;
    loader.sceneEntered("Ward");
    loader.waitUntilIdle();
    EXPECT_TRUE(loader.wanted(planned));
    EXPECT_FALSE(loader.wanted(asked));
    EXPECT_FALSE(loader.wanted(seen));
    EXPECT_EQ(decoder.calls.load(), 1);
    loader.sceneEntered("Garden");
    loader.waitUntilIdle();
    EXPECT_TRUE(loader.wanted(seen));
    EXPECT_EQ(decoder.calls.load(), 2);
    loader.clear();
    EXPECT_EQ(loader.aheadBytes(), 0u);
    EXPECT_EQ(loader.plannedBytes(), 0u);
}

// A plan that grows while its scene runs: what it names now is fetched after
// what was fetched already, nothing is dropped, and a picture of the later
// part that a texture asked for early (decoded then, as needed) is not
// decoded again.
TEST_F(PictureLoaderTest, APlanThatGrowsFetchesWhatItAddsAndDropsNothing) {
    std::string first = picture("First.png", 4);
    std::string early = picture("Early.png", 5);
    std::string last = picture("Last.png", 6);
    bool endNear = false;
    loader.setPlanner([&endNear](const std::string& scene) {
        std::vector<std::string> names;
        if (scene != "Ward") return names;
        names.push_back("First.png");
        if (endNear) names.insert(names.end(), {"Early.png", "Last.png"});
        return names;
    });
    loader.sceneEntered("Ward");
    loader.requested("Early.png", early);
    loader.waitUntilIdle();
    EXPECT_FALSE(loader.wanted(last));
    EXPECT_EQ(decoder.calls.load(), 2);

    endNear = true;
    loader.planGrew();
    loader.waitUntilIdle();
    for (const std::string& path : {first, early, last}) EXPECT_TRUE(loader.wanted(path)) << path;
    EXPECT_EQ(decoder.calls.load(), 3);
    EXPECT_EQ(loader.aheadBytes(), (4u + 5u + 6u) * 4);
    loader.planGrew();  // again: nothing new
    loader.waitUntilIdle();
    EXPECT_EQ(decoder.calls.load(), 3);
    loader.setPlanner(nullptr);
}

// A renderer re-checks the pictures it holds only when the count of times
// pictures stopped being wanted moves: fetching and asking never let one go.
TEST_F(PictureLoaderTest, UnwantedGenerationMovesOnlyWhenPicturesMayStopBeingWanted) {
    std::string one = picture("One.png", 4);
    uint64_t generation = loader.unwantedGeneration();
    loader.fetch(one);
    loader.requested("One.png", one);
    loader.waitUntilIdle();
    EXPECT_EQ(loader.unwantedGeneration(), generation);
    loader.sceneEntered("Ward");
    EXPECT_GT(loader.unwantedGeneration(), generation);
    generation = loader.unwantedGeneration();
    loader.clear();
    EXPECT_GT(loader.unwantedGeneration(), generation);
}

// Sizes planned ahead are read from the pictures' headers on the workers, with
// nothing decoded; a missing name, a bad header and a picture a texture holds
// already are passed over, and clearing forgets the sizes.
TEST_F(PictureLoaderTest, SizesPlannedAheadAreReadFromHeadersAndNothingIsDecoded) {
    const std::string wide = assets.write("Wide.png", mediatest::makePng(30, 2));
    const std::string bad = picture("Bad.png", 40);  // no picture header at all
    const std::string held = assets.write("Held.png", mediatest::makePng(5, 5));
    eng::RefPtr<eng::Texture> heldTexture(eng::TextureCache::instance().addImage("Held.png"));
    loader.setSizePlanner([](const std::string& scene) {
        return scene == "Story" ? std::vector<std::string>{"Wide.png", "Bad.png", "Nowhere.png", "Held.png"}
                                : std::vector<std::string>{};
    });
    decoder.calls = 0;
    loader.sceneEntered("Story");
    loader.waitUntilIdle();
    int width = 0, height = 0;
    EXPECT_TRUE(loader.knownSize(wide, &width, &height));
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 2);
    EXPECT_FALSE(loader.knownSize(bad, &width, &height));
    EXPECT_FALSE(loader.knownSize(held, &width, &height));  // its texture read it itself
    EXPECT_EQ(decoder.calls.load(), 0);
    EXPECT_EQ(loader.aheadBytes(), 0u);

    loader.clear();
    EXPECT_FALSE(loader.knownSize(wide, &width, &height));
}

namespace {

// Records the widths of the pictures in the order they are decoded; the
// first one waits until it is let through, so the others queue behind it.
class GatedDecoder : public WidthDecoder {
public:
    bool decode(const uint8_t* data, std::size_t size, DecodedImage& image, std::string& error) const override {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            order_.push_back(static_cast<int>(size));
            if (order_.size() == 1) opened_.wait(lock, [this] { return open_; });
        }
        return WidthDecoder::decode(data, size, image, error);
    }
    void open() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    std::vector<int> order() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return order_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    mutable std::vector<int> order_;
    bool open_ = false;
};

}  // namespace

// Pictures a scene makes now and shows later (as the size planner names
// them) are decoded after the pictures drawn at once and after the plan's,
// and, asked for by a texture, pass the ahead limit as those drawn at once do.
TEST_F(PictureLoaderTest, PicturesShownLaterAreDecodedAfterThePlansAndPassTheLimit) {
    struct Case {
        const char* what;
        std::size_t aheadLimit;  // bytes
        std::vector<int> order;  // widths: busy 1, drawn at once 2, planned 3, shown later 4 and 5
    };
    const Case cases[] = {
        {"room for the plan", 100, {1, 2, 3, 4, 5}},
        {"no room for the plan", 0, {1, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GatedDecoder gated;
        PictureLoader loader{gated, 1};  // one worker: pictures start one after the other
        loader.activate();
        loader.setAheadLimit(c.aheadLimit);
        loader.setSizePlanner([](const std::string& scene) {
            return scene == "Story" ? std::vector<std::string>{"Thumb1.png", "Thumb2.png"} : std::vector<std::string>{};
        });
        const std::string busy = picture("Busy.png", 1), body = picture("Body.png", 2);
        const std::string eyelid = picture("Eyelid.png", 3);
        const std::string thumb1 = picture("Thumb1.png", 4), thumb2 = picture("Thumb2.png", 5);
        loader.sceneEntered("Story");
        loader.waitUntilIdle();  // the thumbs' headers read
        loader.requested("Busy.png", busy);
        // The ward is made: its picker's thumbs first, closed; then its body.
        loader.requested("Thumb1.png", thumb1);
        loader.requested("Thumb2.png", thumb2);
        loader.requested("Body.png", body);
        loader.fetch(eyelid);  // the ward's plan: its eyelid blinks soon
        gated.open();
        loader.waitUntilIdle();
        EXPECT_EQ(gated.order(), c.order);
        loader.clear();
    }
}
