// ScenePictures: one row a scene. Only what is sure to be needed soon is named:
// a picture fetched and not drawn is memory spent for nothing.
#include "ScenePictures.h"

#include "Globals.h"

namespace {

struct Row {
    const char* scene;
    std::vector<const char*> pictures;
    int department = 0;  // only when the story picked this one (1..3); 0 always
};

// What home shows: after the splash, and behind patient selection's home button.
const std::vector<const char*> kHome = {
    "Home_Bg.png", "Home_Stripe.png", "Home_Label1.png", "Home_Label2.png", "Home_Play.png", "Giraffe1_Home.png",
    "Cow1_Home.png", "Panda1_Home.png", "Bear1_Home.png", "Lion1_Home.png", "Giraffe2_Home.png",
    "Cow2_Home.png", "Panda2_Home.png", "Bear2_Home.png", "Lion2_Home.png"};

// What patient selection shows on arrival; every department leads back to it.
const std::vector<const char*> kPatientSelection = {
    "Character_Bg.png", "Bear1.png", "Bear2.png", "Cat1.png",  "Cat2.png",   "Cow1.png",
    "Cow2.png",         "Dog1.png",  "Dog2.png",  "Lion1.png", "Lion2.png",  "Panda1.png",
    "Panda2.png",       "Button_Next.png", "Button_Previous.png", "Siren1_Animation.png", "Home_Screen.png"};

std::vector<const char*> joined(std::vector<const char*> a, const std::vector<const char*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> kRows = {
        {"SplashActivity", kHome},
        {"HelloWorld", kPatientSelection},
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
        {"Story_View", {"Hospital_Play_Bg.png", "Menu_Back.png"}, 2},
        {"Story_View", {"Dentist_Play_Bg.png"}, 3},
        {"Hospital_View", kPatientSelection},
        {"Dentist_View", kPatientSelection},
        {"Stomuch_View",
         joined({"Stomuch_Heart2.png", "Particle_Bubble.png", "LVL_Bg.png", "LVL_Stripe.png", "LVL_GoodJob.png",
                 "LVL_Star.png", "LVL_Char%d_Animation1.png", "LVL_Char%d_Animation2.png",
                 "LVL_Char%d_Animation3.png", "Particle_Confetti.png"},
                kPatientSelection)},
    };
    return kRows;
}

}  // namespace

std::vector<std::string> ScenePictures::ahead(const std::string& scene) {
    std::vector<std::string> names;
    for (const Row& row : rows()) {
        if (scene != row.scene) continue;
        if (row.department != 0 && row.department != Department_Selection_Global) continue;
        for (const char* picture : row.pictures) {
            std::string name = picture;
            std::size_t at = name.find("%d");
            if (at != std::string::npos) name.replace(at, 2, std::to_string(Patient_Selection_Global));
            names.push_back(std::move(name));
        }
    }
    return names;
}
