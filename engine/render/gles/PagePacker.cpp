// PagePacker: a skyline packer (stb_rect_pack) per page, and the count of
// live pictures that says when a page may be packed afresh.
#include "render/gles/PagePacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace eng::gles {

struct PagePacker::Page {
    stbrp_context context;
    std::vector<stbrp_node> nodes;
    int live = 0;
    long liveTexels = 0;

    explicit Page(int size) : nodes(static_cast<std::size_t>(size)) { empty(size); }
    void empty(int size) {
        stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
        live = 0;
        liveTexels = 0;
    }
};

PagePacker::PagePacker(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages) {}

PagePacker::~PagePacker() = default;

bool PagePacker::packOn(Page& page, int width, int height, Slot* slot) {
    stbrp_rect rect{};
    rect.w = width + 2 * kPadding;
    rect.h = height + 2 * kPadding;
    if (!stbrp_pack_rects(&page.context, &rect, 1) || !rect.was_packed) return false;
    slot->x = rect.x + kPadding;
    slot->y = rect.y + kPadding;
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

void PagePacker::release(const Slot& slot) {
    if (slot.page < 0 || slot.page >= pages()) return;
    Page& page = *pages_[static_cast<std::size_t>(slot.page)];
    if (page.live <= 0) return;
    page.liveTexels -= static_cast<long>(slot.width) * slot.height;
    if (--page.live == 0) page.empty(pageSize_);
}

void PagePacker::reset() { pages_.clear(); }

long PagePacker::liveTexelsOn(int page) const {
    return page >= 0 && page < pages() ? pages_[static_cast<std::size_t>(page)]->liveTexels : 0;
}

int PagePacker::liveOn(int page) const {
    return page >= 0 && page < pages() ? pages_[static_cast<std::size_t>(page)]->live : 0;
}

}  // namespace eng::gles
