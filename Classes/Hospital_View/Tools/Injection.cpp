// Ward tool, the injection: the needle on its spot docks the syringe and
// opens the injection picker, whose close gives the injection (Pickers.cpp);
// 3 s later it is done.
#include "Hospital_View.h"
#include "Hospital_View/PickerData.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_pickers;
using namespace ward_tools;

namespace {

constexpr const char* kImojiAtRest = "Injection0_Imoji.png";  // the face on the syringe before a colour is chosen
constexpr const char* kNeedleAtRest = "Injection_Niddle1.png";  // the needle before a colour is chosen
constexpr eng::Vec2 kInjectionBurstAbove{0, 75};    // design units above the injection spot

// The syringe's five pieces and its tip, as they hang below the finger and as
// they sit docked on the injection spot (displacements in design units).
constexpr eng::Vec2 kSyringeTipFromFinger{0, -150};  // the needle's point
struct SyringePieceRow {
    eng::Sprite* WardProps::*piece;
    eng::Vec2 belowFinger;
    bool docks;  // the piece moves onto the spot when the needle reaches it
    eng::Vec2 onTarget;
};

// clang-format off
const SyringePieceRow kSyringePieces[] = {
    // piece                                  below finger  docks  on the spot
    {&WardProps::Injection_Push,       {0, -75},     true,  {0, 75}},
    {&WardProps::Injection_ColorBack,  {0, -150},    true,  {0, 0}},
    {&WardProps::Injection_Color,      {0, -85},     true,  {0, 65}},
    {&WardProps::Injection_Needle,     {0, -150},    true,  {0, 0}},
    {&WardProps::Injection_Imoji,      {0, -150},    true,  {0, 0}},
    {&WardProps::Injection_Tip,        kSyringeTipFromFinger, false, {0, 0}},
};
// clang-format on

// The syringe's liquid before a colour is picked.
constexpr eng::Color3B kInjectionLiquid{70, 195, 205};

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);
void parkSyringe(Hospital_View& ward);

void drag(Hospital_View& ward) {
    if (ward.Hits(ward.Props().Injection_Tip, ward.Hints().Injection_Target)) {
        ward.Hints().Injection_Target->setVisible(false);
        ward.Let_Go(Hospital_View::Tool_Injection);
        for (const SyringePieceRow& row : kSyringePieces) {
            if (row.docks) (ward.Props().*(row.piece))->setPosition(ward.Offset_From(ward.Hints().Injection_Target, row.onTarget.x, row.onTarget.y));
        }
        ward.InjectionColorDisplay();
        return;
    }
    for (const SyringePieceRow& row : kSyringePieces) {
        (ward.Props().*(row.piece))->setPosition(ward.Offset_From(ward.Touch_Point(), row.belowFinger.x, row.belowFinger.y));
    }
    ward.Props().Injection_Tip->setVisible(false);
    ward.Props().Injection_Color->setColor(kInjectionLiquid);
}

void putAway(Hospital_View& ward) {
    if (!ward.Hints().Injection_Target->isVisible() || ward.Hits(ward.Props().Injection_Tip, ward.Hints().Injection_Target)) return;
    ward.Show_Button(Hospital_View::Tool_Injection);
    parkSyringe(ward);
}

void parkSyringe(Hospital_View& ward) {
    for (const SyringePieceRow& row : kSyringePieces) (ward.Props().*(row.piece))->setPosition(ward.parked());
}

std::vector<std::string> picturesLater() { return {ward_pickers::kInjectionNeedleChosen}; }

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::Injection_Push, "Injection_Push.png", true, N, {0.5f, 0}, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Injection_ColorBack, "Injection_ColorBack.png", true, N, {0.5f, 0}, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Injection_Color, "Injection_Color.png", true, N, {0.5f, 0}, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Injection_Needle, kNeedleAtRest, true, N, {0.5f, 0}, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Injection_Imoji, kImojiAtRest, true, N, {0.5f, 0}, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Injection_Tip, "Intersect_Point.png", true, N, C, 50, 1, false, 255, true},
};

// Design units, per patient 1..6.
constexpr eng::Vec2 kMarkerAt[] = {{560, 380}, {513, 442}, {540, 478}, {502, 460}, {602, 423}, {500, 420}};

// Its marker and the arrow beside it.
constexpr ward::MarkerHint kHint{
    &WardHints::Injection_Target, ward::kCircleHint, ward::Pulse::B, kMarkerAt,
    &WardHints::Injection_Arrow, ward::kArrowBelowNeedle,
};

}  // namespace

void Hospital_View::Btn_InjectionAction() {
    if (!Tool_Take(Tool_Injection)) return;
    Show_Target_Hint(Hints_.Injection_Target);
    Show_Arrow_Hint(Hints_.Injection_Arrow);
    Props_.Injection_Color->setColor(kInjectionLiquid);
    Props_.Injection_Color->setScaleX(Scale_X);
    Props_.Injection_Color->setScaleY(Scale_Y);
    Props_.Injection_Needle->setTexture(kNeedleAtRest);
    Props_.Injection_Imoji->setTexture(kImojiAtRest);
}

void Hospital_View::Injection_Complete(float) {
    Happy_Expression();
    Read_Outs_.Result_Particle = Read_Out_Burst("Thermometer_Particals.plist",
                                     Offset_From(Hints_.Injection_Target, kInjectionBurstAbove.x, kInjectionBurstAbove.y));
    Show_Button(Hospital_View::Tool_Injection);
    // The plunger may still be on its way down: its move is stopped with the
    // parking, or it would carry the plunger back over the patient.
    for (const SyringePieceRow& row : kSyringePieces) (Props_.*(row.piece))->stopAllActions();
    parkSyringe(*this);
    Treatment_Mark(Done_Injection);
}

// --- its colour picker ---

void Hospital_View::InjectionColorCreate() {
    buildPicker(*this, Pickers_.Injection_Picker(), kInjectionLayout, &Hospital_View::InjectionColorAction,
                &Hospital_View::InjectionColorCloseAction);
}

void Hospital_View::InjectionColorDisplay() {
    openPicker(*this, Pickers_.Injection_Picker());
}

void Hospital_View::InjectionColorAction(eng::Ref* sender) {
    if (!Pickers_.Injection_Picker().isOpen()) return;
    if (const int k = choiceOf(sender, kInjectionLayout)) {
        Props_.Injection_Color->setColor(kLiquidColours[k - 1]);
        Props_.Injection_Needle->setTexture(kInjectionNeedleChosen);
        Props_.Injection_Imoji->setTexture(ward::numbered(kInjectionImoji, k));
    }
    InjectionColorCloseAction();
}

void Hospital_View::InjectionColorCloseAction() {
    if (!Pickers_.Injection_Picker().isOpen()) return;
    Request_Sound(Sound_ThirdOuch);
    Sound_Effect_Play_Action();
    RemoveSplinters_Expression();
    // The plunger goes down and the liquid empties.
    Props_.Injection_Push->stopAllActions();
    Props_.Injection_Push->runAction(eng::MoveTo::create(
        kInjectionGiveTime, eng::Vec2(Props_.Injection_Push->getPositionX(), Hints_.Injection_Target->getPositionY())));
    Props_.Injection_Color->stopAllActions();
    Props_.Injection_Color->runAction(eng::ScaleTo::create(kInjectionGiveTime, Scale_X, 0));
    closePicker(*this, Pickers_.Injection_Picker());
    scheduleOnce("Injection_Complete", [this](float dt) { Injection_Complete(dt); }, kInjectionCompleteAfter);
}

namespace ward_tools {

extern const WardTool kInjectionTool;  // in the ward's table (WardTools.cpp)
const WardTool kInjectionTool = {
    "Injection", Hospital_View::Tool_Injection,
    {"Injection_Btn.png", 1.0f, 4, {610, -200}, {610, 75}, 1.3f, {610, -200}},
    kNoSound, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_InjectionAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Marker, kSyringeTipFromFinger, 0, Hospital_View::Done_Injection, 4,
    picturesLater,
    ward::propsOf(kProps), 0, nullptr, nullptr, &kHint,
};

}  // namespace ward_tools
