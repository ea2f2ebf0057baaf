// GlesTextureStore: the GPU copies of the engine's textures, keyed by
// Texture::id(). Pictures are decoded with the engine's ImageDecoder and labels
// rasterised with the font library on first use, then uploaded once; a picture that cannot be
// decoded draws as the magenta placeholder, with one log line naming it.
//
// With the standard decoder the store takes pictures from the PictureLoader:
// those decoded ahead are uploaded a band of rows at a time (uploadAhead,
// once a frame) and handed to their texture when it is first drawn; a picture
// still on its way is finished then.
#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <GLES2/gl2.h>

#include "media/ImageDecoder.h"

namespace eng {
class FontLibrary;
class Texture;
}

namespace eng::gles {

class GlesTextureStore {
public:
    // The decoder is borrowed and must outlive the store.
    explicit GlesTextureStore(const ImageDecoder& decoder = ImageDecoder::standard());
    ~GlesTextureStore();
    GlesTextureStore(const GlesTextureStore&) = delete;
    GlesTextureStore& operator=(const GlesTextureStore&) = delete;

    // The GL texture to draw `texture` with (context current); null is plain white.
    // `opaque`, when given, says whether the copy has alpha 255 at every
    // pixel (plain white, or a picture the decoder found opaque; labels and
    // placeholders are not).
    GLuint textureFor(const Texture* texture, bool* opaque = nullptr);
    // The texture is gone: its GPU copy is deleted at the next flush.
    void forget(uint64_t id);
    // Deletes the copies of forgotten textures (context current), for about
    // `budgetMs` when given: a driver may take milliseconds to free a scene's
    // worth of pictures at once, so the rest waits for the next frames.
    void flushDeleted(double budgetMs = std::numeric_limits<double>::infinity());
    std::size_t deletionsPending() const { return deleted_.size(); }
    // Uploads pictures decoded ahead for about `budgetMs` (context current),
    // and frees those no scene wants any more.
    void uploadAhead(double budgetMs);
    // Deletes every GPU copy (context current).
    void destroyAll();
    // The context is gone: forget every name without deleting it.
    void contextLost();

    std::size_t size() const { return entries_.size(); }
    // Bytes of the GPU copies made for pictures and labels (4 a pixel).
    std::size_t residentBytes() const { return residentBytes_; }
    // Pictures being uploaded ahead, or uploaded and not drawn yet.
    std::size_t aheadCount() const { return ahead_.size(); }
    std::size_t uploads() const { return uploads_; }
    // Pictures that were not up ahead when first drawn: decoded (or their
    // upload finished) in the frame that drew them.
    std::size_t latePictures() const { return latePictures_; }

private:
    struct Entry {
        GLuint name;
        bool shared;  // the placeholder or white texture, not owned by the entry
        std::size_t bytes;
        bool opaque;
    };
    // A picture decoded ahead; its GPU copy is made a band of rows at a time.
    struct Ahead {
        GLuint name = 0;
        DecodedImage image;  // emptied once every row is up
        int width = 0, height = 0, rowsUp = 0;
        std::size_t bytes = 0;
        bool opaque = false;
    };
    GLuint upload(const Texture& texture, std::size_t* bytes, bool* opaque);
    GLuint uploadImage(const DecodedImage& image, std::size_t* bytes);
    GLuint sharedTexture(GLuint* slot, uint32_t rgba, int size);
    bool decode(const Texture& texture, DecodedImage& image);
    void reportSize(const Texture& texture, int width, int height);
    // Uploads up to `maxRows` more rows.
    void uploadRows(Ahead& ahead, int maxRows);
    void dropAhead();
    bool usesLoader_ = false;
    std::map<std::string, Ahead> ahead_;  // by path
    uint64_t checkedGeneration_ = 0;       // the loader's unwanted generation ahead_ was checked at
    bool rasterise(const Texture& texture, DecodedImage& image);

    const ImageDecoder& decoder_;
    std::shared_ptr<FontLibrary> fonts_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<GLuint> deleted_;
    std::unordered_set<uint64_t> reported_;  // one log line per texture, even across lost contexts
    GLuint white_ = 0, placeholder_ = 0;
    std::size_t uploads_ = 0;
    std::size_t latePictures_ = 0;
    std::size_t residentBytes_ = 0;
};

}  // namespace eng::gles
