// SettingsFile: the text form of the user settings. A header line, one
// `key=0|1` line per key in key order, and an `end` line, each ended by a
// newline, so a cut-off file is always told apart from a complete one.
// Keys are 1..64 characters of A-Z a-z 0-9 _ . -
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace eng {

class SettingsFile {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;  // bytes; larger files are refused
    static constexpr std::size_t kMaxKeyLength = 64;      // characters
    static constexpr const char* kHeader = "brindlewup-settings 1";

    struct Result {
        bool ok = false;
        std::map<std::string, bool> values;
        std::string error;  // "line N: reason" when !ok
    };
    static Result parse(std::string_view text);
    static std::string format(const std::map<std::string, bool>& values);
    static bool isValidKey(std::string_view key);
};

}  // namespace eng
