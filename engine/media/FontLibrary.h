// FontLibrary: the process's fonts, opened by file and pixel size on first use
// and kept while the library lives. A file that cannot be opened falls back to
// DejaVu Sans Bold, with one log line per file. Every call takes one lock, so
// labels may be measured and drawn from any thread.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "core/Geometry.h"
#include "media/ImageDecoder.h"

struct FT_LibraryRec_;

namespace eng {

class FontFace;

class FontLibrary {
public:
    // One library for the whole process while anyone holds it.
    static std::shared_ptr<FontLibrary> shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // `size` is rounded to whole pixels. With neither the file nor the
    // fallback readable, text measures 0 x 0 and draws nothing.
    Size measure(const std::string& text, const std::string& fontPath, float size);
    // False, with an empty image, when there is nothing to draw (see FontFace::draw).
    bool draw(const std::string& text, const std::string& fontPath, float size, DecodedImage& image);

    static const char* fallbackPath();

private:
    FontLibrary();
    FontFace* face(const std::string& path, int pixels);

    std::mutex mutex_;
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;  // null: cannot be opened
    std::set<std::string> reported_;
};

// Makes the font library the engine's text metrics, so a label's box is the
// size of its drawn text; hosts call it before making labels.
void installFontMetrics();

}  // namespace eng
