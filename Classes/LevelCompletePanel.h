// LevelCompletePanel: the celebration shown when a department's work is done:
// background, turning stripe, title, three stars flying in, the patient
// cheering and a particle burst. Departments differ only by one table row.
#pragma once
#include <functional>

#include "core/Action.h"
#include "media/Animate.h"
#include "services/Ref.h"

namespace eng {
class Node;
class Sprite;
class ParticleSystem;
}  // namespace eng
struct SceneLayout;

enum class LevelCompleteDepartment { Ward, BloodPressure, Stomach };

// What differs between the departments: the title picture, the depth of each
// piece, and how long the panel stays before the scene closes it.
struct LevelCompleteStyle {
    LevelCompleteDepartment department;
    const char* title;  // picture file
    int bgZ, stripeZ, titleZ, starZ, charZ, particleZ;
    float closeAfter;   // seconds; negative: nothing closes the panel
};

// The panel's nodes as plain members. A scene derives from this struct so the
// pieces are its own members by name; the node tree owns the sprites, the
// struct retains the character's animation and its two actions.
struct LevelCompletePanel {
    static constexpr int kStars = 3;
    static constexpr int kCharFrames = 11;

    static const LevelCompleteStyle& LVL_Style(LevelCompleteDepartment department);

    // Adds the panel to `parent` and starts its actions. When the department's
    // style has a close time and `close` is given, `close` is scheduled on the
    // parent under the key "LVL_Complete_Close".
    void LVL_Panel_Build(eng::Node* parent, LevelCompleteDepartment department,
                         const SceneLayout& layout, int patient,
                         std::function<void()> close = {});

    eng::Sprite* LVL_Bg = nullptr;
    eng::Sprite* LVL_Stripe = nullptr;
    eng::Sprite* LVL_GoodJob = nullptr;  // the title picture
    eng::Sprite* LVL_Star[kStars] = {};
    eng::Sprite* LVL_Char = nullptr;
    eng::RefPtr<eng::Animation> LVL_Char_Animation;
    eng::RefPtr<eng::Action> LVL_Char_Animate;
    eng::RefPtr<eng::Action> LVL_Char_Forever;
    eng::ParticleSystem* LVL_Particle = nullptr;
};
