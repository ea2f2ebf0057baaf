// FileUtils: file look-up by name along the search paths (the folders given
// with --assets first, then the generated pack), and whole-file reads.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& searchPaths() const { return paths_; }
    // The first existing regular file named `name` along the paths; an
    // absolute or ./-relative name that exists is taken as is; "" if none.
    // Names with ".." components are refused (they never leave the paths).
    // A name found is found at the same path from then on, without asking
    // the file system again (a scene looks up a hundred names at once): the
    // files do not move under a running game. A name not found is looked
    // for again each time, so a file added later is found. Any thread.
    std::string fullPathFor(const std::string& name) const;
    // Sound names: X.mp3, else X.ogg, else X.wav.
    std::string fullPathForSound(const std::string& name) const;
    static bool readFile(const std::string& path, std::vector<uint8_t>& out, std::size_t maxBytes = 64u << 20);
    // Up to `maxBytes` from the start of the file, and in *fileBytes its
    // whole size; false when it cannot be opened or read.
    static bool readFileStart(const std::string& path, std::vector<uint8_t>& out, std::size_t maxBytes,
                              std::size_t* fileBytes);
    static bool readTextFile(const std::string& path, std::string& out, std::size_t maxBytes = 16u << 20);

private:
    std::string lookUp(const std::string& name) const;
    std::vector<std::string> paths_;
    mutable std::mutex foundMutex_;
    mutable std::unordered_map<std::string, std::string> found_;  // name to path, of names found
};

}  // namespace eng
