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
    long liveTexels = 0, placedTexels = 0;
    bool packedAfresh = false;  // its pictures were placed together, tallest first

    explicit Page(int size) : nodes(static_cast<std::size_t>(size)) { empty(size); }
    // The packer's state points into its own nodes: a copy points into its own.
    void copyFrom(const Page& other) {
        context = other.context;
        nodes = other.nodes;
        live = other.live;
        liveTexels = other.liveTexels;
        placedTexels = other.placedTexels;
        packedAfresh = other.packedAfresh;
        auto moved = [&](stbrp_node* node) -> stbrp_node* {
            if (!node) return nullptr;
            if (node >= other.nodes.data() && node < other.nodes.data() + other.nodes.size())
                return nodes.data() + (node - other.nodes.data());
            return context.extra + (node - other.context.extra);
        };
        context.active_head = moved(context.active_head);
        context.free_head = moved(context.free_head);
        for (stbrp_node& node : context.extra) node.next = moved(node.next);
        for (stbrp_node& node : nodes) node.next = moved(node.next);
    }
    void empty(int size) {
        stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
        live = 0;
        liveTexels = 0;
        placedTexels = 0;
        packedAfresh = false;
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
    page.placedTexels += static_cast<long>(width) * height;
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
    // Packed on a copy, kept only when every one fits: a place taken stays
    // taken until its page empties.
    Page& real = *pages_[static_cast<std::size_t>(page)];
    Page trial(1);
    trial.copyFrom(real);
    slots->assign(sizes.size(), Slot());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [width, height] = sizes[i];
        if (!fitsAPage(width, height, pageSize_) || !packOn(trial, width, height, &(*slots)[i])) return false;
        (*slots)[i].page = page;
    }
    real.copyFrom(trial);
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

long PagePacker::placedTexelsOn(int page) const {
    return page >= 0 && page < pages() ? pages_[static_cast<std::size_t>(page)]->placedTexels : 0;
}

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
