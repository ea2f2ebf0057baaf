// Blood_Pressure: the blood-pressure check, pushed over the ward when the cuff
// reaches its spot. Holding the play button inflates the cuff, counts down
// from 5 and draws a new pressure each second; after 0 the level-complete
// panel comes up and stays. The back button pops back to the ward as it was;
// the device back key leaves every scene for patient selection.
//
// The layer takes the raw multi-touch callbacks: no gesture is recognised
// here. The node tree owns every sprite and label; the members are plain
// pointers into it.
#pragma once
#include "Department_View.h"
#include "LevelCompletePanel.h"
#include "core/Geometry.h"

namespace eng {
class LabelTTF;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace eng

class Blood_Pressure : public Department_View, public LevelCompletePanel {
public:
    static constexpr int kCountdownStart = 5;

    static eng::Scene* scene();
    static Blood_Pressure* create();
    bool init() override;
    const char* className() const override { return "Blood_Pressure"; }

    void ccTouchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;

    // The back button: pops this scene; the ward below resumes as it was.
    void Back_LevelAction();
    // One tick of the meter, every second while the play button is held. The
    // tick after the countdown has shown 0 finishes the check, once: later
    // presses of the play button do nothing.
    void Blood_Pressure_Meter_StartAction();
    void LVL_Complete_Create();

    // For automated players: the play button held through the whole count
    // while the check is not finished, then the back button; one bit, set
    // once it is finished.
    std::vector<PlayTarget> playTargets() const override;
    uint64_t doneFlags() const override;

    // The reading a pressure gives ("LOW", "NORMAL", "HIGH") and its colour.
    static const char* Reading_Text(float pressure);
    static eng::Color3B Reading_Colour(float pressure);

    eng::Vec2 Touch_Point;  // latest touch, window points

    eng::Sprite* Character_Sprite = nullptr;
    eng::Sprite* Belt_Sprite = nullptr;
    eng::Sprite* Belt_Tube_Sprite = nullptr;
    eng::Sprite* Meter_Tube_Sprite = nullptr;
    eng::Sprite* Meter_Sprite = nullptr;
    eng::Sprite* Meter_Play_Sprite = nullptr;
    eng::LabelTTF* Pressure_Label = nullptr;
    eng::LabelTTF* Reading_Label = nullptr;
    eng::MenuItemImage* Back_Item = nullptr;
    eng::Menu* Back_Menu = nullptr;
    eng::Sprite* Notify_Sprite = nullptr;
    eng::LabelTTF* Countdown_Label = nullptr;

    int Countdown = kCountdownStart;
    float Pressure_Value = 0;
    bool Measure_Finished = false;  // the panel is up

protected:
    Blood_Pressure() : Department_View(DepartmentKind::BloodPressure) {}

private:
    void addPatientAndCuff();
    void addMeter();
    void addBackButton();
    void addHint();
    void startMeter();
    void stopMeter();
    void deflateBelt();
    void finishMeasure();
};
