// SplashActivity: build, the tap on the play picture, the view rescale check.
#include "SplashActivity.h"

#include <algorithm>
#include <cmath>

#include "Globals.h"
#include "HelloWorld.h"
#include "SceneFactory.h"
#include "core/Action.h"
#include "core/Director.h"
#include "demoClass.h"
#include "media/Sprite.h"
#include "services/Log.h"

namespace {
constexpr float kRescaleTime = 0.5f;  // seconds
// A banner takes a strip, never half the screen: below this the play button
// would shrink towards nothing under a child's finger.
constexpr float kLeastViewScale = 0.5f;  // of the full height
}  // namespace

eng::Scene* SplashActivity::scene() { return sceneHolding(create()); }

SplashActivity* SplashActivity::create() { return initialisedOrNothing(new SplashActivity()); }

bool SplashActivity::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    SceneLayout::operator=(SceneLayout::fromWindow());
    demoClass::VEKPromotion_HideMoreButton();

    Splash_Sprite = eng::Sprite::create("splash_trelquin_portarit.png");
    Splash_Sprite->setPosition(Win_Size.width / 2, Win_Size.height / 2);
    Splash_Sprite->setScaleX(Scale_X);
    Splash_Sprite->setScaleY(Scale_Y);
    addChild(Splash_Sprite);

    Play_Sprite = placeSprite(*this, "play_portrait.png", {398, 236});

    schedule("Check_View_Scale", [this](float) { Check_View_Scale(); }, 0);
    return true;
}

void SplashActivity::Check_View_Scale() {
    if (!IsScaleWithAnimation) return;
    // Scale about the bottom centre so the freed strip is at the top.
    setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    // Truncate and take the magnitude in floating point: the host's number may
    // lie outside the range of an int.
    const float asked = std::fabs(std::trunc(ScalePixels)) / 100.0f;
    const float scaleY = std::clamp(asked, kLeastViewScale, Most_View_Scale());
    if (scaleY != asked) eng::log("view scale %.2f would put the play button out of reach; using %.2f", asked, scaleY);
    runAction(eng::ScaleTo::create(kRescaleTime, 1.0f, scaleY));
    IsScaleWithAnimation = false;
}

float SplashActivity::Most_View_Scale() const {
    // The layer scales about its bottom edge: the play button's top rises
    // with the scale and must stay on screen.
    const float top = Play_Sprite->boundingBox().maxY();  // window points at scale 1
    return top > 0 ? std::max(kLeastViewScale, Win_Size.height / top) : kLeastViewScale;
}

void SplashActivity::ccTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    if (touches.empty()) return;
    Touch_Location = convertToNodeSpace(touches.front()->getLocation());
    if (Play_Sprite->boundingBox().containsPoint(Touch_Location)) {
        eng::Director::instance().replaceScene(HelloWorld::scene());
        eng::log("method called");
    }
    eng::log("ccp(POSX*%2.0f,POSY*%2.0f)", Touch_Location.x, Touch_Location.y);
}

void SplashActivity::keyBackClicked() { demoClass::getInstance(); }
