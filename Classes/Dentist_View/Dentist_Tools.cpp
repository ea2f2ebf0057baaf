// Dentist_View: the tools. First what each tool would work on next and its
// step, which asks the mouth (DentistTeeth), the face or the tray for its work
// and marks the work it finished; then the tool table, one row per tool (its
// shape in DentistToolTable.h) naming them; then the tools at work: at every
// move the tool in hand moves its tip, makes the patient cry when its row says
// it hurts, and takes its step. Also the three operations the steps
// schedule: the water in and out, and the drilled cavity's fade. Last, the
// game's dentist: the scene made with this table.
#include "Dentist_View.h"
#include "Dentist_View/DentistPatientTable.h"
#include "Dentist_View/DentistPictures.h"
#include "Dentist_View/DentistToolTable.h"
#include "Globals.h"
#include "SceneFactory.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "media/Audio.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"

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

const eng::Node* redEyeInReach(const Dentist_View& v) {
    for (const eng::Sprite* eye : {v.Face().Red_Eye_Left(), v.Face().Red_Eye_Right()}) {
        if (inReach(eye)) return eye;
    }
    return nullptr;
}

// The tools' steps: each asks the mouth, the face or the tray for its work at
// every move, and marks the work it finished.
using V = Dentist_View;

void brushStep(V& v) {
    if (v.Teeth().brush(v.Tray().Tool_Tip(V::ToothBrush))) v.Work_Done_By(V::ToothBrush);
}

void germsStep(V& v) {
    if (v.Teeth().wipeGerms(v.Tray().Tool_Tip(V::GermsRemover))) v.Work_Done_By(V::GermsRemover);
}

void greenStep(V& v) {
    if (v.Teeth().wipeGreenMarks(v.Tray().Tool_Tip(V::GreenMarkBrush))) v.Work_Done_By(V::GreenMarkBrush);
}

void cutterStep(V& v) {
    DentistTeeth& teeth = v.Teeth();
    teeth.clearPending();
    eng::Sprite* cutter = v.Tray().Tool_InUse(V::ToothCutter);
    for (int i = 1; i <= dentist::kTeeth; ++i) {
        if (const eng::Sprite* marker = teeth.markUnder(v.Tray().Tool_Tip(V::ToothCutter), i)) {
            const eng::Vec2 at = marker->getPosition();
            cutter->setPosition(at.x, at.y - dentist::kCutterBelowMarker * v.Scale_Y);
            cutter->stopAllActions();
            cutter->setTexture(dentist::kCutterOpen);
        } else if (teeth.loosenCutter()) {
            cutter->stopAllActions();  // one loop at a time
            cutter->runAction(v.Tray().Tool_Loop(V::ToothCutter));
        }
    }
}

void yellowStep(V& v) {
    if (v.Teeth().scrape(v.Tray().Tool_Tip(V::YellowMarkRemover))) v.Work_Done_By(V::YellowMarkRemover);
}

void drillStep(V& v) {
    const int j = v.Teeth().cavityUnder(v.Tray().Tool_Tip(V::BlackMarkDrill));
    if (j == 0 || !v.Tray().Drill_Ready()) return;
    v.Tray().setDrillReady(false);
    v.Teeth().drillCavity(j);
    v.unschedule(dentist::kDrillCavity);
    v.schedule(dentist::kDrillCavity, [&v](float) { v.Remove_Black_Mark(); }, dentist::kDrillTickTime);
}

void joinerStep(V& v) {
    if (v.Teeth().join(v.Tray().Tool_Tip(V::ToothJoiner)) == DentistTeeth::Joined::Whole) {
        v.Work_Done_By(V::ToothJoiner);
    }
}

void eyeDropStep(V& v) {
    v.Face().showOpenEye();
    const eng::Sprite* tip = v.Tray().Tool_Tip(V::EyeDropBottle);
    for (eng::Sprite* redEye : {v.Face().Red_Eye_Left(), v.Face().Red_Eye_Right()}) {
        if (boxesMeet(tip, redEye)) v.Drop_On_Red_Eye(V::EyeDropBottle, redEye, tip->getPosition());
    }
}

void showerStep(V& v) {
    const eng::Vec2 at = v.Design_Touch();
    if (at.x < dentist::kShowerMaxX && at.y < dentist::kShowerMaxY) {
        v.Tray().Tool_InUse(V::WaterShower)->setPosition(v.Touch_Point());
        if (dentist::kSprayRegion.contains(at)) {
            v.Tray().showSpray(v.Touch_Point() + v.design(dentist::kSprayOffset));
        } else {
            v.Tray().hideSpray();
        }
    }
    v.Run_Water(dentist::kGetWater, dentist::kFillRegion.contains(at), &V::Get_Water_In_Mouth);
}

void saverStep(V& v) {
    const eng::Vec2 at = v.Design_Touch();
    if (at.x > dentist::kSaverMinX && at.y < dentist::kSaverMaxY) {
        v.Tray().Tool_InUse(V::WaterSaver)->setPosition(v.Touch_Point());
    }
    v.Run_Water(dentist::kEmptyWater, dentist::kEmptyRegion.contains(at), &V::Water_Out_From_Mouth);
}

// What the tools build with them.
void addGreenMarks(V& v) { v.Teeth().addGreenMarks(); }
void addMarkersAndChoices(V& v) { v.Teeth().addMarkersAndChoices(); }
void addYellowMarks(V& v) { v.Teeth().addYellowMarks(); }
void addBlackMarks(V& v) { v.Teeth().addBlackMarks(); }
void addJoinAndBrokenTooth(V& v) { v.Teeth().addJoinAndBrokenTooth(); }
void addSpray(V& v) { v.Tray().addSpray(v, v); }

}  // namespace

namespace dentist {

namespace {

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
const ToolRow kRows[] = {
    {V::ToothBrush,
     {"Tooth Brush1.png", {85, 130}, 0.5f, 0, nullptr, Grip::TrayPicture, {}},
     {"Tooth Brush2.png", 0, {0, 0}, Carry::Finger, {}},
     {TipSize::Layout, 1, {30, 200}, true},
     false, true, nullptr, "hint8.png", nullptr, nullptr, brushStep,
     {5.5f, false, {}, dirtyTooth}},
    {V::GermsRemover,
     {"Germs Remover.png", {160, 130}, 1.0f, 0, nullptr, Grip::TrayPicture, {}},
     {"Germs Remover.png", -45, {0, 0}, Carry::Finger, {}},
     {TipSize::Layout, 1, {-125, 150}, true},
     false, true, nullptr, "Hint_Image7.png", nullptr, nullptr, germsStep,
     {13.0f, false, {}, germ}},
    {V::GreenMarkBrush,
     {"Green Mark Brush.png", {220, 130}, 1.5f, 0, nullptr, Grip::TrayPicture, {}},
     {"Green Mark Brush1.png", 0, {0, 0}, Carry::Finger, {}},
     {TipSize::Mean, 0.5f, {15, 180}, true},
     false, false, nullptr, "Hint_Image5.png", addGreenMarks, greenMarkPictures, greenStep,
     {5.5f, false, {}, greenMark}},
    {V::ToothCutter,
     {"Tooth_Cutter1.png", {320, 130}, 2.0f, 0, nullptr, Grip::TrayPicture, {}},
     {"Tooth_Cutter2.png", 0, {0.5f, 0}, Carry::Finger, {kCutterOpen, kCutterShut}},
     {TipSize::Cutter, 1, {0, 130}, true},
     true, false, nullptr, "Hint_Image2.png", addMarkersAndChoices, cutterPictures, cutterStep,
     {0.5f, false, {}, decayedTooth}},
    {V::YellowMarkRemover,
     {"Yellow_Mark_Remover.png", {400, 130}, 2.5f, 0, nullptr, Grip::TrayPicture, {}},
     {"Yellow_Mark_Remover.png", 0, {0.5f, 0}, Carry::FingerTilted, {}},
     {TipSize::Mean, 0.3f, {-148, 120}, true},
     false, false, nullptr, "Hint_Image3.png", addYellowMarks, yellowMarkPictures, yellowStep,
     {5.8f, false, {}, yellowMark}},
    {V::BlackMarkDrill,
     {"Black Mark Drill.png", {500, 130}, 3.0f, 0, nullptr, Grip::TrayPicture, {}},
     {"Black Mark Drill.png", 0, {0.5f, 0}, Carry::FingerTilted, {}},
     {TipSize::Mean, 0.3f, {-148, 120}, true},
     true, false, nullptr, "Hint_Image6.png", addBlackMarks, blackMarkPictures, drillStep,
     {1.0f, false, {}, blackMark}},
    {V::ToothJoiner,
     {"Tooth Joiner.png", {600, 130}, 3.5f, 0, nullptr, Grip::TrayPicture, {}},
     {"Tooth Joiner.png", 0, {0.5f, 0}, Carry::FingerTilted, {}},
     {TipSize::Mean, 0.2f, {-148, 145}, true},
     true, true, nullptr, "Hint_Image8.png", addJoinAndBrokenTooth, joinPictures, joinerStep,
     {0.5f, false, {}, joinPoint}},
    {V::EyeDropBottle,
     {"Blood_Bottle1.png", {700, 130}, 4.0f, 0, "Blood_Bottle2.png", Grip::TrayPicture, {}},
     {"Blood Brush.png", 0, {1, 1}, Carry::Finger, {}},
     {TipSize::Mean, 0.5f, {-80, -80}, true},
     false, false, nullptr, "hint7.png", nullptr, nullptr, eyeDropStep,
     {0.5f, false, {}, redEyeInReach}},
    {V::WaterShower,
     {"Water_Shower.png", {-20, 118}, kFixed, 25, nullptr, Grip::TouchArea, {32, 387}},
     {"Water_Shower.png", 0, {0.3f, 0.85f}, Carry::OwnStep, {}},
     {TipSize::Mean, 0.5f, {0, 0}, false},
     false, true, kGetWater, nullptr, addSpray, sprayPictures, showerStep,
     {5.5f, true, {300, 420}, nullptr}},
    {V::WaterSaver,
     {"Water_Saver.png", {762, 82}, kFixed, 0, nullptr, Grip::TouchArea, {705, 332}},
     {"Water_Saver.png", 0, {0.3f, 0.95f}, Carry::OwnStep, {}},
     {TipSize::Mean, 0.5f, {0, 0}, false},
     false, true, kEmptyWater, nullptr, nullptr, nullptr, saverStep,
     {5.5f, true, {450, 500}, nullptr}},
};

}  // namespace

const ToolList& dentistTools() {
    static const ToolList kTools = [] {
        ToolList tools;
        for (const ToolRow& row : kRows) tools.push_back(&row);
        return tools;
    }();
    return kTools;
}

}  // namespace dentist

// The game's dentist is the scene made with the game's tools.
eng::Scene* Dentist_View::scene() { return sceneHolding(create()); }

Dentist_View* Dentist_View::create() { return createWithTools(dentist::dentistTools()); }

void Dentist_View::Work_Tool(const dentist::ToolRow& row) {
    if (row.tip.moves) tray_.moveTip(row, touch_);
    if (row.painful) Crying_Check();
    row.step(*this);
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
        unschedule(dentist::kDrillCavity);
        break;
    case DentistTeeth::Drilled::Gone:
        Work_Done_By(BlackMarkDrill);
        unschedule(dentist::kDrillCavity);
        eng::Audio::current().stopAllEffects();
        tray_.setDrillReady(true);
        break;
    case DentistTeeth::Drilled::Fading:
        break;
    }
}
