// Ward tool, the syrup: the filled spoon at the mouth is emptied.
#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr eng::Vec2 kSpoonTipFromFinger{-140, -80};  // the syrup in the spoon's bowl

}  // namespace

void Hospital_View::Btn_SirupBottleAction() {
    if (!Tool_Take(Tool_Syrup)) return;
    Medicine_Expression();
    Sirup_Spoon->setTexture("Sirup_Spoon_Fill.png");
}

void Hospital_View::SirupBottle_Drag() {
    Sirup_Spoon->setPosition(Touch_Point);
    Sirup_Tip->setPosition(Offset_From(Touch_Point, kSpoonTipFromFinger.x, kSpoonTipFromFinger.y));
    if (!Hits(Sirup_Tip, Mouth_Target)) return;
    Sound_Effect_Play_Action();
    Sad_Expression();
    Sirup_Spoon->setTexture("Sirup_Spoon_Empty.png");
    Treatment_Mark(Done_Syrup);
}

void Hospital_View::SirupBottle_Put_Away() {
    Show_Button(&Hospital_View::Btn_SirupBottle_Menu);
    Sirup_Spoon->setPosition(parked());
    Sirup_Tip->setPosition(parked());
}

namespace ward_tools {

extern const WardTool kSyrupTool;  // in the ward's table (WardTools.cpp)
const WardTool kSyrupTool = {
    "Syrup", Hospital_View::Tool_Syrup,
    {"Sirup_Bottle_Btn.png", 1.0f, 5, {660, -200}, {650, 90}, 1.6f, {670, -200}},
    &Hospital_View::Btn_SirupBottle_Item, &Hospital_View::Btn_SirupBottle_Menu,
    Hospital_View::Sound_Fever, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_SirupBottleAction(); },
    [](Hospital_View& ward) { ward.SirupBottle_Drag(); },
    [](Hospital_View& ward) { ward.SirupBottle_Put_Away(); },
    nullptr,
    Spot::Mouth, kSpoonTipFromFinger, 0, Hospital_View::Done_Syrup, 8,
};

}  // namespace ward_tools
