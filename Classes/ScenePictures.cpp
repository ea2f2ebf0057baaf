// ScenePictures: one row a scene. Only what is sure to be needed soon is named:
// a picture fetched and not drawn is memory spent for nothing.
#include "ScenePictures.h"

#include "Globals.h"
#include "Hospital_View/WardPictures.h"

namespace {

using Names = std::vector<std::string>;

struct Row {
    const char* scene;
    Names pictures;
    int department = 0;  // only when the story picked this one (1..3); 0 always
};

// What home shows: after the splash, and behind patient selection's home button.
const Names kHome = {
    "Home_Bg.png", "Home_Stripe.png", "Home_Label1.png", "Home_Label2.png", "Home_Play.png", "Giraffe1_Home.png",
    "Cow1_Home.png", "Panda1_Home.png", "Bear1_Home.png", "Lion1_Home.png", "Giraffe2_Home.png",
    "Cow2_Home.png", "Panda2_Home.png", "Bear2_Home.png", "Lion2_Home.png"};

// What patient selection shows on arrival; every department leads back to it.
const Names kPatientSelection = {
    "Character_Bg.png", "Bear1.png", "Bear2.png", "Cat1.png",  "Cat2.png",   "Cow1.png",
    "Cow2.png",         "Dog1.png",  "Dog2.png",  "Lion1.png", "Lion2.png",  "Panda1.png",
    "Panda2.png",       "Button_Next.png", "Button_Previous.png", "Siren1_Animation.png", "Home_Screen.png"};

// The level-complete panel every department ends with (the department's own
// title apart).
const Names kLevelComplete = {
    "LVL_Bg.png", "LVL_Stripe.png", "LVL_Star.png", "LVL_Char%d_Animation1.png", "LVL_Char%d_Animation2.png",
    "LVL_Char%d_Animation3.png", "Particle_Confetti.png"};

// The blood-pressure check, opened from the ward.
const Names kBloodPressure = {
    "%s_BloodPressor_Character.png", "%s_BloodPressor_Belt.png", "Blood_Pressure_Meter.png",
    "Blood_Pressure_Meter_Play.png", "Blood_Pressure_Meter_Tube.png", "Bp_Notify.png"};

// The dentist as it opens.
const Names kDentistOnArrival = {
    "Dentist_Play_Bg.png", "Hint_Image2.png", "Main_Character%d.png", "Character%d_normal_eye1_ipad.png",
    "C%d_Eye_Red_Part.png", "Character%d_eyebal.png", "Character%d_Eyelash.png", "Character_Tounge.png",
    "Eye_Drop.png", "111111111.png", "xrayimage.png", "water_ani1.png", "Character_Teeth_Frame.png",
    "Tounge1.png", "Brown_Teeth1.png", "Brown_Teeth2.png", "Brown_Teeth3.png", "Brown_Teeth4.png",
    "Brown_Teeth5.png", "Brown_Teeth6.png", "Brown_Teeth7.png", "Brown_Teeth8.png", "Brown_Teeth9.png",
    "White_Teeth1.png", "White_Teeth2.png", "White_Teeth3.png", "White_Teeth4.png", "White_Teeth5.png",
    "White_Teeth6.png", "White_Teeth7.png", "White_Teeth8.png", "White_Teeth9.png", "Grayscale_Teeth1.png",
    "Grayscale_Teeth2.png", "Grayscale_Teeth3.png", "Grayscale_Teeth4.png", "Grayscale_Teeth5.png",
    "Grayscale_Teeth6.png", "Grayscale_Teeth7.png", "Grayscale_Teeth8.png", "Grayscale_Teeth9.png",
    "Tooth Brush1.png", "Tooth Brush2.png", "black-dot.png", "Germs Remover.png", "Green Mark Brush.png",
    "Green Mark Brush1.png", "Extra_Green_Mark1.png", "Extra_Green_Mark2.png", "Extra_Green_Mark3.png",
    "Extra_Green_Mark4.png", "Extra_Green_Mark5.png", "Tooth_Cutter1.png", "Tooth_Cutter2.png",
    "red_point.png", "Extra_Teeth_Display_Background.png", "Extra_Teeth_Display1.png",
    "Extra_Teeth_Display2.png", "Extra_Teeth_Display3.png", "Extra_Teeth_Display4.png",
    "Extra_Teeth_Display5.png", "Extra_Teeth_Display6.png", "Extra_Teeth_Display7.png",
    "Extra_Teeth_Display8.png", "Yellow_Mark_Remover.png", "Extra_Yellow_Mark1.png", "Extra_Yellow_Mark2.png",
    "Extra_Yellow_Mark3.png", "Extra_Yellow_Mark4.png", "Black Mark Drill.png", "extra_blackmark1.png",
    "extra_blackmark2.png", "extra_blackmark3.png", "extra_blackmark4.png", "extra_blackmark5.png",
    "extra_blackmark6.png", "Tooth Joiner.png", "Broken_Brown_Teeth5.png", "Broken_White_Teeth5.png",
    "Broken_Gray_Teeth5.png", "Blood_Bottle1.png", "Blood Brush.png", "Water_Shower.png",
    "Color_Bottle_Color.png", "waterdrop11_ipad.png", "Water_Saver.png", "Germs_ipad1.png", "Germs_ipad2.png",
    "Germs_ipad3.png", "Germs_ipad4.png", "Germs_ipad5.png", "Germs_ipad6.png",
};

// What the dentist shows later: water, teeth and eyes as they change.
const Names kDentistLater = {
    "greengerms (2).png", "bluegerms (2).png", "pinkgerms (2).png", "greengerms (3).png", "bluegerms (3).png",
    "pinkgerms (3).png", "greengerms (4).png", "bluegerms (4).png", "pinkgerms (4).png", "Tounge2.png",
    "greengerms (5).png", "bluegerms (5).png", "pinkgerms (5).png", "greengerms (6).png", "bluegerms (6).png",
    "pinkgerms (6).png", "greengerms (7).png", "bluegerms (7).png", "pinkgerms (7).png", "Tounge3.png",
    "greengerms (8).png", "bluegerms (8).png", "pinkgerms (8).png", "greengerms (9).png", "bluegerms (9).png",
    "pinkgerms (9).png", "greengerms (10).png", "bluegerms (10).png", "pinkgerms (10).png", "Tounge4.png",
    "greengerms (11).png", "bluegerms (11).png", "pinkgerms (11).png", "greengerms (12).png",
    "bluegerms (12).png", "pinkgerms (12).png", "greengerms (13).png", "bluegerms (13).png",
    "pinkgerms (13).png", "Tounge5.png", "greengerms (14).png", "bluegerms (14).png", "pinkgerms (14).png",
    "greengerms (15).png", "bluegerms (15).png", "pinkgerms (15).png", "greengerms (16).png",
    "bluegerms (16).png", "pinkgerms (16).png", "Tounge6.png", "greengerms (17).png", "bluegerms (17).png",
    "pinkgerms (17).png", "greengerms (18).png", "bluegerms (18).png", "pinkgerms (18).png",
    "greengerms (19).png", "bluegerms (19).png", "pinkgerms (19).png", "Tounge7.png", "greengerms (20).png",
    "bluegerms (20).png", "pinkgerms (20).png", "Tounge8.png", "Tounge9.png",
    "Character%d_normal_eye2_ipad.png", "Character%d_normal_eye3_ipad.png",
    "Character%d_normal_eye4_ipad.png", "Character%d_normal_eye5_ipad.png", "Character%d_cry_eye1_ipad.png",
    "Character%d_cry_eye2_ipad.png", "Extra_Teeth4.png", "Extra_Teeth2.png", "Extra_Teeth6.png",
    "Extra_Teeth1.png", "Hint_Image8.png", "Hint_Image5.png", "Hint_Image3.png", "Hint_Image6.png",
    "Hint_Image7.png", "hint8.png", "hint7.png", "Blood_Bottle2.png", "water_ani2.png", "water_ani3.png",
    "water_ani4.png", "water_ani5.png", "water_ani6.png", "water_ani7.png", "water_ani8.png",
    "water_ani9.png", "water_ani10.png", "water_ani11.png", "water_ani12.png", "water_ani13.png",
    "water_ani14.png", "water_ani15.png", "water_ani16.png", "water_ani17.png", "water_ani18.png",
    "water_ani19.png", "water_ani20.png", "water_ani21.png", "water_ani22.png", "water_ani23.png",
    "water_ani24.png", "water_ani25.png", "water_ani26.png",
};

Names joined(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Names joined(Names a, const Names& b,
                                const Names& c) {
    return joined(joined(std::move(a), b), c);
}

const std::vector<Row>& rows() {
    static const std::vector<Row> kRows = {
        {"SplashActivity", kHome},
        // Home itself too: its title's and animals' second frames are first
        // drawn seconds after it opens.
        {"HelloWorld", joined(kHome, kPatientSelection)},
        {"Character_Selection",
         joined({"Siren2_Animation.png", "Siren3_Animation.png", "Siren4_Animation.png", "Siren5_Animation.png",
          "Siren6_Animation.png", "Siren7_Animation.png", "Siren8_Animation.png", "Siren9_Animation.png",
          "Siren10_Animation.png", "Siren11_Animation.png", "Particle_Star.png", "Story_Bg.jpg",
          "Menu_Character.png"},
                kHome)},
        {"Story_View",
         {"Stomuch_Bg.png", "Stomuch_Heart1.png", "Stomuch_Cavities_1.png", "Stomuch_Cavities_2.png",
          "Stomuch_Cavities_3.png", "Stomuch_Cavities_4.png", "Stomuch_Cavities_5.png", "Stomuch_Cavities_6.png",
          "Stomuch_Cavities_7.png", "Stomuch_Cavities_8.png", "Stomuch_Cavities_Finder.png",
          "Stomuch_Black_Hider.png", "Menu_Home.png"},
         1},
        {"Story_View", ward::picturesOnArrival(), 2},
        {"Story_View", kDentistOnArrival, 3},
        {"Story_View", kPatientSelection},  // its back key returns there
        // The soonest needed first: fetches past the ahead limit wait in this order.
        {"Hospital_View", joined(joined(ward::picturesRunning(), ward::picturesWhileTreating(), kBloodPressure),
                                 joined({"LVL_GoodJob.png"}, kLevelComplete), kPatientSelection)},
        // Over the paused ward, which it returns to.
        {"Blood_Pressure", joined(joined({"LVL_BloodPressor.png"}, kLevelComplete),
                                  joined(ward::picturesRunning(), ward::picturesWhileTreating()), kPatientSelection)},
        {"Dentist_View", joined(kDentistLater, kPatientSelection)},
        {"Stomuch_View",
         joined({"Stomuch_Heart2.png", "Particle_Bubble.png", "LVL_GoodJob.png"}, kLevelComplete, kPatientSelection)},
    };
    return kRows;
}

// The name with %d as the patient's number and %s as its name.
std::string forPatient(const std::string& picture) {
    std::string name = picture;
    const std::pair<const char*, std::string> fields[] = {{"%d", std::to_string(Patient_Selection_Global)},
                                                          {"%s", Patient_Name(Patient_Selection_Global)}};
    for (const auto& field : fields) {
        std::size_t at = name.find(field.first);
        if (at != std::string::npos) name.replace(at, 2, field.second);
    }
    return name;
}

}  // namespace

std::vector<std::string> ScenePictures::ahead(const std::string& scene) {
    std::vector<std::string> names;
    for (const Row& row : rows()) {
        if (scene != row.scene) continue;
        if (row.department != 0 && row.department != Department_Selection_Global) continue;
        for (const std::string& picture : row.pictures) names.push_back(forPatient(picture));
    }
    return names;
}
