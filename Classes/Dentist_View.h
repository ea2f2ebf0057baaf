// Dentist_View: the dentist. The chosen patient with its mouth open and the
// dental tools on the tray; left for patient selection by the navigation
// button or the device back key.
#pragma once
#include "SceneLayout.h"
#include "XTLayer.h"
#include "core/Menu.h"
#include "core/Scene.h"

namespace eng {
class Sprite;
}

class Dentist_View : public XTLayer, public SceneLayout {
public:
    static eng::Scene* scene();
    static Dentist_View* create();
    bool init() override;
    const char* className() const override { return "Dentist_View"; }

    void HomeAction();
    void keyBackClicked() override;

    eng::Vec2 Touch_Point;
    eng::Sprite* Background_Sprite = nullptr;
    eng::MenuItemImage* Home_Item = nullptr;
    eng::Menu* Home_Menu = nullptr;

protected:
    Dentist_View() = default;

private:
    void Create_Home_Button();
};
