// PictureLoader: a queue of paths, worker threads that decode them, and the
// bookkeeping of what is wanted and how much is held ahead.
#include "media/PictureLoader.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "media/FileUtils.h"
#include "media/TextureCache.h"

namespace eng {

struct PictureLoader::Job {
    bool ok = false;
    DecodedImage image;
    std::string error;
};

namespace {

// Whether a fetch with `need` moves a queued picture's `was` up: asked for by
// a texture beats a bet, and one drawn soon beats one shown later.
bool outranks(PictureLoader::Need need, PictureLoader::Need was) {
    using Need = PictureLoader::Need;
    return need != was && (need == Need::Needed || (need == Need::Later && was == Need::Planned));
}

}  // namespace

PictureLoader& PictureLoader::instance() {
    static PictureLoader loader;
    return loader;
}

PictureLoader::PictureLoader(const ImageDecoder& decoder, int workers) : decoder_(decoder) {
    workers_.reserve(static_cast<std::size_t>(std::max(workers, 1)));
    for (int i = 0; i < std::max(workers, 1); ++i) workers_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    workReady_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void PictureLoader::activate() { ++activeUsers_; }

void PictureLoader::deactivate() {
    if (activeUsers_ > 0 && --activeUsers_ == 0) clear();
}

void PictureLoader::requested(const std::string& fileName, const std::string& path) {
    if (!active()) return;
    learnt_[runningScene_].insert(fileName);
    bool roomMade = false, later = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        askedFor_.insert(path);
        // A picture the scene makes now and shows later waits behind the plan's.
        later = shownLater_.count(path) > 0;
        // A texture asked for it: no longer a bet. Room for the bets queued
        // is new only when they were held back by the limit.
        const bool heldBack = plannedBytes_ >= aheadLimit_;
        roomMade = forgetPlannedLocked(path) && heldBack && plannedBytes_ < aheadLimit_;
    }
    // Workers are woken only when there is something new for them: a scene
    // makes a hundred sprites in one go, and each wake-up is a system call.
    if (roomMade) workReady_.notify_all();
    fetch(path, later ? Need::Later : Need::Needed);
}

std::vector<std::string> PictureLoader::plannedFor(const std::string& scene) const {
    if (!active()) return {};
    std::vector<std::string> names;
    if (planner_) names = planner_(scene);
    if (!names.empty()) return names;
    // Learnt pictures are a fallback: what the game asks for while a scene
    // runs includes the next scene's pictures, made before it starts.
    auto learnt = learnt_.find(scene);
    if (learnt != learnt_.end()) names.assign(learnt->second.begin(), learnt->second.end());
    return names;
}

void PictureLoader::sceneEntered(const std::string& scene) {
    runningScene_ = scene;
    if (!active()) return;
    // Held textures stay wanted: their pictures may be decoded ahead and not
    // drawn yet. Planned pictures without a texture are fetched.
    const TextureCache& cache = TextureCache::instance();
    std::vector<std::string> held = cache.heldPaths();
    std::set<std::string> wanted(held.begin(), held.end());
    std::vector<std::string> paths;
    for (const std::string& name : plannedFor(scene)) {
        if (cache.holds(name)) continue;
        std::string path = FileUtils::instance().fullPathFor(name);
        if (path.empty()) continue;
        wanted.insert(path);
        paths.push_back(path);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wanted_ = std::move(wanted);
        dropUnwantedLocked();
        unwantedGeneration_.fetch_add(1, std::memory_order_release);
    }
    for (const std::string& path : paths) fetch(path);
    if (sizePlanner_) {
        std::vector<std::string> names = sizePlanner_(scene);
        std::lock_guard<std::mutex> lock(mutex_);
        shownLater_.clear();
        for (const std::string& name : names) {
            if (cache.holds(name)) continue;
            std::string path = FileUtils::instance().fullPathFor(name);
            if (path.empty()) continue;
            shownLater_.insert(path);
            if (!sizes_.count(path)) toSize_.push_back(std::move(path));
        }
    }
    workReady_.notify_all();  // dropping may have made room
}

void PictureLoader::planGrew() {
    if (!active()) return;
    const TextureCache& cache = TextureCache::instance();
    for (const std::string& name : plannedFor(runningScene_)) {
        if (cache.holds(name)) continue;
        fetch(FileUtils::instance().fullPathFor(name));
    }
}

void PictureLoader::sizeSome(std::unique_lock<std::mutex>& lock) {
    constexpr std::size_t kSizedAtOnce = 16;  // headers a worker reads in one go
    std::vector<std::string> paths;
    while (!toSize_.empty() && paths.size() < kSizedAtOnce) {
        if (!sizes_.count(toSize_.front())) paths.push_back(std::move(toSize_.front()));
        toSize_.pop_front();
    }
    const uint64_t generation = clearGeneration_;
    ++sizingNow_;
    lock.unlock();
    std::vector<std::pair<std::string, std::pair<int, int>>> sized;
    for (const std::string& path : paths) {
        ImageInfo info;
        std::string error;  // the texture made of it reads it again and says what is wrong
        if (readPictureSize(path, info, error) == SizeRead::Read) sized.push_back({path, {info.width, info.height}});
    }
    lock.lock();
    --sizingNow_;
    jobDone_.notify_all();
    if (generation != clearGeneration_) return;  // cleared meanwhile: the files may be others now
    for (auto& entry : sized) sizes_.emplace(std::move(entry));
}

void PictureLoader::dropUnwantedLocked() {
    for (auto it = askedFor_.begin(); it != askedFor_.end();) it = wanted_.count(*it) ? std::next(it) : askedFor_.erase(it);
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [this](const Queued& q) { return !wanted_.count(q.path); }),
                 queue_.end());
    for (auto it = done_.begin(); it != done_.end();) {
        if (wanted_.count(it->first)) {
            ++it;
            continue;
        }
        aheadBytes_ -= it->second->image.rgba.size();
        forgetPlannedLocked(it->first);
        readyOrder_.erase(std::remove(readyOrder_.begin(), readyOrder_.end(), it->first), readyOrder_.end());
        it = done_.erase(it);
    }
}

bool PictureLoader::knownSize(const std::string& path, int* width, int* height) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = sizes_.find(path);
    if (it == sizes_.end()) return false;
    *width = it->second.first;
    *height = it->second.second;
    return true;
}

void PictureLoader::fetch(const std::string& path, Need need) {
    if (!active() || path.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wanted_.insert(path);
        // Handed out: the renderer has it on its way up, and gives it to the texture.
        if (done_.count(path) || inFlight_.count(path) || handedOut_.count(path)) return;
        auto queued = queuedLocked(path);
        if (queued != queue_.end()) {
            if (!outranks(need, queued->need)) return;  // nothing new to start
            queued->need = need;
        } else {
            queue_.push_back({path, need});
        }
    }
    workReady_.notify_one();
}

bool PictureLoader::forgetPlannedLocked(const std::string& path) {
    auto planned = plannedHeld_.find(path);
    if (planned == plannedHeld_.end()) return false;
    plannedBytes_ -= planned->second;
    plannedHeld_.erase(planned);
    return true;
}

std::deque<PictureLoader::Queued>::iterator PictureLoader::queuedLocked(const std::string& path) {
    return std::find_if(queue_.begin(), queue_.end(), [&path](const Queued& q) { return q.path == path; });
}

std::deque<PictureLoader::Queued>::iterator PictureLoader::startableLocked() {
    auto needed = std::find_if(queue_.begin(), queue_.end(), [](const Queued& q) { return q.need == Need::Needed; });
    if (needed != queue_.end()) return needed;
    // A picture's size is known once decoded, so the limit can be passed by
    // what the workers have in hand, never by more.
    if (plannedBytes_ < aheadLimit_) {
        auto planned = std::find_if(queue_.begin(), queue_.end(), [](const Queued& q) { return q.need == Need::Planned; });
        if (planned != queue_.end()) return planned;
    }
    // Asked for by a texture shown later: past the limit like any asked for.
    return std::find_if(queue_.begin(), queue_.end(), [](const Queued& q) { return q.need == Need::Later; });
}

namespace {

// Decoding ahead is background work: a frame's drawing (the driver's own
// threads too, with a software rasteriser) must have the cores first, or the
// frames of the scene before pay for the pictures of the next one.
void lowerThisThreadsPriority() {
#ifdef __linux__
    constexpr int kBackgroundNice = 10;  // what phones give background threads
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kBackgroundNice);
#endif
}

// Decoding leaves free memory in the heaps: small pictures (under the
// launch's own-mapping size: buttons, thumbs, frames) and the decoder's
// buffers are freed once uploaded, and the holes between what is still held
// stay resident (at the tour's peak, 12.5 MiB free in two heaps). A worker
// with nothing left to do gives them back, off the main thread.
void giveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void PictureLoader::work() {
    lowerThisThreadsPriority();
    std::unique_lock<std::mutex> lock(mutex_);
    bool decodedSinceGivenBack = false;
    for (;;) {
        if (decodedSinceGivenBack && !stopping_ && startableLocked() == queue_.end() && toSize_.empty()) {
            decodedSinceGivenBack = false;
            lock.unlock();
            giveBackFreeMemory();
            lock.lock();
            continue;  // more may have come meanwhile
        }
        workReady_.wait(lock, [this] { return stopping_ || startableLocked() != queue_.end() || !toSize_.empty(); });
        if (stopping_) return;
        // Sizes first: a header takes microseconds where a decode takes milliseconds.
        if (!toSize_.empty()) {
            sizeSome(lock);
            continue;
        }
        auto next = startableLocked();
        std::string path = next->path;
        queue_.erase(next);
        inFlight_.insert(path);
        lock.unlock();
        DecodedImage image;
        std::string error;
        bool ok = decoder_.decodeFile(path, image, error);
        decodedSinceGivenBack = true;
        if (Finisher finish = finisher_.load(std::memory_order_acquire); ok && finish) finish(image);
        lock.lock();
        inFlight_.erase(path);
        if (ok) sizes_[path] = {image.width, image.height};
        std::size_t bytes = image.rgba.size();
        // Dropped while it decoded: the texture, if any, decodes it when it needs it.
        if (wanted_.count(path)) {
            auto job = std::make_shared<Job>();
            job->ok = ok;
            job->image = std::move(image);
            job->error = std::move(error);
            done_[path] = job;
            readyOrder_.push_back(path);
            aheadBytes_ += bytes;
            if (!askedFor_.count(path) && plannedHeld_.emplace(path, bytes).second) plannedBytes_ += bytes;
        }
        jobDone_.notify_all();
    }
}

bool PictureLoader::take(const std::string& path, DecodedImage& image, std::string& error) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto queued = queuedLocked(path);
    if (queued != queue_.end()) {
        // Not started: sooner done here than waited for behind others.
        queue_.erase(queued);
        lock.unlock();
        return decoder_.decodeFile(path, image, error);
    }
    jobDone_.wait(lock, [&] { return !inFlight_.count(path); });
    auto found = done_.find(path);
    if (found == done_.end()) return false;
    std::shared_ptr<Job> job = found->second;
    done_.erase(found);
    readyOrder_.erase(std::remove(readyOrder_.begin(), readyOrder_.end(), path), readyOrder_.end());
    aheadBytes_ -= job->image.rgba.size();
    forgetPlannedLocked(path);
    lock.unlock();
    workReady_.notify_all();
    image = std::move(job->image);
    error = std::move(job->error);
    return job->ok;
}

bool PictureLoader::takeReady(std::string& path, DecodedImage& image) {
    std::lock_guard<std::mutex> lock(mutex_);
    while (!readyOrder_.empty()) {
        std::string next = readyOrder_.front();
        readyOrder_.pop_front();
        auto found = done_.find(next);
        if (found == done_.end()) continue;
        if (!found->second->ok) continue;  // stays for take() to report
        path = next;
        image = std::move(found->second->image);
        done_.erase(found);
        handedOut_.insert(path);
        return true;
    }
    return false;
}

void PictureLoader::claimed(const std::string& path, std::size_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        aheadBytes_ -= std::min(bytes, aheadBytes_);
        forgetPlannedLocked(path);
        handedOut_.erase(path);
    }
    workReady_.notify_all();
}

void PictureLoader::fetchWantedAgain() {
    if (!active()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& path : wanted_) {
            if (done_.count(path) || inFlight_.count(path) || handedOut_.count(path)) continue;
            if (queuedLocked(path) != queue_.end()) continue;
            const Need need = !askedFor_.count(path) ? Need::Planned : shownLater_.count(path) ? Need::Later : Need::Needed;
            queue_.push_back({path, need});
        }
    }
    workReady_.notify_all();
}

bool PictureLoader::wanted(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return wanted_.count(path) > 0;
}

std::size_t PictureLoader::aheadBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return aheadBytes_;
}

std::size_t PictureLoader::plannedBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return plannedBytes_;
}

void PictureLoader::setAheadLimit(std::size_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        aheadLimit_ = bytes;
    }
    workReady_.notify_all();
}

std::size_t PictureLoader::aheadLimit() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return aheadLimit_;
}

void PictureLoader::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Fetches waiting for room wait on: nothing is decoding for them.
    jobDone_.wait(lock, [this] {
        return startableLocked() == queue_.end() && inFlight_.empty() && toSize_.empty() && sizingNow_ == 0;
    });
}

void PictureLoader::clear() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        wanted_.clear();
        dropUnwantedLocked();
        unwantedGeneration_.fetch_add(1, std::memory_order_release);
        // What a worker decodes now is thrown away when it finishes (not wanted).
        jobDone_.wait(lock, [this] { return inFlight_.empty(); });
        aheadBytes_ = 0;  // pictures handed out are the renderer's to free
        plannedHeld_.clear();
        plannedBytes_ = 0;
        askedFor_.clear();
        handedOut_.clear();
        sizes_.clear();
        toSize_.clear();
        shownLater_.clear();
        ++clearGeneration_;
    }
    learnt_.clear();
    runningScene_.clear();
}

}  // namespace eng
