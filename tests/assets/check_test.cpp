// asset-check on a small fixture folder made at test time: it finds a missing file, a corrupt
// file, a wrong size and a file the manifest does not know, and passes the generated pack.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the asset-check program through the shell and judges it by its exit status and its printed
// report. The fixture builds a fresh manifest and pack folder for each of its tests, with flawed
// files that each provoke a different finding; a test may then rewrite the manifest or a file
// before it runs the check. The statuses expected are 0 when there are at most warnings, 1 for
// missing or broken files and 2 for a manifest that cannot be read. The last test uses the
// generated pack instead of the fixture.
struct Result {
    // Stays -1 when the program could not be started or did not exit normally, which matches no
    // expected status.
    int status = -1;
    std::string out;
};

Result check(const std::string& args) {
    // stderr is folded into stdout because popen reads only the latter; callers quote the paths
    // inside args themselves.
    std::string cmd = std::string("\"") + BW_TEST_ASSET_CHECK + "\" " + args + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = pclose(p);
    // pclose gives a wait status, not the exit code, so it has to be unpacked first.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// ASSERT_EQ returns from the function it stands in, so this helper must be void; the calling test
// is marked failed but runs on.
void png(const fs::path& p, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    ASSERT_EQ(IMG_SavePNG(s, p.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// The temporary stream closes at the end of the statement, so the file is complete before the
// check reads it.
void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string wav() {
    std::string h = "RIFF";
    // Lowest byte first, as RIFF wants: 22050 is 0x5622 and goes out as 22 56 00 00.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) h += char((v >> (8 * i)) & 255); };
    auto u16 = [&](uint16_t v) { h += char(v & 255); h += char(v >> 8); };
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk and 8 for the data
    // header make 36, plus 4 bytes of samples.
    u32(36 + 4);
    h += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    h += "data";
    u32(4);
    h += std::string(4, '\0');
    return h;
}

class CheckFixture : public ::testing::Test {
protected:
    fs::path dir, manifest;
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("bw-check-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "pack");
        manifest = dir / "manifest";
        write(manifest,
              "# fixture\n"
              "good.png\t8\t6\tbg x\ta good picture\n"
              "small.png\t8\t6\tbg x\tdrawn too small\n"
              "corrupt.png\t8\t6\tbg x\tnot a picture at all\n"
              "gone.png\t8\t6\tbg x\tnobody drew it\n"
              "fx.plist\t-\t-\tplist\tparticles using good.png\n"
              "Beep.mp3\t-\t-\tsound beep\tfound as Beep.wav\n"
              "Font Name.ttf\t-\t-\tfallback\toptional font\n");
        fs::path pack = dir / "pack";
        png(pack / "good.png", 8, 6);
        png(pack / "small.png", 4, 4);
        write(pack / "corrupt.png", "this is not a PNG file\n");
        write(pack / "fx.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>textureFileName</key>"
              "<string>good.png</string></dict></plist>\n");
        write(pack / "Beep.wav", wav());
        png(pack / "stray.png", 2, 2);
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(CheckFixture, FindsMissingCorruptWrongSizeAndUnknownFiles) {
    Result r = check("--manifest \"" + manifest.string() + "\" \"" + (dir / "pack").string() + "\"");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("MISSING   gone.png"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("BROKEN    corrupt.png: does not decode"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("SIZE      small.png: is 4 x 4, the manifest says 8 x 6"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("UNKNOWN   stray.png"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("FALLBACK  Font Name.ttf"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Beep"), std::string::npos) << "Beep.wav stands for Beep.mp3\n" << r.out;
    EXPECT_NE(r.out.find("summary: 4 ok, 1 missing, 1 broken, 1 size warnings, 1 unknown"), std::string::npos) << r.out;
}

TEST_F(CheckFixture, SizeAndUnknownAreOnlyWarnings) {
    // Only two files are listed now, so the others in the pack, corrupt.png among them, must not
    // fail the check.
    write(manifest, "good.png\t8\t6\tbg x\tgood\nsmall.png\t8\t6\tbg x\tsmall\n");
    Result r = check("--manifest \"" + manifest.string() + "\" \"" + (dir / "pack").string() + "\"");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("SIZE      small.png"), std::string::npos) << r.out;
}

TEST_F(CheckFixture, BrokenPlistAndBadManifestAreReported) {
    write(dir / "pack" / "fx.plist", "<plist><dict><key>textureFileName</key><string>nope.png</string></dict></plist>");
    Result r = check("--manifest \"" + manifest.string() + "\" \"" + (dir / "pack").string() + "\"");
    EXPECT_NE(r.out.find("BROKEN    fx.plist: its texture 'nope.png' is not in the folder"), std::string::npos) << r.out;
    // The third column is the height, and 'x' is neither a number nor the "-" used for files
    // without a size.
    write(manifest, "good.png\t8\tx\tbg\tgood\n");
    r = check("--manifest \"" + manifest.string() + "\" \"" + (dir / "pack").string() + "\"");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("line 1: height 'x'"), std::string::npos) << r.out;
}

TEST_F(CheckFixture, AShippedFontNeedsItsLicenceBesideIt) {
    write(manifest, "Face.ttf\t-\t-\tfont fonts-face face/Face-Bold.ttf\ta shipped font\n");
    const fs::path pack = dir / "fontpack";
    fs::create_directories(pack / "fonts");
    // The length is explicit because the text starts with a zero byte: without it the string would
    // end there and the file would be empty.
    write(pack / "fonts" / "Face.ttf", std::string("\0\1\0\0 glyphs", 11));
    const std::string args = "--manifest \"" + manifest.string() + "\" \"" + pack.string() + "\"";
    Result r = check(args);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("MISSING   fonts/fonts-face.copyright  (the licence of Face.ttf"), std::string::npos) << r.out;
    write(pack / "fonts" / "fonts-face.copyright", "licence text\n");
    r = check(args);
    EXPECT_EQ(r.status, 0) << r.out;
    // The licence has no manifest line of its own, yet must not be reported as a stray file.
    EXPECT_EQ(r.out.find("UNKNOWN"), std::string::npos) << r.out;
}

TEST(Check, PassesTheGeneratedPack) {
    Result r = check(std::string("--quiet \"") + BW_TEST_PACK_DIR + "\"");
    EXPECT_EQ(r.status, 0) << r.out;
    // The leading space matters: without it "10 missing" would match too.
    EXPECT_NE(r.out.find(" 0 missing, 0 broken, 0 size warnings, 0 unknown"), std::string::npos) << r.out;
}
