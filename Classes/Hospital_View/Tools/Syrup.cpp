// Ward tool, the syrup: the filled spoon at the mouth is emptied.
#include "Hospital_View.h"
#include "Hospital_View/WardProps.h"
#include "Hospital_View/WardTool.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr const char* kSpoonFull = "Sirup_Spoon_Fill.png";  // the spoon as it is taken
constexpr const char* kSpoonEmpty = "Sirup_Spoon_Empty.png";  // shown as it works
constexpr eng::Vec2 kSpoonTipFromFinger{-140, -80};  // the syrup in the spoon's bowl

void drag(Hospital_View& ward);
void putAway(Hospital_View& ward);

void drag(Hospital_View& ward) {
    ward.Props().Sirup_Spoon->setPosition(ward.Touch_Point());
    ward.Props().Sirup_Tip->setPosition(ward.Offset_From(ward.Touch_Point(), kSpoonTipFromFinger.x, kSpoonTipFromFinger.y));
    if (!ward.Hits(ward.Props().Sirup_Tip, ward.Hints().Mouth_Target)) return;
    ward.Sound_Effect_Play_Action();
    ward.Sad_Expression();
    ward.Props().Sirup_Spoon->setTexture(kSpoonEmpty);
    ward.Treatment_Mark(Hospital_View::Done_Syrup);
}

void putAway(Hospital_View& ward) {
    ward.Show_Button(Hospital_View::Tool_Syrup);
    ward.Props().Sirup_Spoon->setPosition(ward.parked());
    ward.Props().Sirup_Tip->setPosition(ward.parked());
}

std::vector<std::string> picturesLater() { return {kSpoonEmpty}; }

// The rows' shorthands: make, centre anchor, unplaced.
using ward::C;
using ward::Make;
using ward::N;
constexpr ward::PropRow kProps[] = {
    {Make::Sprite, &WardProps::Sirup_Spoon, kSpoonFull, true, N, {1, 0.5f}, 50, 1, true, 255, true},
    {Make::Sprite, &WardProps::Sirup_Tip, "Tisue_Intersect.png", true, N, C, 50, 1, false, 255, false},
};
// Its props are made after every other tool's, as they always were (the
// pictures' first use, and with it the order they are loaded in, follows).
constexpr int kPropsLast = 1;

}  // namespace

void Hospital_View::Btn_SirupBottleAction() {
    if (!Tool_Take(Tool_Syrup)) return;
    Medicine_Expression();
    Props_.Sirup_Spoon->setTexture(kSpoonFull);
}

namespace ward_tools {

extern const WardTool kSyrupTool;  // in the ward's table (WardTools.cpp)
const WardTool kSyrupTool = {
    "Syrup", Hospital_View::Tool_Syrup,
    {"Sirup_Bottle_Btn.png", 1.0f, 5, {660, -200}, {650, 90}, 1.6f, {670, -200}},
    Hospital_View::Sound_Fever, kNoSound, ToolGuard::None, false,
    [](Hospital_View& ward) { ward.Btn_SirupBottleAction(); },
    drag,
    putAway,
    nullptr,
    Spot::Mouth, kSpoonTipFromFinger, 0, Hospital_View::Done_Syrup, 8,
    picturesLater,
    ward::propsOf(kProps), kPropsLast,
};

}  // namespace ward_tools
