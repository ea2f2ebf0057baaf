// Dentist_View: the three touch callbacks. A touch begins by picking a tool
// from the tray, a new tooth from the offer, or the x-ray viewer; every move
// carries the tool (off the tray once above its line), runs the tool's own
// step on the mouth, and drags the viewer; the end puts everything back.
// Also the three operations the tools schedule: the water in and out, and the
// drilled cavity's fade.
#include "Dentist_View.h"
#include "Globals.h"
#include "SceneGeometry.h"
#include "Dentist_View/DentistMouthTable.h"
#include "Dentist_View/DentistToolTable.h"
#include "core/Action.h"
#include "media/Audio.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "services/Random.h"

namespace {

uint8_t lowered(uint8_t opacity, int step) {
    return opacity <= dentist::kGoneAtOrBelow ? 0 : static_cast<uint8_t>(opacity > step ? opacity - step : 0);
}

const dentist::ToolRow& rowOf(int t) { return dentist::kTools[t - 1]; }

}  // namespace

eng::Vec2 Dentist_View::Design_Touch() const { return {Touch_Point.x / Scale_X, Touch_Point.y / Scale_Y}; }

bool Dentist_View::Hits(const eng::Node* a, const eng::Node* b) const {
    return scene_geometry::boxesMeet(a, b);
}

void Dentist_View::xtTouchesBegan(const eng::TouchSet& touches, eng::Event*) {
    if (!scene_geometry::firstTouch(touches, Touch_Point)) return;

    bool onTray = false;
    const int picked = Tool_Under(Touch_Point, onTray);
    if (onTray) Hide_Choices();
    if (picked != NoTool) {
        // A second finger can pick a tool while another is out: that one goes back first.
        if (Selected_Tool != NoTool) Put_Tool_Back(Selected_Tool);
        Selected_Tool = picked;
    }

    if (Pending_Lower == 0) {
        for (int k = 1; k <= kChoices; ++k) {
            if (Replacement_Choice[k]->boundingBox().containsPoint(Touch_Point)) Replace_Tooth(Upper, Pending_Upper, k);
        }
    }
    if (Pending_Upper == 0) {
        for (int k = 1; k <= kChoices; ++k) {
            if (Replacement_Choice[k]->boundingBox().containsPoint(Touch_Point)) Replace_Tooth(Lower, Pending_Lower, k);
        }
    }

    if (Xray_Lens->boundingBox().containsPoint(Touch_Point)) Xray_Held = true;
}

void Dentist_View::xtTouchesMoved(const eng::TouchSet& touches, eng::Event*) {
    if (!scene_geometry::firstTouch(touches, Touch_Point)) return;
    hint();
    Play_My_All_Sounds();
    EyeMove_Animation_Start(Touch_Point);

    const eng::Vec2 at = Design_Touch();
    const int t = Selected_Tool;
    if (at.y > dentist::kTrayLine && t != NoTool) {
        Tool_Icon[t]->setVisible(false);
        Tool_InUse[t]->setVisible(true);
        if (t <= EyeDropBottle) Tool_InUse[t]->setPosition(Touch_Point);
        if (t == YellowMarkRemover || t == BlackMarkDrill || t == ToothJoiner) {
            Tool_InUse[t]->setRotation(dentist::kTiltedTool);
        }
        if (t == EyeDropBottle) Tool_Icon[t]->setTexture(dentist::kBottleWithoutDropper);
    }
    if (t != NoTool) Tool_Step(t);

    if (Xray_Held && at.y > dentist::kXrayLine) {
        Xray_Lens->setPosition(Touch_Point);
        Xray_Frame->setPosition(Touch_Point);
    }
}

void Dentist_View::xtTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    scene_geometry::firstTouch(touches, Touch_Point);

    for (eng::Sprite* piece : {Xray_Lens, Xray_Frame}) {
        piece->stopAllActions();
        piece->runAction(eng::MoveTo::create(dentist::kXrayReturnTime, design(dentist::kXrayHome)));
    }

    if ((Pending_Upper != 0) != (Pending_Lower != 0)) Show_Choices();

    if (Selected_Tool != NoTool) Put_Tool_Back(Selected_Tool);
    Water_Spray->setPosition(parked());
    Tool_Icon[EyeDropBottle]->setTexture(dentist::kBottleOnTray);
    Selected_Tool = NoTool;
    unschedule("Get_Water_In_Mouth");
    unschedule("Water_Out_From_Mouth");

    End_Crying();

    Xray_Held = false;
    Hint_Ready = true;
    Hint_Sprite->setVisible(false);
    eng::Audio::current().stopAllEffects();
    Drill_Ready = true;
    EyeMove_Animation_Stop();
}

void Dentist_View::Tool_Step(int t) {
    switch (t) {
    case ToothBrush: Brush_Step(); break;
    case GermsRemover: Germs_Step(); break;
    case GreenMarkBrush: Green_Step(); break;
    case ToothCutter: Cutter_Step(); break;
    case YellowMarkRemover: Yellow_Step(); break;
    case BlackMarkDrill: Drill_Step(); break;
    case ToothJoiner: Joiner_Step(); break;
    case EyeDropBottle: Eye_Drop_Step(); break;
    case WaterShower: Shower_Step(); break;
    case WaterSaver: Saver_Step(); break;
    default: break;
    }
}

void Dentist_View::Brush_Step() {
    Move_Tip(ToothBrush, rowOf(ToothBrush).tipOffset);
    const eng::Sprite* tip = Tool_Tip[ToothBrush];
    for (int i = 1; i <= kTeethPerRow; ++i) {
        // One row a move: the upper tooth wins over the lower one at the same index.
        eng::Sprite* tooth = Hits(tip, White_Tooth[Upper][i]) ? White_Tooth[Upper][i]
                             : Hits(tip, White_Tooth[Lower][i]) ? White_Tooth[Lower][i]
                                                                : nullptr;
        if (tooth && tooth->getOpacity() < 255) {
            const int brushed = tooth->getOpacity() + dentist::kBrushStep;
            tooth->setOpacity(static_cast<uint8_t>(brushed > 255 ? 255 : brushed));
        }
    }
}

void Dentist_View::Germs_Step() {
    Move_Tip(GermsRemover, rowOf(GermsRemover).tipOffset);
    for (int g = 1; g <= kGerms; ++g) {
        if (Hits(Tool_Tip[GermsRemover], Germ[g])) Germ[g]->setOpacity(lowered(Germ[g]->getOpacity(), dentist::kGermStep));
    }
}

void Dentist_View::Green_Step() {
    Move_Tip(GreenMarkBrush, rowOf(GreenMarkBrush).tipOffset);
    for (int k = 1; k <= kGreenMarks; ++k) {
        if (Hits(Tool_Tip[GreenMarkBrush], Green_Mark[k])) {
            Green_Mark[k]->setOpacity(lowered(Green_Mark[k]->getOpacity(), dentist::kGreenStep));
        }
    }
}

void Dentist_View::Cutter_Step() {
    Move_Tip(ToothCutter, rowOf(ToothCutter).tipOffset);
    Pending_Upper = 0;
    Pending_Lower = 0;
    Crying_Check();
    eng::Sprite* cutter = Tool_InUse[ToothCutter];
    for (int i = 1; i <= kTeethPerRow; ++i) {
        const bool upper = Hits(Tool_Tip[ToothCutter], Tooth_Marker[Upper][i]);
        if (upper || Hits(Tool_Tip[ToothCutter], Tooth_Marker[Lower][i])) {
            const ToothRow row = upper ? Upper : Lower;
            Cutter_Snapped = true;
            Pending_Upper = row == Upper ? i : 0;
            Pending_Lower = row == Lower ? i : 0;
            const eng::Vec2 marker = Tooth_Marker[row][i]->getPosition();
            cutter->setPosition(marker.x, marker.y - dentist::kCutterBelowMarker * Scale_Y);
            cutter->stopAllActions();
            cutter->setTexture(dentist::kCutterOpen);
        } else if (Cutter_Snapped) {
            cutter->stopAllActions();  // one loop at a time
            cutter->runAction(Cutter_Loop.get());
            Cutter_Snapped = false;
        }
    }
}

void Dentist_View::Yellow_Step() {
    Move_Tip(YellowMarkRemover, rowOf(YellowMarkRemover).tipOffset);
    for (int k = 1; k <= kYellowMarks; ++k) {
        eng::Sprite* mark = Yellow_Mark[k];
        if (!Hits(Tool_Tip[YellowMarkRemover], mark)) continue;
        if (mark->getOpacity() > dentist::kYellowBreaksAtOrBelow) {
            mark->setOpacity(static_cast<uint8_t>(mark->getOpacity() - dentist::kYellowStep));
        } else {
            Break_Yellow_Mark(mark);
        }
    }
}

void Dentist_View::Break_Yellow_Mark(eng::Sprite* mark) {
    for (int k = 1; k <= kYellowDebris; ++k) {
        eng::Sprite* piece = Yellow_Debris[k];
        piece->stopAllActions();  // a piece still flying from an earlier stain starts again
        piece->setPosition(mark->getPosition());
        const float landX = static_cast<float>(eng::Random::instance().next() % dentist::kDebrisXModulo);
        const float height = static_cast<float>(eng::Random::instance().next() % dentist::kDebrisHeightModulo);
        piece->runAction(eng::JumpTo::create(dentist::kDebrisFlightTime, design(landX, dentist::kDebrisLandY),
                                             height * Scale_Y, 1));
    }
    mark->setPosition(parked());
}

void Dentist_View::Drill_Step() {
    Crying_Check();
    Move_Tip(BlackMarkDrill, rowOf(BlackMarkDrill).tipOffset);
    for (int j = 1; j <= kBlackMarks; ++j) {
        if (!Hits(Tool_Tip[BlackMarkDrill], Black_Mark[j]) || !Drill_Ready) continue;
        Drill_Ready = false;
        Black_Mark_Index = j;
        unschedule("Remove_Black_Mark");
        schedule("Remove_Black_Mark", [this](float) { Remove_Black_Mark(); }, dentist::kDrillTickTime);
    }
}

void Dentist_View::Joiner_Step() {
    Crying_Check();
    Move_Tip(ToothJoiner, rowOf(ToothJoiner).tipOffset);
    const int s = Join_Step;
    if (s < 1 || s > kJoinPoints || !Hits(Tool_Tip[ToothJoiner], Join_Point[s])) return;
    Join_Point[s]->setPosition(parked());
    if (s < kJoinPoints) {
        Join_Point[s + 1]->setVisible(true);
        Join_Step = s + 1;
    } else {
        Repair_Broken_Tooth();
    }
}

void Dentist_View::Eye_Drop_Step() {
    Move_Tip(EyeDropBottle, rowOf(EyeDropBottle).tipOffset);
    Eyelash_Sprite->setTexture(Picture("Character%d_Eyelash.png", Patient_Selection_Global));
    for (eng::Sprite* redEye : {Red_Eye_Left, Red_Eye_Right}) {
        if (Hits(Tool_Tip[EyeDropBottle], redEye)) Drop_On_Red_Eye(redEye);
    }
}

void Dentist_View::Shower_Step() {
    const eng::Vec2 at = Design_Touch();
    if (at.x < dentist::kShowerMaxX && at.y < dentist::kShowerMaxY) {
        Tool_InUse[WaterShower]->setPosition(Touch_Point);
        if (dentist::kSprayRegion.contains(at)) {
            Water_Spray->setVisible(true);
            Water_Spray->setPosition(Touch_Point + design(dentist::kSprayOffset));
        } else {
            Water_Spray->setVisible(false);
        }
    }
    if (dentist::kFillRegion.contains(at)) {
        unschedule("Get_Water_In_Mouth");
        schedule("Get_Water_In_Mouth", [this](float) { Get_Water_In_Mouth(); }, dentist::kWaterStepTime);
    } else {
        unschedule("Get_Water_In_Mouth");
    }
}

void Dentist_View::Saver_Step() {
    const eng::Vec2 at = Design_Touch();
    if (at.x > dentist::kSaverMinX && at.y < dentist::kSaverMaxY) Tool_InUse[WaterSaver]->setPosition(Touch_Point);
    if (dentist::kEmptyRegion.contains(at)) {
        unschedule("Water_Out_From_Mouth");
        schedule("Water_Out_From_Mouth", [this](float) { Water_Out_From_Mouth(); }, dentist::kWaterStepTime);
    } else {
        unschedule("Water_Out_From_Mouth");
    }
}

void Dentist_View::Crying_Check() {
    if (Cry_State != 1 || !(Design_Touch().y > dentist::kCryLine)) return;
    Eye_Animation_Cry();
    unschedule("Eye_Animation_Normal");
    Cry_State = 2;
}

void Dentist_View::Get_Water_In_Mouth() {
    if (Water_Level >= kWaterLevels) {
        unschedule("Get_Water_In_Mouth");
        return;
    }
    ++Water_Level;
    Show_Water_Level();
}

void Dentist_View::Water_Out_From_Mouth() {
    // At level 1 it keeps running, showing the empty mouth, until the touch
    // ends or the saver leaves the mouth.
    if (Water_Level > 1) --Water_Level;
    Show_Water_Level();
}

void Dentist_View::Remove_Black_Mark() {
    if (Black_Mark_Index < 1 || Black_Mark_Index > kBlackMarks) {
        unschedule("Remove_Black_Mark");
        return;
    }
    eng::Sprite* cavity = Black_Mark[Black_Mark_Index];
    if (cavity->getOpacity() <= dentist::kGoneAtOrBelow) {
        cavity->setOpacity(0);
        cavity->setPosition(parked());
        unschedule("Remove_Black_Mark");
        eng::Audio::current().stopAllEffects();
        Drill_Ready = true;
        return;
    }
    cavity->setOpacity(lowered(cavity->getOpacity(), dentist::kDrillStep));
}
