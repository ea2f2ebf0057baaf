// ViewScaleText: reads the host's view-scale text, a leading decimal integer
// read the way strtol reads one (leading white space skipped, one optional
// sign, then digits; anything after the digits is ignored), clamped to 32 bits.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class ViewScaleText {
public:
    struct Result {
        bool ok = false;
        int32_t value = 0;
        bool clamped = false;  // the digits did not fit in 32 bits
        std::string error;     // why the text was refused, when !ok
    };
    static Result parse(std::string_view text);
};
