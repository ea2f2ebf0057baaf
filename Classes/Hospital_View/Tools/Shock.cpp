// Ward tool, the shock pads: once they cover both circles the patient jolts
// with a flash.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr eng::Vec2 kShockDocked{55, 0};
constexpr float kShockReachX = 230;          // design units: the pad does not follow left of this

}  // namespace

void Hospital_View::Btn_ShockAction() {
    if (!Tool_Take(Tool_Shock)) return;
    for (int i = 0; i < 2; ++i) {
        Show_Target_Hint(Shock_Target[i]);
        Show_Arrow_Hint(Shock_Arrow[i]);
    }
}

void Hospital_View::Shock_Drag() {
    if (Touch_Point.x <= kShockReachX * Scale_X) return;
    Btn_Shock_Menu->setVisible(false);
    const eng::Vec2 at = Shock_Target[0]->isVisible()
                             ? Touch_Point
                             : Offset_From(Shock_Target[0], kShockDocked.x, kShockDocked.y);
    Shock_Move->setPosition(at);
    Shock_Light->setPosition(at);
    const bool onBoth = Hits(Shock_Move, Shock_Target[0]) && Hits(Shock_Move, Shock_Target[1]);
    if (!onBoth || !Shock_Target[0]->isVisible() || !Shock_Target[1]->isVisible()) return;
    Sound_Request[Sound_Shock] = true;
    Sound_Effect_Play_Action();
    RemoveSplinters_Expression();
    Shock_Target[0]->setVisible(false);
    Shock_Target[1]->setVisible(false);
    Shock_Light->stopAllActions();
    Shock_Light->runAction(Shock_Animate.get());
    runAction(eng::Sequence::create({eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f)}));
    Treatment_Mark(Done_Shock);
}

void Hospital_View::Shock_Put_Away() {
    Show_Button(&Hospital_View::Btn_Shock_Menu);
    Shock_Move->setPosition(parked());
    Shock_Light->setPosition(parked());
}

namespace ward_tools {

extern const WardTool kShockTool;  // in the ward's table (WardTools.cpp)
const WardTool kShockTool = {
    "Shock", Hospital_View::Tool_Shock,
    {"Shock_Btn.png", 1.0f, 2, {160, -200}, {160, 90}, 0.7f, {160, -200}},
    &Hospital_View::Btn_Shock_Item, &Hospital_View::Btn_Shock_Menu,
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_ShockAction(); },
    [](Hospital_View& ward) { ward.Shock_Drag(); },
    [](Hospital_View& ward) { ward.Shock_Put_Away(); },
    nullptr,
    Spot::Shock, {0, 0}, 0, Hospital_View::Done_Shock, 3,
};

}  // namespace ward_tools
