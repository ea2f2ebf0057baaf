// TextureCache: pictures by file name, cached. Never yields null: a missing or
// unreadable picture gives the placeholder and one log line naming the file.
// Trace: `texture NAME` on the first request, `texture-missing NAME` if not found;
// a picture released and asked for again is not a first request.
#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "media/ImageHeader.h"
#include "services/Ref.h"

namespace eng {

class Texture;

enum class SizeRead { Read, Unreadable, Bad };
// A picture file's size from its header: the file's first bytes, or all of
// it when a JPEG's frame header lies past them. Unreadable: the file cannot
// be read or is larger than a picture may be; Bad: `error` says what is
// wrong with its header. Any thread.
SizeRead readPictureSize(const std::string& path, ImageInfo& info, std::string& error);

class TextureCache {
public:
    static TextureCache& instance();
    Texture* addImage(const std::string& fileName);
    // Forgets every picture and every request (a new run of the game).
    void removeAll();
    // Lets go of the pictures nothing but the cache holds (no node, action or
    // animation) and `keep` does not name; they are read again when next
    // asked for. Returns how many.
    std::size_t releaseUnused(const std::vector<std::string>& keep = {});
    bool holds(const std::string& fileName) const { return textures_.count(fileName) > 0; }
    // The files of the pictures held (placeholders and labels have none).
    std::vector<std::string> heldPaths() const;
    std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::unordered_set<std::string> requested_;  // names traced already
};

}  // namespace eng
