// Ward tool, the plaster: on the hurt hand it opens the plaster picker; once
// the hand has healed under it a touch takes it off.
#include "Hospital_View.h"
#include "Hospital_View/NoteData.h"
#include "Hospital_View/PickerData.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_pickers;
using namespace ward_tools;

namespace {

constexpr float kPlasterOffTime = 1.0f;   // seconds

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);
// A touch on a hand plaster that has done its work takes it off.
bool touchBegan(Hospital_View& ward);

void drag(Hospital_View& ward) {
    ward.Props().Plaster_Move->setPosition(ward.Touch_Point());
    if (!ward.Hits(ward.Props().Plaster_Move, ward.Props().Plaster_Problem)) return;
    ward.Sad_Expression();
    ward.Let_Go(Hospital_View::Tool_Plaster);
    ward.PlasterColorDisplay();
}

void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_Plaster);
    ward.Props().Plaster_Move->setPosition(ward.parked());
}

// A touch on the plaster once the hand has healed takes it off; the touch
// goes on to whatever else it meets.
bool touchBegan(Hospital_View& ward) {
    if (!scene_geometry::boxHolds(ward.Props().Hand_Plaster, ward.Touch_Point())) return false;
    if (ward.Progress().Plaster_Rub_Count < ward::kHandHealedCount) return false;  // the hand has not healed yet
    ward.Happy_Expression();
    ward.Props().Hand_Plaster->runAction(eng::MoveTo::create(kPlasterOffTime, ward.parked()));
    ward.Props().Plaster_Imoji->runAction(eng::MoveTo::create(kPlasterOffTime, ward.parked()));
    return false;
}

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::Plaster_Problem, "Plaster_Problem.png", true, N, C, 0, 1, false, 255, true},
    {Make::Sprite, &WardProps::Plaster_Move, "Plaster_Move.png", true, N, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Hand_Plaster, "%d_Hand_Plaster.png", true, N, C, 50, 1, false, 255, false},
    {Make::Sprite, &WardProps::Plaster_Imoji, "Plaster_Imoji1.png", true, N, C, 51, 1, false, 255, true},
};

constexpr ward::ArrowRule kArrowLeftOfHand{{-70, 0}, {-90, 0}, 0, true};

void makeHandArrow(Hospital_View& ward) { ward.Hints().Plaster_Arrow = ward.Make_Hint(ward::kArrowHint); }
void placeHandArrow(Hospital_View& ward) { ward.Place_Arrow(ward.Hints().Plaster_Arrow, ward.Props().Plaster_Problem, kArrowLeftOfHand); }

}  // namespace

void Hospital_View::Btn_PlasterAction() {
    if (!Tool_Take(Tool_Plaster)) return;
    Show_Arrow_Hint(Hints_.Plaster_Arrow);
}

// --- its colour picker ---

void Hospital_View::PlasterColorCreate() {
    buildPicker(*this, Pickers_.Plaster_Picker(), kPlasterLayout, &Hospital_View::PlasterColorAction,
                &Hospital_View::PlasterColorCloseAction);
}

void Hospital_View::PlasterColorDisplay() {
    openPicker(*this, Pickers_.Plaster_Picker());
}

void Hospital_View::PlasterColorAction(eng::Ref* sender) {
    if (!Pickers_.Plaster_Picker().isOpen()) return;
    // Only a plaster given a colour lies on the hand and heals it.
    if (const int k = choiceOf(sender, kPlasterLayout)) {
        Props_.Hand_Plaster->setVisible(true);
        Props_.Hand_Plaster->setColor(kPlasterColours[k - 1]);
        Props_.Plaster_Imoji->setPosition(Props_.Hand_Plaster->getPosition());
        Props_.Plaster_Imoji->setTexture(ward::numbered(kPlasterImoji, k));
    }
    PlasterColorCloseAction();
}

void Hospital_View::PlasterColorCloseAction() {
    if (!Pickers_.Plaster_Picker().isOpen()) return;
    Request_Sound(Sound_Plaster);
    Sound_Effect_Play_Action();
    Show_Button(Hospital_View::Tool_Plaster);
    Props_.Plaster_Move->setPosition(parked());
    closePicker(*this, Pickers_.Plaster_Picker());
}

namespace ward_tools {

extern const WardTool kPlasterTool;  // in the ward's table (WardTools.cpp)
const WardTool kPlasterTool = {
    "Plaster", Hospital_View::Tool_Plaster,
    {"Plaster_Btn.png", 1.0f, 5, {120, -200}, {160, 90}, 0.7f, {120, -200}},
    kNoSound, kNoSound, ToolGuard::PlasterOnHand, false,
    [](Hospital_View& ward) { ward.Btn_PlasterAction(); },
    drag,
    putAway,
    touchBegan,
    Spot::Hand, {0, 0}, 0, Hospital_View::Done_Hand, 9,
    nullptr,
    ward::propsOf(kProps), 0, nullptr, nullptr, nullptr,
    {ward::kArrowHint.picture}, makeHandArrow, nullptr, placeHandArrow,
};

}  // namespace ward_tools
