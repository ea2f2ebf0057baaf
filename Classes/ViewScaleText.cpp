// ViewScaleText: the host's view-scale number, parsed without undefined
// behaviour for any input.
#include "ViewScaleText.h"

#include <limits>

namespace {
// Reads a 32-bit integer in one pass from left to right: white space, an optional sign, digits,
// then clamping. Text is refused only when no digit stands at that point; a number out of range
// still succeeds, with clamped set.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

ViewScaleText::Result ViewScaleText::parse(std::string_view text) {
    Result r;
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !isDigit(text[i])) {
        r.error = "does not start with a number";
        return r;
    }
    // Accumulate as a magnitude, saturating just above the 32-bit range.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // kLimit is 2147483648, the magnitude of the lowest int32_t, so holding at one above it
        // keeps -2147483648 exact while larger numbers still clamp, and the next multiplication by
        // ten stays far inside 64 bits.
        if (magnitude > kLimit) magnitude = kLimit + 1;
    }
    int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max()) {
        value = std::numeric_limits<int32_t>::max();
        r.clamped = true;
    } else if (value < std::numeric_limits<int32_t>::min()) {
        value = std::numeric_limits<int32_t>::min();
        r.clamped = true;
    }
    r.ok = true;
    r.value = static_cast<int32_t>(value);
    return r;
}
