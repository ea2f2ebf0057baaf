// DentistTeeth: what the mouth's pictures show.
#include "Dentist_View/DentistTeeth.h"

#include "media/Sprite.h"

DentistTeeth::ToothRow DentistTeeth::brokenRow() const {
    if (Broken_Tooth < 1 || Broken_Tooth > dentist::kBrokenTeeth) return Upper;
    return dentist::kBrokenTeethTable[Broken_Tooth - 1].row == Upper ? Upper : Lower;
}

int DentistTeeth::brokenIndex() const {
    if (Broken_Tooth < 1 || Broken_Tooth > dentist::kBrokenTeeth) return 0;
    return dentist::kBrokenTeethTable[Broken_Tooth - 1].index;
}

const eng::Sprite* DentistTeeth::shownTooth(ToothRow row, int i) const {
    if (Gray_Tooth[row][i]->isVisible() && Gray_Tooth[row][i]->getOpacity() == 255) return Gray_Tooth[row][i];
    if (White_Tooth[row][i]->isVisible() && White_Tooth[row][i]->getOpacity() == 255) return White_Tooth[row][i];
    return Brown_Tooth[row][i];
}
