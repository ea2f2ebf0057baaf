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
};
