// PictureLoader: pictures decoded ahead of need, on worker threads, so that a
// scene's first frame does not decode them on the main thread.
//
// What to fetch comes from two places: a plan the game gives per scene (the
// pictures the scene will need while it plays and for the scenes it leads
// to), and what the loader saw the game ask for during a scene's earlier
// visits. Entering a scene fetches both. A renderer takes decoded pictures as
// they come (to upload them a slice a frame) or, when a texture needs one
// that is not ready, has it finished then: queued work is done at once on
// the caller's thread, work in flight is waited for.
//
// Pictures decoded ahead and not yet claimed by a texture never hold more
// than the ahead limit; fetches past it are left for the texture to decode.
// Entering a scene drops what was fetched for the scene before and is not
// planned again. The loader does nothing until a renderer that uploads
// pictures activates it. Decoding never writes the trace: `texture NAME`
// stays the game's first request of a picture.
//
// Everything but the decoding itself runs on the main thread.
#pragma once
#include <condition_variable>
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
    // The game asked for `fileName` (resolved to `path`): learnt for the
    // running scene, and fetched now, so it decodes while the scene is made.
    void requested(const std::string& fileName, const std::string& path);
    // `scene` is now running: fetch what it is planned and known to need.
    void sceneEntered(const std::string& scene);

    // Queues `path` for decoding unless it is decoded, queued or in flight.
    void fetch(const std::string& path);
    // The decoded picture at `path`: ready, finished now or waited for.
    // False with no error when the loader never had it (decode it yourself);
    // false with an error when it cannot be decoded.
    bool take(const std::string& path, DecodedImage& image, std::string& error);
    // A picture decoded ahead, oldest first, to upload before it is needed;
    // false when none is ready. Its bytes stay counted as ahead until
    // claimed() or dropped().
    bool takeReady(std::string& path, DecodedImage& image);
    // A picture handed out by takeReady was claimed by a texture, or thrown away.
    void claimed(std::size_t bytes);
    void dropped(std::size_t bytes) { claimed(bytes); }
    // Whether pictures fetched for the scenes entered so far still want `path`.
    bool wanted(const std::string& path) const;

    // Bytes decoded ahead and not claimed yet (waiting here or handed out).
    std::size_t aheadBytes() const;
    void setAheadLimit(std::size_t bytes);
    std::size_t aheadLimit() const;
    static constexpr std::size_t kDefaultAheadLimit = 32u << 20;

    // Returns once no picture is queued or being decoded.
    void waitUntilIdle();
    // Drops every queued and decoded picture and what was learnt (the planner stays).
    void clear();

private:
    struct Job;
    void work();
    void dropUnwantedLocked();

    const ImageDecoder& decoder_;
    mutable std::mutex mutex_;
    std::condition_variable workReady_, jobDone_;
    std::deque<std::string> queue_;                          // paths waiting for a worker
    std::set<std::string> inFlight_;                          // paths a worker decodes now
    std::map<std::string, std::shared_ptr<Job>> done_;      // decoded (or failed), not taken
    std::deque<std::string> readyOrder_;                      // done_ in the order they finished
    std::set<std::string> wanted_;                            // fetched for the current scene
    std::size_t aheadBytes_ = 0, aheadLimit_ = kDefaultAheadLimit;
    bool stopping_ = false;
    int activeUsers_ = 0;
    std::vector<std::thread> workers_;

    // Main thread only.
    Planner planner_;
    std::map<std::string, std::set<std::string>> learnt_;      // scene -> paths asked for
    std::string runningScene_;
};

}  // namespace eng
