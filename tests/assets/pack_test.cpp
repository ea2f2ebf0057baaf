// The generated pack (build/assets): every manifest entry is there and decodes at its manifest
// size, the pack keeps its size budget and the forge makes the same bytes again.
#include "manifest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using bw::assets::Entry;
using bw::assets::FileType;

namespace {

// Binary mode and a plain copy of the stream buffer keep every byte, zeros and line ends included,
// which the comparison in the last test depends on.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bw::assets::Manifest manifest() {
    bw::assets::Manifest m;
    std::string error;
    EXPECT_TRUE(bw::assets::loadManifest(BW_TEST_MANIFEST, m, error)) << error;
    return m;
}

}  // namespace

TEST(Pack, HoldsEveryEntryDecodingAtItsManifestSize) {
    const fs::path pack = BW_TEST_PACK_DIR;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The loop's hidden reference binds to a member of the returned manifest, which keeps that
    // temporary alive until the loop ends.
    for (const Entry& e : manifest().entries) {
        // The file is looked up by its output name, not its manifest name: a sound listed as mp3
        // lies in the pack as wav.
        fs::path file = pack / bw::assets::forgeOutputName(e);
        // Fonts are the one type that must be absent, so they leave the loop before the check that
        // the file exists.
        if (e.type == FileType::Font) {
            EXPECT_FALSE(fs::exists(pack / e.name)) << "the pack ships no fonts: " << e.name;
            continue;
        }
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        if (e.type == FileType::Picture) {
            SDL_Surface* s = IMG_Load(file.string().c_str());
            ASSERT_NE(s, nullptr) << e.name << ": " << IMG_GetError();
            EXPECT_EQ(s->w, e.width) << e.name;
            EXPECT_EQ(s->h, e.height) << e.name;
            SDL_FreeSurface(s);
        } else if (e.type == FileType::Particles) {
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file(file.string().c_str())) << e.name;
            pugi::xml_node dict = doc.child("plist").child("dict");
            ASSERT_TRUE(dict) << e.name;
            std::string texture;
            double duration = 0;
            // In a plist dict each key is followed by its value as the next element.
            // next_sibling() without a name takes that value whatever its tag, while the loop's
            // named step jumps over the values to the next key.
            for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
                if (std::string(k.text().get()) == "textureFileName") texture = k.next_sibling().text().get();
                if (std::string(k.text().get()) == "duration") duration = k.next_sibling().text().as_double();
            }
            EXPECT_TRUE(fs::exists(pack / texture)) << e.name << " uses " << texture;
            // duration starts at 0, so a plist without that key fails here as well.
            EXPECT_GT(duration, 0) << e.name << " is a burst";
        } else if (e.type == FileType::Sound) {
            // 44 bytes is the length of a plain PCM header. Offset 22 is the low byte of the
            // channel count and offset 34 that of the bits per sample.
            std::string h = slurp(file).substr(0, 44);
            ASSERT_EQ(h.size(), 44u) << e.name;
            EXPECT_EQ(h.substr(0, 4), "RIFF");
            EXPECT_EQ(h.substr(8, 8), "WAVEfmt ");
            EXPECT_EQ(h[22], 1) << "mono";
            EXPECT_EQ(h[34], 16) << "16-bit";
        }
    }
    IMG_Quit();
}

TEST(Pack, StaysWithinItsDiskBudget) {
    uintmax_t bytes = 0;
    // The iterator doesn't go into subfolders, so the sum covers only files directly in the pack.
    // The limit is in decimal megabytes, 40,000,000 bytes.
    for (const auto& d : fs::directory_iterator(BW_TEST_PACK_DIR))
        if (d.is_regular_file()) bytes += d.file_size();
    EXPECT_LT(bytes, 40u * 1000 * 1000) << "pack is " << bytes << " bytes";
    std::printf("pack size: %.1f MB\n", bytes / 1e6);
}

TEST(Pack, ForgeIsDeterministic) {
    fs::path tmp = fs::temp_directory_path() / ("bw-forge-" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    // The names cover png, jpg and sound output, and one has a space and brackets, which is why
    // each name is quoted in the command.
    const char* names[] = {"Bear_Sad_Fcae.png", "Char3_Story_Dentist.jpg", "HeartBeat.mp3", "Tv_Screen7_Anim.png",
                           "greengerms (9).png"};
    std::string cmd = std::string("\"") + BW_TEST_ASSET_FORGE + "\" --manifest \"" + BW_TEST_MANIFEST + "\" --out \"" +
                      tmp.string() + "\"";
    for (const char* n : names) cmd += std::string(" --only \"") + n + "\"";
    // Only normal output is dropped; error messages from the forge still show up in the test log.
    cmd += " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    for (const char* n : names) {
        bw::assets::Entry e;
        e.name = n;
        // The entry is built by hand with just a name and a type, which is enough here to get the
        // output name.
        bw::assets::fileTypeOf(e.name, e.type);
        std::string out = bw::assets::forgeOutputName(e);
        EXPECT_EQ(slurp(tmp / out), slurp(fs::path(BW_TEST_PACK_DIR) / out)) << n;
    }
    fs::remove_all(tmp);
}
