// Hospital_View: the hint markers and arrows.
#include "Hospital_View.h"

void Hospital_View::Notification_Create_For_All_Button() {}
void Hospital_View::Notification_Position_For_All_Character() {}
void Hospital_View::Bear_Notification_Create_Action() {}
void Hospital_View::Cat_Notification_Create_Action() {}
void Hospital_View::Cow_Notification_Create_Action() {}
void Hospital_View::Dog_Notification_Create_Action() {}
void Hospital_View::Panda_Notification_Create_Action() {}
void Hospital_View::Lion_Notification_Create_Action() {}
