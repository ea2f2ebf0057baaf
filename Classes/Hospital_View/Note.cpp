// Hospital_View: opening and closing the patient note (WardNote), the sixteen done flags, the
// progress counter that judges the injuries once a second, and the
// level-complete panel (decoded ahead once few treatments are left) that
// leaves for patient selection 5 s later.
#include <algorithm>

#include "Globals.h"
#include "Hospital_View.h"
#include "Hospital_View/NoteData.h"
#include "Hospital_View/WardTool.h"
#include "ScenePictures.h"
#include "core/Menu.h"
#include "media/Audio.h"
#include "media/PictureLoader.h"
#include "media/Sprite.h"

namespace {

// Opening the note locks the ward's touches, tool buttons and page arrows, and closing it gives
// them back. The scheduled counter adds to the rub counts of the wounds and the hand, fades them
// by table, and reads opacity 0 as healed. A healed injury goes through Treatment_Mark, which sets
// its done flag and ticks the note. When every flag is set, the counter clears the ward's timers,
// itself included, and has the level-complete panel built.
constexpr const char* kCounterKey = "Injury_Remover_Counter";

// The opacity a fade table gives for `count`, or `current` when it gives none.
template <std::size_t N>
uint8_t fadedOpacity(const ward::FadeStep (&steps)[N], int count, uint8_t current) {
    // For a wound, count 4 gives 200 and count 5 matches no step, so the opacity stays as it was.
    for (const ward::FadeStep& step : steps) {
        if (step.count == count) return step.opacity;
    }
    return current;
}

}  // namespace

void Hospital_View::Note_Create() {
    Note_.build(*this, *this, [this] { PatientDesiesNote_Close_Action(); });
}

void Hospital_View::Note_Button_Create() {
    Note_.buildButton(*this, *this, [this] { Btn_PatientDesiesNoteAction(); });
}

void Hospital_View::Btn_PatientDesiesNoteAction() {
    Stop_All_Button_Action();
    setTouchEnabled(false);
    Enable_Disable_Button(false);
    Shelf_.Next_Panel()->setTouchEnabled(false);
    Shelf_.Previous_Panel()->setTouchEnabled(false);
    HideMenu();
    Note_.open();
}

void Hospital_View::PatientDesiesNote_Close_Action() {
    Stop_All_Button_Action();
    // Once the level is complete the ward stays closed to touches, note or not.
    if (!Level_Complete_) setTouchEnabled(true);
    Enable_Disable_Button(true);
    Shelf_.Next_Panel()->setTouchEnabled(true);
    Shelf_.Previous_Panel()->setTouchEnabled(true);
    Button_Display(Shelf_.Shelf_Page());
    Note_.close();
}

void Hospital_View::Note_Tick_Mark(int tick) { Note_.markTick(tick); }

uint64_t Hospital_View::doneFlags() const {
    uint64_t flags = 0;
    // Bit i stands for treatment i, so treatments 0 and 3 alone give 9. The one is 64 bits wide so
    // that the shift is not done in a plain int.
    for (std::size_t i = 0; i < Progress_.Treatment_Done.size(); ++i)
        if (Progress_.Treatment_Done[i]) flags |= uint64_t{1} << i;
    return flags;
}

void Hospital_View::Treatment_Mark(int treatment) {
    // A number off the list does nothing at all: no tick, no flag.
    if (treatment < 0 || treatment >= static_cast<int>(Progress_.Treatment_Done.size())) return;
    for (const ward_tools::WardTool* tool : Tools) {
        // Tools may share a treatment, and each one's tick is then marked. The counter calls this
        // again every second for an injury that stays healed, so marking has to bear repeats.
        if (tool->treatment == treatment) Note_Tick_Mark(tool->noteTick);
    }
    Progress_.Treatment_Done[treatment] = true;
    // Counted after the flag is set, so this treatment is included: with sixteen flags, the
    // thirteenth leaves 3 and meets the limit. The endNear test then lets planGrew run once a
    // visit, as init clears the mark.
    const int left = static_cast<int>(Progress_.Treatment_Done.size()) - Done_Count();
    if (left <= ward::kTreatmentsLeftWhenEndNear && !ScenePictures::endNear(className())) {
        ScenePictures::setEndNear(className(), true);
        eng::PictureLoader::instance().planGrew();
    }
}

bool Hospital_View::Is_Done(int treatment) const {
    return treatment >= 0 && treatment < static_cast<int>(Progress_.Treatment_Done.size()) && Progress_.Treatment_Done[treatment];
}

int Hospital_View::Done_Count() const {
    return static_cast<int>(std::count(Progress_.Treatment_Done.begin(), Progress_.Treatment_Done.end(), true));
}

bool Hospital_View::Is_Splinter_Out(int i) const { return i >= 0 && i < kSplinters && Progress_.Splinter_Removed[i]; }

void Hospital_View::Splinter_Out(int i) {
    if (i >= 0 && i < kSplinters) Progress_.Splinter_Removed[i] = true;
}

int Hospital_View::Wound_Rubs(int i) const { return i >= 0 && i < kWounds ? Progress_.Wound_Rub_Count[i] : 0; }

bool Hospital_View::All_Treatments_Done() const {
    for (bool done : Progress_.Treatment_Done) {
        if (!done) return false;
    }
    return true;
}

void Hospital_View::Injury_Remover_Counter() {
    bool allPulled = true;
    for (bool removed : Progress_.Splinter_Removed) allPulled = allPulled && removed;
    if (allPulled) Treatment_Mark(Done_Splinters);

    // Counting comes before judging, so a wound that reaches its last count is marked done in the
    // same call.
    Count_Bandages_On_Wounds();
    bool allHealed = true;
    for (eng::Sprite* wound : Props_.Wound) allHealed = allHealed && wound->getOpacity() == 0;
    if (allHealed) Treatment_Mark(Done_Wounds);

    Count_Plaster_On_Hand();
    if (Props_.Plaster_Problem->getOpacity() == 0) Treatment_Mark(Done_Hand);

    // The two eyes are one treatment, done only when both have faded out.
    if (Props_.Eye_Injury_1->getOpacity() == 0 && Props_.Eye_Injury_2->getOpacity() == 0) Treatment_Mark(Done_Eyes);

    if (All_Treatments_Done()) Level_Complete_Begin();
}

void Hospital_View::Healed_Pulse(eng::Node* node, float peak) {
    // Old actions go first, so that no earlier scaling or movement works against the pulse.
    node->stopAllActions();
    node->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(ward::kHealedPulseTime, Scale_X, Scale_Y),
        eng::ScaleTo::create(ward::kHealedPulseTime, mean(peak)),
    })));
}

void Hospital_View::Count_Bandages_On_Wounds() {
    for (int i = 0; i < kWounds; ++i) {
        eng::Sprite* wound = Props_.Wound[i];
        // Next_Bandage_Tag is the next free tag, so the walk runs from the newest piece down to
        // the first. Each piece on the wound adds one: two pieces heal it in ten counts instead of
        // twenty.
        for (int tag = Tool_State_.Next_Bandage_Tag - 1; tag >= kFirstBandageTag; --tag) {
            eng::Node* piece = getChildByTag(tag);
            if (!Hits(piece, wound)) continue;
            ++Progress_.Wound_Rub_Count[i];
            // Equality holds for one count only, so the pulse starts once, on the piece that
            // brought the wound to 20. The test sits inside the loop over pieces, so no count is
            // jumped over even when several lie on the wound.
            if (Progress_.Wound_Rub_Count[i] == ward::kWoundHealedCount) {
                wound->setOpacity(0);
                Healed_Pulse(piece, ward::kWoundPulsePeak);
            }
            wound->setOpacity(fadedOpacity(ward::kWoundFade, Progress_.Wound_Rub_Count[i], wound->getOpacity()));
        }
    }
}

void Hospital_View::Count_Plaster_On_Hand() {
    // Leaving here keeps the count reached so far, so the plaster's time on the hand need not be
    // unbroken.
    if (!Props_.Hand_Plaster->isVisible() || !Hits(Props_.Plaster_Problem, Props_.Hand_Plaster)) {
        return;
    }
    ++Progress_.Plaster_Rub_Count;
    // The hand fades a step every third count, from 225 at 3 to 0 at 30, the count at which the
    // plaster and Plaster_Imoji begin to pulse.
    Props_.Plaster_Problem->setOpacity(fadedOpacity(ward::kHandFade, Progress_.Plaster_Rub_Count, Props_.Plaster_Problem->getOpacity()));
    if (Progress_.Plaster_Rub_Count == ward::kHandHealedCount) {
        Healed_Pulse(Props_.Hand_Plaster, ward::kHandPulsePeak);
        Healed_Pulse(Props_.Plaster_Imoji, ward::kHandPulsePeak);
    }
}

void Hospital_View::Level_Complete_Begin() {
    // Nothing of the ward runs on: no counter, no pending face change, no
    // sound left looping from the tool in hand.
    unscheduleAllSelectors();
    stopAllActions();
    eng::Audio::current().stopAllEffects();
    // From here on, closing the note no longer turns the ward's touches back on.
    Level_Complete_ = true;
    // Built after the timers are cleared, so the panel's own closing timer is not among them.
    LVL_Complete_Create();
    setTouchEnabled(false);
}

void Hospital_View::LVL_Complete_Create() {
    // The panel schedules LVL_Complete_Close 5 s from now.
    LVL_Panel_Build(this, LevelCompleteDepartment::Ward, *this, Patient_Selection_Global,
                    [this] { LVL_Complete_Close(); });
}

void Hospital_View::Injury_Remover_Counter_Start() {
    // The elapsed time is ignored and each call counts as one step, so rub counts equal seconds
    // only while kProgressInterval is 1.
    schedule(kCounterKey, [this](float) { Injury_Remover_Counter(); }, ward::kProgressInterval);
}
