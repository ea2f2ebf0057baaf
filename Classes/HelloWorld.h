// HelloWorld: the home scene. A turning stripe, the title dropping in, five
// animals bouncing up and blinking, and after 6 s the spinning play button
// that opens patient selection. The only scene that allows the promotion pop-up.
#pragma once
#include "SceneLayout.h"
#include "core/Action.h"
#include "core/Layer.h"
#include "core/Menu.h"
#include "core/Scene.h"
#include "media/Animate.h"
#include "media/MenuItemImage.h"

namespace eng {
class Sprite;
}

class HelloWorld : public eng::Layer, public SceneLayout {
public:
    static constexpr int kAnimalCount = 5;  // giraffe, cow, panda, bear, lion

    static eng::Scene* scene();
    static HelloWorld* create();
    bool init() override;
    const char* className() const override { return "HelloWorld"; }

    void StartAction();
    void showmore();
    void ccTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    float Home_Scale_X = 0;
    float Home_Scale_Y = 0;

    eng::Sprite* Background_Sprite = nullptr;
    eng::Sprite* Stripe_Sprite = nullptr;
    eng::Sprite* Title_Sprite = nullptr;
    eng::RefPtr<eng::Animation> Title_Animation;
    eng::RefPtr<eng::Action> Title_Animate;
    eng::RefPtr<eng::Action> Title_Forever;

    // In the order of the home animal table: giraffe, cow, panda, bear, lion.
    eng::Sprite* Animal_Sprite[kAnimalCount] = {};
    eng::RefPtr<eng::Animation> Animal_Animation[kAnimalCount];
    eng::RefPtr<eng::Action> Animal_Animate[kAnimalCount];
    eng::RefPtr<eng::Action> Animal_Forever[kAnimalCount];
    float Animal_Idle_Wait[kAnimalCount] = {};  // seconds, 2 or 3

    eng::MenuItemImage* Play_Item = nullptr;
    eng::Menu* Play_Menu = nullptr;

    eng::Vec2 Touch_Location;

protected:
    HelloWorld() = default;
};
