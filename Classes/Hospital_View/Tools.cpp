// Hospital_View: the sixteen tool buttons. A button fires when a touch begins
// on it and puts its tool in the hand: the hand is emptied, the shelf locked,
// the button hidden, the tool's hints shown and its props readied. The same
// touch then drags the tool (Touch.cpp) and its end puts it away again.
#include <string>

#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/ToolReachData.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kArrowFadeTime = 3.0f;       // seconds: an arrow hint fades out over this
constexpr float kMonitorSlideTime = 0.5f;    // seconds
constexpr eng::Vec2 kHeartbeatLabelAt{535, 325};  // design units: the number on the monitor
constexpr eng::Vec2 kMonitorAt{620, 325};         // design units: the monitor, on screen
constexpr float kEnergySlideTime = 0.5f;     // seconds
constexpr eng::Color3B kWhite{255, 255, 255};

}  // namespace

// --- the shared steps ---

bool Hospital_View::Tool_Take(int tool) {
    // Returns true only when the tool is really in the hand; the button steps below stop at false,
    // before they touch hints or props.
    const ToolButtonRow* row = toolButtonRow(static_cast<Tool>(tool));
    if (!row) return false;
    if (row->soundBeforeClear != kNoSound) Sound_Request[row->soundBeforeClear] = true;
    // The hand is emptied before the guards are asked, so even a refused press puts down the
    // previous tool. A refusal leaves the shelf unlocked by this step and the button showing.
    Stop_All_Button_Action();
    if (row->soundAfterClear != kNoSound) Sound_Request[row->soundAfterClear] = true;
    if (row->guard == ToolGuard::PlasterOnHand && Hand_Plaster->isVisible()) return false;
    if (row->guard == ToolGuard::NeedleInPatient && Hits(Energy_Needle, Energy_Target)) return false;
    Enable_Disable_Button(false);
    if (!row->buttonStays) (this->*(row->menu))->setVisible(false);
    // Set after the clearing step, which would otherwise wipe it out again.
    Tool_Active[tool] = true;
    return true;
}

void Hospital_View::Show_Target_Hint(eng::Node* target) {
    target->setVisible(true);
    target->setOpacity(255);
}

void Hospital_View::Show_Arrow_Hint(eng::Node* arrow) {
    arrow->setVisible(true);
    // An earlier fade leaves the arrow at opacity 0 though still marked visible, so both must be
    // set before it can fade again.
    arrow->setOpacity(255);
    arrow->runAction(eng::FadeOut::create(kArrowFadeTime));
}

void Hospital_View::Hide_Arrows_Over_Bandaged_Wounds() {
    // Walks the tags given out so far, newest first, and skips those with no piece behind them. It
    // hides arrows and shows none, so callers must run it after showing theirs. One piece may
    // cover several wounds.
    for (int tag = Next_Bandage_Tag - 1; tag >= kFirstBandageTag; --tag) {
        eng::Node* piece = Bandage_Piece(tag);
        if (!piece) continue;
        for (int i = 0; i < kWounds; ++i) {
            if (Hits(piece, Wound[i])) Wound_Arrow[i]->setVisible(false);
        }
    }
}

// --- the sixteen buttons ---

void Hospital_View::Btn_XRayAction() { Tool_Take(Tool_XRay); }

void Hospital_View::Btn_StethoscopeAction() {
    if (!Tool_Take(Tool_Stethoscope)) return;
    Show_Target_Hint(Stethoscope_Target);
    Show_Arrow_Hint(Stethoscope_Arrow);
    // Stethoscope_Drag accepts a hit only at zero.
    Heartbeat_Count = 0;
    Heartbeat_Label->setString("00");
    // Put-away may still be sliding the label and the monitor out. Stopping that first keeps two
    // moves from pulling at the same node.
    Heartbeat_Label->stopAllActions();
    Heartbeat_Label->runAction(eng::MoveTo::create(kMonitorSlideTime, design(kHeartbeatLabelAt)));
    Tv_Screen->stopAllActions();
    Tv_Screen->runAction(eng::MoveTo::create(kMonitorSlideTime, design(kMonitorAt)));
    // Runs beside the slide until Stethoscope_Put_Away stops it.
    Tv_Screen->runAction(Tv_Forever.get());
}

void Hospital_View::Btn_BloodPressorAction() {
    if (!Tool_Take(Tool_BloodPressure)) return;
    Show_Target_Hint(BloodPressure_Target);
    Show_Arrow_Hint(BloodPressure_Arrow);
}

void Hospital_View::Btn_ShockAction() {
    if (!Tool_Take(Tool_Shock)) return;
    for (int i = 0; i < 2; ++i) {
        Show_Target_Hint(Shock_Target[i]);
        Show_Arrow_Hint(Shock_Arrow[i]);
    }
}

void Hospital_View::Btn_EnergyBottleAction() {
    if (!Tool_Take(Tool_EnergyBottle)) return;
    Show_Target_Hint(Energy_Target);
    Show_Arrow_Hint(Energy_Arrow);
    // Colours and clipart go back to their starting look on each press, so an earlier choice does
    // not carry over.
    Energy_Bottle_Fill->setColor(kWhite);
    Energy_Pipe_Fix->setColor(kWhite);
    Energy_Pipe_Move->setColor(kWhite);
    Energy_Clipart->setTexture("EnergyBottle0_Clipart.png");
    for (const EnergyPieceRow& row : kEnergyPieces) {
        eng::Sprite* piece = this->*(row.piece);
        // Cancels a slide out still under way, or a departure still waiting from an earlier drip.
        piece->stopAllActions();
        piece->runAction(eng::MoveTo::create(kEnergySlideTime, design(row.shownAt)));
    }
}

void Hospital_View::Btn_ThermometerAction() {
    if (!Tool_Take(Tool_Thermometer)) return;
    // The mouth's marker is only made opaque: the hand-clearing step has hidden
    // it, so the child sees the arrow alone.
    Mouth_Target->setOpacity(255);
    Show_Arrow_Hint(Thermometer_Arrow);
}

void Hospital_View::Btn_PluckerAction() {
    if (!Tool_Take(Tool_Plucker)) return;
    for (int i = 0; i < kSplinters; ++i) {
        // Splinters already pulled get no arrow.
        if (!Splinter_Removed[i]) Show_Arrow_Hint(Splinter_Arrow[i]);
    }
}

void Hospital_View::Btn_TakeBloodAction() {
    if (!Tool_Take(Tool_TakeBlood)) return;
    Show_Target_Hint(TakeBlood_Target);
    Show_Arrow_Hint(TakeBlood_Arrow);
    // A running animation could replace the first picture set on the next line.
    TakeBlood_Move->stopAllActions();
    TakeBlood_Move->setTexture("TakeBlood1_Animation.png");
}

void Hospital_View::Btn_CottonAction() {
    if (!Tool_Take(Tool_Cotton)) return;
    for (int i = 0; i < kWounds; ++i) {
        // Wounds the cotton can still fade get an arrow: one at opacity 255 does, one at 150 does
        // not.
        if (Wound[i]->getOpacity() > kCottonCleansTo) Show_Arrow_Hint(Wound_Arrow[i]);
    }
    Hide_Arrows_Over_Bandaged_Wounds();
    // Every press takes a fresh ball from the jar; it gets dirty while it rubs.
    Cotton_Cleaner1->setOpacity(255);
    Cotton_Cleaner2->setOpacity(0);
}

void Hospital_View::Btn_BandagesAction() {
    if (!Tool_Take(Tool_Bandages)) return;
    Bandage_New_Piece();
    for (int i = 0; i < kWounds; ++i) {
        // The limit is lower than the cotton's, since a cleaned wound still needs a bandage: at
        // opacity 150 it gets an arrow here but none from the cotton.
        if (Wound[i]->getOpacity() > 1) Show_Arrow_Hint(Wound_Arrow[i]);
    }
    Hide_Arrows_Over_Bandaged_Wounds();
}

void Hospital_View::Btn_EyeDropAction() {
    if (!Tool_Take(Tool_EyeDrop)) return;
    for (int i = 0; i < 2; ++i) Show_Arrow_Hint(EyeDrop_Arrow[i]);
}

void Hospital_View::Btn_InjectionAction() {
    if (!Tool_Take(Tool_Injection)) return;
    Show_Target_Hint(Injection_Target);
    Show_Arrow_Hint(Injection_Arrow);
    // Liquid, size, needle and face are reset together, so each injection starts from a full,
    // unused syringe.
    Injection_Color->setColor(kInjectionLiquid);
    Injection_Color->setScaleX(Scale_X);
    Injection_Color->setScaleY(Scale_Y);
    Injection_Needle->setTexture("Injection_Niddle1.png");
    Injection_Imoji->setTexture("Injection0_Imoji.png");
}

void Hospital_View::Btn_PillsAction() {
    if (!Tool_Take(Tool_Pills)) return;
    // With all six given there is no pill left to index below.
    if (Pills_Given >= kPills) {
        Treatment_Mark(Done_Pills);
        return;
    }
    Medicine_Expression();
    const eng::Vec2 at = Pill[Pills_Given]->getPosition();
    // Stored in design units because Pills_Put_Away scales it back: window x 300 at Scale_X 1.5 is
    // kept as 200. Each press saves the place of the pill that is next.
    Pill_Start_X = at.x / Scale_X;
    Pill_Start_Y = at.y / Scale_Y;
}

void Hospital_View::Btn_PlasterAction() {
    if (!Tool_Take(Tool_Plaster)) return;
    Show_Arrow_Hint(Plaster_Arrow);
}

void Hospital_View::Btn_SirupBottleAction() {
    if (!Tool_Take(Tool_Syrup)) return;
    Medicine_Expression();
    // The last dose left the spoon's picture empty.
    Sirup_Spoon->setTexture("Sirup_Spoon_Fill.png");
}

void Hospital_View::Btn_TisueAction() {
    if (!Tool_Take(Tool_Tissue)) return;
    Sad_Expression();
    // Stops any earlier scaling before the nose grows to full size over half a second. Tisue_Drag
    // shrinks it to zero again at the hit.
    Nose_Drop->stopAllActions();
    Nose_Drop->runAction(eng::ScaleTo::create(kNoseShowTime, Scale_X, Scale_Y));
}
