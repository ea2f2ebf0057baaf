// TextureCache: pictures by file name, cached. Never yields null: a missing or
// unreadable picture gives the placeholder and one log line naming the file.
// Trace: `texture NAME` on the first request, `texture-missing NAME` if not found.
#pragma once
#include <string>
#include <unordered_map>

#include "services/Ref.h"

namespace eng {

class Texture;

class TextureCache {
public:
    static TextureCache& instance();
    Texture* addImage(const std::string& fileName);
    void removeAll();
    std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace eng
