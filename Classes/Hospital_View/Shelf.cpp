// Hospital_View: the tool shelf (WardShelf) as the ward drives it, the dust
// plate beside it, dropping the tool in hand, and the pending sound requests.
#include <algorithm>

#include "Hospital_View.h"
#include "Hospital_View/SoundData.h"
#include "Hospital_View/WardTool.h"
#include "media/Audio.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr eng::Vec2 kDustPlateAt{1000, 300};  // design units: just right of the screen
constexpr int kDustPlateDepth = 20;

}  // namespace

// Shelf item i belongs to Tools[i]; playTargets relies on that shared order to match buttons with
// tools. A press is handed to the tool's own record, with the ward as its argument.
void Hospital_View::Create_All_Button() {
    Props_.Dust_Plate = placeSprite(*this, "Dustcontainer_Plate.png", kDustPlateAt, 1.0f, kDustPlateDepth);
    Props_.Dust_Plate->setFlipX(true);
    Shelf_.buildButtons(*this, Tools, [this](const WardTool& tool) { tool.press(*this); });
}

void Hospital_View::Create_Pills() { Shelf_.buildPills(*this); }

void Hospital_View::Create_Page_Buttons() {
    Shelf_.buildPageButtons(*this, [this] { PreviousAction(); }, [this] { NextAction(); });
}

// ColorPicker_Ward_On calls this with the current page to bring back what HideMenu took away when
// the picker opened.
void Hospital_View::Button_Display(int page) { Shelf_.display(page); }

void Hospital_View::HideMenu() { Shelf_.hide(); }

void Hospital_View::Page_Button_Spin(eng::MenuItemImage* item) { Shelf_.spin(item); }

void Hospital_View::PreviousAction() { Shelf_.turnBack(); }

void Hospital_View::NextAction() { Shelf_.turnOn(); }

void Hospital_View::Enable_Disable_Button(bool enabled) { Shelf_.enable(enabled); }

// Clears the flag of every tool, not just one, so none counts as in the hand, and takes the hints
// down with them.
void Hospital_View::Stop_All_Button_Action() {
    std::fill(Tool_Active.begin(), Tool_Active.end(), false);
    Hide_All_Hints();
}

// Only sets a flag, so repeated requests before the next play give one sound; a number outside 0
// to kSoundRequests - 1 is ignored.
void Hospital_View::Request_Sound(int sound) {
    if (sound >= 0 && sound < kSoundRequests) Sound_Request[sound] = true;
}

bool Hospital_View::Is_Sound_Requested(int sound) const {
    return sound >= 0 && sound < kSoundRequests && Sound_Request[sound];
}

// Sounds start in the order of kSoundPlayOrder, whatever order they were requested in. Clearing
// the flag makes each request play once, and from then on Is_Sound_Requested answers false even if
// the sound loops.
void Hospital_View::Sound_Effect_Play_Action() {
    for (const ward::SoundRow& sound : ward::kSoundPlayOrder) {
        if (!Sound_Request[sound.request]) continue;
        eng::Audio::current().playEffect(sound.file, sound.loop);
        Sound_Request[sound.request] = false;
    }
}
