// Stomuch_View: the stomach check. A dark cover hides the stomach but for the
// area round the finger; lifting the finger finds every cavity under the
// finder, and finding all eight shows the level-complete panel.
#pragma once
#include <string>
#include <vector>

#include "Department_View.h"
#include "LevelCompletePanel.h"
#include "core/Action.h"
#include "core/Geometry.h"
#include "media/Animate.h"
#include "services/Ref.h"

namespace eng {
class Scene;
class Sprite;
class ParticleSystem;
class Menu;
class MenuItemImage;
}  // namespace eng

class Stomuch_View : public Department_View, public LevelCompletePanel {
public:
    static constexpr int kCavities = 8;
    static constexpr int kLayouts = 7;

    static eng::Scene* scene();
    static Stomuch_View* create();
    bool init() override;
    const char* className() const override { return "Stomuch_View"; }

    // The raw touch callbacks, in place of the gesture layer's: no gesture is
    // recognised in this scene.
    void ccTouchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;

    void LVL_Complete_Create();

    // For automated players: a finder drag onto each cavity still hidden;
    // one done bit per cavity (found, or the level complete) and bit 8 for
    // the level itself.
    std::vector<PlayTarget> playTargets() const override;
    uint64_t doneFlags() const override;

    eng::Vec2 Touch_Point;  // latest touch, window points

    eng::Sprite* Heart_Sprite = nullptr;
    eng::RefPtr<eng::Animation> Heart_Animation;
    eng::RefPtr<eng::Action> Heart_Animate;
    eng::RefPtr<eng::Action> Heart_Forever;

    // Cavities and their flags are numbered 1 to 8, as the pictures are; index 0 is unused.
    eng::Sprite* Cavity_Sprite[kCavities + 1] = {};
    bool Cavity_Found[kCavities + 1] = {};
    int Cavity_Layout_Index = 0;  // the layout drawn when the scene was built

    eng::Sprite* Cavity_Finder = nullptr;
    eng::Sprite* Black_Hider = nullptr;
    eng::ParticleSystem* Cavity_Find_Particle = nullptr;     // the most recent find
    eng::ParticleSystem* Level_Complete_Particle = nullptr;

protected:
    Stomuch_View() : Department_View(DepartmentKind::Stomach) {}

private:
    eng::ParticleSystem* addEffect(const std::string& file, eng::Vec2 window, int z);
    void addHeart();
    void addCavities();
    bool allCavitiesFound() const;
    void findCavitiesUnderFinder();
    void completeLevel();
};
