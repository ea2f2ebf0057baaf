// WardPickers: the four pickers' start and whether one is open.
#include "Hospital_View/WardPickers.h"

#include "Hospital_View/PickerData.h"

void WardPickers::startValues() {
    energy_.Next_Choice_Tag = ward_pickers::kEnergyLayout.tagBase;
    bandage_.Next_Choice_Tag = ward_pickers::kBandageLayout.tagBase;
    injection_.Next_Choice_Tag = ward_pickers::kInjectionLayout.tagBase;
    plaster_.Next_Choice_Tag = ward_pickers::kPlasterLayout.tagBase;
}

// The array is made afresh at each call but points at the members themselves, so its pointers hold
// only while this object lives.
std::array<const ColorPicker*, WardPickers::kPickers> WardPickers::all() const {
    return {&energy_, &bandage_, &injection_, &plaster_};
}

bool WardPickers::anyOpen() const {
    for (const ColorPicker* picker : all()) {
        // Each picker is asked at the moment of the call, so opening one needs no bookkeeping
        // here.
        if (picker->isOpen()) return true;
    }
    return false;
}
