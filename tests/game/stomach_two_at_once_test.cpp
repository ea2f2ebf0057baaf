// One lift over two cavities finds both: two bursts, and the removal sound
// restarted for each. The cavities of a layout lie far apart, so the check
// runs with a finder picture wide enough to cover two at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "stomach_support.h"

using namespace stomach_test;

namespace {

uint32_t crc32(const unsigned char* data, std::size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBig(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void putChunk(std::string& out, const char* type, const std::string& body) {
    putBig(out, static_cast<uint32_t>(body.size()));
    std::string typed = std::string(type, 4) + body;
    out += typed;
    putBig(out, crc32(reinterpret_cast<const unsigned char*>(typed.data()), typed.size()));
}

// A PNG signature and header of the given size: the engine reads a picture's
// size from its header and never decodes it in a run without drawing.
void writePngHeader(const std::filesystem::path& file, uint32_t width, uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    putBig(header, width);
    putBig(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    putChunk(png, "IHDR", header);
    putChunk(png, "IEND", "");
    std::ofstream(file, std::ios::binary) << png;
}

struct Span {
    float lo, hi;
    bool empty() const { return lo > hi; }
};
Span meet(Span a, Span b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

// Finder centres (window points) whose box meets the cavity's box at every
// height of its hop (`hop` upwards from its box at rest), on one axis.
Span reachX(const eng::Rect& rest, float finderW) { return {rest.minX() - finderW / 2, rest.maxX() + finderW / 2}; }
Span reachY(const eng::Rect& rest, float finderH, float hop) {
    return {rest.minY() + hop - finderH / 2, rest.maxY() + finderH / 2};
}

struct Pair {
    int a, b;
    eng::Vec2 centre;  // window points
};

// Two cavities and a finder centre that meets both and no other, hop or not.
// The cavities are taken at rest: a scene just opened has hopped one frame at
// most, far less than a point.
std::optional<Pair> pairUnderOneFinder(const Stomuch_View& view, float hop) {
    const eng::Rect finder = view.Cavity_Finder->boundingBox();
    eng::Rect rest[9];
    for (int i = 1; i <= 8; ++i) rest[i] = view.Cavity_Sprite[i]->boundingBox();
    for (int a = 1; a <= 8; ++a) {
        for (int b = a + 1; b <= 8; ++b) {
            const Span x = meet(reachX(rest[a], finder.size.width), reachX(rest[b], finder.size.width));
            const Span y = meet(reachY(rest[a], finder.size.height, hop), reachY(rest[b], finder.size.height, hop));
            if (x.empty() || y.empty()) continue;
            const eng::Vec2 c{(x.lo + x.hi) / 2, (y.lo + y.hi) / 2};
            if (c.x < 0 || c.x > kWinW || c.y < 0 || c.y > kWinH) continue;
            bool alone = true;
            for (int k = 1; k <= 8 && alone; ++k) {
                if (k == a || k == b) continue;
                // Any height of k's hop: its box from rest up to rest + hop.
                eng::Rect reach = rest[k];
                reach.size.height += hop;
                alone = c.x + finder.size.width / 2 < reach.minX() - 0.5f ||
                        c.x - finder.size.width / 2 > reach.maxX() + 0.5f ||
                        c.y + finder.size.height / 2 < reach.minY() - 0.5f ||
                        c.y - finder.size.height / 2 > reach.maxY() + 0.5f;
            }
            if (alone) return Pair{a, b, c};
        }
    }
    return std::nullopt;
}

}  // namespace

TEST(StomachCheck, OneLiftOverTwoCavitiesFindsBoth) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "stomach_wide_finder";
    std::filesystem::create_directories(dir);
    writePngHeader(dir / "Stomuch_Cavities_Finder.png", 300, 300);

    HeadlessSession session(options({dir.string()}));
    session.launch();
    session.frame();

    const float hop = 10 * kWinH / 1024;
    std::optional<Pair> pair;
    Stomuch_View* view = nullptr;
    for (uint32_t seed = 0; seed < 100 && !pair; ++seed) {
        view = openStomach(session, 2, seed);
        ASSERT_NE(view, nullptr);
        pair = pairUnderOneFinder(*view, hop);
    }
    ASSERT_TRUE(pair.has_value());

    const eng::Vec2 burstA = view->Cavity_Sprite[pair->a]->getPosition();
    const std::size_t mark = session.trace().size();
    liftAt(session, toDesign(pair->centre));

    EXPECT_TRUE(view->Cavity_Found[pair->a]);
    EXPECT_TRUE(view->Cavity_Found[pair->b]);
    EXPECT_EQ(foundCount(*view), 2);
    EXPECT_TRUE(isParked(view->Cavity_Sprite[pair->a]));
    EXPECT_TRUE(isParked(view->Cavity_Sprite[pair->b]));
    EXPECT_EQ(childrenNamed(*view, "Particles", "Cavitiy_Find_Particals.plist", 50), 2);
    const std::vector<std::string> twice = {"sound stop-all", "sound play Stomuch_Remove.mp3 loop=0",
                                            "sound stop-all", "sound play Stomuch_Remove.mp3 loop=0"};
    EXPECT_EQ(traceOf(session, "sound", mark), twice);

    // The bursts sit where the two cavities were; the later one is the most recent.
    std::vector<eng::Vec2> bursts;
    for (eng::Node* child : view->getChildren()) {
        if (child->dumpName() == "Cavitiy_Find_Particals.plist") bursts.push_back(child->getPosition());
    }
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_NEAR(bursts[0].x, burstA.x, 0.5);
    EXPECT_NEAR(bursts[0].y, burstA.y, 0.5);
    EXPECT_EQ(view->Cavity_Find_Particle->getPosition(), bursts[1]);
}
