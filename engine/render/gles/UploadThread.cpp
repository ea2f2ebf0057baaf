// UploadThread: the queue of texture jobs and the thread that runs them.
#include "render/gles/UploadThread.h"
#include "render/gles/PictureSampling.h"

#include <algorithm>

namespace eng::gles {

namespace {
// Blank rows go up in strips to keep the zero buffer small: a texture 2048 wide needs 1 MiB for a
// strip, where a square one whole would need 16 MiB.
constexpr int kClearRows = 128;  // rows of a blank texture written at once
}  // namespace

UploadThread::UploadThread(std::unique_ptr<SharedGlContext> context) : context_(std::move(context)) {
    // Started in the body, once the mutex, queue and flags that work() uses have been initialised.
    thread_ = std::thread([this] { work(); });
}

UploadThread::~UploadThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

UploadThread::State UploadThread::state() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_;
}

UploadThread::State UploadThread::waitStarted() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return state_ != State::Starting; });
    return state_;
}

uint64_t UploadThread::make(int width, int height, std::vector<uint8_t> pixels) {
    Job job;
    job.width = width;
    job.height = height;
    job.pixels = std::move(pixels);
    uint64_t ticket = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Tickets count up from 1, since run() takes ticket 0 as a job that makes nothing.
        ticket = job.ticket = nextTicket_++;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return ticket;
}

bool UploadThread::take(uint64_t ticket, GLuint* name) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = made_.find(ticket);
    if (it == made_.end()) return false;
    *name = it->second;
    made_.erase(it);
    return true;
}

GLuint UploadThread::wait(uint64_t ticket) {
    std::unique_lock<std::mutex> lock(mutex_);
    // A failed context ends the wait too, as no job will run then; the caller gets 0, the same
    // answer as for a texture the driver refused.
    done_.wait(lock, [&] { return made_.count(ticket) > 0 || state_ == State::Failed; });
    auto it = made_.find(ticket);
    if (it == made_.end()) return 0;
    const GLuint name = it->second;
    made_.erase(it);
    return name;
}

void UploadThread::remove(const std::vector<GLuint>& names) {
    if (names.empty()) return;
    Job job;
    // The ticket stays 0, which with names present makes run() delete them and leave no entry in
    // made_.
    job.names = names;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void UploadThread::dispose(std::vector<uint8_t> pixels) {
    if (pixels.empty()) return;
    Job job;
    job.pixels = std::move(pixels);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void UploadThread::drain() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: the job in hand has already been popped, and busy_ stands for
    // it until it is finished.
    done_.wait(lock, [this] { return (jobs_.empty() && !busy_) || state_ == State::Failed; });
}

void UploadThread::work() {
    const bool current = context_ && context_->makeCurrent();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_ = current ? State::Running : State::Failed;
        if (!current) jobs_.clear();
    }
    done_.notify_all();
    if (!current) return;
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Checked before the queue is looked at, so jobs still waiting at shutdown are dropped,
        // not run.
        if (stopping_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // run() takes the mutex itself to store its result, and callers can go on queueing during
        // the slow GL calls.
        lock.unlock();
        run(job);
        job = Job();  // the pixels are freed here, not on the caller's thread
        lock.lock();
        busy_ = false;
        done_.notify_all();
    }
    // What was made and never taken is nobody's.
    std::vector<GLuint> left;
    for (const auto& entry : made_) {
        // A 0 here records a refused texture, so there is nothing to delete.
        if (entry.second) left.push_back(entry.second);
    }
    made_.clear();
    lock.unlock();
    if (!left.empty()) glDeleteTextures(static_cast<GLsizei>(left.size()), left.data());
    glFinish();
    context_->release();
}

void UploadThread::run(Job& job) {
    if (job.ticket == 0) {
        if (job.names.empty()) return;  // pixels to free, as the job goes
        glDeleteTextures(static_cast<GLsizei>(job.names.size()), job.names.data());
        glFlush();
        return;
    }
    // Errors left by earlier calls are cleared, so the check at the end speaks for this job alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setPictureSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Pixels too few for the size count as none, so GL never reads past the buffer's end.
    const bool filled = job.pixels.size() >= static_cast<std::size_t>(job.width) * job.height * 4;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, job.width, job.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 filled ? job.pixels.data() : nullptr);
    if (!filled) {
        // Written through, so the driver's memory for it is in place before
        // pictures go up into it, whether or not the driver clears it.
        std::vector<uint8_t> clear(static_cast<std::size_t>(job.width) * kClearRows * 4, 0);
        for (int y = 0; y < job.height; y += kClearRows) {
            // The last strip may be shorter: a height of 300 is written as 128, 128 and 44 rows.
            const int rows = std::min(kClearRows, job.height - y);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, job.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // Done in the driver before another context samples it.
    glFinish();
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        name = 0;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Stored even when 0, so take() and wait() get an answer; work() wakes the waiters once this
    // returns.
    made_[job.ticket] = name;
}

}  // namespace eng::gles
