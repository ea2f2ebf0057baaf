// asset-forge fonts: plain copies, rewritten only when they differ, so the pack's files keep
// their times when nothing changed.
#include "fonts.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace forge {

namespace fs = std::filesystem;

namespace {

// False when the file cannot be opened, and bytes then stays as it was; an empty file is a success
// with empty bytes.
bool readAll(const fs::path& p, std::string& bytes) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Both files are read whole and compared byte by byte. A target that cannot be read counts as
// changed, so a first run simply writes it.
bool copyIfChanged(const fs::path& from, const fs::path& to, const std::string& package, std::string& error) {
    std::string bytes, old;
    if (!readAll(from, bytes)) {
        error = from.string() + " is not there: install the Debian package " + package + " (scripts/setup does)";
        return false;
    }
    if (readAll(to, old) && old == bytes) return true;
    // Written beside the target and then renamed over it, so a write that fails halfway leaves the
    // old file whole.
    fs::path tmp = to;
    tmp += ".tmp";
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    o.write(bytes.data(), std::streamsize(bytes.size()));
    o.close();
    std::error_code ec;
    // The stream's state remembers a failed open, write or close, so one test covers all three.
    // The rename runs only when the stream is good, and the comma hands its error code to the
    // condition.
    if (!o || (fs::rename(tmp, to, ec), ec)) {
        error = "cannot write " + to.string();
        return false;
    }
    return true;
}

}  // namespace

bool copyFonts(const std::vector<const bw::assets::Entry*>& fonts, const std::string& out, std::string& error) {
    const fs::path folder = fs::path(out) / "fonts";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    for (const bw::assets::Entry* e : fonts) {
        if (e->type != bw::assets::FileType::Font || e->kind != "font") continue;
        const std::string& package = e->args[0];
        // Fonts of one package share a licence file: the first writes it, the later ones find the
        // same bytes and leave it.
        if (!copyIfChanged(fs::path(kFontRoot) / e->args[1], folder / e->name, package, error) ||
            !copyIfChanged(fs::path(kDocRoot) / package / "copyright", fs::path(out) / bw::assets::licenceFile(*e),
                           package, error))
            return false;
    }
    return true;
}

}  // namespace forge
