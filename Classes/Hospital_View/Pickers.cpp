// Hospital_View: the four colour pickers (energy drink, bandage, injection,
// plaster). Built by the ward's initialisation; empty until the pickers land.
#include "Hospital_View.h"

void Hospital_View::ColorPicker_Start_Values() {}
void Hospital_View::EnergyBottleColorCreate() {}
void Hospital_View::BandageColorCreate() {}
void Hospital_View::InjectionColorCreate() {}
void Hospital_View::PlasterColorCreate() {}

// Until the pickers land, a treatment that reaches a picker stops there.
void Hospital_View::EnergyBottleColorDisplay() {}
void Hospital_View::BandageColorDisplay() {}
void Hospital_View::InjectionColorDisplay() {}
void Hospital_View::PlasterColorDisplay() {}

// Until the blood-pressure check lands, the cuff's hit stops here.
void Hospital_View::Blood_Pressure_Open() {}
