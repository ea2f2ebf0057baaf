// UserSettings: load at setFile, change in memory, write on flush with a
// temporary file, fsync, rename and an fsync of the folder, so a crash at any
// moment leaves the old file or the new one.
#include "services/UserSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "services/Log.h"
#include "services/SettingsFile.h"
#include "services/Trace.h"

namespace eng {

namespace {

std::string errorText(int error) { return std::strerror(error); }

// Reads at most `limit` + 1 bytes so an oversized file is seen as such.
bool readAtMost(const std::string& path, std::size_t limit, std::string& out, int& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    out.clear();
    char buffer[4096];
    while (out.size() <= limit) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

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
    for (int n = 1; n <= 1000; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        struct stat st;
        if (::lstat(candidate.c_str(), &st) != 0 && errno == ENOENT) return candidate;
    }
    return "";
}

}  // namespace

UserSettings& UserSettings::instance() {
    static UserSettings settings;
    return settings;
}

void UserSettings::setFile(const std::string& path) {
    path_ = path;
    load();
}

void UserSettings::load() {
    values_.clear();
    protectFile_ = false;
    if (path_.empty()) return;

    std::string text;
    int error = 0;
    std::string problem;
    if (!readAtMost(path_, SettingsFile::kMaxBytes, text, error)) {
        if (error == ENOENT) return;  // first run: no file yet
        problem = "cannot be read (" + errorText(error) + ")";
    } else {
        SettingsFile::Result parsed = SettingsFile::parse(text);
        if (parsed.ok) {
            values_ = std::move(parsed.values);
            return;
        }
        problem = "is damaged (" + parsed.error + ")";
    }

    std::string aside = asideName(path_);
    if (!aside.empty() && ::rename(path_.c_str(), aside.c_str()) == 0) {
        log("settings: %s %s; using defaults, the file was moved to %s", path_.c_str(), problem.c_str(),
            aside.c_str());
    } else {
        protectFile_ = true;
        log("settings: %s %s; using defaults, the file could not be moved aside and will not be overwritten",
            path_.c_str(), problem.c_str());
    }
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
    trace::emit("settings", "set " + key + (value ? "=1" : "=0"));
}

bool UserSettings::flush() {
    if (path_.empty()) {
        log("settings: no settings file chosen; not saved");
        return false;
    }
    if (protectFile_) {
        log("settings: %s was not readable and is kept as it is; not saved", path_.c_str());
        return false;
    }
    const std::string temporary = path_ + ".tmp";
    const std::string text = SettingsFile::format(values_);

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    trace::emit("settings", "flush");
    return true;
}

}  // namespace eng
