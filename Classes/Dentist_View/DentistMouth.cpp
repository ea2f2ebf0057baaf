// DentistMouth: the draw, value by value in the scene's build order.
#include "Dentist_View/DentistMouth.h"

#include "Dentist_View/DentistMouthTable.h"

// Turns a stream of random values into one mouth, which the const queries then read. A draw takes
// exactly 26 values whatever they are, so the same stream gives the same mouth as long as the
// order of calls stands.
DentistMouth DentistMouth::draw(const std::function<uint32_t()>& next) {
    DentistMouth m;
    for (int row = 0; row < kRows; ++row) {
        // A repeat marks the same tooth again, so a row ends with one to six clean teeth; 13 gives
        // 13 % 9 + 1 = 5.
        for (int n = 0; n < kCleanDraws; ++n) m.clean[row][next() % kTeethPerRow + 1] = true;
    }
    for (int row = 0; row < kRows; ++row) {
        for (int n = 0; n < kDecayedDraws; ++n) m.decayed[row][next() % kTeethPerRow + 1] = true;
    }
    m.greenLayout = static_cast<int>(next() & dentist::kGreenDrawMask);
    m.yellowLayout = static_cast<int>(next() & dentist::kYellowDrawMask);
    m.blackLayout = static_cast<int>(next() % dentist::kBlackDrawModulo);
    m.brokenTooth = static_cast<int>(next() % dentist::kBrokenTeeth) + 1;
    const int seated[kSeatedGerms] = {1, 5, 6};
    for (int g = 0; g < kSeatedGerms; ++g) {
        // Odd picks the upper row; the row's value is drawn before the tooth's.
        const int row = next() % 2 == 1 ? 0 : 1;
        const int index = static_cast<int>(next() % kTeethPerRow) + 1;
        m.germs[g] = {seated[g], row, index};
    }
    return m;
}

DentistMouth::Shown DentistMouth::shown(int row, int index) const {
    if (decayed[row][index]) return Shown::Decayed;
    return clean[row][index] ? Shown::Clean : Shown::Dirty;
}

// Counts distinct teeth, including those that are also decayed.
int DentistMouth::cleanCount(int row) const {
    int n = 0;
    for (int i = 1; i <= kTeethPerRow; ++i) n += clean[row][i] ? 1 : 0;
    return n;
}

int DentistMouth::decayedCount(int row) const {
    int n = 0;
    for (int i = 1; i <= kTeethPerRow; ++i) n += decayed[row][i] ? 1 : 0;
    return n;
}

// A layout number past the table means no stain, so ask before indexing: 14 & 7 is 6, and 6 < 6 is
// false.
bool DentistMouth::hasGreen() const { return greenLayout < dentist::kGreenLayouts; }
bool DentistMouth::hasYellow() const { return yellowLayout < dentist::kYellowLayouts; }
bool DentistMouth::hasBlack() const { return blackLayout < dentist::kBlackLayouts; }
// brokenTooth starts at 1 and the table at 0: 4 reads entry 3, which is row 1, index 4.
int DentistMouth::brokenRow() const { return dentist::kBrokenTeethTable[brokenTooth - 1].row; }
int DentistMouth::brokenIndex() const { return dentist::kBrokenTeethTable[brokenTooth - 1].index; }
