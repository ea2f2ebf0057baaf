// StampedLine: checks that a trace line has the form "<s>.<mmm> <kind>[ <details>]".
#pragma once
#include <cctype>
#include <string>

// Walks the line once from the left: digits, a dot, exactly three digits, a space, then a kind of
// lower-case letters and hyphens. "0.016 scene" passes and "0.16 scene" fails. Details after the
// kind are not examined.
inline bool isStampedLine(const std::string& line) {
    std::size_t i = 0, n = line.size();
    auto digit = [&](std::size_t k) { return k < n && std::isdigit(static_cast<unsigned char>(line[k])); };
    if (!digit(i)) return false;
    while (digit(i)) ++i;
    if (i >= n || line[i++] != '.') return false;
    for (int k = 0; k < 3; ++k, ++i)
        if (!digit(i)) return false;
    if (i >= n || line[i++] != ' ') return false;
    std::size_t kindStart = i;
    while (i < n && (std::islower(static_cast<unsigned char>(line[i])) || line[i] == '-')) ++i;
    if (i == kindStart) return false;
    return i == n || line[i] == ' ';
}
