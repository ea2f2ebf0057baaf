// UserSettings: load at setFile, change in memory, write on flush. A flush
// holds "<file>.lock" (flock), reads the file as it stands, lays this game's
// changes over it and writes a temporary file of its own name, fsync, rename
// and an fsync of the folder, so a crash at any moment leaves the old file or
// the new one and a second game's save is merged, not lost. A flush never
// waits for the lock: when another program holds it the changes stay in
// memory for the next flush. Temporary files that a killed game left behind
// are removed, under the lock, at the next start.
#include "services/UserSettings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <signal.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>
#include <vector>

#include "services/Log.h"
#include "services/SettingsFile.h"
#include "services/Trace.h"

namespace eng {

namespace {

constexpr int kLockPollMs = 10;        // milliseconds between tries for a held lock
constexpr int kTemporaryTries = 100;   // names tried before a flush gives up
constexpr int kAsideNames = 1000;      // <file>.corrupt-1 .. -1000

std::string errorText(int error) { return std::strerror(error); }

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

enum class FileState {
    Read,        // a regular file, parsed
    Missing,     // nothing at the path
    NotRegular,  // a folder, device, FIFO or socket: never touched
    Bad,         // a regular file that cannot be read or is damaged
};

// Looks at the path without side effects. A device or FIFO is never opened:
// the type is checked first, and the open cannot block (O_NONBLOCK) should a
// FIFO be swapped in after the check.
FileState inspect(const std::string& path, std::map<std::string, bool>& values, std::string& problem) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return FileState::Missing;
        problem = "cannot be read (" + errorText(errno) + ")";
        return FileState::Bad;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = kindOf(st.st_mode);
        return FileState::NotRegular;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return FileState::Missing;  // renamed away meanwhile
        problem = "cannot be read (" + errorText(errno) + ")";
        return FileState::Bad;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = kindOf(st.st_mode);
        ::close(fd);
        return FileState::NotRegular;
    }
    // At most kMaxBytes + 1 bytes, so an oversized file is seen as such.
    std::string text;
    char buffer[4096];
    while (text.size() <= SettingsFile::kMaxBytes) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            problem = "cannot be read (" + errorText(errno) + ")";
            ::close(fd);
            return FileState::Bad;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    SettingsFile::Result parsed = SettingsFile::parse(text);
    if (!parsed.ok) {
        problem = "is damaged (" + parsed.error + ")";
        return FileState::Bad;
    }
    values = std::move(parsed.values);
    return FileState::Read;
}

// An exclusive flock on "<file>.lock", polled for at most waitMs (0: tried
// once) so a game that hangs while holding it cannot hang this one. The lock
// file is kept: removing it would let two games lock two different files.
class LockFile {
public:
    LockFile(const std::string& settingsPath, int waitMs) {
        const std::string path = settingsPath + ".lock";
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
        struct stat st;
        if (fd_ < 0) {
            error_ = "cannot open " + path + " (" + errorText(errno) + ")";
            return;
        }
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            error_ = path + " is not a regular file";
            release();
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) {
                error_ = "cannot lock " + path + " (" + errorText(errno) + ")";
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                busy_ = true;
                error_ = path + " is held by another program";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kLockPollMs));
        }
        release();
    }
    ~LockFile() { release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    bool held() const { return fd_ >= 0; }
    // Not held because another program holds it (not for any other error).
    bool busy() const { return busy_; }
    const std::string& error() const { return error_; }

private:
    void release() {
        if (fd_ >= 0) ::close(fd_);  // closing drops the flock
        fd_ = -1;
    }
    int fd_ = -1;
    bool busy_ = false;
    std::string error_;
};

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The first free name <path>.corrupt-<n>; "" when none is free.
std::string asideName(const std::string& path) {
    for (int n = 1; n <= kAsideNames; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        struct stat st;
        if (::lstat(candidate.c_str(), &st) != 0 && errno == ENOENT) return candidate;
    }
    return "";
}

// The pid in "<base>.tmp-<pid>-<n>" (both decimal), or -1 for any other name.
pid_t temporaryOwner(const std::string& name, const std::string& base) {
    const std::string prefix = base + ".tmp-";
    if (name.compare(0, prefix.size(), prefix) != 0) return -1;
    std::size_t i = prefix.size();
    long long pid = 0;
    std::size_t digits = 0;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i, ++digits) {
        pid = pid * 10 + (name[i] - '0');
        if (pid > INT_MAX) return -1;
    }
    if (digits == 0 || pid == 0 || i >= name.size() || name[i] != '-') return -1;
    std::size_t counter = 0;
    for (++i; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) ++counter;
    if (counter == 0 || counter > 10 || i != name.size()) return -1;
    return static_cast<pid_t>(pid);
}

// No process of that pid runs: kill(0) finds none. A pid that has been taken
// by some other program keeps its file; that errs on the safe side.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Creates "<path>.tmp-<pid>-<n>", a name no other game (other pid) and no
// other flush of this one (n) uses. -1 and errno when it cannot be made.
int createTemporary(const std::string& path, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
        name = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

UserSettings& UserSettings::instance() {
    static UserSettings settings;
    return settings;
}

void UserSettings::setFile(const std::string& path) {
    path_ = path;
    load();
    cleanedUp_ = false;
    lockBusyLogged_ = false;
    if (path_.empty() || protectFile_) return;
    LockFile lock(path_, 0);
    if (lock.held()) removeStaleTemporaries();  // else at the first flush that gets the lock
}

// Only with the lock held: every flush makes and renames (or removes) its
// temporary file under the lock, so none of those found now is being
// written. Still, only files of this game's pattern whose process has gone
// (or is this one, which is not flushing) are removed.
void UserSettings::removeStaleTemporaries() {
    cleanedUp_ = true;
    const std::string folder = folderOf(path_);
    const std::size_t slash = path_.rfind('/');
    const std::string base = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const pid_t owner = temporaryOwner(name, base);
        if (owner > 0 && (owner == ::getpid() || processGone(owner))) stale.push_back(name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& name : stale) {
        const std::string path = folder + "/" + name;
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    if (removed > 0)
        log("settings: removed %d temporary file%s that a stopped game left next to %s", removed,
            removed == 1 ? "" : "s", path_.c_str());
}

// A bad regular file is moved aside only under the lock and after a second
// look: another game may have just renamed a good file into place.
void UserSettings::load() {
    values_.clear();
    changes_.clear();
    protectFile_ = false;
    if (path_.empty()) return;
    std::map<std::string, bool> values;
    std::string problem;
    switch (inspect(path_, values, problem)) {
        case FileState::Read: values_ = std::move(values); return;
        case FileState::Missing: return;  // first run: no file yet
        case FileState::NotRegular: refuse(problem); return;
        case FileState::Bad: break;
    }
    LockFile lock(path_, kLockWaitMs);
    if (!lock.held()) {
        protectFile_ = true;
        log("settings: %s %s; using defaults, and it is not moved aside or overwritten (%s)", path_.c_str(),
            problem.c_str(), lock.error().c_str());
        return;
    }
    if (readCurrent(values)) values_ = std::move(values);
}

void UserSettings::refuse(const std::string& kind) {
    protectFile_ = true;
    log("settings: %s is %s, not a regular file; using defaults, and nothing is ever written there", path_.c_str(),
        kind.c_str());
}

bool UserSettings::readCurrent(std::map<std::string, bool>& values) {
    std::string problem;
    switch (inspect(path_, values, problem)) {
        case FileState::Read: return true;
        case FileState::Missing: values = values_; return true;
        case FileState::NotRegular: refuse(problem); return false;
        case FileState::Bad: break;
    }
    std::string aside = asideName(path_);
    if (!aside.empty() && ::rename(path_.c_str(), aside.c_str()) == 0) {
        log("settings: %s %s; using defaults, the file was moved to %s", path_.c_str(), problem.c_str(),
            aside.c_str());
        values = values_;
        return true;
    }
    protectFile_ = true;
    log("settings: %s %s; using defaults, the file could not be moved aside and will not be overwritten",
        path_.c_str(), problem.c_str());
    return false;
}

bool UserSettings::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void UserSettings::setBool(const std::string& key, bool value) {
    if (!SettingsFile::isValidKey(key)) {
        log("settings: key refused (only 1-64 of A-Z a-z 0-9 _ . -)");
        return;
    }
    values_[key] = value;
    changes_[key] = value;
    trace::emit("settings", "set " + key + (value ? "=1" : "=0"));
}

bool UserSettings::flush() {
    if (path_.empty()) {
        log("settings: no settings file chosen; not saved");
        return false;
    }
    if (protectFile_) {
        log("settings: %s is kept as it is; not saved", path_.c_str());
        return false;
    }
    // Tried once, never waited for: a save must not hold up a frame. What
    // was set stays in changes_ and goes out with the next flush.
    LockFile lock(path_, 0);
    if (!lock.held()) {
        if (!lock.busy()) {
            log("settings: cannot save %s (%s)", path_.c_str(), lock.error().c_str());
        } else if (!lockBusyLogged_) {
            lockBusyLogged_ = true;
            log("settings: not saved yet, %s; the changes are kept for the next save", lock.error().c_str());
        }
        return false;
    }
    lockBusyLogged_ = false;
    if (!cleanedUp_) removeStaleTemporaries();
    // What another game saved since this one read the file stays; this
    // game's own changes go on top. A file gone or moved aside meanwhile is
    // rebuilt from what this game knows.
    std::map<std::string, bool> merged;
    if (!readCurrent(merged)) return false;
    for (const auto& [key, value] : changes_) merged[key] = value;
    const std::string text = SettingsFile::format(merged);

    std::string temporary;
    int fd = createTemporary(path_, temporary);
    if (fd < 0) {
        log("settings: cannot write %s (%s)", temporary.c_str(), errorText(errno).c_str());
        return false;
    }
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    int writeError = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        if (written) writeError = errno;
        ::unlink(temporary.c_str());
        log("settings: cannot save %s (%s)", path_.c_str(), errorText(writeError).c_str());
        return false;
    }
    // The rename is only durable once the folder itself is on disk.
    int dir = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    values_ = std::move(merged);
    changes_.clear();
    trace::emit("settings", "flush");
    return true;
}

}  // namespace eng
