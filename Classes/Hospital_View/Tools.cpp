// Hospital_View: the sixteen tool buttons' handlers, which put a tool in the
// hand. Empty until the tools land.
#include "Hospital_View.h"

void Hospital_View::Btn_XRayAction() {}
void Hospital_View::Btn_StethoscopeAction() {}
void Hospital_View::Btn_BloodPressorAction() {}
void Hospital_View::Btn_ShockAction() {}
void Hospital_View::Btn_EnergyBottleAction() {}
void Hospital_View::Btn_ThermometerAction() {}
void Hospital_View::Btn_PluckerAction() {}
void Hospital_View::Btn_TakeBloodAction() {}
void Hospital_View::Btn_CottonAction() {}
void Hospital_View::Btn_BandagesAction() {}
void Hospital_View::Btn_EyeDropAction() {}
void Hospital_View::Btn_InjectionAction() {}
void Hospital_View::Btn_PillsAction() {}
void Hospital_View::Btn_PlasterAction() {}
void Hospital_View::Btn_SirupBottleAction() {}
void Hospital_View::Btn_TisueAction() {}
