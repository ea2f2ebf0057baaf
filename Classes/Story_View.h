// Story_View: department selection. Draws a department for the chosen patient
// and drops its picture in; touching the picture opens that department.
#pragma once
#include <cstdint>

#include "SceneLayout.h"
#include "XTLayer.h"
#include "core/Menu.h"
#include "core/Scene.h"
#include "media/MenuItemImage.h"

namespace eng {
class Sprite;
}

class Story_View : public XTLayer, public SceneLayout {
public:
    static eng::Scene* scene();
    static Story_View* create();
    bool init() override;
    const char* className() const override { return "Story_View"; }

    void Back_LevelAction();
    void StoumuchViewAction();
    void HospitalViewAction();
    void DentistViewAction();

    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    void xtTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    // For automated players: a tap on the department picture.
    std::vector<PlayTarget> playTargets() const override;
    void keyBackClicked() override;

    eng::Sprite* Background_Sprite = nullptr;
    eng::Sprite* Department_Picture = nullptr;
    int32_t Department_Number = 0;  // 1 stomach check, 2 ward, 3 dentist
    eng::MenuItemImage* Back_Item = nullptr;
    eng::Menu* Back_Menu = nullptr;
    eng::Vec2 Touch_Location;

protected:
    Story_View() = default;
};
