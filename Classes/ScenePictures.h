// ScenePictures: per scene, the pictures to decode ahead once it is entered:
// those it shows later while it plays and those of the scenes it leads to.
// Names may hold %d and %s, the number and name of the patient picked last;
// the story's rows go with the department it picked. The panel a scene ends
// with is planned only once the scene says its end is near.
#pragma once
#include <string>
#include <vector>

class ScenePictures {
public:
    // The picture names for `scene` (its sceneName()); empty for a scene with no row.
    static std::vector<std::string> ahead(const std::string& scene);
    // The pictures whose sizes alone are read ahead once `scene` is entered:
    // those the next scene makes at once and shows only later, too many to
    // read as it is made and too seldom shown to decode ahead.
    static std::vector<std::string> sizedAhead(const std::string& scene);
    // Whether `scene`'s end is near: from then on its plan holds the panel it
    // ends with too (until then that memory is spent on nothing shown). A
    // scene made anew clears it; a scene run again over one pushed over it
    // keeps it.
    static void setEndNear(const std::string& scene, bool near);
    static bool endNear(const std::string& scene);
};
