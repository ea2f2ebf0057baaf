// TtfTextMetrics: TTF_SizeUTF8 over the shared font cache.
#include "render/gles/TtfTextMetrics.h"

#include <SDL_ttf.h>

#include "render/gles/TtfFontCache.h"

namespace eng::gles {

// Measures through the process-wide font cache, which this object keeps alive by holding a share
// of it.
TtfTextMetrics::TtfTextMetrics() : fonts_(TtfFontCache::shared()) {}

Size TtfTextMetrics::measure(const std::string& text, const std::string& fontPath, float fontSize) {
    TTF_Font* font = fonts_->font(fontPath, fontSize);
    if (!font) return Size();
    int width = 0, height = 0;
    // Empty or unmeasurable text gets zero width but a full line's height; only a missing font
    // gives a default Size.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return Size(0, static_cast<float>(TTF_FontHeight(font)));
    }
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void installTextMetrics() { TextMetrics::install(std::make_shared<TtfTextMetrics>()); }

}  // namespace eng::gles
