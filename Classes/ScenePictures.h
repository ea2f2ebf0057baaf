// ScenePictures: per scene, the pictures to decode ahead once it is entered:
// those it shows later while it plays and those of the scenes it leads to.
// Names may hold %d and %s, the number and name of the patient picked last;
// the story's rows go with the department it picked.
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
};
