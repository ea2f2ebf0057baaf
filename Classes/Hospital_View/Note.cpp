// Hospital_View: the patient note, the done flags, the progress counter and
// the level-complete panel.
#include "Hospital_View.h"

void Hospital_View::Btn_PatientDesiesNoteAction() {}
void Hospital_View::PatientDesiesNote_Close_Action() {}
void Hospital_View::Note_Tick_Mark(int) {}
void Hospital_View::Treatment_Mark(int) {}
void Hospital_View::Injury_Remover_Counter() {}
void Hospital_View::LVL_Complete_Create() {}
bool Hospital_View::All_Treatments_Done() const { return false; }
