// GlesTextureStore: the GPU copies of the engine's textures, keyed by
// Texture::id(). Pictures are decoded with the engine's ImageDecoder and labels
// rasterised with the font library on first use, then uploaded once; a picture that cannot be
// decoded draws as the magenta placeholder, with one log line naming it.
//
// With the standard decoder the store takes pictures from the PictureLoader:
// those decoded ahead are uploaded a band of rows at a time (uploadAhead,
// once a frame) and handed to their texture when it is first drawn; a picture
// still on its way is finished then.
//
// Small and middle-sized pictures share a few large texture pages (placed by
// the PagePacker when first drawn, their edges repeated around them, their
// colours premultiplied by their alpha: the loader lays pictures out so on
// its threads, the first draw only uploads them) so that runs of them draw in one
// call (labels too); big ones keep textures of their own. New pictures go on
// the current page, else on another with room, else on a fresh one: an
// empty page, or one whose few pictures left (those the scenes before kept:
// buttons, a shelf) are copied onto the others on the GPU, or one packed
// afresh onto the empty page to win back the room behind the pictures it
// let go, or a new page. Pictures a frame draws from several pages move onto
// the one with room for them all, so that they draw in one call. One
// empty page's texture is kept and reused by the next pictures: making one
// costs the driver milliseconds.
//
// Given an upload thread (a context of the same share group on a thread of
// its own), the store has it make the big pictures' textures and the next
// fresh page (ahead once the current page is three quarters placed; a page
// needed before then is asked for and waited for, never made here), and
// delete released textures, so that none of those driver calls lands on a
// frame; without one, or when its context cannot be made current, the store
// does all of it itself as above.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>

#include "media/ImageDecoder.h"
#include "render/gles/PagePacker.h"
#include "render/gles/TexturePlace.h"
#include "render/gles/UploadThread.h"

namespace eng {
class FontLibrary;
class Texture;
}

namespace eng::gles {

class GlesTextureStore {
public:
    static constexpr int kPageSize = 2048;  // texels a side: 16 MiB a page
    static constexpr int kMaxPages = 4;
    // A page whose pictures cover at most this share of it (1 / N) has them
    // moved to the others rather than a new page made.
    static constexpr long kFewLiveShare = 4;
    // At a scene change the pictures left on the pages with fewest are
    // gathered onto one fresh page while together they cover at most this
    // share of it (numerator, denominator), so the new scene's pictures
    // start beside them on a page with room.
    static constexpr std::pair<long, long> kGatherShare{3, 4};
    // A full current page is packed afresh onto a fresh one with the next
    // picture while they cover at most this share of a page.
    static constexpr std::pair<long, long> kRepackShare{7, 8};
    // With an upload thread, the next fresh page is asked of it once the
    // page new pictures go on has had this share of it placed (numerator,
    // denominator): before that, an empty page held ready would be 16 MiB
    // of memory most scenes never use.
    static constexpr std::pair<long, long> kSpareMark{3, 4};
    // Pictures up to this many texels a side and in all go on pages: the
    // patients' bodies and faces, the shelf and every tool, not the
    // full-screen backgrounds, the note or the big stripes.
    static constexpr int kMaxPagedSide = 1024;
    static constexpr int kMaxPagedTexels = 560 * 1000;
    static bool pageable(int width, int height);
    // Lays a decoded picture that goes on a page out as its page holds it
    // (edge repeated around it, colours premultiplied); others stay as they
    // are. Any thread: the loader runs it where it decodes.
    static void layOutForPage(DecodedImage& image);

    // The decoder is borrowed and must outlive the store. Pages are
    // `pageSize` texels a side (smaller ones for tests).
    explicit GlesTextureStore(const ImageDecoder& decoder = ImageDecoder::standard(), int pageSize = kPageSize);
    ~GlesTextureStore();
    GlesTextureStore(const GlesTextureStore&) = delete;
    GlesTextureStore& operator=(const GlesTextureStore&) = delete;

    // The GL texture to draw `texture` with (context current); null is plain white.
    // `opaque`, when given, says whether the copy has alpha 255 at every
    // pixel (plain white, or a picture the decoder found opaque; labels and
    // placeholders are not).
    GLuint textureFor(const Texture* texture, bool* opaque = nullptr);
    // Where `texture` is drawn from (context current): made on first use.
    const TexturePlace& placeFor(const Texture* texture);
    // A frame's batching starts: the paged pictures it draws are noted as
    // placeFor gives their places.
    void beginFrame() {
        ++frame_;
        drawn_.clear();
    }
    // The paged pictures the frame drew lie on more than one page: those
    // off the page that can take them all (the one holding most of them
    // first) move onto it, so that what is drawn together draws in one call
    // from the next batching on (context current). False when nothing moved.
    bool keepDrawnTogether();
    // Makes the first page ahead, its memory touched (context current);
    // uses nothing a texture's release does, so it may run on another thread
    // before the first frame.
    void preparePage();
    // Textures are made and deleted on `thread` from now on (null: here).
    void setUploadThread(std::unique_ptr<UploadThread> thread);
    bool uploadsOffThread() const;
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
    // Pages count whole, whatever their pictures cover.
    std::size_t residentBytes() const { return residentBytes_ + pageBytes_ + (spareName_ ? pageTexelBytes() : 0); }
    int pages() const {
        return static_cast<int>(std::count_if(pageNames_.begin(), pageNames_.end(), [](GLuint n) { return n != 0; }));
    }
    // Times the pictures left on a full page were moved to the other.
    std::size_t pageMoves() const { return pageMoves_; }
    // Page textures made on this thread: with the upload thread running,
    // only the first (made before the first frame); the others come from
    // the thread, waited for when one is needed before it is ready.
    std::size_t pagesMadeHere() const { return pagesMadeHere_; }
    // Pictures on pages now (drawn or on their way up).
    int pagedPictures() const;
    // Pictures being uploaded ahead, or uploaded and not drawn yet.
    std::size_t aheadCount() const { return ahead_.size(); }
    std::size_t uploads() const { return uploads_; }
    // Pictures that were not up ahead when first drawn: decoded (or their
    // upload finished) in the frame that drew them.
    std::size_t latePictures() const { return latePictures_; }

private:
    struct Entry {
        TexturePlace place;
        bool shared = false;  // the placeholder or white texture, not owned by the entry
        std::size_t bytes = 0;
        PagePacker::Slot slot;  // page -1: a texture of its own
        uint64_t drawnFrame = 0;  // the last frame that drew it
    };
    // A picture decoded ahead; its GPU copy is made a band of rows at a time,
    // or, for a picture that goes on a page, when its texture claims it
    // (name 0 until then).
    struct Ahead {
        GLuint name = 0;
        DecodedImage image;  // emptied once every row is up
        int width = 0, height = 0, rowsUp = 0;
        std::size_t bytes = 0;
        bool opaque = false;
        uint64_t ticket = 0;  // being made on the upload thread
    };
    void upload(const Texture& texture, Entry& entry);
    void uploadImage(const DecodedImage& image, Entry& entry);
    // A place on a page for a picture of this size, its page made if new;
    // false when it is not for a page or none has room.
    bool placeOnPage(int width, int height, PagePacker::Slot* slot);
    GLuint pageName(int page);
    // A page to place new pictures on, found in the given pass (1: where the
    // few pictures of a page moved to; 0: an empty page; 2: a new page; 3:
    // where a page's pictures moved to, however many); -1 for none.
    int freshPage(int pass);
    std::vector<int> pagesByLiveTexels() const;
    // Copies the pictures on `from` onto the other pages in use or else a
    // fresh one, on the GPU; *to is the fresh page if they went there, else
    // `from` (empty now). False (nothing moved) when they fit nowhere.
    bool movePictures(int from, int* to);
    bool hasName(int page) const;
    using Moving = Entry*;
    // The pictures on `pages`, in the order they move in.
    std::vector<Moving> picturesOn(const std::vector<int>& pages);
    static bool tallestFirst(const Entry* a, const Entry* b);
    // Entries are going: none is pointed at any more.
    void forgetDrawn() {
        drawn_.clear();
        apart_.clear();
    }
    // Copies each moving picture into its new slot on the GPU and makes
    // that its place; false (nothing moved, the new slots given back) when
    // a page cannot be read.
    bool copyPictures(const std::vector<Moving>& moving, const std::vector<PagePacker::Slot>& slots);
    // The current page's pictures and a new width x height one packed
    // together onto a fresh page (the current one then), tallest first;
    // false (nothing moved) when they do not fit or cover too much of it.
    bool repackWith(int width, int height, PagePacker::Slot* slot);
    // Moves the pictures of the pages with fewest onto one fresh page, the current one then.
    void gatherLeftovers();
    // `page` has no picture left: its texture is deleted unless it is the only empty one.
    void dropIfSpare(int page);
    // The first empty page, one with its texture made first; -1 for none.
    int emptyPage() const;
    // Writes a band of the next fresh page's texture (made if need be);
    // false when it is ready.
    bool warmNextPage();
    // Gives the slot back; a page left empty beside another empty one is deleted.
    void releaseSlot(const PagePacker::Slot& slot);
    TexturePlace placeOf(const PagePacker::Slot& slot, GLuint name, bool opaque) const;
    // The picture in `slot` onto its page with its border, laid out here
    // unless the loader did.
    void uploadToPage(const PagePacker::Slot& slot, const DecodedImage& image);
    GLuint sharedTexture(GLuint* slot, uint32_t rgba, int size);
    bool decode(const Texture& texture, DecodedImage& image);
    void reportSize(const Texture& texture, int width, int height);
    // Uploads up to `maxRows` more rows.
    void uploadRows(Ahead& ahead, int maxRows);
    void dropAhead();
    std::size_t pageTexelBytes() const { return static_cast<std::size_t>(pageSize_) * pageSize_ * 4; }
    // Off the thread: textures it finished, and the next fresh page asked of it.
    void collectMade();
    // Asks for the next fresh page when none is at hand or on its way and
    // the current page is past kSpareMark (`now`: whatever the mark).
    void askForSparePage(bool now = false);
    // Waits for what the upload thread has in hand and stops it.
    void stopUploadThread();
    // Whether the context takes a texture's highest level (context current).
    bool levelsSettable();
    int levelsSettable_ = -1;  // unknown until asked
    std::unique_ptr<UploadThread> uploader_;
    mutable bool uploaderRunning_ = false;
    std::vector<uint64_t> abandoned_;  // tickets whose textures are deleted once made
    uint64_t spareTicket_ = 0;         // the next fresh page, on its way
    GLuint spareName_ = 0;             // the next fresh page, made
    bool usesLoader_ = false;
    std::map<std::string, Ahead> ahead_;  // by path
    uint64_t checkedGeneration_ = 0;       // the loader's unwanted generation ahead_ was checked at
    bool rasterise(const Texture& texture, DecodedImage& image);

    const ImageDecoder& decoder_;
    std::shared_ptr<FontLibrary> fonts_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<GLuint> deleted_;
    int pageSize_;
    PagePacker packer_;
    std::vector<GLuint> pageNames_;  // by page
    std::size_t pageBytes_ = 0;
    int currentPage_ = 0;
    int warmingPage_ = -1, warmRows_ = 0;  // the page being written through, and how far
    std::size_t pageMoves_ = 0;
    std::size_t pagesMadeHere_ = 0;
    uint64_t frame_ = 0;
    std::vector<Entry*> drawn_;  // the paged pictures of the frame being batched
    std::vector<long> texelsOn_;  // texels of those on each page
    // Pictures drawn together that fit on no one of their pages, as their
    // pages stood (pageMoves_ and packed pictures): not tried again until a
    // page changes.
    std::vector<Entry*> apart_;
    std::pair<std::size_t, int> apartAt_{0, -1};
    std::vector<uint8_t> band_;      // rows on their way to a page
    TexturePlace whitePlace_;
    std::unordered_set<uint64_t> reported_;  // one log line per texture, even across lost contexts
    GLuint white_ = 0, placeholder_ = 0;
    std::size_t uploads_ = 0;
    std::size_t latePictures_ = 0;
    std::size_t residentBytes_ = 0;
};

}  // namespace eng::gles
