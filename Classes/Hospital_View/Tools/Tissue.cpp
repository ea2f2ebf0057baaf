// Ward tool, the tissue: the button makes the nose run; the tissue on the
// nose wipes it five times and the nose is dry.
#include "Hospital_View.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kWipeTime = 0.1f;            // seconds per stroke of the tissue
constexpr float kWipeReach = 25;             // window points either side of the nose
constexpr unsigned kWipeStrokes = 5;
constexpr float kNoseShowTime = 0.5f;  // seconds: the runny nose grows in after the tissue button

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    ward.Props().Tisue_Move->setPosition(ward.Touch_Point());
    ward.Props().Tisue_Tip->setPosition(ward.Touch_Point());
    if (!ward.Hits(ward.Props().Tisue_Tip, ward.Props().Nose_Drop)) return;
    ward.Sound_Effect_Play_Action();
    ward.Happy_Expression();
    ward.Let_Go(Hospital_View::Tool_Tissue);
    const eng::Vec2 nose = ward.Props().Nose_Drop->getPosition();
    for (eng::Sprite* wiper : {ward.Props().Tisue_Move, ward.Props().Tisue_Tip}) {
        wiper->stopAllActions();
        wiper->runAction(eng::Sequence::create({
            eng::Repeat::create(eng::Sequence::create({
                                    eng::MoveTo::create(kWipeTime, {nose.x - kWipeReach, nose.y}),
                                    eng::MoveTo::create(kWipeTime, {nose.x + kWipeReach, nose.y}),
                                }),
                                kWipeStrokes),
            eng::MoveTo::create(kWipeTime, ward.parked()),
        }));
    }
    ward.Props().Nose_Drop->stopAllActions();
    ward.Props().Nose_Drop->setScaleX(0);
    ward.Props().Nose_Drop->setScaleY(0);
    ward.Treatment_Mark(Hospital_View::Done_Tissue);
}

void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_Tissue);
    for (eng::Sprite* wiper : {ward.Props().Tisue_Move, ward.Props().Tisue_Tip}) {
        wiper->stopAllActions();
        wiper->setPosition(ward.parked());
    }
}

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::Nose_Drop, "Nose_Drop.png", true, N, {0.5f, 0.8f}, 0, 0, false, 255, true},
    {Make::Sprite, &WardProps::Tisue_Tip, "Tisue_Intersect.png", true, N, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Tisue_Move, "Tisue_Move.png", true, N, C, 50, 1, false, 255, true},
};

}  // namespace

void Hospital_View::Btn_TisueAction() {
    if (!Tool_Take(Tool_Tissue)) return;
    Sad_Expression();
    Props_.Nose_Drop->stopAllActions();
    Props_.Nose_Drop->runAction(eng::ScaleTo::create(kNoseShowTime, Scale_X, Scale_Y));
}

namespace ward_tools {

extern const WardTool kTissueTool;  // in the ward's table (WardTools.cpp)
const WardTool kTissueTool = {
    "Tissue", Hospital_View::Tool_Tissue,
    {"Tisue_Btn.png", 1.0f, 5, {280, -200}, {300, 90}, 1.0f, {300, -200}},
    Hospital_View::Sound_Fever, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_TisueAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Nose, {0, 0}, kNoseShowTime, Hospital_View::Done_Tissue, kNoTick,
    nullptr,
    ward::propsOf(kProps),
};

}  // namespace ward_tools
