// Dentist_View: the tools. First the tool table, one row per tool (its shape
// in DentistToolTable.h), then the tools at work: at every move the tool in
// hand moves its tip, makes the patient cry when its row says it hurts, and
// takes its own step, the one its row names, which asks the mouth
// (DentistTeeth) to change and marks the work it finished. Also the three
// operations the steps schedule: the water in and out, and the drilled
// cavity's fade.
#include "Dentist_View.h"
#include "Dentist_View/DentistPatientTable.h"
#include "Dentist_View/DentistPictures.h"
#include "Dentist_View/DentistToolTable.h"
#include "Globals.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "media/Audio.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "services/Random.h"

namespace {

using scene_geometry::boxesMeet;

// The work spots: what each tool would work on next, the first still there.
using Row = DentistTeeth::ToothRow;

// A piece an automated player can reach: shown, not faded out, not parked.
bool inReach(const eng::Node* n) {
    return n && n->isVisible() && n->getOpacity() > 0 && n->getPositionX() < SceneLayout::kParkedX;
}

// The first of the pieces 1..count of one kind, read through `piece`.
const eng::Node* firstInReach(const DentistTeeth& teeth, eng::Sprite* (DentistTeeth::*piece)(int) const, int count) {
    for (int k = 1; k <= count; ++k) {
        if (inReach((teeth.*piece)(k))) return (teeth.*piece)(k);
    }
    return nullptr;
}

// The white picture of the first tooth, upper row first, that `wanted` picks.
const eng::Node* firstTooth(const DentistTeeth& teeth, bool (*wanted)(const DentistTeeth&, Row, int)) {
    for (Row row : {DentistTeeth::Upper, DentistTeeth::Lower}) {
        for (int i = 1; i <= dentist::kTeeth; ++i) {
            if (wanted(teeth, row, i)) return teeth.White_Tooth(row, i);
        }
    }
    return nullptr;
}

const eng::Node* dirtyTooth(const Dentist_View& v) {
    return firstTooth(v.Teeth(), [](const DentistTeeth& t, Row row, int i) {
        return t.White_Tooth(row, i)->isVisible() && t.White_Tooth(row, i)->getOpacity() < 255;
    });
}

const eng::Node* decayedTooth(const Dentist_View& v) {
    return firstTooth(v.Teeth(), [](const DentistTeeth& t, Row row, int i) {
        return t.White_Tooth(row, i)->isVisible() && t.Gray_Tooth(row, i)->getOpacity() == 255;
    });
}

const eng::Node* germ(const Dentist_View& v) { return firstInReach(v.Teeth(), &DentistTeeth::Germ, dentist::kGerms); }
const eng::Node* greenMark(const Dentist_View& v) {
    return firstInReach(v.Teeth(), &DentistTeeth::Green_Mark, dentist::kGreenMarks);
}
const eng::Node* yellowMark(const Dentist_View& v) {
    return firstInReach(v.Teeth(), &DentistTeeth::Yellow_Mark, dentist::kYellowMarks);
}
const eng::Node* blackMark(const Dentist_View& v) {
    return firstInReach(v.Teeth(), &DentistTeeth::Black_Mark, dentist::kBlackMarks);
}

const eng::Node* joinPoint(const Dentist_View& v) {
    const eng::Sprite* next = v.Teeth().Join_Point(v.Teeth().Join_Step());
    return inReach(next) ? next : nullptr;
}

const eng::Node* redEye(const Dentist_View& v) {
    for (const eng::Sprite* eye : {v.Face().Red_Eye_Left(), v.Face().Red_Eye_Right()}) {
        if (inReach(eye)) return eye;
    }
    return nullptr;
}

}  // namespace

namespace dentist {

using V = Dentist_View;

// One row per tool, in tool order; each names the step below it works with.
//   tool
//   tray: picture, place, slide delay, turn, picture at work, grip, touch area
//   in use: picture, turn, anchor, carry, loop frames
//   tip: size, factor, offset from the finger, moves
//   painful, quiets the drill, work schedule, hint, built with it and its pictures, step
//   automated play: hold, fixed finger, work spot
// The holds are long enough for one piece of work: 51 brush moves whiten a
// tooth, 128 wipes take a germ, 54 scrapes break a stain, 26 water levels at
// 0.2 s fill or empty the mouth; the cut opens the choices, the drill goes on
// after the lift, the joiner takes one point at a time, the eye clears 2 s
// after the drop. The shower sprays and fills the mouth from its finger, the
// saver empties it from its own.
const ToolRow ToolTable::kRows[kToolCount] = {
    {V::ToothBrush,
     {"Tooth Brush1.png", {85, 130}, 0.5f, 0, nullptr, Grip::TrayPicture, {}},
     {"Tooth Brush2.png", 0, {0, 0}, Carry::Finger, {}},
     {TipSize::Layout, 1, {30, 200}, true},
     false, true, nullptr, "hint8.png", nullptr, nullptr, &V::Brush_Step,
     {5.5f, false, {}, dirtyTooth}},
    {V::GermsRemover,
     {"Germs Remover.png", {160, 130}, 1.0f, 0, nullptr, Grip::TrayPicture, {}},
     {"Germs Remover.png", -45, {0, 0}, Carry::Finger, {}},
     {TipSize::Layout, 1, {-125, 150}, true},
     false, true, nullptr, "Hint_Image7.png", nullptr, nullptr, &V::Germs_Step,
     {13.0f, false, {}, germ}},
    {V::GreenMarkBrush,
     {"Green Mark Brush.png", {220, 130}, 1.5f, 0, nullptr, Grip::TrayPicture, {}},
     {"Green Mark Brush1.png", 0, {0, 0}, Carry::Finger, {}},
     {TipSize::Mean, 0.5f, {15, 180}, true},
     false, false, nullptr, "Hint_Image5.png", &V::Build_Green_Marks, greenMarkPictures, &V::Green_Step,
     {5.5f, false, {}, greenMark}},
    {V::ToothCutter,
     {"Tooth_Cutter1.png", {320, 130}, 2.0f, 0, nullptr, Grip::TrayPicture, {}},
     {"Tooth_Cutter2.png", 0, {0.5f, 0}, Carry::Finger, {kCutterOpen, kCutterShut}},
     {TipSize::Cutter, 1, {0, 130}, true},
     true, false, nullptr, "Hint_Image2.png", &V::Build_Markers_And_Choices, cutterPictures, &V::Cutter_Step,
     {0.5f, false, {}, decayedTooth}},
    {V::YellowMarkRemover,
     {"Yellow_Mark_Remover.png", {400, 130}, 2.5f, 0, nullptr, Grip::TrayPicture, {}},
     {"Yellow_Mark_Remover.png", 0, {0.5f, 0}, Carry::FingerTilted, {}},
     {TipSize::Mean, 0.3f, {-148, 120}, true},
     false, false, nullptr, "Hint_Image3.png", &V::Build_Yellow_Marks, yellowMarkPictures, &V::Yellow_Step,
     {5.8f, false, {}, yellowMark}},
    {V::BlackMarkDrill,
     {"Black Mark Drill.png", {500, 130}, 3.0f, 0, nullptr, Grip::TrayPicture, {}},
     {"Black Mark Drill.png", 0, {0.5f, 0}, Carry::FingerTilted, {}},
     {TipSize::Mean, 0.3f, {-148, 120}, true},
     true, false, nullptr, "Hint_Image6.png", &V::Build_Black_Marks, blackMarkPictures, &V::Drill_Step,
     {1.0f, false, {}, blackMark}},
    {V::ToothJoiner,
     {"Tooth Joiner.png", {600, 130}, 3.5f, 0, nullptr, Grip::TrayPicture, {}},
     {"Tooth Joiner.png", 0, {0.5f, 0}, Carry::FingerTilted, {}},
     {TipSize::Mean, 0.2f, {-148, 145}, true},
     true, true, nullptr, "Hint_Image8.png", &V::Build_Join_And_Broken_Tooth, joinPictures, &V::Joiner_Step,
     {0.5f, false, {}, joinPoint}},
    {V::EyeDropBottle,
     {"Blood_Bottle1.png", {700, 130}, 4.0f, 0, "Blood_Bottle2.png", Grip::TrayPicture, {}},
     {"Blood Brush.png", 0, {1, 1}, Carry::Finger, {}},
     {TipSize::Mean, 0.5f, {-80, -80}, true},
     false, false, nullptr, "hint7.png", nullptr, nullptr, &V::Eye_Drop_Step,
     {0.5f, false, {}, redEye}},
    {V::WaterShower,
     {"Water_Shower.png", {-20, 118}, kFixed, 25, nullptr, Grip::TouchArea, {32, 387}},
     {"Water_Shower.png", 0, {0.3f, 0.85f}, Carry::OwnStep, {}},
     {TipSize::Mean, 0.5f, {0, 0}, false},
     false, true, kGetWater, nullptr, &V::Add_Spray, sprayPictures, &V::Shower_Step,
     {5.5f, true, {300, 420}, nullptr}},
    {V::WaterSaver,
     {"Water_Saver.png", {762, 82}, kFixed, 0, nullptr, Grip::TouchArea, {705, 332}},
     {"Water_Saver.png", 0, {0.3f, 0.95f}, Carry::OwnStep, {}},
     {TipSize::Mean, 0.5f, {0, 0}, false},
     false, true, kEmptyWater, nullptr, nullptr, nullptr, &V::Saver_Step,
     {5.5f, true, {450, 500}, nullptr}},
};

}  // namespace dentist

void Dentist_View::Work_Tool(const dentist::ToolRow& row) {
    if (row.tip.moves) tray_.moveTip(row, touch_);
    if (row.painful) Crying_Check();
    (this->*row.step)();
}

void Dentist_View::Brush_Step() {
    if (teeth_.brush(tray_.Tool_Tip(ToothBrush))) Work_Done_By(ToothBrush);
}

void Dentist_View::Germs_Step() {
    if (teeth_.wipeGerms(tray_.Tool_Tip(GermsRemover))) Work_Done_By(GermsRemover);
}

void Dentist_View::Green_Step() {
    if (teeth_.wipeGreenMarks(tray_.Tool_Tip(GreenMarkBrush))) Work_Done_By(GreenMarkBrush);
}

void Dentist_View::Cutter_Step() {
    teeth_.clearPending();
    eng::Sprite* cutter = tray_.Tool_InUse(ToothCutter);
    for (int i = 1; i <= dentist::kTeeth; ++i) {
        if (const eng::Sprite* marker = teeth_.markUnder(tray_.Tool_Tip(ToothCutter), i)) {
            const eng::Vec2 at = marker->getPosition();
            cutter->setPosition(at.x, at.y - dentist::kCutterBelowMarker * Scale_Y);
            cutter->stopAllActions();
            cutter->setTexture(dentist::kCutterOpen);
        } else if (teeth_.loosenCutter()) {
            cutter->stopAllActions();  // one loop at a time
            cutter->runAction(tray_.Tool_Loop(ToothCutter));
        }
    }
}

void Dentist_View::Yellow_Step() {
    if (teeth_.scrape(tray_.Tool_Tip(YellowMarkRemover))) Work_Done_By(YellowMarkRemover);
}

void Dentist_View::Drill_Step() {
    const int j = teeth_.cavityUnder(tray_.Tool_Tip(BlackMarkDrill));
    if (j == 0 || !tray_.Drill_Ready()) return;
    tray_.setDrillReady(false);
    teeth_.drillCavity(j);
    unschedule("Remove_Black_Mark");
    schedule("Remove_Black_Mark", [this](float) { Remove_Black_Mark(); }, dentist::kDrillTickTime);
}

void Dentist_View::Joiner_Step() {
    if (teeth_.join(tray_.Tool_Tip(ToothJoiner)) == DentistTeeth::Joined::Whole) Work_Done_By(ToothJoiner);
}

void Dentist_View::Eye_Drop_Step() {
    face_.showOpenEye();
    const eng::Sprite* tip = tray_.Tool_Tip(EyeDropBottle);
    for (eng::Sprite* redEye : {face_.Red_Eye_Left(), face_.Red_Eye_Right()}) {
        if (boxesMeet(tip, redEye)) Drop_On_Red_Eye(redEye, tip->getPosition());
    }
}

void Dentist_View::Shower_Step() {
    const eng::Vec2 at = Design_Touch();
    if (at.x < dentist::kShowerMaxX && at.y < dentist::kShowerMaxY) {
        tray_.Tool_InUse(WaterShower)->setPosition(touch_);
        if (dentist::kSprayRegion.contains(at)) {
            tray_.showSpray(touch_ + design(dentist::kSprayOffset));
        } else {
            tray_.hideSpray();
        }
    }
    Run_Water(dentist::kGetWater, dentist::kFillRegion.contains(at), &Dentist_View::Get_Water_In_Mouth);
}

void Dentist_View::Saver_Step() {
    const eng::Vec2 at = Design_Touch();
    if (at.x > dentist::kSaverMinX && at.y < dentist::kSaverMaxY) tray_.Tool_InUse(WaterSaver)->setPosition(touch_);
    Run_Water(dentist::kEmptyWater, dentist::kEmptyRegion.contains(at), &Dentist_View::Water_Out_From_Mouth);
}

void Dentist_View::Run_Water(const char* key, bool on, void (Dentist_View::*step)()) {
    unschedule(key);
    if (on) schedule(key, [this, step](float) { (this->*step)(); }, dentist::kWaterStepTime);
}

void Dentist_View::Crying_Check() {
    if (face_.Cry_State() != 1 || !(Design_Touch().y > dentist::kCryLine)) return;
    Eye_Animation_Cry();
    unschedule("Eye_Animation_Normal");
    face_.markCrying();
}

void Dentist_View::Get_Water_In_Mouth() {
    if (teeth_.Water_Level() >= dentist::kWaterLevels) {
        unschedule(dentist::kGetWater);
        return;
    }
    if (teeth_.raiseWater()) Work_Done_By(WaterShower);
}

void Dentist_View::Water_Out_From_Mouth() {
    // At level 1 it keeps running, showing the empty mouth, until the touch
    // ends or the saver leaves the mouth.
    if (teeth_.lowerWater()) Work_Done_By(WaterSaver);
}

void Dentist_View::Remove_Black_Mark() {
    switch (teeth_.drill()) {
    case DentistTeeth::Drilled::NoCavity:
        unschedule("Remove_Black_Mark");
        break;
    case DentistTeeth::Drilled::Gone:
        Work_Done_By(BlackMarkDrill);
        unschedule("Remove_Black_Mark");
        eng::Audio::current().stopAllEffects();
        tray_.setDrillReady(true);
        break;
    case DentistTeeth::Drilled::Fading:
        break;
    }
}
