// The few process-wide values shared by the scenes and the host: the patient
// and department picked last and the host's view rescale request. Never saved; never reset
// when scenes change; read and written on the main thread only.
#pragma once
#include <cstdint>

extern int32_t Patient_Selection_Global;  // 1 bear, 2 cat, 3 cow, 4 dog, 5 panda, 6 lion
extern int32_t Department_Selection_Global;  // the story's pick: 1 stomach check, 2 ward, 3 dentist
extern float ScalePixels;                 // percent of the full height, minus one
extern bool IsScaleWithAnimation;         // a rescale waits for the splash

// Animal names as they appear in file names, indexed by patient number 1..6.
const char* Patient_Name(int32_t patient);
