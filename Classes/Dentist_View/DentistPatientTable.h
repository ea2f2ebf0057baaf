// The dentist's face in numbers, one row per patient: where the eye pictures
// sit (design units), the point the eyeballs turn round, and the blink frames.
#pragma once
#include "Patient.h"
#include "core/Geometry.h"

namespace dentist {

struct FaceRow {
    int patient;
    eng::Vec2 eye;
    eng::Vec2 eyelash;
    eng::Vec2 redEyeLeft, redEyeRight;
    eng::Vec2 eyeballLeft, eyeballRight;
    float eyeballAnchor;  // both axes: the eyeballs turn round (a, a)
    int lastBlinkFrame;   // the blink closes through eye 2 up to this eye frame and opens again
};

constexpr FaceRow kFaces[6] = {
    // p  eye          eyelash      red left     red right    ball left    ball right   anchor last
    {1, {384, 657}, {384, 657}, {300, 635}, {465, 635}, {300, 635}, {465, 635}, 0.4f,  4},
    {2, {384, 657}, {384, 657}, {295, 660}, {475, 660}, {295, 660}, {475, 660}, 0.2f,  5},
    {3, {384, 700}, {384, 700}, {320, 700}, {450, 700}, {320, 700}, {447, 700}, 0.1f,  5},
    {4, {384, 640}, {384, 640}, {328, 630}, {440, 630}, {328, 645}, {443, 645}, 0.35f, 5},
    {5, {384, 630}, {384, 630}, {334, 620}, {434, 620}, {334, 620}, {434, 620}, 0.4f,  5},
    {6, {380, 640}, {380, 650}, {308, 640}, {460, 640}, {308, 640}, {460, 640}, 0.25f, 5},
};

static_assert(keyedInPatientOrder(kFaces), "one face row per patient, bear first");

// The face row of a patient, or nullptr outside 1 to 6.
constexpr const FaceRow* faceOf(int patient) { return patientRow(kFaces, patient); }

// The face's pictures: %s is the patient's number, %d the frame.
constexpr const char* kBodyPicture = "Main_Character%s.png";
constexpr const char* kEyePicture = "Character%s_normal_eye%d_ipad.png";  // frame 1 open, blink frames 2..
constexpr const char* kRedEyePicture = "C%s_Eye_Red_Part.png";
constexpr const char* kEyeballPicture = "Character%s_eyebal.png";
constexpr const char* kEyelashPicture = "Character%s_Eyelash.png";
constexpr const char* kCryPicture = "Character%s_cry_eye%d_ipad.png";
constexpr int kCryFrames = 2;

constexpr float kBlinkFrameTime = 0.08f;  // seconds per frame
constexpr float kCryFrameTime = 0.05f;    // seconds per frame
constexpr float kFirstBlinkEvery = 3.0f;  // seconds, until the first touch ends
constexpr float kBlinkEvery = 5.0f;       // seconds, after
constexpr float kEyeballTurn = 10.0f;     // degrees: the eyeball's rotation is this minus the mapped angle

// The tongue's twitch and the uvula's swing.
constexpr eng::Vec2 kTongueAt{381, 431};
constexpr eng::Vec2 kTongueDown{381, 426};
constexpr float kTongueTwitchTime = 0.2f;  // seconds each way
constexpr float kTongueEvery = 5.0f;       // seconds
constexpr const char* kTonguePicture = "Character_Tounge.png";
constexpr const char* kUvulaPicture = "Tounge%d.png";
constexpr int kUvulaFrames = 9;
constexpr float kUvulaFrameTime = 0.15f;   // seconds per frame

}  // namespace dentist
