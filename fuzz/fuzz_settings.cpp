// Fuzzes the settings parser: no crash on any input, and whatever it accepts
// is written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::SettingsFile::Result r = eng::SettingsFile::parse(text);
    if (!r.ok) {
        if (r.error.empty() || !r.values.empty()) std::abort();
        return 0;
    }
    std::string again = eng::SettingsFile::format(r.values);
    eng::SettingsFile::Result back = eng::SettingsFile::parse(again);
    if (!back.ok || back.values != r.values) std::abort();
    return 0;
}
