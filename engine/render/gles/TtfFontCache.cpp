// TtfFontCache: SDL2_ttf fonts kept open for the life of the cache.
#include "render/gles/TtfFontCache.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <SDL_ttf.h>

#include "services/Log.h"

namespace eng::gles {

std::shared_ptr<TtfFontCache> TtfFontCache::shared() {
    static std::mutex mutex;
    static std::weak_ptr<TtfFontCache> current;
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<TtfFontCache> cache = current.lock();
    if (!cache) {
        cache.reset(new TtfFontCache());
        current = cache;
    }
    return cache;
}

const char* TtfFontCache::fallbackPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

// TTF_Init and TTF_Quit count their calls, so several caches over a process's life are fine.
TtfFontCache::TtfFontCache() {
    if (TTF_Init() != 0) eng::log("text: cannot start SDL_ttf: %s", TTF_GetError());
}

TtfFontCache::~TtfFontCache() {
    for (auto& entry : fonts_) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    TTF_Quit();
}

TTF_Font* TtfFontCache::font(const std::string& path, float size) {
    // Sizes are whole pixels at 72 dpi, where a point is a pixel.
    int pixels = std::max(1, static_cast<int>(std::lround(size)));
    auto key = std::make_pair(path, pixels);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        TTF_Font* opened = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixels);
        if (!opened && reported_.insert(path).second) {
            eng::log("font %s cannot be opened (%s)%s", path.empty() ? "(none)" : path.c_str(), TTF_GetError(),
                     path == fallbackPath() ? "" : "; using DejaVu Sans Bold");
        }
        it = fonts_.emplace(key, opened).first;
    }
    // A file that failed is kept as null, so it is tried and reported once.
    if (!it->second && path != fallbackPath()) return font(fallbackPath(), size);
    return it->second;
}

}  // namespace eng::gles
