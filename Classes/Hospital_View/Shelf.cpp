// Hospital_View: the tool shelf, its pages and buttons, and the sound requests.
#include "Hospital_View.h"

void Hospital_View::Create_All_Button() {}
void Hospital_View::Create_Page_Buttons() {}
void Hospital_View::Button_Display(int) {}
void Hospital_View::HideMenu() {}
void Hospital_View::PreviousAction() {}
void Hospital_View::NextAction() {}
void Hospital_View::Enable_Disable_Button(bool) {}
void Hospital_View::Stop_All_Button_Action() {}
void Hospital_View::Sound_Effect_Play_Action() {}
