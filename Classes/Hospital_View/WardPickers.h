// WardPickers: the ward's four colour pickers, the drink's, the bandages',
// the injection's and the plaster's. Each is built, opened and answered by
// its tool (Hospital_View/Tools/); this part holds them and says whether any
// is open. Their shapes are in PickerData.h.
#pragma once
#include <array>

#include "ColorPicker.h"

class WardPickers {
public:
    static constexpr int kPickers = 4;

    // Each picker's first choice tag, from its shape; before any is built.
    void startValues();
    bool anyOpen() const;
    // The drink's, the bandages', the injection's and the plaster's, in that order.
    std::array<const ColorPicker*, kPickers> all() const;

    ColorPicker& Energy_Picker() { return energy_; }
    ColorPicker& Bandage_Picker() { return bandage_; }
    ColorPicker& Injection_Picker() { return injection_; }
    ColorPicker& Plaster_Picker() { return plaster_; }
    const ColorPicker& Energy_Picker() const { return energy_; }
    const ColorPicker& Bandage_Picker() const { return bandage_; }
    const ColorPicker& Injection_Picker() const { return injection_; }
    const ColorPicker& Plaster_Picker() const { return plaster_; }

private:
    ColorPicker energy_;
    ColorPicker bandage_;
    ColorPicker injection_;
    ColorPicker plaster_;
};
