// FontLibrary: a FreeType library and its faces, keyed by file and pixel size.
#include "media/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "media/FreeTypeFace.h"
#include "media/Label.h"
#include "services/Log.h"

namespace eng {

namespace {

// Measures and draws text with cached FreeType faces, for labels and other callers alike. A
// request rounds its size to whole pixels, takes the library's lock and asks face() for a cached
// or newly opened face, with a fallback font behind it. The library is shared through a weak
// pointer, so it lives only as long as someone holds it.
constexpr std::streamoff kMaxFontFileBytes = 64 << 20;  // bytes; no font we would ship comes near

int wholePixels(float size) {
    if (!(size < FreeTypeFace::kMaxPixelSize)) return FreeTypeFace::kMaxPixelSize;  // NaN too
    // Rounds to nearest, at least 1: 12.5 becomes 13, and 0.3 becomes 1 instead of 0.
    return std::max(1, static_cast<int>(std::lround(size)));
}

bool readFontFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = "cannot open the file";
        return false;
    }
    // The file was opened at its end, so the position is its size; a failed query gives -1,
    // refused below.
    std::streamoff size = file.tellg();
    if (size < 0 || size > kMaxFontFileBytes) {
        error = "the file is not a readable size";
        return false;
    }
    file.seekg(0);
    bytes.resize(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

class FontLibraryMetrics : public TextMetrics {
public:
    FontLibraryMetrics() : fonts_(FontLibrary::shared()) {}
    Size measure(const std::string& text, const std::string& fontPath, float fontSize) override {
        return fonts_->measure(text, fontPath, fontSize);
    }

private:
    // Holding the library here keeps its opened faces cached between measurements.
    std::shared_ptr<FontLibrary> fonts_;
};

}  // namespace

std::shared_ptr<FontLibrary> FontLibrary::shared() {
    static std::mutex mutex;
    static std::weak_ptr<FontLibrary> current;
    // Without the lock, two threads could both find the pointer expired and each make a library.
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<FontLibrary> library = current.lock();
    if (!library) {
        library.reset(new FontLibrary());
        current = library;
    }
    return library;
}

const char* FontLibrary::fallbackPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_)) {
        // Null marks the failed start: face() then opens nothing, and the destructor skips
        // FreeType's shutdown.
        library_ = nullptr;
        eng::log("text: cannot start FreeType");
    }
}

FontLibrary::~FontLibrary() {
    faces_.clear();  // every face before the library that made it
    if (library_) FT_Done_FreeType(library_);
}

// Call with mutex_ held, as measure and draw do; it changes the cache without locking. The
// recursion for the fallback goes one level deep, because the fallback path never falls back
// again.
FontFace* FontLibrary::face(const std::string& path, int pixels) {
    auto key = std::make_pair(path, pixels);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        std::unique_ptr<FreeTypeFace> opened;
        std::vector<uint8_t> bytes;
        std::string error = library_ ? "" : "FreeType did not start";
        if (path.empty()) {
            error = "no file";
        } else if (library_ && readFontFile(path, bytes, error)) {
            opened = FreeTypeFace::open(library_, std::move(bytes), pixels, error);
        }
        // Reported once per path, though each pixel size of it is tried separately.
        if (!opened && reported_.insert(path).second) {
            eng::log("font %s cannot be opened (%s)%s", path.empty() ? "(none)" : path.c_str(), error.c_str(),
                     path == fallbackPath() ? "" : "; using DejaVu Sans Bold");
        }
        it = faces_.emplace(key, std::move(opened)).first;
    }
    // A file that failed is kept as null, so it is tried and reported once.
    if (!it->second && path != fallbackPath()) return face(fallbackPath(), pixels);
    // Null only when the fallback font could not be opened either.
    return it->second.get();
}

Size FontLibrary::measure(const std::string& text, const std::string& fontPath, float size) {
    std::lock_guard<std::mutex> lock(mutex_);
    FontFace* font = face(fontPath, wholePixels(size));
    return font ? font->measure(text) : Size();
}

bool FontLibrary::draw(const std::string& text, const std::string& fontPath, float size, DecodedImage& image) {
    // Held through the drawing as well as the look-up, since a face must not be used by two
    // threads at once.
    std::lock_guard<std::mutex> lock(mutex_);
    FontFace* font = face(fontPath, wholePixels(size));
    if (!font) {
        image = DecodedImage{};
        return false;
    }
    return font->draw(text, image);
}

void installFontMetrics() { TextMetrics::install(std::make_shared<FontLibraryMetrics>()); }

}  // namespace eng
