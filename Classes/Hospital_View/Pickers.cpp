// Hospital_View: what the four colour pickers share. A picker (each in its
// tool's file: the drip, the bandages, the injection, the plaster) is built
// with the ward, opened by its treatment's hit and closed by a choice or by
// its close button; while one is open the ward takes no touches and its
// buttons are off, and closing finishes the treatment.
#include "Hospital_View.h"
#include "Hospital_View/PickerData.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "media/Sprite.h"

using namespace ward_pickers;

namespace {

void switchTouch(eng::Layer* layer, bool on) {
    if (layer) layer->setTouchEnabled(on);
}

}  // namespace

int ward_pickers::choiceOf(eng::Ref* sender, const ColorPickerLayout& shape) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return 0;
    const int k = item->getTag() - shape.tagBase + 1;
    return k >= 1 && k <= shape.choices ? k : 0;
}

void ward_pickers::buildPicker(Hospital_View& ward, ColorPicker& picker, const ColorPickerLayout& shape,
                               void (Hospital_View::*choose)(eng::Ref*), void (Hospital_View::*close)()) {
    picker.Build(ward, ward, shape, [&ward, choose](eng::Ref* item) { (ward.*choose)(item); },
                 [&ward, close] { (ward.*close)(); });
}

void ward_pickers::openPicker(Hospital_View& ward, ColorPicker& picker) {
    picker.Show();
    ward.ColorPicker_Ward_Off();
}

void ward_pickers::closePicker(Hospital_View& ward, ColorPicker& picker) {
    picker.Hide();
    ward.ColorPicker_Ward_On();
}

void Hospital_View::ColorPicker_Start_Values() { Pickers_.startValues(); }

void Hospital_View::ColorPicker_Ward_Off() {
    setTouchEnabled(false);
    Enable_Disable_Button(false);
    switchTouch(Shelf_.Previous_Panel(), false);
    switchTouch(Shelf_.Next_Panel(), false);
    switchTouch(Note_.Btn_Note_Menu(), false);
    switchTouch(Home_Menu, false);
    HideMenu();
}

void Hospital_View::ColorPicker_Ward_On() {
    setTouchEnabled(true);
    Enable_Disable_Button(true);
    switchTouch(Shelf_.Previous_Panel(), true);
    switchTouch(Shelf_.Next_Panel(), true);
    switchTouch(Note_.Btn_Note_Menu(), true);
    // The home button answers again too: a closed picker leaves nothing behind.
    switchTouch(Home_Menu, true);
    Button_Display(Shelf_.Shelf_Page());
    Stop_All_Button_Action();
}

bool Hospital_View::ColorPicker_Any_Open() const { return Pickers_.anyOpen(); }
