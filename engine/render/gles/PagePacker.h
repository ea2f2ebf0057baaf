// PagePacker: where pictures go on a few shared texture pages, free of GL.
// Each picture is given a rectangle with a border of kPadding texels around
// it (the store repeats the picture's edge there, so linear sampling at its
// edge reads what a texture of its own clamps to). The room a picture let
// go of is handed out again while its page holds others, so a scene's
// pictures coming and going beside the ones it keeps need no new page; a
// page whose pictures have all been released is emptied whole.
#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace eng::gles {

class PagePacker {
public:
    static constexpr int kPadding = 1;  // texels around each picture

    struct Slot {
        int page = -1;   // -1: not on a page
        int x = 0, y = 0;  // the picture's top-left texel, inside its padding
        int width = 0, height = 0;
    };

    // Pages of `pageSize` texels a side, at most `maxPages` of them.
    PagePacker(int pageSize, int maxPages);
    ~PagePacker();
    PagePacker(const PagePacker&) = delete;
    PagePacker& operator=(const PagePacker&) = delete;

    // A place for a width x height picture on a page that has room, a new
    // page when none has and the limit allows; false when it fits nowhere.
    bool place(int width, int height, Slot* slot);
    // The same on `page` only (made, with those before it, if new).
    bool placeOn(int page, int width, int height, Slot* slot);
    // Places for pictures of these sizes (width, height), in their order,
    // all on `page`, a page in use; false, and `page` as it was, when they
    // do not all fit.
    bool placeAllOn(int page, const std::vector<std::pair<int, int>>& sizes, std::vector<Slot>* slots);
    // The picture in `slot` is gone; a page left with none is emptied.
    void release(const Slot& slot);
    // Forgets every place and page (a lost context).
    void reset();

    int pageSize() const { return pageSize_; }
    // Pages made so far (emptied ones included: their textures are reused).
    int pages() const { return static_cast<int>(pages_.size()); }
    // Pictures placed on `page` and not released, and their texels.
    int liveOn(int page) const;
    long liveTexelsOn(int page) const;
    // Texels placed on `page` and not given back: the room released
    // pictures leave is handed out again, so this is the live ones' (what
    // lies unused behind the pictures is only the gaps between them).
    long placedTexelsOn(int page) const;
    // Whether `page`'s pictures were last placed together, tallest first (a
    // repack or a gathering), since it was last emptied: packing it afresh
    // again gains nothing, the room released since is handed out anyway.
    void markPackedAfresh(int page);
    bool packedAfresh(int page) const;

private:
    struct Page;
    bool packOn(Page& page, int width, int height, Slot* slot);
    static bool fitsAPage(int width, int height, int pageSize);
    int pageSize_, maxPages_;
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace eng::gles
