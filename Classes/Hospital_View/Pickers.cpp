// Hospital_View: the four colour pickers (energy drink, bandage, injection,
// plaster). Built by the ward's initialisation; empty until the pickers land.
#include "Hospital_View.h"

void Hospital_View::ColorPicker_Start_Values() {}
void Hospital_View::EnergyBottleColorCreate() {}
void Hospital_View::BandageColorCreate() {}
void Hospital_View::InjectionColorCreate() {}
void Hospital_View::PlasterColorCreate() {}
