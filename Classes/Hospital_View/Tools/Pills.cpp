// Ward tool, the pills: six on the shelf's last page, given one at a time
// into the mouth; the button stays.
#include "Hospital_View.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kPillSwallowTime = 0.5f;     // seconds
// Pills_Given counts from 0 and doubles as the index of the next pill, so with six pills the last
// index is 5.
constexpr int kLastPill = Hospital_View::kPills - 1;  // the sixth pill

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    // After the sixth pill Pills_Given is 6, one past the last index, so this keeps Pill() from
    // being asked for a pill that does not exist.
    if (ward.Progress().Pills_Given > kLastPill) return;
    ward.Shelf().Pill(ward.Progress().Pills_Given)->setPosition(ward.Touch_Point());
}

void putAway(Hospital_View& ward) {
    if (!ward.In_Hand(Hospital_View::Tool_Pills) || ward.Progress().Pills_Given > kLastPill) return;
    eng::Sprite* pill = ward.Shelf().Pill(ward.Progress().Pills_Given);
    // A miss sends the pill back to the spot saved by Btn_PillsAction and leaves the count alone,
    // so the same pill comes next.
    if (!ward.Hits(pill, ward.Hints().Mouth_Target)) {
        pill->setPosition(ward.design(ward.Tool_State().Pill_Start_X, ward.Tool_State().Pill_Start_Y));
        return;
    }
    ward.Request_Sound(Hospital_View::Sound_Medicine);
    ward.Sound_Effect_Play_Action();
    // Tested before the count goes up: the sixth pill is in the mouth while Pills_Given is still
    // 5.
    if (ward.Progress().Pills_Given == kLastPill) {
        ward.Treatment_Mark(Hospital_View::Done_Pills);
    }
    pill->stopAllActions();
    pill->setPosition(ward.Hints().Mouth_Target->getPosition());
    pill->runAction(eng::ScaleTo::create(kPillSwallowTime, 0.0f));
    ++ward.Progress().Pills_Given;
    ward.Let_Go(Hospital_View::Tool_Pills);
}

}  // namespace

void Hospital_View::Btn_PillsAction() {
    if (!Tool_Take(Tool_Pills)) return;
    // With every pill given there is no next one to index, so the treatment is only marked again.
    if (Progress_.Pills_Given >= kPills) {
        Treatment_Mark(Done_Pills);
        return;
    }
    Medicine_Expression();
    const eng::Vec2 at = Shelf_.Pill(Progress_.Pills_Given)->getPosition();
    // Stored in design units because putAway passes the pair through design(); a pill at x 300
    // with Scale_X 1.5 is kept as 200.
    Tool_State_.Pill_Start_X = at.x / Scale_X;
    Tool_State_.Pill_Start_Y = at.y / Scale_Y;
}

namespace ward_tools {

extern const WardTool kPillsTool;  // in the ward's table (WardTools.cpp)
const WardTool kPillsTool = {
    "Pills", Hospital_View::Tool_Pills,
    {"Pills_Btn.png", 1.0f, 5, {480, -200}, {480, 90}, 1.3f, {480, -200}},
    kNoSound, kNoSound, ToolGuard::None, true,
    [](Hospital_View& ward) { ward.Btn_PillsAction(); },
    drag,
    putAway,
    nullptr,
    Spot::MouthEachPill, {0, 0}, 0, Hospital_View::Done_Pills, 13,
    nullptr,
};

}  // namespace ward_tools
