// SettingsFile: strict parser and writer of the settings text.
#include "services/SettingsFile.h"

namespace eng {

namespace {
bool isKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

SettingsFile::Result failure(std::size_t line, const std::string& reason) {
    // ok stays false and values stays empty, so entries read before the bad line never reach the
    // caller.
    SettingsFile::Result r;
    r.error = "line " + std::to_string(line) + ": " + reason;
    return r;
}
}  // namespace

bool SettingsFile::isValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength) return false;
    for (char c : key)
        if (!isKeyChar(c)) return false;
    return true;
}

SettingsFile::Result SettingsFile::parse(std::string_view text) {
    if (text.size() > kMaxBytes) return failure(0, "file larger than " + std::to_string(kMaxBytes) + " bytes");
    Result r;
    std::size_t lineNumber = 0;
    bool ended = false;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) return failure(lineNumber, "line not ended (file cut off)");
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        // Even one blank line after the end line lands here.
        if (ended) return failure(lineNumber, "text after the end line");
        if (lineNumber == 1) {
            if (line != kHeader) return failure(lineNumber, "not a settings file (bad header)");
            continue;
        }
        // Tested before the search for '=', yet a key named end still works, since its line reads
        // "end=1" or "end=0".
        if (line == "end") {
            ended = true;
            continue;
        }
        // Splits at the first '=', so "a=b=1" gives key "a" and value "b=1", which the value check
        // refuses.
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return failure(lineNumber, "expected key=0 or key=1");
        std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
        if (!isValidKey(key)) return failure(lineNumber, "bad key");
        if (value != "0" && value != "1") return failure(lineNumber, "value is not 0 or 1");
        // emplace keeps the first entry and reports false for a repeated key, even when both
        // values agree.
        if (!r.values.emplace(std::string(key), value == "1").second)
            return failure(lineNumber, "key given twice");
    }
    if (lineNumber == 0) return failure(0, "empty file");
    // Catches a cut that falls exactly between lines, such as a header alone with its newline.
    if (!ended) return failure(lineNumber, "no end line (file cut off)");
    r.ok = true;
    return r;
}

// Keys are written unchecked: the caller must pass only valid ones, or parse() will refuse the
// result. An empty map gives just the header and end lines, which parse() accepts.
std::string SettingsFile::format(const std::map<std::string, bool>& values) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        out += key;
        out += value ? "=1\n" : "=0\n";
    }
    out += "end\n";
    return out;
}

}  // namespace eng
