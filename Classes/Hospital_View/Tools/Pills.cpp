// Ward tool, the pills: six on the shelf's last page, given one at a time
// into the mouth; the button stays.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kPillSwallowTime = 0.5f;     // seconds
constexpr int kLastPill = Hospital_View::kPills - 1;  // the sixth pill

}  // namespace

void Hospital_View::Btn_PillsAction() {
    if (!Tool_Take(Tool_Pills)) return;
    if (Pills_Given >= kPills) {
        Treatment_Mark(Done_Pills);
        return;
    }
    Medicine_Expression();
    const eng::Vec2 at = Pill[Pills_Given]->getPosition();
    Pill_Start_X = at.x / Scale_X;
    Pill_Start_Y = at.y / Scale_Y;
}

void Hospital_View::Pills_Drag() {
    if (Pills_Given > kLastPill) return;
    Pill[Pills_Given]->setPosition(Touch_Point);
}

void Hospital_View::Pills_Put_Away() {
    if (!Tool_Active[Tool_Pills] || Pills_Given > kLastPill) return;
    eng::Sprite* pill = Pill[Pills_Given];
    if (!Hits(pill, Mouth_Target)) {
        pill->setPosition(design(Pill_Start_X, Pill_Start_Y));
        return;
    }
    Sound_Request[Sound_Medicine] = true;
    Sound_Effect_Play_Action();
    if (Pills_Given == kLastPill) {
        Treatment_Mark(Done_Pills);
    }
    pill->stopAllActions();
    pill->setPosition(Mouth_Target->getPosition());
    pill->runAction(eng::ScaleTo::create(kPillSwallowTime, 0.0f));
    ++Pills_Given;
    Tool_Active[Tool_Pills] = false;
}

namespace ward_tools {

extern const WardTool kPillsTool;  // in the ward's table (WardTools.cpp)
const WardTool kPillsTool = {
    "Pills", Hospital_View::Tool_Pills,
    {"Pills_Btn.png", 1.0f, 5, {480, -200}, {480, 90}, 1.3f, {480, -200}},
    &Hospital_View::Btn_Pills_Item, &Hospital_View::Btn_Pills_Menu,
    kNoSound, kNoSound, ToolGuard::None, true,
    [](Hospital_View& ward) { ward.Btn_PillsAction(); },
    [](Hospital_View& ward) { ward.Pills_Drag(); },
    [](Hospital_View& ward) { ward.Pills_Put_Away(); },
    nullptr,
    Spot::MouthEachPill, {0, 0}, 0, Hospital_View::Done_Pills, 13,
};

}  // namespace ward_tools
