// The dentist's picture names, worked out from its tool, mouth and face tables.
#include "Dentist_View/DentistPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "Dentist_View/DentistMouthTable.h"
#include "Dentist_View/DentistPatientTable.h"
#include "Dentist_View/DentistToolTable.h"
#include "Department_View.h"

namespace dentist {

namespace {

// Works out the file names of the pictures the dentist scene shows, from the constant tables and
// the tool rows, without loading any. One list covers the opening of the scene and one what
// follows; the later list is built in order of need and then loses every name the opening list
// holds, so the two never overlap. A tool row that carries its own builder function has that
// function's names merged into the opening list. Nothing is kept between calls, so each call works
// the names out again.
void addOnce(std::vector<std::string>& names, const std::string& name) {
    // A linear search instead of a set, because the list must keep the order in which names were
    // first added.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void addAll(std::vector<std::string>& names, const std::vector<std::string>& more) {
    for (const std::string& name : more) addOnce(names, name);
}

// `format`'s pictures first..last.
std::vector<std::string> run(const char* format, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included, and a `last` below `first` gives an empty list.
    for (int i = first; i <= last; ++i) names.push_back(numbered(format, i));
    return names;
}

// Rounding to whole milliseconds lets two times that float arithmetic leaves a hair apart count as
// a tie in picturesLater.
long milliseconds(float seconds) { return std::lround(seconds * 1000); }

}  // namespace

std::string numbered(const char* format, int number) {
    char name[64];
    // snprintf cuts a longer name to 63 characters plus the terminator, so a new format must stay
    // within that length.
    std::snprintf(name, sizeof name, format, number);
    return name;
}

std::string facePicture(const char* format, const char* patient, int frame) {
    char name[64];
    // The patient goes in as text, and snprintf does not expand its arguments again, so a patient
    // of "%d" comes out as a literal %d. A format without a frame ignores the extra argument.
    std::snprintf(name, sizeof name, format, patient, frame);
    return name;
}

std::string facePicture(const char* format, int patient, int frame) {
    // The temporary string lives until the whole call has returned, so its c_str() stays valid
    // throughout.
    return facePicture(format, std::to_string(patient).c_str(), frame);
}

std::vector<std::string> greenMarkPictures() { return run(kGreenMarkPicture, 1, kGreenMarks); }

std::vector<std::string> cutterPictures() {
    std::vector<std::string> names = {kMarkerPicture, kBackdropPicture};
    addAll(names, run(kChoicePicture, 1, kChoices));
    return names;
}

std::vector<std::string> yellowMarkPictures() {
    std::vector<std::string> names = run(kYellowMarkPicture, 1, kYellowMarks);
    addOnce(names, kYellowDebrisPicture);
    return names;
}

std::vector<std::string> blackMarkPictures() { return run(kBlackMarkPicture, 1, kBlackMarks); }

std::vector<std::string> joinPictures() {
    // The broken tooth is drawn as the scene is built: any row's pictures may show.
    std::vector<std::string> names = {kMarkerPicture};
    for (const BrokenTooth& broken : kBrokenTeethTable) {
        for (const char* format : {kBrokenBrownPicture, kBrokenWhitePicture, kBrokenGrayPicture}) {
            // The name carries only the index, not the row, so an upper and a lower tooth of the
            // same index share it.
            addOnce(names, numbered(format, broken.index));
        }
    }
    return names;
}

std::vector<std::string> sprayPictures() { return {kSprayTexture}; }

std::vector<std::string> picturesOnArrival(const ToolList& tools) {
    const DepartmentStyle& style = Department_View::Department_Style(DepartmentKind::Dentist);
    std::vector<std::string> names = {style.room, kFirstHintPicture, facePicture(kBodyPicture, "%d")};
    // Only the first eye frame is needed here; picturesLater lists the blink from frame 2 on.
    addAll(names, {facePicture(kEyePicture, "%d", 1), facePicture(kRedEyePicture, "%d"),
                   facePicture(kEyeballPicture, "%d"), facePicture(kEyelashPicture, "%d")});
    addAll(names, {kTonguePicture, kEyeDropPicture, kXrayLensPicture, kXrayFramePicture, numbered(kWaterPicture, 1),
                   kTeethFramePicture, numbered(kUvulaPicture, 1), kShelfPicture, style.homeNormal,
                   style.homePressed});
    for (const char* layer : {kBrownToothPicture, kWhiteToothPicture, kGrayToothPicture}) {
        addAll(names, run(layer, 1, kTeeth));
    }
    for (const ToolRow* row : tools) {
        addAll(names, {row->tray.picture, row->inUse.picture, kTipPicture});
        if (row->tray.grip == Grip::TouchArea) addOnce(names, kAreaPicture);
        if (row->builtPictures) addAll(names, row->builtPictures());
    }
    addAll(names, run(kGermPicture, 1, kGerms));
    return names;
}

std::vector<std::string> picturesLater(const ToolList& tools) {
    std::vector<std::string> names;
    // The germs' and the uvula's frames by the time they first show (the
    // uvula's first at a tie): both runs start as the scene opens, the
    // uvula's first frame on arrival.
    int germ = kGermFirstFrame, uvula = 2;
    // Merges two timed runs into one list. If germ frames lasted 100 ms and uvula frames 200 ms,
    // the order would be germ at 0, germ at 100, uvula 2 at 200, then the germ frame also due at
    // 200.
    while (germ <= kGermLastFrame || uvula <= kUvulaFrames) {
        const long germAt = milliseconds((germ - kGermFirstFrame) * kGermFrameTime);
        const long uvulaAt = milliseconds((uvula - 1) * kUvulaFrameTime);
        // When one run is used up the other supplies the rest, whatever the times say.
        if (uvula <= kUvulaFrames && (germ > kGermLastFrame || uvulaAt <= germAt)) {
            names.push_back(numbered(kUvulaPicture, uvula++));
        } else {
            for (const char* wriggle : kGermWriggles) names.push_back(numbered(wriggle, germ));
            ++germ;
        }
    }
    // The names leave the patient open, so the longest blink of all faces sets how many frames are
    // listed.
    int lastBlink = 0;
    for (const FaceRow& face : kFaces) lastBlink = std::max(lastBlink, face.lastBlinkFrame);
    for (int f = 2; f <= lastBlink; ++f) names.push_back(facePicture(kEyePicture, "%d", f));
    for (int f = 1; f <= kCryFrames; ++f) names.push_back(facePicture(kCryPicture, "%d", f));
    for (const ToolRow* row : tools) {
        if (row->hintPicture) addOnce(names, row->hintPicture);
        if (row->tray.pictureAtWork) addOnce(names, row->tray.pictureAtWork);
    }
    addAll(names, run(kNewToothPicture, 1, kChoices));
    addAll(names, run(kWaterPicture, 2, kWaterLevels));
    // What the scene opened with is decoded by then.
    const std::vector<std::string> arrival = picturesOnArrival(tools);
    const std::set<std::string> opened(arrival.begin(), arrival.end());
    // remove_if keeps the remaining names in their order, which the merge above depends on.
    names.erase(std::remove_if(names.begin(), names.end(), [&](const std::string& n) { return opened.count(n) > 0; }),
                names.end());
    return names;
}

}  // namespace dentist
