// MainQueue: a locked list swapped out once a frame.
#include "services/MainQueue.h"

namespace eng {

MainQueue& MainQueue::instance() {
    static MainQueue q;
    return q;
}

void MainQueue::post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    work_.push_back(std::move(work));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping under the lock and running outside it lets work call post() without deadlocking
        // on this non-recursive mutex.
        batch.swap(work_);
    }
    for (auto& w : batch) w();
}

std::size_t MainQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return work_.size();
}

void MainQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A batch that drain() has already taken is out of reach here and still runs to its end.
    work_.clear();
}

}  // namespace eng
