// Media test helpers: scratch folders, SDL2_image-encoded pictures, log/trace capture.
#include "MediaTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "services/Log.h"
#include "services/Trace.h"

namespace mediatest {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "bw-media-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer it is given, so it needs a writable,
    // null-terminated copy; path_ is read from that buffer afterwards to get the final name.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = buffer.data();
}

ScratchDir::~ScratchDir() {
    // The overload with an error code reports failure without throwing, which matters because an
    // exception leaving a destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ScratchDir::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    fs::path full = fs::path(path_) / name;
    // Lets a name such as "fonts/Calculator.ttf" be written without the test making the folder
    // first.
    fs::create_directories(full.parent_path());
    std::FILE* f = std::fopen(full.c_str(), "wb");
    if (!f) {
        ADD_FAILURE() << "cannot write " << full;
        return full.string();
    }
    // An empty vector may have a null data pointer, so the write is skipped; opening the file with
    // "wb" has already created it with zero length.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return full.string();
}

std::string ScratchDir::write(const std::string& name, const std::string& text) const {
    return write(name, std::vector<uint8_t>(text.begin(), text.end()));
}

namespace {

// Fills the picture with one flat colour and encodes it in memory. A failure is recorded in the
// running test and gives an empty vector, so callers should expect later checks to fail too.
std::vector<uint8_t> encode(int width, int height, bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
    // The memory stream cannot grow, so the encoded picture has to fit in this 1 MiB; the vector
    // is cut to the real length at the end.
    std::vector<uint8_t> out(1u << 20);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The 0 after rw tells the encoder not to close the stream, because its position is still
    // needed. JPEG is saved at quality 90, so its colours may come back slightly changed.
    int rc = jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 90) : IMG_SavePNG_RW(surface, rw, 0);
    // Writing began at position 0, so the position is now the encoded length. It must be read
    // before the stream is closed.
    Sint64 written = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (rc != 0 || written <= 0) {
        ADD_FAILURE() << "encoding failed: " << IMG_GetError();
        return {};
    }
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace

std::vector<uint8_t> makePng(int width, int height) { return encode(width, height, false); }
std::vector<uint8_t> makeJpeg(int width, int height) { return encode(width, height, true); }

std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes form one 24-bit number, which is read back as four 6-bit indices. A short last
    // group is padded: the single byte 0x4D gives the indices 19 and 16, hence "TQ==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t v = uint32_t{bytes[i]} << 16;
        if (i + 1 < bytes.size()) v |= uint32_t{bytes[i + 1]} << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
        // A full line is 76 characters plus its newline, 77 in all. The text grows by four at a
        // time and 76 is a multiple of four, so the end of a line is hit exactly: at 76, then at
        // 153.
        if (out.size() % 77 == 76) out += '\n';  // designers wrap their base64
    }
    return out;
}

// Deflates with a gzip (windowBits 31) or zlib (15) wrapper.
std::vector<uint8_t> pack(const std::vector<uint8_t>& raw, int windowBits) {
    z_stream zs{};
    deflateInit2(&zs, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, with 32 bytes to spare, so the single Z_FINISH call
    // below can finish without a loop that enlarges the output.
    std::vector<uint8_t> out(deflateBound(&zs, raw.size()) + 32);
    // zlib's input pointer is not const in every build, but deflate only reads through it.
    zs.next_in = const_cast<Bytef*>(raw.data());
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

Capture::Capture() {
    // Both sinks hold a pointer to this object, so it has to stay where it was constructed, and
    // the destructor must unhook them before the vectors are gone.
    eng::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    eng::trace::setSink([this](const std::string& kind, const std::string& details) {
        events.push_back(kind + " " + details);
    });
}

Capture::~Capture() {
    eng::Log::setSink(nullptr);
    eng::trace::setSink(nullptr);
}

int Capture::eventsOfKind(const std::string& kind) const {
    int n = 0;
    // The space is part of the comparison, so that one kind does not match a longer one that
    // starts the same way: "draw" does not count "drawText x". Each match adds 1.
    for (const std::string& e : events) n += e.compare(0, kind.size() + 1, kind + " ") == 0;
    return n;
}

}  // namespace mediatest
