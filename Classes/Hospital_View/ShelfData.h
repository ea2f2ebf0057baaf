// The ward's tool shelf: one row per button in the order they are made
// (page 0: the patient note, which stands apart), the six pills of page 5,
// and the sound requests in the order they are played. Points are design
// units, times seconds.
#pragma once
#include "Hospital_View.h"
#include "core/Geometry.h"

namespace ward {

struct ShelfButtonRow {
    eng::MenuItemImage* Hospital_View::*item;
    eng::Menu* Hospital_View::*menu;
    const char* picture;
    void (Hospital_View::*handler)();
    float factor;          // of (Scale_X, Scale_Y)
    int page;              // 1..5; 0 for none
    eng::Vec2 startAt;     // where the menu is made
    eng::Vec2 shownAt;     // where it stands while its page shows
    float jumpDelay;       // after the page change, before its jump in
    eng::Vec2 hiddenAt;    // where HideMenu sends it
};

using H = Hospital_View;
constexpr ShelfButtonRow kShelfButtons[] = {
    // item / menu                                   picture                  handler                       factor page start         shown       delay hidden
    {&H::Btn_XRay_Item, &H::Btn_XRay_Menu,               "X-Ray_Btn.png",         &H::Btn_XRayAction,           1.0f, 1, {160, -200}, {160, 65}, 0.7f, {160, -200}},
    {&H::Btn_Stethoscope_Item, &H::Btn_Stethoscope_Menu, "Stethoscope_Btn.png",   &H::Btn_StethoscopeAction,    1.0f, 1, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    {&H::Btn_BloodPressor_Item, &H::Btn_BloodPressor_Menu, "BloodPressor_Btn.png", &H::Btn_BloodPressorAction,  1.0f, 1, {610, -200}, {610, 75}, 1.3f, {610, -200}},
    {&H::Btn_Shock_Item, &H::Btn_Shock_Menu,             "Shock_Btn.png",         &H::Btn_ShockAction,          1.0f, 2, {160, -200}, {160, 90}, 0.7f, {160, -200}},
    {&H::Btn_EnergyBottle_Item, &H::Btn_EnergyBottle_Menu, "Energy_Bottle_Btn.png", &H::Btn_EnergyBottleAction, 1.0f, 2, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    {&H::Btn_Thermometer_Item, &H::Btn_Thermometer_Menu, "Thermometer_Btn.png",   &H::Btn_ThermometerAction,    1.0f, 2, {610, -200}, {610, 90}, 1.3f, {610, -200}},
    {&H::Btn_Plucker_Item, &H::Btn_Plucker_Menu,         "Plucker_Btn.png",       &H::Btn_PluckerAction,        0.9f, 3, {160, -200}, {160, 75}, 0.7f, {160, -200}},
    {&H::Btn_TakeBlood_Item, &H::Btn_TakeBlood_Menu,     "Take_Blood_Btn.png",    &H::Btn_TakeBloodAction,      1.0f, 3, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    {&H::Btn_Cotton_Item, &H::Btn_Cotton_Menu,           "Cotton_Btn.png",        &H::Btn_CottonAction,         1.0f, 3, {630, -200}, {610, 75}, 1.3f, {610, -200}},
    {&H::Btn_Bandages_Item, &H::Btn_Bandages_Menu,       "Bandages_Btn.png",      &H::Btn_BandagesAction,       1.0f, 4, {180, -200}, {180, 75}, 0.7f, {180, -200}},
    {&H::Btn_EyeDrop_Item, &H::Btn_EyeDrop_Menu,         "Eye_Drop_Btn.png",      &H::Btn_EyeDropAction,        1.0f, 4, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    {&H::Btn_Injection_Item, &H::Btn_Injection_Menu,     "Injection_Btn.png",     &H::Btn_InjectionAction,      1.0f, 4, {610, -200}, {610, 75}, 1.3f, {610, -200}},
    {&H::Btn_Pills_Item, &H::Btn_Pills_Menu,             "Pills_Btn.png",         &H::Btn_PillsAction,          1.0f, 5, {480, -200}, {480, 90}, 1.3f, {480, -200}},
    {&H::Btn_Plaster_Item, &H::Btn_Plaster_Menu,         "Plaster_Btn.png",       &H::Btn_PlasterAction,        1.0f, 5, {120, -200}, {160, 90}, 0.7f, {120, -200}},
    {&H::Btn_SirupBottle_Item, &H::Btn_SirupBottle_Menu, "Sirup_Bottle_Btn.png",  &H::Btn_SirupBottleAction,    1.0f, 5, {660, -200}, {650, 90}, 1.6f, {670, -200}},
    {&H::Btn_Tisue_Item, &H::Btn_Tisue_Menu,             "Tisue_Btn.png",         &H::Btn_TisueAction,          1.0f, 5, {280, -200}, {300, 90}, 1.0f, {300, -200}},
    {&H::Btn_Note_Item, &H::Btn_Note_Menu,               "Note_Btn.png",          &H::Btn_PatientDesiesNoteAction, 1.0f, 0, {1000, 850}, {670, 850}, 1.0f, {1000, 850}},
};
constexpr int kNotePage = 0;
constexpr float kNoteDropTime = 1.0f;  // seconds, bounce-out from the right

struct PillRow {
    eng::Vec2 shownAt;
    eng::Vec2 hiddenAt;
};
constexpr int kPillPage = 5;
constexpr const char* kPillPicture = "Pills_%d.png";  // pill 1..6
constexpr float kPillJumpDelay = 1.3f;       // seconds
constexpr eng::Vec2 kPillStartAt{500, -200};
constexpr PillRow kPills[Hospital_View::kPills] = {
    {{487, 33}, {487, -200}}, {{512, 32}, {512, -200}}, {{534, 30}, {534, -200}},
    {{582, 26}, {582, -200}}, {{559, 62}, {559, -200}}, {{574, 92}, {574, -200}},
};

// The page buttons: previous on the left, next on the right.
constexpr eng::Vec2 kPreviousAt{120, 200};
constexpr eng::Vec2 kNextAt{660, 200};
constexpr float kPageButtonFactor = 0.8f;  // of (Scale_X, Scale_Y) until the first spin

struct SoundRow {
    int request;  // Hospital_View::SoundRequest
    const char* file;
    bool loop;
};
// In the order Sound_Effect_Play_Action plays them.
constexpr SoundRow kSoundPlayOrder[Hospital_View::kSoundRequests] = {
    {H::Sound_Heartbeat, "HeartBeat.mp3", true},
    {H::Sound_Shock, "Electro_Shock.mp3", false},
    {H::Sound_FirstOuch, "Ouch.mp3", false},
    {H::Sound_Fever, "Fever.mp3", false},
    {H::Sound_SecondOuch, "Ouch.mp3", false},
    {H::Sound_PlateDrop, "Crack_Plate_Drop.mp3", false},
    {H::Sound_Cleaning, "Injury_Remover.mp3", true},
    {H::Sound_Bandage, "Bandaid.mp3", false},
    {H::Sound_EyeDrops, "EyeDrops.mp3", false},
    {H::Sound_ThirdOuch, "Ouch.mp3", false},
    {H::Sound_Medicine, "Medicine.mp3", false},
    {H::Sound_Plaster, "Plaster.mp3", false},
    {H::Sound_FourthOuch, "Ouch.mp3", false},
};

}  // namespace ward
