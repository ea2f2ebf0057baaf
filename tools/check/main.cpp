// asset-check: compares a folder of assets with the manifest. Reports missing files, files that
// do not decode, pictures whose size differs from the manifest (a warning) and files the manifest
// does not know (a warning). Exit status 0 when nothing is missing or broken, 1 otherwise, 2 on
// a usage or manifest error. Depends on SDL2_image (PNG/JPEG decoding), pugixml (plist) and the
// manifest reader.
#include "../common/manifest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#ifndef BW_ASSETS_SOURCE_DIR
// Fallback when the build does not define the path; being relative, it is looked up from the
// working directory.
#define BW_ASSETS_SOURCE_DIR "assets"
#endif

namespace fs = std::filesystem;
using bw::assets::Entry;
using bw::assets::FileType;

namespace {

void usage() {
    std::cout << "usage: asset-check [--manifest FILE] [--quiet] DIR\n"
                 "Checks DIR against the asset manifest (default: the source tree's assets/manifest, or a\n"
                 "manifest next to this program). Exit status 1 when a file is missing or broken.\n";
}

// Returns at most n bytes. A short file gives a shorter string and an unreadable one an empty
// string, because the result is cut to what was really read, so callers must allow for fewer bytes
// than they asked for.
std::string readHead(const fs::path& p, size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), std::streamsize(n));
    s.resize(size_t(in.gcount()));
    return s;
}

bool endsWith(const std::string& s, const std::string& e) {
    // The length test comes first because the unsigned subtraction would wrap for a name shorter
    // than the ending.
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// Empty string when the file is sound, else the reason it is not.
std::string checkSound(const fs::path& p) {
    // The ending of the file that was found decides the test, since an .mp3 entry may be met by an
    // .ogg or .wav file.
    std::string name = p.filename().string();
    std::string h = readHead(p, 44);
    if (endsWith(name, ".wav")) {
        // Bytes 0-3 must be RIFF and 8-11 WAVE; bytes 4-7 hold a length that varies from file to
        // file and is not looked at.
        if (h.size() < 44 || h.compare(0, 4, "RIFF") != 0 || h.compare(8, 4, "WAVE") != 0)
            return "not a RIFF/WAVE file";
        if (h.compare(12, 4, "fmt ") != 0) return "WAVE file without a 'fmt ' chunk first";
        return {};
    }
    if (endsWith(name, ".ogg")) return h.compare(0, 4, "OggS") == 0 ? "" : "not an Ogg file";
    // An MP3 starts either with an ID3 tag or directly with a frame, whose first 11 bits are all
    // set: FF FB passes because FB & E0 is E0. The casts matter where char is signed, as FF would
    // then compare as -1.
    if (h.size() >= 3 && (h.compare(0, 3, "ID3") == 0 ||
                          (static_cast<unsigned char>(h[0]) == 0xFF && (static_cast<unsigned char>(h[1]) & 0xE0) == 0xE0)))
        return {};
    return "not an MP3 file";
}

std::string checkFont(const fs::path& p) {
    std::string h = readHead(p, 4);
    // The explicit length 4 is needed because the literal begins with a NUL and would otherwise
    // become an empty string.
    if (h == std::string("\0\1\0\0", 4) || h == "OTTO" || h == "true") return {};
    return "not a TrueType font";
}

// A particle file needs a picture from somewhere: either data embedded in the plist or a named
// texture that exists in dir. Embedded data wins, so a texture name is then not looked up.
std::string checkPlist(const fs::path& p, const fs::path& dir, std::string& texture) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_file(p.string().c_str());
    if (!r) return std::string("XML error: ") + r.description() + " at byte " + std::to_string(r.offset);
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return "no <plist><dict>";
    bool embedded = false;
    // A plist dict is a flat run of key, value, key, value, so the value is simply the sibling
    // after the key. A key without a value gives a null node, whose text pugixml returns as an
    // empty string.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        std::string key = k.text().get();
        pugi::xml_node v = k.next_sibling();
        if (key == "textureFileName") texture = v.text().get();
        if (key == "textureImageData" && std::strlen(v.text().get()) > 0) embedded = true;
    }
    if (!embedded && !texture.empty() && !fs::exists(dir / texture))
        return "its texture '" + texture + "' is not in the folder";
    if (!embedded && texture.empty()) return "no textureFileName and no embedded texture";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath, dirArg;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // As the last word, --manifest has no value to take, so it drops to the '-' branch below
        // and ends with status 2.
        if (a == "--manifest" && i + 1 < argc) manifestPath = argv[++i];
        else if (a == "--quiet") quiet = true;
        else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "asset-check: unknown option " << a << "\n";
            usage();
            return 2;
        } else if (dirArg.empty()) dirArg = a;
        else {
            usage();
            return 2;
        }
    }
    if (dirArg.empty()) {
        usage();
        return 2;
    }
    if (manifestPath.empty()) {
        // The places are tried in order and the first that exists wins: the source tree, then
        // beside the program, then its assets folder.
        std::vector<fs::path> tries = {fs::path(BW_ASSETS_SOURCE_DIR) / "manifest"};
        std::error_code ec;
        // The error_code form keeps this from throwing where /proc is absent; then only the source
        // tree is tried.
        fs::path self = fs::canonical("/proc/self/exe", ec);
        if (!ec) {
            tries.push_back(self.parent_path() / "manifest");
            tries.push_back(self.parent_path() / "assets" / "manifest");
        }
        for (const fs::path& t : tries)
            if (fs::exists(t)) {
                manifestPath = t.string();
                break;
            }
        if (manifestPath.empty()) {
            std::cerr << "asset-check: no manifest found; give one with --manifest FILE\n";
            return 2;
        }
    }
    bw::assets::Manifest m;
    std::string error;
    if (!bw::assets::loadManifest(manifestPath, m, error)) {
        std::cerr << "asset-check: " << error << "\n";
        return 2;
    }
    fs::path dir(dirArg);
    if (!fs::is_directory(dir)) {
        std::cerr << "asset-check: " << dirArg << " is not a folder\n";
        return 2;
    }
    // No return lies between here and IMG_Quit; the usage and manifest errors have all left above.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // These are counts of findings, not of entries: a font that is present without its licence
    // adds one to ok and one to missing.
    int ok = 0, missing = 0, broken = 0, sizes = 0, unknown = 0, absentOptional = 0;
    // Paths relative to dir with '/' separators, the same form the folder scan below builds, so
    // that the two can be compared as strings.
    std::set<std::string> known;
    std::vector<std::string> lines;
    // Lines are collected rather than printed so that they can be sorted at the end. Tags are
    // padded to eight characters to line up, and their first word is what rank() matches.
    auto report = [&](const char* tag, const std::string& text) { lines.push_back(std::string(tag) + "  " + text); };

    for (const Entry& e : m.entries) {
        std::vector<std::string> cands = bw::assets::candidateFiles(e);
        // Every accepted name is recorded, not just the one chosen below, so an .ogg lying beside
        // its .mp3 is not reported as unknown.
        for (const std::string& c : cands) known.insert(c);
        const std::string licence = bw::assets::licenceFile(e);
        if (!licence.empty()) {
            known.insert(licence);
            if (!fs::is_regular_file(dir / licence)) {
                ++missing;
                report("MISSING ", licence + "  (the licence of " + e.name + ", manifest line " + std::to_string(e.line) + ")");
            }
        }
        std::string found;
        // The first name present wins, so the order given by candidateFiles() is the order of
        // preference.
        for (const std::string& c : cands)
            if (fs::is_regular_file(dir / c)) {
                found = c;
                break;
            }
        if (found.empty()) {
            if (e.optional()) {
                // Counted even under --quiet, which hides the line but not the number in the
                // summary. An absent optional file does not affect the exit status.
                ++absentOptional;
                if (!quiet) report("FALLBACK", e.name + ": not present; the engine uses DejaVu Sans Bold");
            } else {
                ++missing;
                report("MISSING ", e.name + "  (manifest line " + std::to_string(e.line) + ": " + e.description + ")");
            }
            continue;
        }
        fs::path path = dir / found;
        // Stays empty for a sound file; any text makes the entry broken.
        std::string why;
        switch (e.type) {
            case FileType::Picture: {
                SDL_Surface* s = IMG_Load(path.string().c_str());
                if (!s) {
                    why = std::string("does not decode: ") + IMG_GetError();
                    break;
                }
                // A wrong size leaves why empty: a 512 x 512 picture listed as 256 x 256 adds one
                // to sizes and one to ok, and the exit status stays 0.
                if (s->w != e.width || s->h != e.height) {
                    ++sizes;
                    report("SIZE    ", found + ": is " + std::to_string(s->w) + " x " + std::to_string(s->h) +
                                           ", the manifest says " + std::to_string(e.width) + " x " +
                                           std::to_string(e.height));
                }
                // IMG_Load hands over ownership; the failed case has already left the switch with
                // nothing to free.
                SDL_FreeSurface(s);
                break;
            }
            case FileType::Particles: {
                std::string tex;
                why = checkPlist(path, dir, tex);
                break;
            }
            case FileType::Sound: why = checkSound(path); break;
            case FileType::Font: why = checkFont(path); break;
        }
        if (!why.empty()) {
            ++broken;
            report("BROKEN  ", found + ": " + why);
        } else {
            ++ok;
        }
    }
    std::error_code ec;
    // Subfolders are walked too, which is how files under fonts/ are seen. An error while opening
    // or advancing goes into ec and ends the scan instead of throwing.
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file()) continue;
        std::string rel = fs::relative(it->path(), dir).generic_string();
        // Skips hidden files and all that lies in hidden folders: '.x/a' is caught by its first
        // character, 'fonts/.x' by the '/.' inside.
        if (rel.empty() || rel[0] == '.' || rel.find("/.") != std::string::npos) continue;
        if (!known.count(rel)) {
            ++unknown;
            report("UNKNOWN ", rel + ": not in the manifest");
        }
    }
    IMG_Quit();

    std::cout << "asset-check: " << dir.string() << " against " << manifestPath << " (" << m.entries.size()
              << " entries)\n";
    // worst first: missing, broken, then the warnings, then what the engine replaces
    auto rank = [](const std::string& l) {
        const char* order[] = {"MISSING", "BROKEN", "SIZE", "UNKNOWN", "FALLBACK"};
        for (int i = 0; i < 5; ++i)
            if (l.rfind(order[i], 0) == 0) return i;
        return 5;
    };
    // The sort must be stable to keep manifest order among lines with the same tag.
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    for (const std::string& l : lines) std::cout << l << "\n";
    std::cout << "summary: " << ok << " ok, " << missing << " missing, " << broken << " broken, " << sizes
              << " size warnings, " << unknown << " unknown";
    if (absentOptional) std::cout << ", " << absentOptional << " optional not present";
    std::cout << "\n";
    return (missing || broken) ? 1 : 0;
}
