// The dentist's picture names: numbered pictures and the patient's face
// pictures as the scene makes them, the pictures of the scene's own pieces,
// and the lists of what the dentist shows, worked out from the tables that
// make it, for decoding ahead of need. Names in the lists may hold %d, the
// patient's number.
#pragma once
#include <string>
#include <vector>

#include "Dentist_View/DentistToolTable.h"

namespace dentist {

// The scene's pieces that are no tool's and no tooth's.
constexpr const char* kFirstHintPicture = "Hint_Image2.png";  // the hint picture it is made with
constexpr const char* kEyeDropPicture = "Eye_Drop.png";
constexpr const char* kXrayLensPicture = "111111111.png";
constexpr const char* kXrayFramePicture = "xrayimage.png";
constexpr const char* kTeethFramePicture = "Character_Teeth_Frame.png";
constexpr const char* kShelfPicture = "Hospital_Play_Shelf.png";

// `format` with its one %d filled by `number`.
std::string numbered(const char* format, int number);
// A face picture (a format of DentistPatientTable.h) of `patient`, as a
// number or as "%d" to keep the patient open, at `frame` where it has one.
std::string facePicture(const char* format, int patient, int frame = 0);
std::string facePicture(const char* format, const char* patient, int frame = 0);

// What each tool builds with it (its row's builtWith), in the order it makes it.
std::vector<std::string> greenMarkPictures();
std::vector<std::string> cutterPictures();
std::vector<std::string> yellowMarkPictures();
std::vector<std::string> blackMarkPictures();
std::vector<std::string> joinPictures();
std::vector<std::string> sprayPictures();

// Everything the dentist with `tools` shows as it opens, in the order it makes it.
std::vector<std::string> picturesOnArrival(const ToolList& tools = dentistTools());
// What it shows later: the germs' and the uvula's frames in the order they
// first show, the blink and the cry, what each tool shows as it works (its
// hint, its tray picture at work), the new teeth on offer and the water's levels.
std::vector<std::string> picturesLater(const ToolList& tools = dentistTools());

}  // namespace dentist
