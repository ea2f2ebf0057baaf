// Helpers for the media tests: a scratch folder, real picture files written
// with SDL2_image, and capture of log lines and trace events.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mediatest {

// A fresh folder under the system temp dir, removed with its files on destruction.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    // Writes `bytes` to path()/name (sub-folders are created) and returns the full path.
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

// Real encoded pictures of the given size, made by SDL2_image.
std::vector<uint8_t> makePng(int width, int height);
std::vector<uint8_t> makeJpeg(int width, int height);

// Base64 (wrapped like a designer's file) and deflate with a gzip (windowBits
// 31) or zlib (15) wrapper, for embedded particle textures.
std::string base64(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> pack(const std::vector<uint8_t>& raw, int windowBits);

// Collects log lines and trace events while alive; restores silence after.
class Capture {
public:
    Capture();
    ~Capture();
    std::vector<std::string> logs;
    std::vector<std::string> events;  // "kind details"
    int eventsOfKind(const std::string& kind) const;
};

}  // namespace mediatest
