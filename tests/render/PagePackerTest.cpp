// PagePacker: places with their padding inside the page and apart from each
// other; what fits nowhere is refused; the room pictures let go of is handed
// out again, never over a picture still held.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/gles/PagePacker.h"

using eng::gles::PagePacker;

namespace {

constexpr int kPad = PagePacker::kPadding;

// The padded rectangles of two places on one page do not overlap.
bool apart(const PagePacker::Slot& a, const PagePacker::Slot& b) {
    return a.page != b.page || a.x + a.width + kPad <= b.x - kPad || b.x + b.width + kPad <= a.x - kPad ||
           a.y + a.height + kPad <= b.y - kPad || b.y + b.height + kPad <= a.y - kPad;
}

TEST(PagePacker, PlacesKeepTheirPaddingInsideThePageAndApart) {
    PagePacker packer(64, 1);
    std::vector<PagePacker::Slot> slots;
    for (int i = 0; i < 12; ++i) {
        PagePacker::Slot slot;
        ASSERT_TRUE(packer.place(10 + i % 3, 8, &slot)) << i;
        EXPECT_EQ(slot.page, 0);
        EXPECT_GE(slot.x - kPad, 0);
        EXPECT_GE(slot.y - kPad, 0);
        EXPECT_LE(slot.x + slot.width + kPad, 64);
        EXPECT_LE(slot.y + slot.height + kPad, 64);
        for (const PagePacker::Slot& other : slots) EXPECT_TRUE(apart(slot, other)) << i;
        slots.push_back(slot);
    }
    EXPECT_EQ(packer.liveOn(0), 12);
}

TEST(PagePacker, WhatFitsNowhereIsRefused) {
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"as wide as the page: no room for padding", 64, 4},
        {"as high as the page", 4, 64},
        {"empty", 0, 4},
        {"negative", 4, -1},
    };
    for (const Case& c : cases) {
        PagePacker packer(64, 2);
        PagePacker::Slot slot;
        EXPECT_FALSE(packer.place(c.width, c.height, &slot)) << c.name;
        EXPECT_EQ(packer.pages(), 0) << c.name;
    }
    // The largest that fits, then nothing more past the page limit.
    PagePacker packer(64, 2);
    PagePacker::Slot slot;
    EXPECT_TRUE(packer.place(64 - 2 * kPad, 64 - 2 * kPad, &slot));
    EXPECT_TRUE(packer.place(40, 40, &slot));
    EXPECT_EQ(slot.page, 1);
    EXPECT_FALSE(packer.place(40, 40, &slot));
    EXPECT_EQ(packer.pages(), 2);
}

// Pages of 64 texels hold four 30x30 places (28x28 pictures and their
// padding). A scene lets some go while others stay: what comes next goes
// into the room they left, as long as the room is whole (two neighbours let
// go make one place of twice their size), and never onto a held picture.
TEST(PagePacker, RoomLetGoIsHandedOutAgainBesideThePicturesHeld) {
    struct Case {
        const char* name;
        std::vector<int> letGo;  // of the four, top-left, top-right, bottom-left, bottom-right
        int width, height;
        bool fits;
    };
    const Case cases[] = {
        {"one let go, one as big", {1}, 28, 28, true},
        {"one let go, one bigger", {1}, 28, 40, false},
        {"a column let go, one as tall", {1, 3}, 28, 58, true},
        {"a row let go, one as wide", {2, 3}, 58, 28, true},
        {"two apart let go, one as tall as both", {1, 2}, 28, 58, false},
        {"none let go", {}, 10, 10, false},
    };
    for (const Case& c : cases) {
        PagePacker packer(64, 1);
        std::vector<PagePacker::Slot> four(4);
        for (PagePacker::Slot& slot : four) ASSERT_TRUE(packer.place(28, 28, &slot)) << c.name;
        for (int i : c.letGo) packer.release(four[static_cast<std::size_t>(i)]);
        PagePacker::Slot next;
        ASSERT_EQ(packer.place(c.width, c.height, &next), c.fits) << c.name;
        EXPECT_EQ(packer.liveOn(0), 4 - static_cast<int>(c.letGo.size()) + (c.fits ? 1 : 0)) << c.name;
        EXPECT_EQ(packer.placedTexelsOn(0), packer.liveTexelsOn(0)) << c.name;
        if (!c.fits) continue;
        for (std::size_t i = 0; i < four.size(); ++i) {
            const bool held = std::find(c.letGo.begin(), c.letGo.end(), static_cast<int>(i)) == c.letGo.end();
            if (held) EXPECT_TRUE(apart(next, four[i])) << c.name << " " << i;
        }
        EXPECT_LE(next.x + next.width + kPad, 64) << c.name;
        EXPECT_LE(next.y + next.height + kPad, 64) << c.name;
    }
}

// The last picture gone empties the page whole; a lost context forgets every page.
TEST(PagePacker, APageEmptiesWholeWithItsLastPicture) {
    PagePacker packer(64, 1);
    PagePacker::Slot kept, gone, more;
    ASSERT_TRUE(packer.place(30, 60, &kept));
    ASSERT_TRUE(packer.place(30, 60, &gone));
    EXPECT_FALSE(packer.place(60, 60, &more));
    packer.release(gone);
    packer.release(kept);
    EXPECT_EQ(packer.liveOn(0), 0);
    ASSERT_TRUE(packer.place(60, 60, &more));  // the whole page again
    EXPECT_EQ(more.page, 0);
    EXPECT_EQ(packer.pages(), 1);
    packer.reset();
    EXPECT_EQ(packer.pages(), 0);
    EXPECT_EQ(packer.liveOn(0), 0);
}

}  // namespace

// A group placed all on one page or not at all: one that does not fit
// leaves the page as it was (the room it tried is handed out again), one
// that fits takes its places apart from those already there, and the room
// of one let go is handed out again.
TEST(PagePacker, AGroupGoesOnAPageWholeOrNotAtAll) {
    PagePacker packer(64, 1);
    PagePacker::Slot first;
    ASSERT_TRUE(packer.place(30, 30, &first));
    std::vector<PagePacker::Slot> slots;
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> sizes;
        bool fits;
    };
    const Case cases[] = {
        {"three squares that fit, then one that does not", {{30, 30}, {30, 30}, {30, 30}, {30, 30}}, false},
        {"one as wide as the page", {{10, 10}, {64, 4}}, false},
        {"on a page not made", {}, false},
        {"the three that fit", {{30, 30}, {30, 30}, {30, 30}}, true},
    };
    for (const Case& c : cases) {
        const int page = c.sizes.empty() ? 1 : 0;
        EXPECT_EQ(packer.placeAllOn(page, c.sizes, &slots), c.fits) << c.name;
        EXPECT_EQ(packer.liveOn(0), c.fits ? 4 : 1) << c.name;
    }
    ASSERT_EQ(slots.size(), 3u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].page, 0);
        EXPECT_TRUE(apart(slots[i], first)) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(apart(slots[i], slots[j])) << i << " " << j;
    }
    PagePacker::Slot more;
    EXPECT_FALSE(packer.place(30, 30, &more));  // full now
    packer.release(slots[0]);
    EXPECT_EQ(packer.placedTexelsOn(0), packer.liveTexelsOn(0));
    ASSERT_TRUE(packer.place(30, 30, &more));
    EXPECT_EQ(more.x, slots[0].x);
    EXPECT_EQ(more.y, slots[0].y);
}
