// The ward's patient, one row per animal (patient numbers 1..6 in order):
// where the body, face, eyeballs and eyelid stand, the eyeballs' anchor and
// mirroring, the blink's picture order, and where the eyes go to look.
// All points are design units.
#pragma once
#include "Patient.h"
#include "core/Geometry.h"

namespace ward {

constexpr int kMaxBlinkFrames = 9;
constexpr const char* kEyelidPicture = "%s_Eye%d_Close.png";  // the animal's name, the picture's number

struct PatientRow {
    const char* body;
    eng::Vec2 bodyAt;
    const char* startFace;
    eng::Vec2 faceAt;
    bool faceAfterBlink;     // the face is added last, after the eyelid
    const char* eyeball;
    eng::Vec2 eyeLeftRest, eyeRightRest;
    eng::Vec2 eyeAnchor;     // fraction of the picture
    bool leftEyeMirrored;    // false: the right one is mirrored instead
    int blinkFrames;
    int blinkOrder[kMaxBlinkFrames];  // numbers of "<Animal>_Eye%d_Close.png"
    eng::Vec2 eyelidAt;
    eng::Vec2 eyeLeftLook, eyeRightLook;
};

constexpr PatientRow kPatients[] = {
    // bear: four eyelid pictures, the last one shown twice
    {"Bear_Body.png", {384, 335}, "Bear_Sad_Fcae.png", {363, 718}, false,
     "Bear_Eyeball.png", {324, 791}, {409, 791}, {0.4f, 0.4f}, false,
     8, {0, 1, 2, 3, 3, 2, 1, 0}, {363, 718}, {326, 793}, {411, 793}},
    // cat: the only one to start with its normal face
    {"Cat_Body.png", {384, 425}, "Cat_Normal_Face.png", {384, 620}, false,
     "Cat_Eyeball.png", {325, 700}, {432, 700}, {0.1f, 0.1f}, true,
     9, {0, 1, 2, 3, 4, 3, 2, 1, 0}, {388, 711}, {335, 710}, {442, 710}},
    // cow
    {"Cow_Body.png", {384, 315}, "Cow_Sad_Fcae.png", {384, 655}, false,
     "Cow_Eyeball.png", {320, 730}, {410, 730}, {0.1f, 0.1f}, true,
     9, {0, 1, 2, 3, 4, 3, 2, 1, 0}, {384, 655}, {335, 745}, {425, 745}},
    // dog
    {"Dog_Body.png", {384, 313}, "Dog_Sad_Fcae.png", {384, 670}, false,
     "Dog_Eyeball.png", {329, 740}, {422, 740}, {0.1f, 0.1f}, true,
     9, {0, 1, 2, 3, 4, 3, 2, 1, 0}, {384, 670}, {339, 750}, {432, 750}},
    // panda: its face is added after the eyelid (still beneath it, at depth 0)
    {"Panda_Body.png", {384, 485}, "Panda_Sad_Fcae.png", {377, 680}, true,
     "Panda_Eyeball.png", {334, 736}, {422, 736}, {0.4f, 0.4f}, true,
     9, {0, 1, 2, 3, 4, 3, 2, 1, 0}, {382, 743}, {339, 740}, {427, 740}},
    // lion
    {"Lion_Body.png", {384, 280}, "Lion_Sad_Fcae.png", {384, 680}, false,
     "Lion_Eyeball.png", {332, 675}, {422, 675}, {0.3f, 0.3f}, true,
     9, {0, 1, 2, 3, 4, 3, 2, 1, 0}, {384, 680}, {337, 680}, {427, 680}},
};

}  // namespace ward
