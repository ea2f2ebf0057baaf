// MainQueue: a locked, bounded list swapped out once a frame. Dropped work is
// destroyed outside the lock.
#include "services/MainQueue.h"

#include <algorithm>

#include "services/Log.h"

namespace eng {

MainQueue& MainQueue::instance() {
    static MainQueue q;
    return q;
}

void MainQueue::post(std::function<void()> work) {
    std::function<void()> oldest;  // destroyed after the lock is let go
    std::lock_guard<std::mutex> lock(mutex_);
    if (droppable_ >= kMaxDroppable) {
        auto it = std::find_if(work_.begin(), work_.end(), [](const Item& i) { return i.droppable; });
        oldest = std::move(it->work);
        work_.erase(it);
        --droppable_;
        ++dropped_;
    }
    work_.push_back(Item{std::move(work), true});
    ++droppable_;
}

void MainQueue::postKept(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    work_.push_back(Item{std::move(work), false});
}

void MainQueue::drain() {
    {
        // Most frames have nothing: no list is made for them (a deque
        // allocates even when empty).
        std::lock_guard<std::mutex> lock(mutex_);
        if (work_.empty() && dropped_ == 0) return;
    }
    std::deque<Item> batch;
    std::size_t dropped = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(work_);
        droppable_ = 0;
        dropped = dropped_;
        dropped_ = 0;
    }
    if (dropped > 0)
        log("main queue: %zu items of work dropped, oldest first (at most %zu wait for a frame)", dropped,
            kMaxDroppable);
    for (Item& i : batch) i.work();
}

std::size_t MainQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return work_.size();
}

void MainQueue::clear() {
    std::deque<Item> gone;  // destroyed after the lock is let go
    std::lock_guard<std::mutex> lock(mutex_);
    gone.swap(work_);
    droppable_ = 0;
    dropped_ = 0;
}

}  // namespace eng
