// FileUtils: name look-up along the search paths and bounded whole-file reads.
#include "media/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {

// Turns picture and sound names into paths of existing regular files and reads files whole or in
// part, up to a size limit. A look-up asks the table of names already found, then tries the
// folders in order and stores a hit. Changing the folders empties that table, since an earlier
// folder may now hold the name. The read functions take a path as it is and don't search.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// True when any '/'-separated component of `name` is "..".
bool hasParentComponent(const std::string& name) {
    std::size_t start = 0;
    // The <= lets the empty component after a trailing slash be checked too. Whole components are
    // compared, so "a/../b" is refused but "a..b" is not.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    // An empty folder leaves the name relative to the working directory.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils f;
    return f;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    paths_ = std::move(paths);
    std::lock_guard<std::mutex> lock(foundMutex_);
    found_.clear();
}

void FileUtils::addSearchPath(const std::string& path) {
    paths_.push_back(path);
    std::lock_guard<std::mutex> lock(foundMutex_);
    found_.clear();
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    {
        std::lock_guard<std::mutex> lock(foundMutex_);
        auto found = found_.find(name);
        if (found != found_.end()) return found->second;
    }
    // Runs without the lock, so slow file system calls don't hold up other threads. Two threads
    // may look up the same name at once; emplace then keeps the first entry.
    std::string path = lookUp(name);
    if (!path.empty()) {
        std::lock_guard<std::mutex> lock(foundMutex_);
        found_.emplace(name, path);
    }
    return path;
}

std::string FileUtils::lookUp(const std::string& name) const {
    // Comes before the test for absolute names, so "/a/../b" is refused as well.
    if (name.empty() || hasParentComponent(name)) return "";
    if (name[0] == '/' || name.compare(0, 2, "./") == 0) return isRegularFile(name) ? name : "";
    for (const std::string& folder : paths_) {
        std::string candidate = joinPath(folder, name);
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

std::string FileUtils::fullPathForSound(const std::string& name) const {
    std::string found = fullPathFor(name);
    if (!found.empty()) return found;
    // Replace the extension (if the last component has one) by .ogg, then .wav.
    std::size_t slash = name.rfind('/');
    // A dot counts only after the last slash: "fx/hit.mp3" gives the stem "fx/hit", while
    // "v1.2/hit" has no extension and is kept whole.
    std::size_t dot = name.rfind('.');
    std::string stem = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                           ? name.substr(0, dot)
                           : name;
    for (const char* ext : {".ogg", ".wav"}) {
        found = fullPathFor(stem + ext);
        if (!found.empty()) return found;
    }
    return "";
}

bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out, std::size_t maxBytes) {
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buffer[16384];
    bool ok = true;
    for (;;) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        // The size of out never exceeds maxBytes, so the subtraction can't wrap. With a limit of
        // 20000, 16384 bytes fit, but a second block of 5000 exceeds the 3616 left and the read
        // fails. A file of exactly the limit passes.
        if (n > maxBytes - out.size()) {
            ok = false;  // larger than the caller allows
            break;
        }
        out.insert(out.end(), buffer, buffer + n);
        // A short block means the end of the file or an error, and ferror tells them apart.
        if (n < sizeof buffer) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool FileUtils::readFileStart(const std::string& path, std::vector<uint8_t>& out, std::size_t maxBytes,
                              std::size_t* fileBytes) {
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    struct stat st;
    bool ok = ::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        *fileBytes = static_cast<std::size_t>(st.st_size);
        // A file shorter than maxBytes is read whole: 10 bytes under a limit of 64 give 10, which
        // is no failure.
        out.resize(std::min(maxBytes, *fileBytes));
        ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool FileUtils::readTextFile(const std::string& path, std::string& out, std::size_t maxBytes) {
    std::vector<uint8_t> bytes;
    if (!readFile(path, bytes, maxBytes)) {
        out.clear();
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace eng
