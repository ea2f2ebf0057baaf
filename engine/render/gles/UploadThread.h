// UploadThread: makes and deletes GL textures on a thread of its own, in a
// context that shares its textures with the renderer's. Making a texture of
// megabytes (a full-screen background, a texture page) is one driver call
// that takes milliseconds on fresh memory, and deleting one gives that
// memory back in another; here neither lands on a frame.
//
// A job's texture is the renderer's once taken (its name is valid in every
// context of the share group). A texture made and not taken is deleted here
// when the thread stops. When the context cannot be made current the thread
// says so (failed()) and does nothing: the caller makes its textures itself.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <GLES2/gl2.h>

namespace eng::gles {

// A context of the renderer's share group, to be made current on another thread.
class SharedGlContext {
public:
    virtual ~SharedGlContext() = default;
    virtual bool makeCurrent() = 0;
    virtual void release() = 0;
};

class UploadThread {
public:
    explicit UploadThread(std::unique_ptr<SharedGlContext> context);
    // Stops after the job in hand; textures made and not taken are deleted.
    ~UploadThread();
    UploadThread(const UploadThread&) = delete;
    UploadThread& operator=(const UploadThread&) = delete;

    enum class State { Starting, Running, Failed };
    State state() const;
    bool running() const { return state() == State::Running; }
    // Waits until the context is current there (Running) or could not be (Failed).
    State waitStarted();

    // A width x height RGBA texture, clamped and linear, filled with `pixels`
    // (rows top first); with no pixels, cleared to transparent black. The
    // pixels are freed there. Returns the job's ticket.
    uint64_t make(int width, int height, std::vector<uint8_t> pixels);
    // The job's texture once made (0: the driver refused it): true and the
    // job is done with; false while it is on its way.
    bool take(uint64_t ticket, GLuint* name);
    // The same, waiting for it.
    GLuint wait(uint64_t ticket);
    // Deletes these names there (they are no longer drawn).
    void remove(const std::vector<GLuint>& names);
    // Frees these pixels there: a decoded picture of megabytes is its own
    // mapping, and giving it back costs its thread a millisecond or so.
    void dispose(std::vector<uint8_t> pixels);
    // Returns once every job given so far is done.
    void drain();

private:
    struct Job {
        uint64_t ticket = 0;  // 0: deleting `names` (or only freeing `pixels`)
        int width = 0, height = 0;
        std::vector<uint8_t> pixels;
        std::vector<GLuint> names;
    };
    void work();
    void run(Job& job);

    std::unique_ptr<SharedGlContext> context_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    std::map<uint64_t, GLuint> made_;  // by ticket, not taken yet
    uint64_t nextTicket_ = 1;
    bool busy_ = false, stopping_ = false;
    State state_ = State::Starting;
    std::thread thread_;
};

}  // namespace eng::gles
