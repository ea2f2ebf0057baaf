// FileUtils: file look-up by name along the search paths (the folders given
// with --assets first, then the generated pack), and whole-file reads.
#pragma once
#include <cstdint>
#include <string>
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
    std::vector<std::string> paths_;
};

}  // namespace eng
