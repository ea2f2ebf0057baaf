// TextureCache: file name -> texture, sized from the picture's header only.
#include "media/TextureCache.h"

#include "media/FileUtils.h"
#include "media/ImageHeader.h"
#include "media/PictureLoader.h"
#include "media/Texture.h"
#include "services/Log.h"
#include "services/Trace.h"

namespace eng {

namespace {
// Applied twice: to the file size reported with the first bytes, and as the limit of the full
// read. A larger file counts as unreadable even when its header would parse.
constexpr std::size_t kMaxPictureBytes = 64u << 20;  // bytes
constexpr std::size_t kHeaderBytes = 4u << 10;       // bytes read first for the size
}

// Tries the first 4096 bytes, then the whole file if they do not parse and there is more to read.
// A 300 KB picture whose size lies at byte 20000 takes both reads; a broken 2 KB file is Bad after
// one, its bytes being all there already.
SizeRead readPictureSize(const std::string& path, ImageInfo& info, std::string& error) {
    std::vector<uint8_t> bytes;
    std::size_t fileBytes = 0;
    bool read = FileUtils::readFileStart(path, bytes, kHeaderBytes, &fileBytes) && fileBytes <= kMaxPictureBytes;
    bool parsed = read && readImageHeader(bytes.data(), bytes.size(), info, error);
    if (read && !parsed && fileBytes > bytes.size()) {
        // If this second read fails, `read` turns false and the result is Unreadable, not Bad.
        read = FileUtils::readFile(path, bytes, kMaxPictureBytes);
        parsed = read && readImageHeader(bytes.data(), bytes.size(), info, error);
    }
    if (!read) return SizeRead::Unreadable;
    return parsed ? SizeRead::Read : SizeRead::Bad;
}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& fileName) {
    auto found = textures_.find(fileName);
    // A hit returns before the loader is told, so requested() runs only when a texture is made.
    // Placeholders are hits too: a missing file is not looked for again until removeAll().
    if (found != textures_.end()) return found->second.get();

    // Kept apart from textures_, which releaseUnused() shrinks, so a reloaded picture is not
    // traced twice.
    const bool firstRequest = requested_.insert(fileName).second;
    if (firstRequest) trace::emit("texture", fileName);
    Texture* texture = nullptr;
    std::string path = FileUtils::instance().fullPathFor(fileName);
    if (path.empty()) {
        if (firstRequest) trace::emit("texture-missing", fileName);
        log("texture %s: not found", fileName.c_str());
    } else {
        ImageInfo info;
        std::string error;
        // The header is all that is read here (the loader decodes the
        // picture). A picture the loader sized or decoded before (a plan's)
        // has its size there.
        const SizeRead size = PictureLoader::instance().knownSize(path, &info.width, &info.height)
                                  ? SizeRead::Read
                                  : readPictureSize(path, info, error);
        if (size == SizeRead::Unreadable) {
            log("texture %s: cannot read %s", fileName.c_str(), path.c_str());
        } else if (size == SizeRead::Bad) {
            log("texture %s: %s", fileName.c_str(), error.c_str());
        } else {
            texture = Texture::createImage(fileName, path, info.width, info.height);
            // Reached only once the size is known; names that end as placeholders are not passed
            // on.
            PictureLoader::instance().requested(fileName, path);
        }
    }
    if (!texture) texture = Texture::createPlaceholder(fileName);
    textures_.emplace(fileName, texture);
    return texture;
}

void TextureCache::removeAll() {
    textures_.clear();
    requested_.clear();
}

// Resolved paths in no set order, not the names that releaseUnused() compares with `keep`.
std::vector<std::string> TextureCache::heldPaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : textures_) {
        if (!entry.second->path().empty()) paths.push_back(entry.second->path());
    }
    return paths;
}

std::size_t TextureCache::releaseUnused(const std::vector<std::string>& keep) {
    const std::unordered_set<std::string> kept(keep.begin(), keep.end());
    std::size_t released = 0;
    // A count of 1 is the cache's own reference; at 2 something else still holds the texture and
    // it stays.
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Placeholders stay: they cost nothing and their log line is not repeated.
        if (it->second->referenceCount() == 1 && it->second->kind() != Texture::Kind::Placeholder &&
            !kept.count(it->first)) {
            it = textures_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

}  // namespace eng
