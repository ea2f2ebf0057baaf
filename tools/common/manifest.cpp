// Asset manifest reader (see manifest.h).
#include "manifest.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace bw::assets {
namespace {

// Inclusive. The messages in parseManifest() spell out 8192 and must change along with it, and
// parseSide() takes at most five digits.
constexpr int kMaxSide = 8192;  // pixels

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string stem(std::string_view name) {
    auto dot = name.rfind('.');
    // Only the last ending goes: 'a.b.mp3' gives 'a.b'. Without a dot, rfind returns npos and the
    // whole name is kept.
    return std::string(name.substr(0, dot));
}

// Digits only, so signs and spaces are refused. Five characters cap v at 99999, which cannot
// overflow an int before the range test. value is left alone on failure.
bool parseSide(const std::string& field, int& value) {
    if (field.empty() || field.size() > 5) return false;
    int v = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kMaxSide) return false;
    value = v;
    return true;
}

// Keeps empty fields, so n tabs give n + 1 fields: 'a', tab, tab, 'b' gives 'a', '' and 'b'. The
// field count in parseManifest() relies on this.
std::vector<std::string> splitTabs(std::string_view line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        out.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return out;
}

// A Debian package name: lower-case letters, digits, '+', '-', '.', starting with a letter or digit.
bool isPackageName(const std::string& s) {
    // The length is tested first, which makes reading s[0] valid.
    if (s.size() < 2 || s.size() > 64 || !((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= '0' && s[0] <= '9'))) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')) return false;
    return true;
}

// A file below the font folder: relative, plain characters, no "..", a .ttf.
bool isFontPath(const std::string& s) {
    // Two dots in a row are refused anywhere, even inside a file name.
    if (s.empty() || s.size() > 200 || s[0] == '/' || s.find("..") != std::string::npos || !endsWith(s, ".ttf"))
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
              c == '_' || c == '.'))
            return false;
    return true;
}

std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

}  // namespace

// The pointer refers into entries, so it is valid only while that vector is unchanged. Returns
// null for an unknown name.
const Entry* Manifest::find(std::string_view name) const {
    for (const Entry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

bool fileTypeOf(std::string_view name, FileType& type) {
    if (endsWith(name, ".png") || endsWith(name, ".jpg")) type = FileType::Picture;
    else if (endsWith(name, ".plist")) type = FileType::Particles;
    else if (endsWith(name, ".mp3")) type = FileType::Sound;
    else if (endsWith(name, ".ttf")) type = FileType::Font;
    else return false;
    return true;
}

// Names are in order of preference, and asset-check takes the first that exists: 'hit.mp3' gives
// hit.mp3, hit.ogg, hit.wav. A font may lie in the folder itself or in fonts/.
std::vector<std::string> candidateFiles(const Entry& e) {
    if (e.type == FileType::Sound) {
        std::string s = stem(e.name);
        return {e.name, s + ".ogg", s + ".wav"};
    }
    if (e.type == FileType::Font) return {e.name, "fonts/" + e.name};
    return {e.name};
}

// A non-empty result must stay among the names from candidateFiles(), or asset-check would not
// find the file: 'hit.mp3' gives 'hit.wav'. Fonts give an empty name.
std::string forgeOutputName(const Entry& e) {
    if (e.type == FileType::Sound) return stem(e.name) + ".wav";
    if (e.type == FileType::Font) return {};
    return e.name;
}

std::string licenceFile(const Entry& e) {
    // parseManifest() ensures two arguments for kind 'font'; the empty test covers entries built
    // in another way.
    if (e.type != FileType::Font || e.kind != "font" || e.args.empty()) return {};
    return "fonts/" + e.args[0] + ".copyright";
}

// Stops at the first error. out may then hold the entries read so far, so callers must not use it
// after false. error is written only on failure.
bool parseManifest(std::string_view text, Manifest& out, std::string& error) {
    out.entries.clear();
    std::unordered_map<std::string, int> seen;
    int lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // A final line without a newline is still read, while a final newline does not produce an
        // extra empty line.
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        // Counted before blank and comment lines are skipped, so the numbers match what an editor
        // shows.
        ++lineNo;
        // Accepts CRLF files; otherwise the '\r' would end up in the description.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        // Comes before the comment test, so a NUL is refused in comments as well.
        if (line.find('\0') != std::string_view::npos) return fail("contains a NUL byte");
        // '#' starts a comment only in the first column.
        if (line.empty() || line[0] == '#') continue;
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;

        std::vector<std::string> f = splitTabs(line);
        if (f.size() != 5)
            return fail("expected 5 tab-separated fields (name, width, height, kind, description), found " +
                        std::to_string(f.size()));
        Entry e;
        e.line = lineNo;
        e.name = f[0];
        if (e.name.empty()) return fail("empty file name");
        if (e.name.front() == ' ' || e.name.back() == ' ')
            return fail("file name '" + e.name + "' has leading or trailing spaces");
        // Names stay flat because candidateFiles() adds the fonts/ prefix itself.
        if (e.name.find('/') != std::string::npos || e.name.find('\\') != std::string::npos)
            return fail("file name '" + e.name + "' must not name a folder");
        if (!fileTypeOf(e.name, e.type))
            return fail("file name '" + e.name + "' has an unknown type (expected .png, .jpg, .plist, .mp3 or .ttf)");
        if (e.type == FileType::Picture) {
            if (!parseSide(f[1], e.width))
                return fail("width '" + f[1] + "' of '" + e.name + "' is not a whole number of pixels from 1 to 8192");
            if (!parseSide(f[2], e.height))
                return fail("height '" + f[2] + "' of '" + e.name + "' is not a whole number of pixels from 1 to 8192");
        } else if (f[1] != "-" || f[2] != "-") {
            return fail("'" + e.name + "' is not a picture: width and height must be '-'");
        }
        std::vector<std::string> words = splitWords(f[3]);
        if (words.empty()) return fail("empty kind for '" + e.name + "'");
        e.kind = words[0];
        // 'font some-pkg sub/Some.ttf' gives kind 'font' and the two arguments after it. Kinds
        // other than 'font' and 'fallback' pass with no check on their arguments.
        e.args.assign(words.begin() + 1, words.end());
        if (e.kind == "fallback" && e.type != FileType::Font)
            return fail("only fonts may be marked 'fallback' ('" + e.name + "')");
        if (e.kind == "font") {
            if (e.type != FileType::Font) return fail("only fonts may be of kind 'font' ('" + e.name + "')");
            // The package name becomes part of a path in licenceFile(), so it matters that
            // isPackageName() refuses '/'.
            if (e.args.size() != 2 || !isPackageName(e.args[0]) || !isFontPath(e.args[1]))
                return fail("font '" + e.name +
                            "' needs the kind 'font PACKAGE FILE': a Debian package name and a relative .ttf path");
        }
        e.description = f[4];
        if (e.description.find_first_not_of(' ') == std::string::npos)
            return fail("empty description for '" + e.name + "'");
        // emplace keeps an existing value, so on a duplicate it->second is still the line of the
        // first use. This must come before e is moved from below.
        auto [it, fresh] = seen.emplace(e.name, lineNo);
        if (!fresh)
            return fail("duplicate file name '" + e.name + "' (first on line " + std::to_string(it->second) + ")");
        out.entries.push_back(std::move(e));
    }
    if (out.entries.empty()) {
        error = "no entries";
        return false;
    }
    return true;
}

bool loadManifest(const std::string& path, Manifest& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    // An empty file leaves ss empty and is then reported by parseManifest() as having no entries.
    ss << in.rdbuf();
    if (!parseManifest(ss.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace bw::assets
