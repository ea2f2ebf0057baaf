// PictureLoader: pictures decoded ahead of need, on worker threads, so that a
// scene's first frame does not decode them on the main thread.
//
// What to fetch comes from a plan the game gives per scene (the pictures the
// scene will need while it plays and for the scenes it leads to) or, for a
// scene the game has no plan for, what the loader saw the game ask for during
// the scene's earlier visits. Entering a scene fetches that. A renderer takes
// decoded pictures as they come (to upload them a slice a frame) or, when a
// texture needs one that is not ready, has it finished then: queued work is
// done at once on the caller's thread, work in flight is waited for.
//
// A picture a texture was made for is decoded whatever the limit: the scene
// will draw it, and it costs the same memory then. Planned pictures (none of
// them asked for yet) are decoded while the planned pictures held (decoded,
// or handed to the renderer, and asked for by no texture) stay under the
// ahead limit: past it they wait in the queue, in order, until textures ask
// for or claim enough of them to make room. Entering a scene drops what was
// fetched for the scene before unless the new one plans it or a texture of
// it is still held (its picture may not be drawn yet). The loader does
// nothing until a renderer that uploads pictures activates it. Decoding
// never writes the trace: `texture NAME` stays the game's first request of a
// picture.
//
// Everything but the decoding itself runs on the main thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "media/ImageDecoder.h"

namespace eng {

class PictureLoader {
public:
    static PictureLoader& instance();
    // Workers decode with `decoder`, which must outlive the loader.
    explicit PictureLoader(const ImageDecoder& decoder = ImageDecoder::standard(), int workers = 2);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // A renderer that takes pictures from the loader is live (counted).
    void activate();
    void deactivate();
    bool active() const { return activeUsers_ > 0; }

    // The pictures (file names as the game asks for them) to fetch on entering
    // a scene, asked of the game each time one is entered; empty for none.
    using Planner = std::function<std::vector<std::string>(const std::string& scene)>;
    void setPlanner(Planner planner) { planner_ = std::move(planner); }
    // The pictures whose sizes alone are read ahead (their headers, on the
    // workers) on entering a scene: those a scene it leads to makes at once
    // and shows later, so making it reads no file for them.
    void setSizePlanner(Planner planner) { sizePlanner_ = std::move(planner); }
    // The game asked for `fileName` (resolved to `path`): learnt for the
    // running scene, and fetched now, so it decodes while the scene is made
    // (after the plan's pictures when the size planner named it).
    void requested(const std::string& fileName, const std::string& path);
    // The pictures (file names) `scene` is planned to need, or was seen to
    // ask for when the game has no plan for it; none while inactive.
    std::vector<std::string> plannedFor(const std::string& scene) const;
    // `scene` is now running: fetch what it is planned to need.
    void sceneEntered(const std::string& scene);
    // The running scene's plan grew (a game plans a scene's closing panel
    // only once its end is near): what the planner names now is fetched,
    // after what was fetched already; nothing is dropped.
    void planGrew();

    // Queues `path` for decoding unless it is decoded, queued, in flight or
    // handed to the renderer and not claimed yet.
    // A needed picture (a texture waits for it) goes before planned ones and
    // past the ahead limit. A picture shown later (a texture the scene makes
    // now and shows later, as the size planner named it) goes past the limit
    // too, but after the planned ones that have room: the plan's pictures
    // are drawn sooner.
    enum class Need { Planned, Needed, Later };
    void fetch(const std::string& path, Need need = Need::Planned);
    // The decoded picture at `path`: ready, finished now or waited for.
    // False with no error when the loader never had it (decode it yourself);
    // false with an error when it cannot be decoded.
    bool take(const std::string& path, DecodedImage& image, std::string& error);
    // A picture decoded ahead, oldest first, to upload before it is needed;
    // false when none is ready. Its bytes stay counted as ahead until
    // claimed() or dropped().
    bool takeReady(std::string& path, DecodedImage& image);
    // The picture at `path` (`bytes` of it) handed out by takeReady was
    // claimed by a texture, or thrown away.
    void claimed(const std::string& path, std::size_t bytes);
    void dropped(const std::string& path, std::size_t bytes) { claimed(path, bytes); }
    // The renderer lost every copy it held ahead (a new GL context): what is
    // still wanted and no longer here is fetched again.
    void fetchWantedAgain();
    // Whether pictures fetched for the scenes entered so far still want `path`.
    bool wanted(const std::string& path) const;
    // Counts the times pictures stopped being wanted (a scene entered, a
    // clear): what was wanted at one count is wanted until the next, so a
    // renderer asks wanted() again only when it moves. Any thread.
    uint64_t unwantedGeneration() const { return unwantedGeneration_.load(std::memory_order_acquire); }

    // The pixel size of a picture decoded here before (false if none was):
    // a scene's sprites need it, and reading it from the file costs a system
    // call or three each on the main thread.
    bool knownSize(const std::string& path, int* width, int* height) const;

    // Bytes decoded ahead and not claimed yet (waiting here or handed out).
    std::size_t aheadBytes() const;
    // The share of them no texture asked for yet: what the ahead limit bounds.
    std::size_t plannedBytes() const;
    void setAheadLimit(std::size_t bytes);
    // Run on the worker thread on each picture it decodes, before it is
    // counted and handed out (a renderer lays pictures out for its upload
    // there); null for none. Any thread; pictures decoded on the caller's
    // thread by take() are not finished.
    using Finisher = void (*)(DecodedImage& image);
    void setFinisher(Finisher finisher) { finisher_.store(finisher, std::memory_order_release); }
    std::size_t aheadLimit() const;
    static constexpr std::size_t kDefaultAheadLimit = 32u << 20;

    // Returns once no picture is being decoded and none queued can start
    // (those left wait for room), and no size is left to read.
    void waitUntilIdle();
    // Drops every queued and decoded picture and what was learnt (the planner stays).
    void clear();

private:
    struct Job;
    void work();
    void dropUnwantedLocked();
    // True when it was held for a plan (its bytes make room for others).
    bool forgetPlannedLocked(const std::string& path);
    struct Queued {
        std::string path;
        Need need;
    };
    // The entry a worker may start now: the first needed one, else the first
    // planned one while there is room, else the first shown later; end() for none.
    std::deque<Queued>::iterator startableLocked();
    std::deque<Queued>::iterator queuedLocked(const std::string& path);
    // Reads a batch of toSize_'s headers (the lock held on entry and return).
    void sizeSome(std::unique_lock<std::mutex>& lock);

    const ImageDecoder& decoder_;
    mutable std::mutex mutex_;
    std::condition_variable workReady_, jobDone_;
    std::deque<Queued> queue_;                                // waiting for a worker
    std::set<std::string> inFlight_;                          // paths a worker decodes now
    std::map<std::string, std::shared_ptr<Job>> done_;      // decoded (or failed), not taken
    std::deque<std::string> readyOrder_;                      // done_ in the order they finished
    std::map<std::string, std::size_t> plannedHeld_;          // decoded for a plan, asked for by no texture
    std::size_t plannedBytes_ = 0;                            // their bytes
    std::set<std::string> askedFor_;                          // paths a held texture asked for
    std::set<std::string> handedOut_;                         // given by takeReady, not claimed or dropped yet
    std::set<std::string> wanted_;                            // fetched for the current scene
    std::map<std::string, std::pair<int, int>> sizes_;        // of every picture decoded or sized
    std::deque<std::string> toSize_;                          // paths whose headers are to be read
    std::set<std::string> shownLater_;                        // the size planner's, for the running scene
    uint64_t clearGeneration_ = 0;                            // clear() calls so far
    int sizingNow_ = 0;                                       // workers reading headers
    std::size_t aheadBytes_ = 0, aheadLimit_ = kDefaultAheadLimit;
    std::atomic<uint64_t> unwantedGeneration_{0};
    std::atomic<Finisher> finisher_{nullptr};
    bool stopping_ = false;
    int activeUsers_ = 0;
    std::vector<std::thread> workers_;

    // Main thread only.
    Planner planner_, sizePlanner_;
    std::map<std::string, std::set<std::string>> learnt_;      // scene -> paths asked for
    std::string runningScene_;
};

}  // namespace eng
