// Character_Selection: patient selection. Six animal buttons on two pages,
// turned by the page buttons or a horizontal swipe; a pick stores the patient
// and opens department selection 0.8 s later.
#pragma once
#include <cstdint>

#include "SceneLayout.h"
#include "XTLayer.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "core/Scene.h"
#include "media/Animate.h"
#include "media/MenuItemImage.h"

class MenuPanel;
namespace eng {
class Sprite;
class ParticleSystem;
}  // namespace eng

class Character_Selection : public XTLayer, public SceneLayout {
public:
    static constexpr int kAnimalCount = 6;

    static eng::Scene* scene();
    static Character_Selection* create();
    bool init() override;
    const char* className() const override { return "Character_Selection"; }

    void BearAction();
    void CatAction();
    void CowAction();
    void DogAction();
    void PandaAction();
    void LionAction();
    void NextAction();
    void PreviousAction();
    void HomeAction();
    void Open_Level();
    void Button_Display(int32_t page);
    void HideMenu();

    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;
    void xtTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    eng::Sprite* Background_Sprite = nullptr;
    // Indexed by patient number - 1: bear, cat, cow, dog, panda, lion.
    eng::MenuItemImage* Animal_Item[kAnimalCount] = {};
    eng::Menu* Animal_Menu[kAnimalCount] = {};
    eng::MenuItemImage* Next_Item = nullptr;
    MenuPanel* Next_Panel = nullptr;
    eng::MenuItemImage* Previous_Item = nullptr;
    MenuPanel* Previous_Panel = nullptr;
    eng::Sprite* Siren_Sprite = nullptr;
    eng::RefPtr<eng::Animation> Siren_Animation;
    eng::RefPtr<eng::Action> Siren_Animate;
    eng::RefPtr<eng::Action> Siren_Forever;
    eng::MenuItemImage* Home_Item = nullptr;
    eng::Menu* Home_Menu = nullptr;
    int32_t Selection_Page = 1;
    bool Paging_Forward = false;
    bool Paging_Backward = false;
    eng::ParticleSystem* Pick_Particle = nullptr;
    eng::Vec2 Touch_Location;

protected:
    Character_Selection() = default;

private:
    void Pick_Animal(int32_t patient);
    // A page button on `item` showing `picture`: it bounces from the middle of
    // the page buttons' line out to design x `toX`.
    MenuPanel* Add_Page_Button(eng::MenuItemImage*& item, const char* picture, void (Character_Selection::*action)(),
                               float toX);
    // The page-button spin: shrink while turning, then grow back to full scale.
    eng::Action* Page_Button_Spin() const;
};
