// Storage of the shared globals.
#include "Globals.h"

// Holds the starting values of the shared state and turns a patient number into a name.
int32_t Patient_Selection_Global = 1;
int32_t Department_Selection_Global = 1;
float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;

const char* Patient_Name(int32_t patient) {
    static const char* const kNames[] = {"Bear", "Cat", "Cow", "Dog", "Panda", "Lion"};
    // Keeps the index within 0..5: 0 or 7 gives Bear, while 6 reads entry 5, Lion.
    if (patient < 1 || patient > 6) return "Bear";
    return kNames[patient - 1];
}
