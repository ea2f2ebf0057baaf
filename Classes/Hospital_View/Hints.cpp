// Hospital_View: the hint markers and arrows. Each tool makes its own, once,
// invisible (opacity 0) and parked, then places them for the animal; they
// pulse and bob for ever, and the tool buttons make some of them visible.
#include "Globals.h"
#include "Hospital_View.h"
#include "Hospital_View/WardHints.h"
#include "Hospital_View/WardTool.h"
#include "Patient.h"
#include "media/Sprite.h"

// Hints are built in two passes: Notification_Create_For_All_Button makes the sprites each tool's
// record asks for and stores them in Hints_, then Notification_Position_For_All_Character places
// the markers first and the arrows second, because an arrow takes its place from the position of
// what it marks. Sprites made by Make_Hint also join Made_Hints_, the list Hide_All_Hints walks.
eng::Sprite* Hospital_View::Make_Hint(const char* picture, int depth) {
    eng::Sprite* hint = parkSprite(*this, picture, 1.0f, depth);
    hint->setOpacity(0);
    Made_Hints_.push_back(hint);
    return hint;
}

eng::Sprite* Hospital_View::Make_Hint(const ward::HintLook& look) { return Make_Hint(look.picture, look.depth); }

void Hospital_View::Notification_Create_For_All_Button() {
    for (const ward_tools::WardTool* tool : Tools) {
        if (const ward::MarkerHint* hint = tool->markerHint) {
            // The record holds pointers to members of Hints_, so one loop fills a different field
            // for each tool; -> binds tighter than .*, so hint->marker is read first.
            Hints_.*hint->marker = Make_Hint(hint->look);
            Hints_.*hint->arrow = Make_Hint(ward::kArrowHint);
        }
        if (tool->makeHints) tool->makeHints(*this);
    }
    Notification_Position_For_All_Character();
}

void Hospital_View::Notification_Position_For_All_Character() {
    // Each animal's own Xxx_Notification_Create_Action places its markers; a
    // patient number off the tables places none.
    Place_Markers(Patient_Selection_Global);
    for (const ward_tools::WardTool* tool : Tools) {
        if (const ward::MarkerHint* hint = tool->markerHint) {
            Place_Arrow(Hints_.*hint->arrow, Hints_.*hint->marker, hint->arrowRule);
        }
        if (tool->placeArrows) tool->placeArrows(*this);
    }
}

void Hospital_View::Place_Markers(int patient) {
    // Leaving here skips the tools' own placeMarkers as well, so those are called only with a
    // valid patient number.
    if (!isPatient(patient)) return;
    for (const ward_tools::WardTool* tool : Tools) {
        if (const ward::MarkerHint* hint = tool->markerHint) {
            Place_Marker(Hints_.*hint->marker, patientRow(hint->at, patient), hint->pulse);
        }
        if (tool->placeMarkers) tool->placeMarkers(*this, patient);
    }
}

void Hospital_View::Place_Marker(eng::Sprite* marker, const eng::Vec2* at, ward::Pulse pulse) {
    // With no place given, the marker stays parked and gets no pulse.
    if (!at) return;
    marker->setPosition(design(*at));
    if (pulse == ward::Pulse::A) {
        marker->runAction(eng::RepeatForever::create(eng::Sequence::create({
            eng::ScaleTo::create(ward::kPulseATime, mean(ward::kPulseAPeak)),
            eng::ScaleTo::create(ward::kPulseATime, Scale_X, Scale_Y),
        })));
    } else {
        // B begins at rest size and shrinks to 0.7, 0.4 s a cycle, where A swells to 1.2 first and
        // takes 0.2 s.
        marker->runAction(eng::RepeatForever::create(eng::Sequence::create({
            eng::ScaleTo::create(ward::kPulseBTime, Scale_X, Scale_Y),
            eng::ScaleTo::create(ward::kPulseBTime, mean(ward::kPulseBLow)),
        })));
    }
}

void Hospital_View::Bear_Notification_Create_Action() { Place_Markers(1); }
void Hospital_View::Cat_Notification_Create_Action() { Place_Markers(2); }
void Hospital_View::Cow_Notification_Create_Action() { Place_Markers(3); }
void Hospital_View::Dog_Notification_Create_Action() { Place_Markers(4); }
void Hospital_View::Panda_Notification_Create_Action() { Place_Markers(5); }
void Hospital_View::Lion_Notification_Create_Action() { Place_Markers(6); }

void Hospital_View::Place_Arrow(eng::Sprite* arrow, const eng::Node* mark, const ward::ArrowRule& rule) {
    if (!mark) return;  // no patient: the eyes it would mark do not exist
    // With Scale_X 1 and Scale_Y 1.25, the plaster arrow's -70 and -90 become -87.5 and -112.5
    // points; the other rules would use Scale_X and keep their offsets.
    const float unitX = rule.horizontalByScaleY ? Scale_Y : Scale_X;
    auto beside = [&](eng::Vec2 offset) {
        return mark->getPosition() + eng::Vec2(offset.x * unitX, offset.y * Scale_Y);
    };
    // Both ends are worked out once, as fixed points, so the arrow returns exactly to its start
    // but does not follow a mark that moves later.
    const eng::Vec2 near = beside(rule.near);
    arrow->setPosition(near);
    arrow->setRotation(rule.turn);
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(ward::kBobTime, beside(rule.far)),
        eng::MoveTo::create(ward::kBobTime, near),
    })));
}

void Hospital_View::Hide_All_Hints() {
    for (eng::Sprite* hint : Made_Hints_) hint->setVisible(false);
}
