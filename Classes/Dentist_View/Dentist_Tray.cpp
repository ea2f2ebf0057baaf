// Dentist_View: the tray's part the scene keeps: putting a tool back with
// what its work left running, and the automated players' targets (each
// tool's row says how it is worked).
#include "Dentist_View.h"
#include "Dentist_View/DentistToolTable.h"
#include "media/Sprite.h"

const eng::Node* Dentist_View::Work_Spot(int t) const {
    const dentist::ToolRow* row = Tool_Row(t);
    return row && row->play.workSpot ? row->play.workSpot(*this) : nullptr;
}

std::vector<eng::Layer::PlayTarget> Dentist_View::playTargets() const {
    std::vector<PlayTarget> targets;
    if (!teeth_.Teeth_Frame_Sprite()) return targets;
    for (const dentist::ToolRow* tool : tools_) {
        const dentist::ToolRow& row = *tool;
        const eng::Sprite* grip = tray_.grip(row);
        if (!grip) continue;
        // The tool's next piece of work, or the middle of the mouth.
        const eng::Node* spot = Work_Spot(row.tool);
        const eng::Vec2 at = convertToWorldSpace((spot ? spot : teeth_.Teeth_Frame_Sprite())->getPosition());
        const eng::Vec2 tip = design(row.tip.offset);
        eng::Vec2 finger{at.x - tip.x, at.y - tip.y};
        if (row.play.fixedFinger) finger = convertToWorldSpace(design(row.play.finger));
        targets.push_back({row.tray.picture, convertToWorldSpace(grip->getPosition()), finger, row.play.hold});
    }
    return targets;
}

void Dentist_View::Put_Tool_Back(int t) {
    const dentist::ToolRow* row = Tool_Row(t);
    if (!row) return;
    tray_.putBack(*row);
    Stop_Work(*row);
}

void Dentist_View::Stop_Work(const dentist::ToolRow& row) {
    tray_.endWork(row);
    if (row.workSchedule) unschedule(row.workSchedule);
}
