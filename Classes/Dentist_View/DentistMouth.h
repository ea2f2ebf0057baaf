// DentistMouth: the random soiling of one visit's mouth, drawn from a source of
// unsigned 32-bit values in the order the scene is built: six clean teeth per
// row, two decayed teeth per row, the green, yellow and black layouts, the
// broken tooth and the three germs that sit on teeth. Plain data, so the draw
// can be checked apart from the scene; the scene turns it into pictures.
#pragma once
#include <cstdint>
#include <functional>

struct DentistMouth {
    static constexpr int kRows = 2;          // 0 upper, 1 lower
    static constexpr int kTeethPerRow = 9;
    static constexpr int kCleanDraws = 6;    // per row; repeats allowed
    static constexpr int kDecayedDraws = 2;  // per row; repeats allowed
    static constexpr int kSeatedGerms = 3;   // germs 1, 5 and 6

    // What shows on a tooth at the start: the decayed layer lies over the
    // clean one, which lies over the dirty one.
    enum class Shown { Dirty, Clean, Decayed };

    struct GermSeat {
        int germ;   // 1, 5 or 6
        int row;    // 0 upper, 1 lower
        int index;  // 1 to 9
    };

    // [row][tooth 1..9]; index 0 unused.
    bool clean[kRows][kTeethPerRow + 1] = {};
    bool decayed[kRows][kTeethPerRow + 1] = {};
    int greenLayout = 0;   // 0 to 7; 6 and 7 place no green stain
    int yellowLayout = 0;  // 0 to 7; 7 places no yellow stain
    int blackLayout = 0;   // 0 to 6; 5 and 6 place no cavity
    int brokenTooth = 1;   // 1 to 6: upper 4, 5, 6, lower 4, 5, 6
    GermSeat germs[kSeatedGerms] = {};

    static DentistMouth draw(const std::function<uint32_t()>& next);

    Shown shown(int row, int index) const;
    int cleanCount(int row) const;
    int decayedCount(int row) const;
    bool hasGreen() const;
    bool hasYellow() const;
    bool hasBlack() const;
    int brokenRow() const;    // 0 upper, 1 lower
    int brokenIndex() const;  // 4, 5 or 6
};
