// Ward tool, the shock pads: once they cover both circles the patient jolts
// with a flash.
#include <algorithm>

#include "Hospital_View.h"
#include "Hospital_View/PropData.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr eng::Vec2 kShockDocked{55, 0};
constexpr float kShockReachX = 230;          // design units: the pad does not follow left of this

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    if (ward.Touch_Point.x <= kShockReachX * ward.Scale_X) return;
    ward.Shelf().Tool_Menu(Hospital_View::Tool_Shock)->setVisible(false);
    const eng::Vec2 at = ward.Shock_Target[0]->isVisible()
                             ? ward.Touch_Point
                             : ward.Offset_From(ward.Shock_Target[0], kShockDocked.x, kShockDocked.y);
    ward.Shock_Move->setPosition(at);
    ward.Shock_Light->setPosition(at);
    const bool onBoth = ward.Hits(ward.Shock_Move, ward.Shock_Target[0]) && ward.Hits(ward.Shock_Move, ward.Shock_Target[1]);
    if (!onBoth || !ward.Shock_Target[0]->isVisible() || !ward.Shock_Target[1]->isVisible()) return;
    ward.Sound_Request[Hospital_View::Sound_Shock] = true;
    ward.Sound_Effect_Play_Action();
    ward.RemoveSplinters_Expression();
    ward.Shock_Target[0]->setVisible(false);
    ward.Shock_Target[1]->setVisible(false);
    ward.Shock_Light->stopAllActions();
    ward.Shock_Light->runAction(ward.Shock_Animate.get());
    ward.runAction(eng::Sequence::create({eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f)}));
    ward.Treatment_Mark(Hospital_View::Done_Shock);
}

void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_Shock);
    ward.Shock_Move->setPosition(ward.parked());
    ward.Shock_Light->setPosition(ward.parked());
}

// The flash's pictures, shown as it works (one of them is the light's own).
std::vector<std::string> picturesLater() {
    std::vector<std::string> names;
    for (int light : ward::kShockFlash) {
        const std::string picture = ward::numbered(ward::kShockLightPicture, light);
        if (std::find(names.begin(), names.end(), picture) == names.end()) names.push_back(picture);
    }
    return names;
}

}  // namespace

void Hospital_View::Btn_ShockAction() {
    if (!Tool_Take(Tool_Shock)) return;
    for (int i = 0; i < 2; ++i) {
        Show_Target_Hint(Shock_Target[i]);
        Show_Arrow_Hint(Shock_Arrow[i]);
    }
}

namespace ward_tools {

extern const WardTool kShockTool;  // in the ward's table (WardTools.cpp)
const WardTool kShockTool = {
    "Shock", Hospital_View::Tool_Shock,
    {"Shock_Btn.png", 1.0f, 2, {160, -200}, {160, 90}, 0.7f, {160, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_ShockAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Shock, {0, 0}, 0, Hospital_View::Done_Shock, 3,
    picturesLater,
};

}  // namespace ward_tools
