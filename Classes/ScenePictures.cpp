// ScenePictures: one row a scene. Only what is sure to be needed soon is named:
// a picture fetched and not drawn is memory spent for nothing.
#include "ScenePictures.h"

#include <set>

#include "Dentist_View/DentistPictures.h"
#include "Globals.h"
#include "Hospital_View/WardPictures.h"

namespace {

using Names = std::vector<std::string>;

struct Row {
    const char* scene;
    Names pictures;
    int department = 0;  // only when the story picked this one (1..3); 0 always
    bool atEnd = false;  // only once the scene's end is near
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
          "Stomuch_Black_Hider.png", "Menu_Home.png", "Menu_Back.png"},
         1},
        {"Story_View", ward::picturesOnArrival(), 2},
        {"Story_View", dentist::picturesOnArrival(), 3},
        {"Story_View", kPatientSelection},  // its back key returns there
        // The soonest needed first: fetches past the ahead limit wait in this order.
        {"Hospital_View", joined(joined(ward::picturesRunning(), ward::picturesWhileTreating(), kBloodPressure),
                                 kPatientSelection)},
        {"Hospital_View", joined({"LVL_GoodJob.png"}, kLevelComplete), 0, true},
        // Over the paused ward, which it returns to: the ward's own pictures
        // stay too (its sad face was let go when the patient cheered up, and
        // shows again when a tool makes it sad).
        {"Blood_Pressure", joined(joined({"LVL_BloodPressor.png"}, kLevelComplete),
                                  joined(ward::picturesOnArrival(), ward::picturesRunning(), ward::picturesWhileTreating()),
                                  kPatientSelection)},
        {"Dentist_View", joined(dentist::picturesLater(), kPatientSelection)},
        {"Stomuch_View",
         joined({"Stomuch_Heart2.png", "Particle_Bubble.png", "LVL_GoodJob.png"}, kLevelComplete, kPatientSelection)},
    };
    return kRows;
}

std::set<std::string>& scenesEndingSoon() {
    static std::set<std::string> scenes;
    return scenes;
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
        if (row.atEnd && !endNear(scene)) continue;
        for (const std::string& picture : row.pictures) names.push_back(forPatient(picture));
    }
    return names;
}

std::vector<std::string> ScenePictures::sizedAhead(const std::string& scene) {
    // The ward makes its four colour pickers closed as it opens.
    if (scene == "Story_View" && Department_Selection_Global == 2) return ward::picturesInPickers();
    return {};
}

void ScenePictures::setEndNear(const std::string& scene, bool near) {
    if (near) scenesEndingSoon().insert(scene);
    else scenesEndingSoon().erase(scene);
}

bool ScenePictures::endNear(const std::string& scene) { return scenesEndingSoon().count(scene) > 0; }
