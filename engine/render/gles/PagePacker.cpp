// PagePacker: the free rectangles of each page (every largest free one,
// overlapping), the best short-side fit among them for each picture, and
// the count of live pictures that says when a page is packed afresh.
#include "render/gles/PagePacker.h"

#include <algorithm>
#include <limits>

namespace eng::gles {

namespace {

struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(const Area& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
    bool meets(const Area& o) const { return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h; }
};

}  // namespace

struct PagePacker::Page {
    std::vector<Area> free;  // free rectangles, none inside another
    int live = 0;
    long liveTexels = 0;
    bool packedAfresh = false;  // its pictures were placed together, tallest first

    explicit Page(int size) { empty(size); }
    void empty(int size) {
        free.assign(1, Area{0, 0, size, size});
        live = 0;
        liveTexels = 0;
        packedAfresh = false;
    }
    // The free rectangle that leaves the least on its shorter side, then
    // on its longer one, then the highest and leftmost: the same in every run.
    int bestFor(int w, int h) const {
        int best = -1;
        long bestShort = std::numeric_limits<long>::max(), bestLong = bestShort;
        for (std::size_t i = 0; i < free.size(); ++i) {
            const Area& f = free[i];
            if (f.w < w || f.h < h) continue;
            const long across = f.w - w, down = f.h - h;
            const long shortSide = std::min(across, down), longSide = std::max(across, down);
            const bool better = best < 0                  ? true
                              : shortSide != bestShort   ? shortSide < bestShort
                              : longSide != bestLong     ? longSide < bestLong
                              : f.y != free[best].y      ? f.y < free[best].y
                                                         : f.x < free[best].x;
            if (better) {
                best = static_cast<int>(i);
                bestShort = shortSide;
                bestLong = longSide;
            }
        }
        return best;
    }
    // `used` is taken: each free rectangle it cuts gives way to the largest
    // ones beside it. Those it leaves alone lie inside none of the others
    // still, and none of them lies inside a new one (that would have been
    // inside the rectangle cut): only the new ones are checked.
    void take(const Area& used) {
        std::vector<Area> cut;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < free.size(); ++i) {
            const Area f = free[i];
            if (!f.meets(used)) {
                free[kept++] = f;
                continue;
            }
            if (used.x > f.x) cut.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w) cut.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y) cut.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h) cut.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        free.resize(kept);
        for (std::size_t i = 0; i < cut.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; !inside && j < kept; ++j) inside = free[j].contains(cut[i]);
            for (std::size_t j = 0; !inside && j < cut.size(); ++j) {
                inside = j != i && cut[j].contains(cut[i]) && (!cut[i].contains(cut[j]) || j < i);
            }
            if (!inside) free.push_back(cut[i]);
        }
    }
    // `gone` is free again: joined with free rectangles along whole shared
    // edges, so a picture as big as two neighbours let go fits there.
    void give(Area gone) {
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < free.size(); ++i) {
                const Area& f = free[i];
                const bool column = f.x == gone.x && f.w == gone.w && (f.y + f.h == gone.y || gone.y + gone.h == f.y);
                const bool row = f.y == gone.y && f.h == gone.h && (f.x + f.w == gone.x || gone.x + gone.w == f.x);
                if (!column && !row) continue;
                gone = column ? Area{f.x, std::min(f.y, gone.y), f.w, f.h + gone.h}
                              : Area{std::min(f.x, gone.x), f.y, f.w + gone.w, f.h};
                free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
        }
        // Those inside it give way to it; it gives way to one it lies inside.
        for (const Area& f : free) {
            if (f.contains(gone)) return;
        }
        free.erase(std::remove_if(free.begin(), free.end(), [&](const Area& f) { return gone.contains(f); }), free.end());
        free.push_back(gone);
    }
};

PagePacker::PagePacker(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages) {}

PagePacker::~PagePacker() = default;

bool PagePacker::packOn(Page& page, int width, int height, Slot* slot) {
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    const int at = page.bestFor(w, h);
    if (at < 0) return false;
    const Area used{page.free[static_cast<std::size_t>(at)].x, page.free[static_cast<std::size_t>(at)].y, w, h};
    page.take(used);
    slot->x = used.x + kPadding;
    slot->y = used.y + kPadding;
    slot->width = width;
    slot->height = height;
    ++page.live;
    page.liveTexels += static_cast<long>(width) * height;
    return true;
}

bool PagePacker::fitsAPage(int width, int height, int pageSize) {
    return width > 0 && height > 0 && width + 2 * kPadding <= pageSize && height + 2 * kPadding <= pageSize;
}

bool PagePacker::placeOn(int page, int width, int height, Slot* slot) {
    if (page < 0 || page >= maxPages_ || !fitsAPage(width, height, pageSize_)) return false;
    while (pages() <= page) pages_.push_back(std::make_unique<Page>(pageSize_));
    if (!packOn(*pages_[static_cast<std::size_t>(page)], width, height, slot)) return false;
    slot->page = page;
    return true;
}

bool PagePacker::place(int width, int height, Slot* slot) {
    if (!fitsAPage(width, height, pageSize_)) return false;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (packOn(*pages_[i], width, height, slot)) {
            slot->page = static_cast<int>(i);
            return true;
        }
    }
    if (static_cast<int>(pages_.size()) >= maxPages_) return false;
    pages_.push_back(std::make_unique<Page>(pageSize_));
    if (!packOn(*pages_.back(), width, height, slot)) return false;
    slot->page = static_cast<int>(pages_.size()) - 1;
    return true;
}

bool PagePacker::placeAllOn(int page, const std::vector<std::pair<int, int>>& sizes, std::vector<Slot>* slots) {
    if (page < 0 || page >= pages()) return false;
    // Packed on a copy, kept only when every one fits.
    Page& real = *pages_[static_cast<std::size_t>(page)];
    Page trial = real;
    slots->assign(sizes.size(), Slot());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [width, height] = sizes[i];
        if (!fitsAPage(width, height, pageSize_) || !packOn(trial, width, height, &(*slots)[i])) return false;
        (*slots)[i].page = page;
    }
    real = std::move(trial);
    return true;
}

void PagePacker::release(const Slot& slot) {
    if (slot.page < 0 || slot.page >= pages()) return;
    Page& page = *pages_[static_cast<std::size_t>(slot.page)];
    if (page.live <= 0) return;
    const long texels = static_cast<long>(slot.width) * slot.height;
    page.liveTexels -= texels;
    if (--page.live == 0) {
        page.empty(pageSize_);
        return;
    }
    page.give({slot.x - kPadding, slot.y - kPadding, slot.width + 2 * kPadding, slot.height + 2 * kPadding});
}

void PagePacker::reset() { pages_.clear(); }

long PagePacker::liveTexelsOn(int page) const {
    return page >= 0 && page < pages() ? pages_[static_cast<std::size_t>(page)]->liveTexels : 0;
}

long PagePacker::placedTexelsOn(int page) const { return liveTexelsOn(page); }

void PagePacker::markPackedAfresh(int page) {
    if (page >= 0 && page < pages()) pages_[static_cast<std::size_t>(page)]->packedAfresh = true;
}

bool PagePacker::packedAfresh(int page) const {
    return page >= 0 && page < pages() && pages_[static_cast<std::size_t>(page)]->packedAfresh;
}

int PagePacker::liveOn(int page) const {
    return page >= 0 && page < pages() ? pages_[static_cast<std::size_t>(page)]->live : 0;
}

}  // namespace eng::gles
