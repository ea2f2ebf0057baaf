// Hospital_View: the ward. The chosen patient in the hospital room, the tool
// shelf and the treatments; left for patient selection by the home button or
// the device back key. Its implementation is split by topic under Hospital_View/.
#pragma once
#include "SceneLayout.h"
#include "XTLayer.h"
#include "core/Menu.h"
#include "core/Scene.h"

namespace eng {
class Sprite;
}

class Hospital_View : public XTLayer, public SceneLayout {
public:
    static eng::Scene* scene();
    static Hospital_View* create();
    bool init() override;
    const char* className() const override { return "Hospital_View"; }

    void HomeAction();
    void keyBackClicked() override;

    // Room
    eng::Sprite* Background_Sprite = nullptr;
    eng::MenuItemImage* Home_Item = nullptr;
    eng::Menu* Home_Menu = nullptr;

protected:
    Hospital_View() = default;

private:
    void Create_Home_Button();
};
