// Hospital_View: every tool's props, with the injuries the tools treat,
// made once per visit tool by tool (each tool's rows stand in its file), then
// their motions, then the note's sprites, then the injuries put in place for
// the animal with the hurt hand on a random side.
#include <cstdio>
#include <string>
#include <vector>

#include "Globals.h"
#include "Hospital_View.h"
#include "Hospital_View/InjuryData.h"
#include "Hospital_View/WardPictures.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "media/Label.h"
#include "media/Sprite.h"
#include "services/Random.h"

using ward::numbered;

// Props are made from the rows in each tool's record. Injury_Create_For_All_Button walks the tools
// in props order, and Make_Tool_Props turns each row into a sprite, a readout or a whole set of
// splinters or wounds. Named sprites land in Props_, and sprites from plain rows are also kept in
// a list per tool, which Tool_Prop reads by slot and index. Injury_Position_For_All_Character then
// moves the injuries to the places in the patient's row.
eng::Sprite* Hospital_View::Make_Prop(const ward::PropRow& row, const std::string& picture) {
    eng::Sprite* sprite = row.parked ? parkSprite(*this, picture, row.factor, row.depth)
                                     : placeSprite(*this, picture, row.at, row.factor, row.depth);
    sprite->setAnchorPoint(row.anchor);
    sprite->setFlipX(row.flipX);
    sprite->setOpacity(row.opacity);
    sprite->setVisible(row.visible);
    return sprite;
}

eng::LabelTTF* Hospital_View::Make_Readout(const ward::PropRow& row) {
    const ward::LabelStyle& style = *row.style;
    eng::LabelTTF* label = eng::LabelTTF::create(ward::kReadoutStartText, style.font, style.size);
    label->setColor(style.colour);
    label->setRotation(style.turn);
    // A label does not go through parkSprite or placeSprite, so it is scaled, placed and added to
    // the ward by hand here.
    label->setScaleX(row.factor * Scale_X);
    label->setScaleY(row.factor * Scale_Y);
    label->setPosition(design(row.at));
    addChild(label, row.depth);
    return label;
}

void Hospital_View::Make_Tool_Props(const ward_tools::WardTool& tool, std::vector<eng::Sprite*>& kept) {
    for (const ward::PropRow& row : tool.props) {
        switch (row.make) {
            case ward::Make::Sprite: {
                eng::Sprite* sprite = Make_Prop(row, numbered(row.picture, Patient_Selection_Global));
                if (row.member) Props_.*row.member = sprite;
                // Kept whether or not the row names a member, so an index for Tool_Prop counts the
                // tool's Sprite rows only, skipping readouts, splinters and wounds.
                kept.push_back(sprite);
                break;
            }
            case ward::Make::Readout:
                Read_Outs_.*row.label = Make_Readout(row);
                break;
            case ward::Make::Splinters:
                for (int i = 0; i < kSplinters; ++i) {
                    // The pictures repeat when there are fewer than splinters: with three,
                    // splinters 0, 1, 2 and 3 would take pictures 1, 2, 3 and 1.
                    Props_.Splinter[i] = Make_Prop(row, numbered(row.picture, i % ward::kSplinterPictures + 1));
                }
                break;
            case ward::Make::Wounds:
                for (int i = 0; i < kWounds; ++i) Props_.Wound[i] = Make_Prop(row, numbered(row.picture, i + 1));
                break;
        }
    }
}

void Hospital_View::Injury_Create_For_All_Button() {
    Tool_Props_.assign(Tools.size(), {});
    // Props are made in their own order but filed under the tool's place in Tools, which the inner
    // loop looks up; Tool_Prop relies on the two lists running in parallel.
    for (const ward_tools::WardTool* tool : ward_tools::inPropsOrder(Tools)) {
        for (std::size_t place = 0; place < Tools.size(); ++place) {
            if (Tools[place] == tool) Make_Tool_Props(*tool, Tool_Props_[place]);
        }
    }
    // A second loop, so that a tool's startProps can already find the props of every other tool.
    for (const ward_tools::WardTool* tool : Tools) {
        if (tool->startProps) tool->startProps(*this);
    }

    Note_Create();
    Injury_Position_For_All_Character();
}

eng::Sprite* Hospital_View::Tool_Prop(int slot, std::size_t i) const {
    // The second bound covers a call before the props are made, when the lists are still empty;
    // the answer is then null, as it is for an unknown slot or an index past the tool's list.
    for (std::size_t place = 0; place < Tools.size() && place < Tool_Props_.size(); ++place) {
        if (Tools[place]->slot == slot) return i < Tool_Props_[place].size() ? Tool_Props_[place][i] : nullptr;
    }
    return nullptr;
}

void Hospital_View::Injury_Position_For_All_Character() {
    const ward::InjuryRow* row = patientRow(ward::kInjuries, Patient_Selection_Global);
    if (!row) return;

    for (int i = 0; i < kSplinters; ++i) Props_.Splinter[i]->setPosition(design(row->splinterAt[i]));
    for (int i = 0; i < kWounds; ++i) Props_.Wound[i]->setPosition(design(row->woundAt[i]));

    Props_.Eye_Injury_1->setFlipX(true);
    Props_.Eye_Injury_1->setPosition(design(row->eyeInjury1At));
    Props_.Eye_Injury_2->setFlipX(false);
    Props_.Eye_Injury_2->setPosition(design(row->eyeInjury2At));

    // The lowest bit picks the side: a draw of 7 gives 1, so the cow's hurt hand goes to {592,
    // 457}, mirrored and turned 110 degrees.
    Props_.Plaster_Side = static_cast<int>(eng::Random::instance().next() & 1u);
    const ward::HandRow& hand = row->handSide[Props_.Plaster_Side];
    const bool mirrored = Props_.Plaster_Side == 1;
    Props_.Plaster_Problem->setFlipX(mirrored);
    Props_.Plaster_Problem->setPosition(design(hand.problemAt));
    Props_.Plaster_Problem->setRotation(hand.problemTurn);
    Props_.Hand_Plaster->setFlipX(mirrored);
    Props_.Hand_Plaster->setPosition(design(hand.plasterAt));
    // The plaster waits hidden in its place, and Count_Plaster_On_Hand counts nothing until it is
    // shown.
    Props_.Hand_Plaster->setVisible(false);

    Props_.Nose_Drop->setPosition(design(row->noseAt));
}
