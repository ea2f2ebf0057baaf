// A whole visit to the ward played by touch, tool by tool, as a child plays
// it: each tool's button pressed and the tool dragged onto its spot in one
// stroke, the colour pickers answered with a choice, and the blood-pressure
// check measured to its end and left by its back button. Every step reads
// where to touch from the ward's own nodes, so it works for every patient.
#pragma once
#include <string>

#include "Blood_Pressure.h"
#include "ColorPicker.h"
#include "Hospital_View/PickerData.h"
#include "ward_tools_support.h"

namespace ward_visit {

using namespace ward_tools_test;

constexpr double kPickerPopped = 0.5;   // seconds until a picker's buttons have popped in
constexpr eng::Vec2 kMeterPlay{600, 235};   // design units: the check's play button
constexpr eng::Vec2 kCheckBack{120, 850};   // design units: the check's back button
constexpr double kCheckMeasured = 6.1;  // seconds of an unbroken hold: 5 to 0, then the finish
constexpr float kPluckerReach = 270;    // design units from the finger down to the plucker's tip
constexpr eng::Vec2 kDustPlate{650, 300};  // design units, where the plate comes in
constexpr eng::Vec2 kEyeDropReach{65, 50};  // design units from the drop's tip up to the finger

// Where choice `k` (1..choices) of a picker lies, design units.
inline eng::Vec2 choiceAt(const ColorPickerLayout& shape, int k) {
    constexpr float kColumnX[] = {100, 290, 480, 670};
    return {kColumnX[(k - 1) % 4], shape.rowY[(k - 1) / 4]};
}

// Taps choice `k` of the open picker, or its close button when `k` is 0, and
// waits until the shelf's page has jumped back in.
inline void answerPicker(HeadlessSession& session, const ColorPickerLayout& shape, int k) {
    session.wait(kPickerPopped);
    const eng::Vec2 at = k ? choiceAt(shape, k) : shape.closeAt;
    session.tap(at.x, at.y);
    session.wait(kPageSettles);
}

// Presses a tool's button on `page`, drags the tool to `finger`, holds it
// there for `hold` seconds and lifts.
inline void useTool(HeadlessSession& session, H& view, int page, int button, eng::Vec2 finger,
                    double hold = 0.1) {
    turnTo(session, view, page);
    const eng::Vec2 from = designAt(view.Shelf().Tool_Menu(button));
    pressButton(session, view.Shelf().Tool_Menu(button));
    dragTo(session, from, finger);
    session.wait(hold);
    session.up(finger.x, finger.y);
    session.frame();
}

// The cuff on its spot pushes the check; the play button held to the end of
// the count (or for `hold` seconds); the back button returns to the ward.
inline void measureBloodPressure(HeadlessSession& session, H& view, double hold = kCheckMeasured) {
    turnTo(session, view, 1);
    const eng::Vec2 from = designAt(view.Shelf().Tool_Menu(H::Tool_BloodPressure));
    const eng::Vec2 spot = designAt(view.Hints().BloodPressure_Target);
    pressButton(session, view.Shelf().Tool_Menu(H::Tool_BloodPressure));
    dragTo(session, from, spot);
    session.up(spot.x, spot.y);
    session.frame();  // the check runs from this frame
    session.down(kMeterPlay.x, kMeterPlay.y);
    session.wait(hold);
    session.up(kMeterPlay.x, kMeterPlay.y);
    session.wait(0.5);
    session.tap(kCheckBack.x, kCheckBack.y);
    session.wait(kPageSettles);
}

// Every splinter out with the plucker, each dropped into the plate.
inline void pluckSplinters(HeadlessSession& session, H& view) {
    turnTo(session, view, 3);
    for (int tries = 0; tries < 2 * H::kSplinters; ++tries) {
        int next = -1;
        for (int i = 0; i < H::kSplinters && next < 0; ++i) {
            if (!view.Is_Splinter_Out(i)) next = i;
        }
        if (next < 0) return;
        const eng::Vec2 tip = designAt(view.Props().Splinter[next]);
        const eng::Vec2 over{tip.x, tip.y + kPluckerReach};
        const eng::Vec2 plate{kDustPlate.x, kDustPlate.y + kPluckerReach};
        pressButton(session, view.Shelf().Tool_Menu(H::Tool_Plucker));
        dragTo(session, designAt(view.Shelf().Tool_Menu(H::Tool_Plucker)), over);
        session.wait(0.2);  // the plate comes in
        dragTo(session, over, plate);
        session.up(plate.x, plate.y);
        session.wait(1.0);
    }
}

// A bandage piece on every wound that still shows, each given pattern 1 + i.
inline void bandageWounds(HeadlessSession& session, H& view) {
    turnTo(session, view, 4);
    for (int i = 0; i < H::kWounds; ++i) {
        if (view.Props().Wound[i]->getOpacity() == 0) continue;
        const int before = view.Tool_State().Next_Bandage_Tag;
        useTool(session, view, 4, H::Tool_Bandages, designAt(view.Props().Wound[i]));
        // A piece lands on a wound only if it is not covered and healed by then.
        if (view.Tool_State().Next_Bandage_Tag > before) answerPicker(session, ward_pickers::kBandageLayout, 1 + i);
    }
}

// Both eyes under the eye drop in one stroke.
inline void dropEyes(HeadlessSession& session, H& view) {
    turnTo(session, view, 4);
    const eng::Vec2 eye1 = designAt(view.Props().Eye_Injury_1), eye2 = designAt(view.Props().Eye_Injury_2);
    const eng::Vec2 over1{eye1.x + kEyeDropReach.x, eye1.y + kEyeDropReach.y};
    const eng::Vec2 over2{eye2.x + kEyeDropReach.x, eye2.y + kEyeDropReach.y};
    pressButton(session, view.Shelf().Tool_Menu(H::Tool_EyeDrop));
    dragTo(session, designAt(view.Shelf().Tool_Menu(H::Tool_EyeDrop)), over1);
    dragTo(session, over1, over2);
    session.up(over2.x, over2.y);
    session.frame();
}

// The six pills, one at a time, each dragged from the box to the mouth.
inline void givePills(HeadlessSession& session, H& view) {
    turnTo(session, view, 5);
    for (int pill = 0; pill < H::kPills; ++pill) {
        useTool(session, view, 5, H::Tool_Pills, designAt(view.Hints().Mouth_Target));
        session.wait(0.6);
    }
}

// Plays the whole ward by touch from the first page to the last; what heals
// over time (the bandaged wounds, the plastered hand) is still healing when
// this returns.
inline void playWholeWard(HeadlessSession& session, H& view) {
    using namespace ward_pickers;
    // Page 1: the X-ray over the body, the heart heard for six pulses, the blood pressure measured.
    useTool(session, view, 1, H::Tool_XRay, designAt(view.Patient().Body_Sprite()));
    useTool(session, view, 1, H::Tool_Stethoscope, designAt(view.Hints().Stethoscope_Target), 6.2);
    measureBloodPressure(session, view);

    // Page 2: the shock on both pads, the drip with its drink's colour, the temperature.
    useTool(session, view, 2, H::Tool_Shock, designFrom(view.Hints().Shock_Target[0], 10, 25));
    useTool(session, view, 2, H::Tool_EnergyBottle, designAt(view.Hints().Energy_Target));
    answerPicker(session, kEnergyLayout, 4);
    useTool(session, view, 2, H::Tool_Thermometer, designAt(view.Hints().Mouth_Target), 5.2);

    // Page 3: the splinters, the blood sample, the cotton on a wound.
    pluckSplinters(session, view);
    useTool(session, view, 3, H::Tool_TakeBlood, designAt(view.Hints().TakeBlood_Target));
    useTool(session, view, 3, H::Tool_Cotton, designAt(view.Props().Wound[0]));

    // Page 4: the bandages, the eye drops, the injection with its colour.
    bandageWounds(session, view);
    dropEyes(session, view);
    useTool(session, view, 4, H::Tool_Injection, designFrom(view.Hints().Injection_Target, 0, 150));
    answerPicker(session, kInjectionLayout, 7);

    // Page 5: the pills, the plaster with its colour, the syrup, the tissue.
    givePills(session, view);
    useTool(session, view, 5, H::Tool_Plaster, designAt(view.Props().Plaster_Problem));
    answerPicker(session, kPlasterLayout, 14);
    useTool(session, view, 5, H::Tool_Syrup, designFrom(view.Hints().Mouth_Target, 140, 80));
    useTool(session, view, 5, H::Tool_Tissue, designAt(view.Props().Nose_Drop), 0.6);
}

}  // namespace ward_visit
