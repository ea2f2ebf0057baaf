// The ward's picture names, worked out from its tools' records, shelf and note tables.
#include "Hospital_View/WardPictures.h"

#include <algorithm>
#include <cstdio>

#include "Hospital_View.h"
#include "Hospital_View/NoteData.h"
#include "Hospital_View/PatientData.h"
#include "Hospital_View/PickerData.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/ShelfData.h"
#include "Hospital_View/WardTool.h"
#include "Hospital_View/WardTools.h"

namespace ward {

namespace {

// Keeps the first place a name was given, so the list stays in the order the pictures are first
// needed.
void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// Unlike addOnce, this doesn't look for repeats: a name already in the list goes in again.
void addAll(std::vector<std::string>& names, const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
}

// A prop's picture if not named yet, splinters and wounds by number; "%d"
// of a single prop stays for the patient's number.
void addPropPicture(std::vector<std::string>& names, const PropRow& row) {
    switch (row.make) {
        case Make::Sprite:
            addOnce(names, row.picture);
            break;
        case Make::Splinters:
            for (int i = 0; i < Hospital_View::kSplinters; ++i) {
                // With four pictures, the seven splinters ask for 1, 2, 3, 4, 1, 2, 3, and addOnce
                // drops the last three.
                addOnce(names, numbered(row.picture, i % kSplinterPictures + 1));
            }
            break;
        case Make::Wounds:
            // Each wound has a picture of its own, numbered from 1 while the index runs from 0.
            for (int i = 0; i < Hospital_View::kWounds; ++i) addOnce(names, numbered(row.picture, i + 1));
            break;
        // A read-out is a label drawn from a font, so it has no picture to name.
        case Make::Readout:
            break;
    }
}

// Every tool's props' pictures, in the order the ward makes them.
void addPropPictures(std::vector<std::string>& names) {
    // Follows the props' order and not the shelf's: a tool with a higher propsOrder comes later
    // here too.
    for (const ward_tools::WardTool* tool : ward_tools::inPropsOrder(ward_tools::wardTools())) {
        for (const PropRow& row : tool->props) addPropPicture(names, row);
    }
}

}  // namespace

std::string numbered(const char* format, int number) {
    // The name is cut at 63 characters, as snprintf keeps the last place for the terminator.
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

std::string eyelidPicture(const char* animal, int picture) {
    char name[64];
    // An animal given as "%s" comes through unchanged, because snprintf doesn't expand its
    // arguments again; the result is then still a format awaiting the name.
    std::snprintf(name, sizeof name, kEyelidPicture, animal, picture);
    return name;
}

std::vector<std::string> framesOf(const FrameRun& run) {
    std::vector<std::string> frames;
    // Both ends belong to the run: first 2 and last 4 give three names, and a first above last
    // gives none.
    for (int i = run.first; i <= run.last; ++i) frames.push_back(numbered(run.picture, i));
    return frames;
}

std::vector<std::string> picturesOnArrival() {
    std::vector<std::string> names = {"Hospital_Play_Bg.png", "Hospital_Play_Shelf.png", "Dustcontainer_Plate.png"};
    for (const ward_tools::WardTool* tool : ward_tools::wardTools()) names.push_back(tool->button.picture);
    names.push_back(kNoteButtonPicture);
    for (int i = 1; i <= Hospital_View::kPills; ++i) names.push_back(numbered(kPillPicture, i));
    addAll(names, {"Menu_Back.png", "Menu_Previous.png", "Menu_Next.png", "%s_Body.png", "%s_Eyeball.png"});
    names.push_back(eyelidPicture("%s", 0));
    names.push_back("%s_Sad_Fcae.png");
    // addOnce checks the whole list so far, so a prop sharing a picture with a button, a pill or
    // the scenery adds nothing.
    addPropPictures(names);
    addAll(names, {"Note_Bg.png", "close.png", kTickUndone});
    for (const ward_tools::WardTool* tool : ward_tools::wardTools()) {
        if (const MarkerHint* hint = tool->markerHint) {
            // The arrow is the same picture for every marker hint, so it is named once, and only
            // if some tool has such a hint.
            addOnce(names, hint->look.picture);
            addOnce(names, kArrowHint.picture);
        }
        for (const char* picture : tool->hintPictures) addOnce(names, picture);
    }
    return names;
}

std::vector<std::string> picturesRunning() {
    std::vector<std::string> names;
    // Every animal's eyelid closes through pictures 1 up to its last; the
    // eyelid's first picture and the monitor's first are made on arrival.
    int lastEyelid = 0;
    for (const PatientRow& row : kPatients) {
        // blinkOrder holds picture numbers and may repeat or go back down, so the highest is
        // searched for across all animals: peaks of 2 and 3 give 3.
        for (int i = 0; i < row.blinkFrames; ++i) lastEyelid = std::max(lastEyelid, row.blinkOrder[i]);
    }
    std::vector<std::string> monitor;
    for (const ward_tools::WardTool* tool : ward_tools::wardTools()) {
        if (tool->picturesRunning) addAll(monitor, tool->picturesRunning());
    }
    // Takes one name from each run in turn and, when the shorter ends, goes on with the longer.
    // With lastEyelid 2 and three monitor frames the order is eyelid 1, frame 1, eyelid 2, frame
    // 2, frame 3, so neither animation waits for the whole of the other.
    for (std::size_t i = 0; i < monitor.size() || static_cast<int>(i) < lastEyelid; ++i) {
        if (static_cast<int>(i) < lastEyelid) names.push_back(eyelidPicture("%s", static_cast<int>(i) + 1));
        if (i < monitor.size()) names.push_back(monitor[i]);
    }
    return names;
}

std::vector<std::string> picturesWhileTreating() {
    std::vector<std::string> names = {"%s_Normal_Face.png", "%s_Happy_Face.png", "%s_RemoveSplinters_Face.png",
                                      "%s_Thermometer_Face.png", "%s_Medicine_Face.png", kTickDone,
                                      "Particle_Heart.png", "Particle_Spark.png"};
    for (const ward_tools::WardTool* tool : ward_tools::wardTools()) {
        // A null picturesLater means the tool changes to nothing. Names shared between tools may
        // repeat in this list.
        if (tool->picturesLater) addAll(names, tool->picturesLater());
    }
    return names;
}

std::vector<std::string> picturesInPickers() {
    std::vector<std::string> names = {ColorPicker::kBackdropPicture};
    for (const ColorPickerLayout* picker : {&ward_pickers::kEnergyLayout, &ward_pickers::kBandageLayout,
                                            &ward_pickers::kInjectionLayout, &ward_pickers::kPlasterLayout}) {
        // A shape may list more choices than a picker can hold; the names stop at the picker's
        // limit.
        const int choices = std::min(picker->choices, ColorPicker::kMaxChoices);
        for (int i = 1; i <= choices; ++i) names.push_back(numbered(picker->choicePicture, i));
    }
    return names;
}

}  // namespace ward
