// Asset manifest reader: the table of every file the game loads (assets/manifest).
// Depends on the standard library only. Used by asset-forge, asset-check, the tests and the fuzzer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw::assets {

enum class FileType { Picture, Particles, Sound, Font };

struct Entry {
    std::string name;                // file name as the game asks for it ("Tooth Brush1.png")
    FileType type = FileType::Picture;
    int width = 0;                   // pixels on the 768 x 1024 design canvas; 0 for non-pictures
    int height = 0;
    std::string kind;                // forge recipe name: first word of the kind column
    std::vector<std::string> args;   // the remaining words of the kind column
    std::string description;
    int line = 0;                    // 1-based line in the manifest
    bool optional() const { return kind == "fallback"; }
};

struct Manifest {
    std::vector<Entry> entries;
    const Entry* find(std::string_view name) const;
};

// Parses the manifest text. On the first malformed line returns false and sets error to
// "line N: reason". Accepts LF or CRLF line ends, '#' comment lines and blank lines.
bool parseManifest(std::string_view text, Manifest& out, std::string& error);

// Reads and parses a manifest file; errors are prefixed with the path.
bool loadManifest(const std::string& path, Manifest& out, std::string& error);

// File type by the name's ending (.png/.jpg, .plist, .mp3, .ttf); false when unknown.
bool fileTypeOf(std::string_view name, FileType& type);

// The files that may stand for an entry: a sound X.mp3 may be given as X.mp3, X.ogg or X.wav
// (the engine's fallback order); anything else only by its own name.
std::vector<std::string> candidateFiles(const Entry& e);

// The file the forge writes for an entry (X.wav for a sound X.mp3; empty for fonts).
std::string forgeOutputName(const Entry& e);

// A shipped font's kind is "font PACKAGE FILE": the Debian package that installs it and its
// file under /usr/share/fonts/truetype. The pack holds it as fonts/NAME with the package's
// licence beside it: fonts/PACKAGE.copyright (this path; empty for anything else).
std::string licenceFile(const Entry& e);

}  // namespace bw::assets
