// MainQueue: work handed to the engine's main thread from any other thread
// (HTTP completions, host entry points). The director runs everything queued
// at the start of each frame, in the order it was posted. At most
// kMaxDroppable items posted with post() wait at once: a host that floods
// the queue loses its oldest work, not the process's memory, and the next
// drain says how much was dropped.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace eng {

class MainQueue {
public:
    static constexpr std::size_t kMaxDroppable = 4096;  // items of post() work waiting for a frame

    static MainQueue& instance();
    // Thread-safe. When kMaxDroppable items of post() work wait already, the
    // oldest of them is dropped: destroyed on the posting thread, never run.
    void post(std::function<void()> work);
    // Thread-safe; never dropped. For work that its sender bounds and that
    // must run (or be destroyed) on the main thread: HTTP completions.
    void postKept(std::function<void()> work);
    // Main thread only. Work posted while draining runs in the next drain.
    // One log line when work was dropped since the last drain.
    void drain();
    std::size_t pending() const;
    // Drops everything queued (tests, shutdown).
    void clear();

private:
    struct Item {
        std::function<void()> work;
        bool droppable;
    };
    mutable std::mutex mutex_;
    std::deque<Item> work_;
    std::size_t droppable_ = 0;  // items in work_ that post() queued
    std::size_t dropped_ = 0;    // items dropped since the last drain
};

}  // namespace eng
