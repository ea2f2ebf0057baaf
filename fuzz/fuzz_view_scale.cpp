// Fuzzes the host's view-scale text: no crash or undefined behaviour, and the
// value agrees with strtoll clamped to 32 bits.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ViewScaleText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ViewScaleText::Result r = ViewScaleText::parse(text);
    if (text.find('\0') != std::string::npos) return 0;  // C strings stop there; the parser does not

    errno = 0;
    char* end = nullptr;
    long long expected = std::strtoll(text.c_str(), &end, 10);
    bool hasNumber = end != text.c_str();
    if (r.ok != hasNumber) std::abort();
    if (!r.ok) return 0;
    if (expected > INT32_MAX) expected = INT32_MAX;
    if (expected < INT32_MIN) expected = INT32_MIN;
    if (r.value != expected) std::abort();
    return 0;
}
