// Ward tool, the blood sample: the needle on its marker fills the syringe
// for 5 s, then the sample leaves.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr eng::Vec2 kSampleDocked{130, -175};
constexpr eng::Vec2 kSampleBurstAt{640, 325};       // design units
constexpr float kSampleStays = 0.3f;       // seconds the finished syringe stays
constexpr float kLeaveTime = 0.1f;         // seconds
constexpr eng::Vec2 kSampleAwayAt{1000, 325};  // design units: just right of the screen
constexpr float kSampleTime = 5.0f;  // seconds from the needle's hit to the finished blood sample

}  // namespace

void Hospital_View::Btn_TakeBloodAction() {
    if (!Tool_Take(Tool_TakeBlood)) return;
    Show_Target_Hint(TakeBlood_Target);
    Show_Arrow_Hint(TakeBlood_Arrow);
    TakeBlood_Move->stopAllActions();
    TakeBlood_Move->setTexture("TakeBlood1_Animation.png");
}

void Hospital_View::TakeBlood_Drag() {
    if (!Hits(TakeBlood_Move, TakeBlood_Target) || !TakeBlood_Target->isVisible()) {
        TakeBlood_Move->setPosition(Touch_Point);
        return;
    }
    Sound_Request[Sound_FourthOuch] = true;
    Sound_Effect_Play_Action();
    RemoveSplinters_Expression();
    Tool_Active[Tool_TakeBlood] = false;
    TakeBlood_Target->setVisible(false);
    TakeBlood_Move->setPosition(Offset_From(TakeBlood_Target, kSampleDocked.x, kSampleDocked.y));
    TakeBlood_Move->stopAllActions();
    TakeBlood_Move->runAction(TakeBlood_Animate.get());
    scheduleOnce("TakeBlood_Complete", [this](float dt) { TakeBlood_Complete(dt); }, kSampleTime);
}

void Hospital_View::TakeBlood_Put_Away() {
    if (Hits(TakeBlood_Move, TakeBlood_Target)) return;
    Show_Button(&Hospital_View::Btn_TakeBlood_Menu);
    TakeBlood_Move->setPosition(parked());
}

void Hospital_View::TakeBlood_Complete(float) {
    Happy_Expression();
    Show_Button(&Hospital_View::Btn_TakeBlood_Menu);
    Result_Particle = Read_Out_Burst("Thermometer_Particals.plist", design(kSampleBurstAt));
    TakeBlood_Move->stopAllActions();
    TakeBlood_Move->runAction(eng::Sequence::create({
        eng::DelayTime::create(kSampleStays),
        eng::MoveTo::create(kLeaveTime, design(kSampleAwayAt)),
    }));
    Treatment_Mark(Done_BloodSample);
}

namespace ward_tools {

extern const WardTool kTakeBloodTool;  // in the ward's table (WardTools.cpp)
const WardTool kTakeBloodTool = {
    "TakeBlood", Hospital_View::Tool_TakeBlood,
    {"Take_Blood_Btn.png", 1.0f, 3, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    &Hospital_View::Btn_TakeBlood_Item, &Hospital_View::Btn_TakeBlood_Menu,
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_TakeBloodAction(); },
    [](Hospital_View& ward) { ward.TakeBlood_Drag(); },
    [](Hospital_View& ward) { ward.TakeBlood_Put_Away(); },
    nullptr,
    Spot::TakeBlood, {0, 0}, kSampleTime + kHoldPast, Hospital_View::Done_BloodSample, 12,
};

}  // namespace ward_tools
