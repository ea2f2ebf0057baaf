// TtfFontCache: open TrueType fonts by file and pixel size, shared by the text
// metrics and the renderer's label rasteriser. A font file that cannot be
// opened falls back to DejaVu Sans Bold, with one log line per file.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

struct _TTF_Font;

namespace eng::gles {

class TtfFontCache {
public:
    // One cache for the whole process while anyone holds it.
    static std::shared_ptr<TtfFontCache> shared();
    ~TtfFontCache();
    TtfFontCache(const TtfFontCache&) = delete;
    TtfFontCache& operator=(const TtfFontCache&) = delete;

    // Null only when neither the file nor the fallback can be opened.
    _TTF_Font* font(const std::string& path, float size);

    static const char* fallbackPath();

private:
    TtfFontCache();
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::set<std::string> reported_;
};

}  // namespace eng::gles
