// GlesTextureStore: decode, rasterise and upload textures; free them when the
// engine lets them go.
#include "render/gles/GlesTextureStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <GLES2/gl2ext.h>

#include "media/FontLibrary.h"
#include "media/PictureLoader.h"
#include "media/Texture.h"
#include "services/Log.h"
#include "render/gles/PictureSampling.h"

namespace eng::gles {

namespace {

// Keeps one GL texture name per drawn texture id, made on first use and served from a map
// afterwards. uploadAhead fills a second map, keyed by path, a band at a time within a time
// budget; textureFor then takes the finished or half-finished copy out of it, or decodes on the
// spot when there is none. Names to be freed while the context lives collect in deleted_ until
// flushDeleted runs. Pictures taken from the loader's ready list are given back with their byte
// count, as claimed when drawn or as dropped otherwise.
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kMagenta = 0xff00ffff;  // as R, G, B, A bytes from the top
constexpr std::size_t kBandBytes = 64u << 10;  // a band of rows uploaded ahead

// Whether `name` is one of the space-separated words of `list`.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
        const bool starts = at == list || at[-1] == ' ';
        if (starts && (at[length] == ' ' || at[length] == '\0')) return true;
    }
    return false;
}

// c * a / 255, rounded to the nearest.
inline uint8_t times(uint8_t c, uint8_t a) {
    const unsigned p = unsigned(c) * a + 128;
    return static_cast<uint8_t>((p + (p >> 8)) >> 8);
}

// Rows [top, end) of a w x h picture (top and end may lie in the padding)
// with `pad` texels of its edge repeated beside them, premultiplied unless
// opaque, into `out`.
void writePadded(const uint8_t* rgba, int w, int h, int pad, int top, int end, bool opaque, uint8_t* out) {
    for (int y = top; y < end; ++y) {
        const uint8_t* in = rgba + static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w * 4;
        for (int x = -pad; x < w + pad; ++x, out += 4) {
            const uint8_t* p = in + static_cast<std::size_t>(std::clamp(x, 0, w - 1)) * 4;
            if (opaque) {
                out[0] = p[0]; out[1] = p[1]; out[2] = p[2]; out[3] = p[3];
            } else {
                out[0] = times(p[0], p[3]); out[1] = times(p[1], p[3]); out[2] = times(p[2], p[3]); out[3] = p[3];
            }
        }
    }
}

}  // namespace

GlesTextureStore::GlesTextureStore(const ImageDecoder& decoder, int pageSize)
    : decoder_(decoder), fonts_(FontLibrary::shared()), pageSize_(pageSize), packer_(pageSize, kMaxPages) {
    // The loader decodes with the standard decoder; a store given another keeps to it.
    usesLoader_ = &decoder == &ImageDecoder::standard();
    if (usesLoader_) {
        PictureLoader::instance().activate();
        PictureLoader::instance().setFinisher(&GlesTextureStore::layOutForPage);
    }
}

GlesTextureStore::~GlesTextureStore() {
    // GL names are the owner's to delete (destroyAll); only the count is given back.
    for (auto& entry : ahead_) PictureLoader::instance().dropped(entry.first, entry.second.bytes);
    if (usesLoader_) PictureLoader::instance().deactivate();
}

void GlesTextureStore::layOutForPage(DecodedImage& image) {
    if (image.padding != 0 || !pageable(image.width, image.height)) return;
    const int pad = PagePacker::kPadding;
    std::vector<uint8_t> padded(static_cast<std::size_t>(image.width + 2 * pad) * (image.height + 2 * pad) * 4);
    writePadded(image.rgba.data(), image.width, image.height, pad, -pad, image.height + pad, image.opaque,
                padded.data());
    image.rgba.swap(padded);
    image.padding = pad;
}

bool GlesTextureStore::pageable(int width, int height) {
    return width <= kMaxPagedSide && height <= kMaxPagedSide &&
           static_cast<long>(width) * height <= kMaxPagedTexels;
}

GLuint GlesTextureStore::textureFor(const Texture* texture, bool* opaque) {
    const TexturePlace& place = placeFor(texture);
    if (opaque) *opaque = place.opaque;
    return place.name;
}

const TexturePlace& GlesTextureStore::placeFor(const Texture* texture) {
    if (!texture) {
        whitePlace_.name = sharedTexture(&white_, kWhite, 1);
        whitePlace_.opaque = true;
        return whitePlace_;
    }
    auto it = entries_.find(texture->id());
    if (it == entries_.end()) {
        Entry entry;
        if (texture->kind() != Texture::Kind::Placeholder) upload(*texture, entry);
        if (!entry.place.name) {
            entry = Entry();
            entry.place.name = sharedTexture(&placeholder_, kMagenta, Texture::kPlaceholderSize);
            entry.shared = true;
        }
        it = entries_.emplace(texture->id(), entry).first;
        residentBytes_ += entry.bytes;
    }
    Entry& entry = it->second;
    if (frame_ != 0 && entry.slot.page >= 0 && entry.drawnFrame != frame_) {
        entry.drawnFrame = frame_;
        drawn_.push_back(&entry);
    }
    return entry.place;
}

bool GlesTextureStore::keepDrawnTogether() {
    // Every frame comes here: nothing is allocated until pictures move.
    const std::vector<Entry*>& drawn = drawn_;
    texelsOn_.assign(static_cast<std::size_t>(packer_.pages()), 0);
    std::size_t pagesDrawn = 0;
    for (const Entry* entry : drawn) {
        long& texels = texelsOn_[static_cast<std::size_t>(entry->slot.page)];
        if (texels == 0) ++pagesDrawn;
        texels += long(entry->slot.width) * entry->slot.height;
    }
    if (pagesDrawn < 2) return false;
    const std::pair<std::size_t, int> at{pageMoves_, pagedPictures()};
    if (at == apartAt_ && drawn == apart_) return false;  // as it was when they fitted nowhere
    // The pages holding most of the frame's texels first, then the current one.
    std::vector<int> targets;
    for (std::size_t page = 0; page < texelsOn_.size(); ++page) {
        if (texelsOn_[page] > 0) targets.push_back(static_cast<int>(page));
    }
    std::stable_sort(targets.begin(), targets.end(), [&](int a, int b) {
        const long ta = texelsOn_[static_cast<std::size_t>(a)], tb = texelsOn_[static_cast<std::size_t>(b)];
        if (ta != tb) return ta > tb;
        return a == currentPage_ && b != currentPage_;
    });
    for (int target : targets) {
        std::vector<Moving> strays;
        for (Entry* entry : drawn) {
            if (entry->slot.page != target) strays.push_back(entry);
        }
        std::sort(strays.begin(), strays.end(), tallestFirst);
        std::vector<std::pair<int, int>> sizes;
        for (const Entry* entry : strays) sizes.emplace_back(entry->slot.width, entry->slot.height);
        std::vector<PagePacker::Slot> slots;
        if (!packer_.placeAllOn(target, sizes, &slots)) continue;
        if (!copyPictures(strays, slots)) return false;
        // New pictures join them there; the pages they left may be empty now.
        currentPage_ = target;
        for (int page : targets) dropIfSpare(page);
        return true;
    }
    apart_ = drawn;
    apartAt_ = at;
    return false;
}

void GlesTextureStore::upload(const Texture& texture, Entry& entry) {
    bool isText = texture.kind() == Texture::Kind::Text;
    auto ahead = isText || texture.path().empty() ? ahead_.end() : ahead_.find(texture.path());
    if (ahead != ahead_.end()) {
        Ahead& a = ahead->second;
        if (a.rowsUp < a.height) ++latePictures_;
        reportSize(texture, a.width, a.height);
        if (a.ticket) {
            // Still being made on the upload thread: it has the pixels.
            a.name = uploader_->wait(a.ticket);
            a.ticket = 0;
            a.rowsUp = a.height;
        }
        if (a.name || a.image.rgba.empty()) {
            // Made ahead (or refused by the driver there: the placeholder).
            uploadRows(a, a.height);
            entry.place.name = a.name;
            entry.place.opaque = a.opaque;
            entry.bytes = a.name ? a.bytes : 0;
        } else if (placeOnPage(a.width, a.height, &entry.slot)) {
            uploadToPage(entry.slot, a.image);
            entry.place = placeOf(entry.slot, pageName(entry.slot.page), a.opaque);
        } else {
            entry.place.opaque = a.opaque;
            uploadImage(a.image, entry);
            --uploads_;  // counted when it came
        }
        PictureLoader::instance().claimed(ahead->first, a.bytes);
        if (uploadsOffThread()) uploader_->dispose(std::move(a.image.rgba));
        ahead_.erase(ahead);
        return;
    }
    DecodedImage image;
    if (!(isText ? rasterise(texture, image) : decode(texture, image))) return;
    if (!isText) {
        reportSize(texture, image.width, image.height);
        ++latePictures_;
    }
    // Labels too: a read-out's new text takes a little room, and its old
    // text gives it back when the page next empties.
    if (placeOnPage(image.width, image.height, &entry.slot)) {
        uploadToPage(entry.slot, image);
        entry.place = placeOf(entry.slot, pageName(entry.slot.page), image.opaque);
        ++uploads_;
        return;
    }
    entry.place.opaque = image.opaque;
    uploadImage(image, entry);
}

bool GlesTextureStore::placeOnPage(int width, int height, PagePacker::Slot* slot) {
    if (!pageable(width, height)) return false;
    // The current page, then any other with room: a scene's pictures stay
    // on few pages.
    // An empty current page whose texture went gives way to an empty page
    // that kept its own.
    if (packer_.liveOn(currentPage_) == 0 && !hasName(currentPage_)) {
        const int empty = emptyPage();
        if (empty >= 0) currentPage_ = empty;
    }
    bool placed = packer_.placeOn(currentPage_, width, height, slot);
    for (int page = 0; !placed && page < packer_.pages(); ++page) {
        placed = page != currentPage_ && packer_.liveOn(page) > 0 && packer_.placeOn(page, width, height, slot);
    }
    // Else the current page packed afresh, with the new picture, onto a
    // fresh one: the room pictures let go of and the gaps left by packing
    // them in the order they came are won back, and the scene's pictures
    // stay together.
    if (!placed) placed = repackWith(width, height, slot);
    // Else a fresh page: the one the few pictures left on a page moved to
    // (so they draw with the new ones), an empty one, a new one, or (every
    // page made) the one the pictures of any page moved to.
    for (int pass : {1, 0, 2, 3, 0}) {
        if (placed) break;
        const int page = freshPage(pass);
        if (page < 0) continue;
        currentPage_ = page;
        placed = packer_.placeOn(page, width, height, slot);
    }
    if (!placed) return false;
    pageName(slot->page);
    // The empty page may have just been taken: the next is asked for now,
    // not at the next frame's uploads, where a scene change may want it first.
    if (uploadsOffThread()) askForSparePage();
    return true;
}

int GlesTextureStore::freshPage(int pass) {
    const long pageTexels = static_cast<long>(pageSize_) * pageSize_;
    switch (pass) {
    case 0:
        return emptyPage();
    case 1:
    case 3:
        for (int page : pagesByLiveTexels()) {
            const bool few = packer_.liveTexelsOn(page) <= pageTexels / kFewLiveShare;
            int to = -1;
            if ((pass == 3 || few) && movePictures(page, &to)) return to;
        }
        return -1;
    default:
        return packer_.pages() < kMaxPages ? packer_.pages() : -1;
    }
}

std::vector<int> GlesTextureStore::pagesByLiveTexels() const {
    std::vector<int> pages;
    for (int page = 0; page < packer_.pages(); ++page) {
        if (packer_.liveOn(page) > 0) pages.push_back(page);
    }
    std::stable_sort(pages.begin(), pages.end(),
                     [this](int a, int b) { return packer_.liveTexelsOn(a) < packer_.liveTexelsOn(b); });
    return pages;
}

std::vector<GlesTextureStore::Moving> GlesTextureStore::picturesOn(const std::vector<int>& pages) {
    std::vector<Moving> moving;
    for (auto& entry : entries_) {
        if (std::find(pages.begin(), pages.end(), entry.second.slot.page) != pages.end()) moving.push_back(&entry.second);
    }
    std::sort(moving.begin(), moving.end(), tallestFirst);
    return moving;
}

bool GlesTextureStore::tallestFirst(const Entry* a, const Entry* b) {
    // Tallest first packs best; then by place, so the order is the same in every run.
    if (a->slot.height != b->slot.height) return a->slot.height > b->slot.height;
    if (a->slot.page != b->slot.page) return a->slot.page < b->slot.page;
    return a->slot.y != b->slot.y ? a->slot.y < b->slot.y : a->slot.x < b->slot.x;
}

bool GlesTextureStore::copyPictures(const std::vector<Moving>& moving, const std::vector<PagePacker::Slot>& slots) {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    const int pad = PagePacker::kPadding;
    int attached = -1;
    bool readable = true;
    for (std::size_t i = 0; readable && i < moving.size(); ++i) {
        const PagePacker::Slot& was = moving[i]->slot;
        if (was.page != attached) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pageName(was.page), 0);
            readable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            attached = was.page;
            if (!readable) break;
        }
        glBindTexture(GL_TEXTURE_2D, pageName(slots[i].page));
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, slots[i].x - pad, slots[i].y - pad, was.x - pad, was.y - pad,
                            was.width + 2 * pad, was.height + 2 * pad);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glDeleteFramebuffers(1, &reader);
    if (!readable) {
        for (const PagePacker::Slot& slot : slots) packer_.release(slot);
        return false;
    }
    for (std::size_t i = 0; i < moving.size(); ++i) {
        packer_.release(moving[i]->slot);
        moving[i]->slot = slots[i];
        moving[i]->place = placeOf(slots[i], pageName(slots[i].page), moving[i]->place.opaque);
    }
    ++pageMoves_;
    return true;
}

bool GlesTextureStore::movePictures(int from, int* to) {
    std::vector<Moving> moving = picturesOn({from});
    // Onto the pages in use that have room, then a fresh one: an empty page
    // or a new one.
    int fresh = -1;
    for (int page = 0; fresh < 0 && page < packer_.pages(); ++page) {
        if (page != from && packer_.liveOn(page) == 0) fresh = page;
    }
    if (fresh < 0 && packer_.pages() < kMaxPages) fresh = packer_.pages();
    std::vector<PagePacker::Slot> slots(moving.size());
    for (std::size_t i = 0; i < moving.size(); ++i) {
        const int w = moving[i]->slot.width, h = moving[i]->slot.height;
        bool placed = false;
        for (int page = 0; !placed && page < packer_.pages(); ++page) {
            placed = page != from && page != fresh && packer_.liveOn(page) > 0 && packer_.placeOn(page, w, h, &slots[i]);
        }
        if (!placed && fresh >= 0) placed = packer_.placeOn(fresh, w, h, &slots[i]);
        if (!placed) {
            for (std::size_t j = 0; j < i; ++j) packer_.release(slots[j]);
            return false;
        }
    }
    if (!copyPictures(moving, slots)) return false;
    *to = from;
    for (const PagePacker::Slot& slot : slots) {
        if (slot.page == fresh) *to = fresh;  // where they went, with room to spare
    }
    return true;
}

bool GlesTextureStore::repackWith(int width, int height, PagePacker::Slot* slot) {
    const int from = currentPage_;
    const long pageTexels = static_cast<long>(pageSize_) * pageSize_;
    const long texels = packer_.liveTexelsOn(from) + static_cast<long>(width) * height;
    if (packer_.liveOn(from) == 0 || texels > pageTexels * kRepackShare.first / kRepackShare.second) return false;
    // A page packed afresh would only be copied again for a picture or two
    // (the room let go on it since is handed out again): a fresh page is
    // cheaper.
    if (packer_.packedAfresh(from)) return false;
    int fresh = emptyPage();
    if (fresh < 0 && packer_.pages() < kMaxPages) fresh = packer_.pages();
    if (fresh < 0 || fresh == from) return false;
    std::vector<Moving> moving = picturesOn({from});
    // The new picture takes its turn among them, tallest first.
    std::vector<PagePacker::Slot> slots(moving.size());
    std::vector<PagePacker::Slot> placed;
    PagePacker::Slot added;
    bool addedPlaced = false, fits = true;
    for (std::size_t i = 0; fits && i <= moving.size(); ++i) {
        if (!addedPlaced && (i == moving.size() || height >= moving[i]->slot.height)) {
            fits = addedPlaced = packer_.placeOn(fresh, width, height, &added);
        }
        if (fits && i < moving.size()) {
            fits = packer_.placeOn(fresh, moving[i]->slot.width, moving[i]->slot.height, &slots[i]);
            if (fits) placed.push_back(slots[i]);
        }
    }
    if (!fits) {
        for (const PagePacker::Slot& s : placed) packer_.release(s);
        if (addedPlaced) packer_.release(added);
        return false;  // left as they are
    }
    if (!copyPictures(moving, slots)) {
        packer_.release(added);
        return false;
    }
    packer_.markPackedAfresh(fresh);
    currentPage_ = fresh;
    *slot = added;
    dropIfSpare(from);
    return true;
}

void GlesTextureStore::gatherLeftovers() {
    // The pages with fewest pictures first, as many as together cover at
    // most kGatherShare of a page.
    const long pageTexels = static_cast<long>(pageSize_) * pageSize_;
    std::vector<int> from;
    long texels = 0;
    for (int page : pagesByLiveTexels()) {
        if (texels + packer_.liveTexelsOn(page) > pageTexels * kGatherShare.first / kGatherShare.second) break;
        from.push_back(page);
        texels += packer_.liveTexelsOn(page);
    }
    // One page gains only when most of it lies unused behind its pictures.
    if (from.empty() || (from.size() == 1 && texels > pageTexels / kFewLiveShare)) return;
    int fresh = emptyPage();
    if (fresh < 0 && packer_.pages() < kMaxPages) fresh = packer_.pages();
    if (fresh < 0) return;
    std::vector<Moving> moving = picturesOn(from);
    std::vector<PagePacker::Slot> slots(moving.size());
    for (std::size_t i = 0; i < moving.size(); ++i) {
        if (!packer_.placeOn(fresh, moving[i]->slot.width, moving[i]->slot.height, &slots[i])) {
            for (std::size_t j = 0; j < i; ++j) packer_.release(slots[j]);
            return;  // they do not fit together: left where they are
        }
    }
    if (!copyPictures(moving, slots)) return;
    currentPage_ = fresh;
    // The pages they left are empty now: one is kept for the next pictures.
    for (int page : from) dropIfSpare(page);
}

void GlesTextureStore::releaseSlot(const PagePacker::Slot& slot) {
    packer_.release(slot);
    dropIfSpare(slot.page);
}

void GlesTextureStore::dropIfSpare(int emptied) {
    if (packer_.liveOn(emptied) > 0 || emptied >= static_cast<int>(pageNames_.size())) return;
    // One empty page is kept for the next pictures; the others give their
    // memory back. The next fresh page made ahead counts as that one.
    bool another = spareName_ != 0;
    for (int page = 0; !another && page < packer_.pages(); ++page) {
        another = page != emptied && packer_.liveOn(page) == 0 && page < static_cast<int>(pageNames_.size()) &&
                  pageNames_[static_cast<std::size_t>(page)];
    }
    GLuint& name = pageNames_[static_cast<std::size_t>(emptied)];
    if (!another) {
        // Kept: a fresh page on its way is no longer needed.
        if (name && spareTicket_) {
            abandoned_.push_back(spareTicket_);
            spareTicket_ = 0;
        }
        return;
    }
    if (emptied == warmingPage_) warmingPage_ = -1;
    if (name) {
        deleted_.push_back(name);
        name = 0;
        pageBytes_ -= pageTexelBytes();
    }
}

GLuint GlesTextureStore::pageName(int page) {
    if (static_cast<int>(pageNames_.size()) <= page) pageNames_.resize(static_cast<std::size_t>(page) + 1, 0);
    GLuint& name = pageNames_[static_cast<std::size_t>(page)];
    // A page is needed before the thread was asked for one (the current
    // page short of its mark, a gathering at a scene change): asked now and
    // waited for, which costs this thread no work; where pictures go does
    // not depend on when it comes.
    if (!name && !spareName_ && uploadsOffThread()) askForSparePage(true);
    if (!name && spareTicket_) {
        spareName_ = uploader_->wait(spareTicket_);
        spareTicket_ = 0;
    }
    if (!name && spareName_) {
        name = spareName_;
        spareName_ = 0;
        pageBytes_ += pageTexelBytes();
    }
    if (!name) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        setPictureSampling();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pageSize_, pageSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        pageBytes_ += static_cast<std::size_t>(pageSize_) * pageSize_ * 4;
        ++pagesMadeHere_;
    }
    return name;
}

void GlesTextureStore::preparePage() {
    if (!pageNames_.empty()) return;
    GLuint name = pageName(0);
    // Written once through, so the driver's memory for it is in place
    // before a scene's pictures go up into it.
    constexpr int kRowsAtOnce = 128;
    std::vector<uint8_t> clear(static_cast<std::size_t>(pageSize_) * kRowsAtOnce * 4, 0);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int y = 0; y < pageSize_; y += kRowsAtOnce) {
        const int rows = std::min(kRowsAtOnce, pageSize_ - y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, pageSize_, rows, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
}

TexturePlace GlesTextureStore::placeOf(const PagePacker::Slot& slot, GLuint name, bool opaque) const {
    TexturePlace place;
    place.name = name;
    const float size = static_cast<float>(pageSize_);
    place.u0 = static_cast<float>(slot.x) / size;
    place.v0 = static_cast<float>(slot.y) / size;
    place.uSpan = static_cast<float>(slot.width) / size;
    place.vSpan = static_cast<float>(slot.height) / size;
    place.premultiplied = true;
    place.opaque = opaque;
    return place;
}

void GlesTextureStore::uploadToPage(const PagePacker::Slot& slot, const DecodedImage& image) {
    const int pad = PagePacker::kPadding;
    const int w = slot.width + 2 * pad, h = slot.height + 2 * pad;
    const uint8_t* pixels = image.rgba.data();
    if (image.padding != pad) {
        // Laid out here: decoded on this thread, or a label.
        band_.resize(static_cast<std::size_t>(w) * h * 4);
        writePadded(image.rgba.data(), slot.width, slot.height, pad, -pad, slot.height + pad, image.opaque,
                    band_.data());
        pixels = band_.data();
    }
    glBindTexture(GL_TEXTURE_2D, pageName(slot.page));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x - pad, slot.y - pad, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

int GlesTextureStore::pagedPictures() const {
    int count = 0;
    for (int page = 0; page < packer_.pages(); ++page) count += packer_.liveOn(page);
    return count;
}

void GlesTextureStore::reportSize(const Texture& texture, int width, int height) {
    // The id is marked even when the sizes agree, and decode shares the same set, so a texture
    // gets at most one line from either.
    bool firstTime = reported_.insert(texture.id()).second;
    if (firstTime && (width != texture.pixelsWide() || height != texture.pixelsHigh())) {
        eng::log("picture %s decodes to %dx%d but its header says %dx%d; drawn stretched to %dx%d",
                 texture.name().c_str(), width, height, texture.pixelsWide(), texture.pixelsHigh(),
                 texture.pixelsWide(), texture.pixelsHigh());
    }
}

void GlesTextureStore::uploadAhead(double budgetMs) {
    if (!usesLoader_) return;
    PictureLoader& loader = PictureLoader::instance();
    // What the loader wanted when last asked it still wants, until a scene
    // change lets pictures go: only then is each held one asked about.
    const uint64_t generation = loader.unwantedGeneration();
    if (generation != checkedGeneration_) {
        checkedGeneration_ = generation;
        for (auto it = ahead_.begin(); it != ahead_.end();) {
            if (loader.wanted(it->first)) {
                ++it;
                continue;
            }
            if (it->second.name) deleted_.push_back(it->second.name);
            if (it->second.ticket) abandoned_.push_back(it->second.ticket);
            loader.dropped(it->first, it->second.bytes);
            if (uploadsOffThread()) uploader_->dispose(std::move(it->second.image.rgba));
            it = ahead_.erase(it);
        }
        // A scene change: what the scenes before left on their pages moves
        // together onto one, so the new scene's pictures join it there.
        gatherLeftovers();
    }
    // Small bands, the clock read after each: the cost of a byte differs
    // from one GPU to the next. Making a texture (which some drivers clear)
    // comes first in a frame, alone when it takes the frame's share.
    const auto start = std::chrono::steady_clock::now();
    auto spentMs = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    collectMade();
    auto next = ahead_.begin();
    while (spentMs() < budgetMs) {
        while (next != ahead_.end() && (next->second.rowsUp >= next->second.height || next->second.ticket)) ++next;
        if (next == ahead_.end()) {
            std::string path;
            DecodedImage image;
            if (!loader.takeReady(path, image)) break;
            if (ahead_.count(path)) {  // decoded twice: the first copy is on its way already
                loader.dropped(path, image.rgba.size());
                continue;
            }
            Ahead a;
            a.width = image.width;
            a.height = image.height;
            a.bytes = image.rgba.size();
            a.opaque = image.opaque;
            a.image = std::move(image);
            if (pageable(a.width, a.height)) {
                // Placed on a page when its texture first draws it: the
                // order textures are drawn in is the game's, the order
                // pictures finish decoding is not, and where a picture
                // lies on its page changes the last bit of its sampling.
                a.rowsUp = a.height;
            } else if (uploadsOffThread()) {
                a.ticket = uploader_->make(a.width, a.height, std::move(a.image.rgba));
                a.image = DecodedImage();
            } else {
                glGenTextures(1, &a.name);
                glBindTexture(GL_TEXTURE_2D, a.name);
                setPictureSampling();
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, a.width, a.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            }
            ++uploads_;
            next = ahead_.insert_or_assign(path, std::move(a)).first;
            continue;
        }
        const std::size_t rowBytes = static_cast<std::size_t>(next->second.width) * 4;
        uploadRows(next->second, static_cast<int>(std::max<std::size_t>(1, kBandBytes / std::max<std::size_t>(rowBytes, 1))));
    }
    // The page the next fresh one will be, made and written through a band
    // at a time in what is left of the frame's share, so that the frame that
    // first places pictures on it does not pay for its memory.
    if (uploadsOffThread()) {
        askForSparePage();
        return;
    }
    while (spentMs() < budgetMs && warmNextPage()) {
    }
}

void GlesTextureStore::setUploadThread(std::unique_ptr<UploadThread> thread) {
    stopUploadThread();
    uploader_ = std::move(thread);
    uploaderRunning_ = false;
}

bool GlesTextureStore::levelsSettable() {
    if (levelsSettable_ < 0) {
        // OpenGL ES 3 has the highest level; OpenGL ES 2 with the extension.
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        int major = 0;
        const bool es3 = version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
        levelsSettable_ = es3 || hasExtension(extensions, "GL_APPLE_texture_max_level");
    }
    return levelsSettable_ > 0;
}

bool GlesTextureStore::uploadsOffThread() const {
    // Running stays running: the state is asked for only until then. The
    // first ask waits for the thread to have its context (a millisecond at
    // most), so the first frames do not make their pages here meanwhile.
    if (!uploaderRunning_ && uploader_) uploaderRunning_ = uploader_->waitStarted() == UploadThread::State::Running;
    return uploaderRunning_;
}

void GlesTextureStore::collectMade() {
    if (!uploader_) return;
    for (auto& entry : ahead_) {
        Ahead& a = entry.second;
        if (a.ticket && uploader_->take(a.ticket, &a.name)) {
            a.ticket = 0;
            a.rowsUp = a.height;
        }
    }
    for (auto it = abandoned_.begin(); it != abandoned_.end();) {
        GLuint name = 0;
        if (!uploader_->take(*it, &name)) {
            ++it;
            continue;
        }
        if (name) deleted_.push_back(name);
        it = abandoned_.erase(it);
    }
    if (spareTicket_ && uploader_->take(spareTicket_, &spareName_)) spareTicket_ = 0;
}

void GlesTextureStore::askForSparePage(bool now) {
    if (spareTicket_ || spareName_) return;
    if (now) {
        spareTicket_ = uploader_->make(pageSize_, pageSize_, {});
        return;
    }
    // The page the next fresh one will be, if it has no texture yet.
    int page = emptyPage();
    if (page < 0) page = packer_.pages() < kMaxPages ? packer_.pages() : -1;
    if (page < 0) return;
    if (page < static_cast<int>(pageNames_.size()) && pageNames_[static_cast<std::size_t>(page)]) return;
    const long pageTexels = static_cast<long>(pageSize_) * pageSize_;
    if (packer_.liveTexelsOn(currentPage_) < pageTexels * kSpareMark.first / kSpareMark.second) return;
    spareTicket_ = uploader_->make(pageSize_, pageSize_, {});
}

void GlesTextureStore::stopUploadThread() {
    if (!uploader_) return;
    // Every job finishes first, so what it was asked to delete is deleted
    // and what it made is the store's again.
    uploader_->drain();
    collectMade();
    uploader_.reset();
    uploaderRunning_ = false;
    abandoned_.clear();
    spareTicket_ = 0;
}

bool GlesTextureStore::hasName(int page) const {
    return page >= 0 && page < static_cast<int>(pageNames_.size()) && pageNames_[static_cast<std::size_t>(page)];
}

int GlesTextureStore::emptyPage() const {
    // An empty page whose texture is there first.
    int empty = -1;
    for (int page = 0; page < packer_.pages(); ++page) {
        if (packer_.liveOn(page) != 0) continue;
        if (page < static_cast<int>(pageNames_.size()) && pageNames_[static_cast<std::size_t>(page)]) return page;
        if (empty < 0) empty = page;
    }
    return empty;
}

bool GlesTextureStore::warmNextPage() {
    int page = emptyPage();
    if (page < 0) page = packer_.pages() < kMaxPages ? packer_.pages() : -1;
    if (page < 0) return false;
    const bool made = page < static_cast<int>(pageNames_.size()) && pageNames_[static_cast<std::size_t>(page)];
    if (made && page != warmingPage_) return false;  // warm already
    if (!made) {
        warmingPage_ = page;
        warmRows_ = 0;
    }
    constexpr int kRowsAtOnce = 64;
    const int rows = std::min(kRowsAtOnce, pageSize_ - warmRows_);
    band_.assign(static_cast<std::size_t>(pageSize_) * rows * 4, 0);
    glBindTexture(GL_TEXTURE_2D, pageName(page));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, warmRows_, pageSize_, rows, GL_RGBA, GL_UNSIGNED_BYTE, band_.data());
    warmRows_ += rows;
    if (warmRows_ >= pageSize_) warmingPage_ = -1;
    return true;
}

void GlesTextureStore::uploadRows(Ahead& a, int maxRows) {
    const int rows = std::min(maxRows, a.height - a.rowsUp);
    if (rows <= 0) return;
    const std::size_t rowBytes = static_cast<std::size_t>(a.width) * 4;
    glBindTexture(GL_TEXTURE_2D, a.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, a.rowsUp, a.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    a.image.rgba.data() + rowBytes * static_cast<std::size_t>(a.rowsUp));
    a.rowsUp += rows;
    // Swapping with a temporary releases the memory, where clear() would keep the capacity.
    if (a.rowsUp >= a.height) DecodedImage().rgba.swap(a.image.rgba);  // the GPU has it all now
}

void GlesTextureStore::dropAhead() {
    // Settles the byte counts with the loader but deletes no GL names: a caller whose context is
    // alive must queue them first, as destroyAll does.
    for (auto& entry : ahead_) PictureLoader::instance().dropped(entry.first, entry.second.bytes);
    ahead_.clear();
}

bool GlesTextureStore::decode(const Texture& texture, DecodedImage& image) {
    std::string error;
    bool decoded = false;
    if (!texture.path().empty()) {
        decoded = usesLoader_ && PictureLoader::instance().take(texture.path(), image, error);
        // An empty error means the loader simply had no result, so the file is decoded here. A set
        // error means it already failed, and a second attempt is skipped.
        if (!decoded && error.empty()) decoded = decoder_.decodeFile(texture.path(), image, error);
    } else if (!texture.data().empty()) {
        decoded = decoder_.decode(texture.data().data(), texture.data().size(), image, error);
    } else {
        error = "no file and no data";
    }
    if (!decoded && reported_.insert(texture.id()).second) {
        eng::log("picture %s cannot be decoded (%s); drawing the placeholder", texture.name().c_str(), error.c_str());
    }
    return decoded;
}

bool GlesTextureStore::rasterise(const Texture& texture, DecodedImage& image) {
    // White, so the label's colour tints it through the vertex colour.
    if (!fonts_->draw(texture.text(), texture.fontPath(), texture.fontSize(), image)) {
        // Empty text, or text that cannot be drawn: a clear pixel, not the placeholder.
        image.width = image.height = 1;
        image.rgba.assign(4, 0);
    }
    // Never fails, so a label cannot end up as the magenta placeholder.
    return true;
}

void GlesTextureStore::uploadImage(const DecodedImage& image, Entry& entry) {
    // Rows go up top first, so v = 0 is the top of the picture as the queue expects.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setPictureSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const int pad = image.padding;
    const int w = image.width + 2 * pad, h = image.height + 2 * pad;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    ++uploads_;
    entry.bytes = image.rgba.size();
    entry.place.name = name;
    if (pad > 0) {
        // Laid out for a page that had no room: drawn from inside its border.
        entry.place.u0 = static_cast<float>(pad) / static_cast<float>(w);
        entry.place.v0 = static_cast<float>(pad) / static_cast<float>(h);
        entry.place.uSpan = static_cast<float>(image.width) / static_cast<float>(w);
        entry.place.vSpan = static_cast<float>(image.height) / static_cast<float>(h);
        entry.place.premultiplied = true;
    }
}

GLuint GlesTextureStore::sharedTexture(GLuint* slot, uint32_t rgba, int size) {
    if (*slot) return *slot;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<uint8_t>(rgba);
    }
    glGenTextures(1, slot);
    glBindTexture(GL_TEXTURE_2D, *slot);
    setPictureSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return *slot;
}

void GlesTextureStore::forget(uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    forgetDrawn();
    if (it->second.slot.page >= 0) releaseSlot(it->second.slot);
    else if (!it->second.shared) deleted_.push_back(it->second.place.name);
    residentBytes_ -= it->second.bytes;
    entries_.erase(it);
}

void GlesTextureStore::flushDeleted(double budgetMs) {
    if (!deleted_.empty() && uploadsOffThread()) {
        // One a frame: giving a scene's memory back at once takes
        // milliseconds of a core, which on a phone of two is the loader's.
        const GLuint name = deleted_.front();
        deleted_.erase(deleted_.begin());
        if (levelsSettable()) {
            // A context keeps its own view of each texture it drew from, and
            // the driver frees a texture deleted elsewhere with the last of
            // them: here, at this context's next finish. Changing the
            // texture's highest level lets this context's view go now (the
            // texture holds its memory still), so the memory goes with the
            // delete, on the upload thread.
            glBindTexture(GL_TEXTURE_2D, name);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 0);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        uploader_->remove({name});
        return;
    }
    constexpr std::size_t kNamesAtOnce = 4;
    const auto start = std::chrono::steady_clock::now();
    std::size_t done = 0;
    while (done < deleted_.size()) {
        const std::size_t count = std::min(kNamesAtOnce, deleted_.size() - done);
        glDeleteTextures(static_cast<GLsizei>(count), deleted_.data() + done);
        done += count;
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs) break;
    }
    deleted_.erase(deleted_.begin(), deleted_.begin() + static_cast<std::ptrdiff_t>(done));
}

void GlesTextureStore::destroyAll() {
    stopUploadThread();  // what it made comes back; the rest is deleted here
    if (spareName_) deleted_.push_back(spareName_);
    spareName_ = 0;
    for (auto& entry : entries_) {
        if (!entry.second.shared && entry.second.slot.page < 0) deleted_.push_back(entry.second.place.name);
    }
    for (auto& entry : ahead_) {
        if (entry.second.name) deleted_.push_back(entry.second.name);
    }
    dropAhead();
    forgetDrawn();
    entries_.clear();
    residentBytes_ = 0;
    for (GLuint name : pageNames_) {
        if (name) deleted_.push_back(name);
    }
    pageNames_.clear();
    pageBytes_ = 0;
    packer_.reset();
    currentPage_ = 0;
    warmingPage_ = -1;
    flushDeleted();
    GLuint shared[] = {white_, placeholder_};
    for (GLuint name : shared) {
        if (name) glDeleteTextures(1, &name);
    }
    white_ = placeholder_ = 0;
}

void GlesTextureStore::contextLost() {
    // Its context shares with the lost one: its names mean nothing to the next.
    stopUploadThread();
    forgetDrawn();
    levelsSettable_ = -1;  // the next context may be another version
    spareName_ = 0;
    entries_.clear();
    dropAhead();
    pageNames_.clear();
    pageBytes_ = 0;
    packer_.reset();
    currentPage_ = 0;
    warmingPage_ = -1;
    // What was on its way up is decoded again, off the main thread, for the new context.
    if (usesLoader_) PictureLoader::instance().fetchWantedAgain();
    residentBytes_ = 0;
    deleted_.clear();
    white_ = placeholder_ = 0;
}

}  // namespace eng::gles
