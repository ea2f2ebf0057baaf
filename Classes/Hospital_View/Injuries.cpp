// Hospital_View: the injuries on the patient and every tool's props.
#include "Hospital_View.h"

void Hospital_View::Injury_Create_For_All_Button() {}
void Hospital_View::Injury_Position_For_All_Character() {}
