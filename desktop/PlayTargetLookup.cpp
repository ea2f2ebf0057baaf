// PlayTargetLookup: walks the running scene's layers for their targets.
#include "PlayTargetLookup.h"

#include <vector>

#include "DesignSpace.h"
#include "core/Director.h"
#include "core/Layer.h"
#include "core/Scene.h"

// Asks only the layers that are direct children of the running scene. On success only `out` is
// written, on a miss only `offered`; with no running scene the answer is false with "none".
bool PlayTargetLookup::find(const std::string& name, Found& out, std::string& offered) {
    std::vector<eng::Layer::PlayTarget> targets;
    if (eng::Scene* scene = eng::Director::instance().getRunningScene())
        for (eng::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<eng::Layer*>(child))
                for (eng::Layer::PlayTarget& t : layer->playTargets()) targets.push_back(std::move(t));

    const eng::Layer::PlayTarget* hit = nullptr;
    // An exact name wins wherever it stands in the list; of several equal names the first is kept.
    for (const eng::Layer::PlayTarget& t : targets)
        if (t.name == name) hit = hit ? hit : &t;
    // Only without an exact match. For `Cotton`, "Cotton Wound2" fits because its character 6 is a
    // space, while "CottonPad" does not.
    for (const eng::Layer::PlayTarget& t : targets)
        if (!hit && t.name.size() > name.size() && t.name.compare(0, name.size(), name) == 0 && t.name[name.size()] == ' ')
            hit = &t;
    if (!hit) {
        offered.clear();
        for (const eng::Layer::PlayTarget& t : targets) offered += (offered.empty() ? "" : ", ") + t.name;
        if (offered.empty()) offered = "none";
        return false;
    }
    // Targets come in window points, scripts work in design units.
    const eng::Size win = eng::Director::instance().getWinSize();
    out = {DesignSpace::fromWindow(hit->from, win), DesignSpace::fromWindow(hit->to, win), hit->hold};
    return true;
}
