// MainQueue: work handed to the engine's main thread from any other thread
// (HTTP completions, host entry points). The director runs everything queued
// at the start of each frame, in the order it was posted.
#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainQueue {
public:
    static MainQueue& instance();
    // Thread-safe.
    void post(std::function<void()> work);
    // Main thread only. Work posted while draining runs in the next drain.
    void drain();
    std::size_t pending() const;
    // Drops everything queued (tests, shutdown).
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

}  // namespace eng
