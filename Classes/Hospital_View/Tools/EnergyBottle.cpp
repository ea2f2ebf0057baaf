// Ward tool, the energy drip: its needle on the spot sets the drip for 25 s
// and opens the drip's colour picker.
#include "Hospital_View.h"
#include "Hospital_View/PickerData.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Animate.h"
#include "media/Sprite.h"

using namespace ward_pickers;
using namespace ward_tools;

namespace {

constexpr const char* kClipartAtRest = "EnergyBottle0_Clipart.png";  // the clipart before a colour is chosen
// The drink's frames as the drip runs, seconds per frame.
constexpr ward::FrameRun kEnergyFrames{"Energy_Bottle%d_Animation.png", 1, 9, 2.8f};

constexpr const char* kNeedleIn = "Energy_Bottle_Needle1.png";  // shown as it works
constexpr float kEnergySlideTime = 0.5f;     // seconds
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr float kNeedleReachX = 480;         // design units: the needle does not follow right of this
constexpr eng::Vec2 kNeedleDocked{28, -40};
constexpr float kDripStays = 25.0f;          // seconds the drip stays in the patient
constexpr float kDripLeaveTime = 0.1f;       // seconds
constexpr float kEnergyAwayTime = 0.5f;      // seconds

// Where the drip's needle and pipe go when the drip is over.
constexpr eng::Vec2 kFarLowerLeft{-10000, -10000};  // window points

// The drip set: where each of its four standing pieces slides in to, and the
// height it keeps when it leaves for the left edge.
struct EnergyPieceRow {
    eng::Sprite* WardProps::*piece;
    eng::Vec2 shownAt;  // design units
};

const EnergyPieceRow kEnergyPieces[] = {
    {&WardProps::Energy_Pipe_Fix, {45, 365}},
    {&WardProps::Energy_Bottle, {62, 570}},
    {&WardProps::Energy_Clipart, {62, 570}},
    {&WardProps::Energy_Bottle_Fill, {90, 523}},
};

constexpr float kEnergyAwayX = -150;  // design units: just left of the screen

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    if (ward.Touch_Point().x < kNeedleReachX * ward.Scale_X) {
        ward.Props().Energy_Pipe_Move->setPosition(ward.Touch_Point());
        ward.Props().Energy_Needle->setPosition(ward.Touch_Point());
    }
    if (!ward.Hits(ward.Props().Energy_Needle, ward.Hints().Energy_Target)) return;
    ward.Hints().Energy_Target->setVisible(false);
    for (const EnergyPieceRow& row : kEnergyPieces) {
        eng::Sprite* piece = ward.Props().*(row.piece);
        piece->stopAllActions();
        piece->setPosition(ward.design(row.shownAt));
    }
    const eng::Vec2 docked = ward.Offset_From(ward.Hints().Energy_Target, kNeedleDocked.x, kNeedleDocked.y);
    ward.Props().Energy_Pipe_Move->setPosition(docked);
    ward.Props().Energy_Needle->setPosition(docked);
    ward.Props().Energy_Needle->setTexture(kNeedleIn);
    for (const EnergyPieceRow& row : kEnergyPieces) {
        (ward.Props().*(row.piece))->runAction(eng::Sequence::create({
            eng::DelayTime::create(kDripStays),
            eng::MoveTo::create(kDripLeaveTime, ward.design(kEnergyAwayX, row.shownAt.y)),
        }));
    }
    for (eng::Sprite* piece : {ward.Props().Energy_Pipe_Move, ward.Props().Energy_Needle}) {
        piece->stopAllActions();
        piece->runAction(eng::Sequence::create({
            eng::DelayTime::create(kDripStays),
            eng::MoveTo::create(kDripLeaveTime, kFarLowerLeft),
        }));
    }
    ward.Treatment_Mark(Hospital_View::Done_EnergyBottle);
    ward.EnergyBottleColorDisplay();
}

void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_EnergyBottle);
    if (ward.Hits(ward.Props().Energy_Needle, ward.Hints().Energy_Target)) return;
    ward.Props().Energy_Pipe_Move->setPosition(ward.parked());
    ward.Props().Energy_Needle->setPosition(ward.parked());
    for (const EnergyPieceRow& row : kEnergyPieces) {
        eng::Sprite* piece = ward.Props().*(row.piece);
        piece->stopAllActions();
        piece->runAction(eng::MoveTo::create(kEnergyAwayTime, ward.design(kEnergyAwayX, row.shownAt.y)));
    }
}

// The needle in, and the drink's frames after the first (a prop's own picture).
std::vector<std::string> picturesLater() {
    std::vector<std::string> names = {kNeedleIn};
    for (int i = kEnergyFrames.first + 1; i <= kEnergyFrames.last; ++i) {
        names.push_back(ward::numbered(kEnergyFrames.picture, i));
    }
    return names;
}

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    // make, member, picture, parked, at, anchor, depth, factor, flipX, opacity, visible
    {Make::Sprite, &WardProps::Energy_Pipe_Fix, "Energy_Bottle_Pipe_Fix.png", false, {-150, 365}, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Energy_Bottle, "Energy_Bottle.png", false, {-150, 570}, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Energy_Bottle_Fill, "Energy_Bottle1_Animation.png", false, {-150, 523}, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Energy_Clipart, kClipartAtRest, false, {-150, 570}, C, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Energy_Pipe_Move, "Energy_Bottle_Pipe_Move.png", true, N, {0.99f, 0.7f}, 50, 1, false, 255, true},
    {Make::Sprite, &WardProps::Energy_Needle, "Energy_Bottle_Needle0.png", true, N, {1, 0}, 50, 1, false, 255, true},
};

void startProps(Hospital_View& ward) {
    ward.Props().Energy_Animation = eng::Animation::create(ward::framesOf(kEnergyFrames), kEnergyFrames.delay);
    ward.Props().Energy_Animate = eng::Animate::create(ward.Props().Energy_Animation.get());
}

// Design units, per patient 1..6.
constexpr eng::Vec2 kMarkerAt[] = {{235, 450}, {235, 380}, {120, 440}, {208, 300}, {172, 435}, {220, 285}};
constexpr ward::ArrowRule kArrowLeftOfMarker{{-41.25f, 0}, {-56.25f, 0}, 0, false};

// Its marker and the arrow beside it.
constexpr ward::MarkerHint kHint{
    &WardHints::Energy_Target, ward::kCircleHint, ward::Pulse::B, kMarkerAt,
    &WardHints::Energy_Arrow, kArrowLeftOfMarker,
};

}  // namespace

void Hospital_View::Btn_EnergyBottleAction() {
    if (!Tool_Take(Tool_EnergyBottle)) return;
    Show_Target_Hint(Hints_.Energy_Target);
    Show_Arrow_Hint(Hints_.Energy_Arrow);
    Props_.Energy_Bottle_Fill->setColor(kWhite);
    Props_.Energy_Pipe_Fix->setColor(kWhite);
    Props_.Energy_Pipe_Move->setColor(kWhite);
    Props_.Energy_Clipart->setTexture(kClipartAtRest);
    for (const EnergyPieceRow& row : kEnergyPieces) {
        eng::Sprite* piece = Props_.*(row.piece);
        piece->stopAllActions();
        piece->runAction(eng::MoveTo::create(kEnergySlideTime, design(row.shownAt)));
    }
}

// --- its colour picker ---

void Hospital_View::EnergyBottleColorCreate() {
    buildPicker(*this, Pickers_.Energy_Picker(), kEnergyLayout, &Hospital_View::EnergyBottleColorSelectAction,
                &Hospital_View::EnergyBottleColorCloseAction);
}

void Hospital_View::EnergyBottleColorDisplay() {
    openPicker(*this, Pickers_.Energy_Picker());
    for (eng::Sprite* drink : {Props_.Energy_Bottle_Fill, Props_.Energy_Pipe_Fix, Props_.Energy_Pipe_Move}) drink->setColor(kDrinkWaiting);
}

void Hospital_View::EnergyBottleColorSelectAction(eng::Ref* sender) {
    if (!Pickers_.Energy_Picker().isOpen()) return;
    if (const int k = choiceOf(sender, kEnergyLayout)) {
        for (eng::Sprite* drink : {Props_.Energy_Bottle_Fill, Props_.Energy_Pipe_Fix, Props_.Energy_Pipe_Move}) {
            drink->setColor(kLiquidColours[k - 1]);
        }
        Props_.Energy_Clipart->setTexture(ward::numbered(kEnergyClipart, k));
    }
    EnergyBottleColorCloseAction();
}

void Hospital_View::EnergyBottleColorCloseAction() {
    if (!Pickers_.Energy_Picker().isOpen()) return;
    Show_Button(Hospital_View::Tool_EnergyBottle);
    // Only the drink's own animation restarts: the bottle's wait-and-leave
    // must go on, or the drink would stay behind when the bottle leaves.
    Props_.Energy_Bottle_Fill->stopAction(Props_.Energy_Animate.get());
    Props_.Energy_Bottle_Fill->runAction(Props_.Energy_Animate.get());
    Sound_Effect_Play_Action();  // the ouch the energy button asked for
    RemoveSplinters_Expression();
    closePicker(*this, Pickers_.Energy_Picker());
}

namespace ward_tools {

extern const WardTool kEnergyBottleTool;  // in the ward's table (WardTools.cpp)
const WardTool kEnergyBottleTool = {
    "EnergyBottle", Hospital_View::Tool_EnergyBottle,
    {"Energy_Bottle_Btn.png", 1.0f, 2, {400, -200}, {400, 90}, 1.0f, {400, -200}},
    kNoSound, Hospital_View::Sound_FirstOuch, ToolGuard::NeedleInPatient, false,
    [](Hospital_View& ward) { ward.Btn_EnergyBottleAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Marker, {0, 0}, 0, Hospital_View::Done_EnergyBottle, 6,
    picturesLater,
    ward::propsOf(kProps), 0, startProps, nullptr, &kHint,
};

}  // namespace ward_tools
