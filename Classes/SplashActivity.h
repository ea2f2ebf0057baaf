// SplashActivity: the first scene. The splash picture with its play picture;
// a tap on the play picture opens the home scene. The only scene that carries
// out the host's view rescale for the advert banner.
#pragma once
#include "SceneLayout.h"
#include "core/Layer.h"
#include "core/Scene.h"

namespace eng {
class Sprite;
}

class SplashActivity : public eng::Layer, public SceneLayout {
public:
    static eng::Scene* scene();
    static SplashActivity* create();
    bool init() override;
    const char* className() const override { return "SplashActivity"; }

    void ccTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // Run every frame: applies a rescale the host asked for, kept where the
    // play button stays whole on screen and at least half its height.
    void Check_View_Scale();
    // The largest vertical scale that keeps the play button on screen.
    float Most_View_Scale() const;

    eng::Sprite* Splash_Sprite = nullptr;
    eng::Sprite* Play_Sprite = nullptr;
    eng::Vec2 Touch_Location;

protected:
    SplashActivity() = default;
};
