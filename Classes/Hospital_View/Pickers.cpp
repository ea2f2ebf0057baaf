// Hospital_View: the four colour pickers (energy drink, bandage, injection,
// plaster) and the push of the blood-pressure check. A picker is built with
// the ward, opened by its treatment's hit and closed by a choice or by its
// close button; while it is open the ward takes no touches and its buttons
// are off, and closing finishes the treatment.
#include <cstdio>
#include <string>

#include "Blood_Pressure.h"
#include "Hospital_View.h"
#include "Hospital_View/PickerData.h"
#include "Hospital_View/WardPictures.h"
#include "core/Action.h"
#include "core/Director.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "media/Sprite.h"

using namespace ward_pickers;

namespace {

// The choice number (1..choices) of a choice item, or 0 for anything else.
int choiceOf(eng::Ref* sender, const ColorPickerLayout& shape) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return 0;
    const int k = item->getTag() - shape.tagBase + 1;
    return k >= 1 && k <= shape.choices ? k : 0;
}

void switchTouch(eng::Layer* layer, bool on) {
    if (layer) layer->setTouchEnabled(on);
}

// Builds one of the ward's pickers, its buttons calling the ward's handlers.
void buildPicker(Hospital_View& ward, ColorPicker& picker, const ColorPickerLayout& shape,
                 void (Hospital_View::*choose)(eng::Ref*), void (Hospital_View::*close)()) {
    picker.Build(ward, ward, shape, [&ward, choose](eng::Ref* item) { (ward.*choose)(item); },
                 [&ward, close] { (ward.*close)(); });
}

}  // namespace

// --- building ---

void Hospital_View::ColorPicker_Start_Values() {
    Energy_Picker.Next_Choice_Tag = kEnergyLayout.tagBase;
    Bandage_Picker.Next_Choice_Tag = kBandageLayout.tagBase;
    Injection_Picker.Next_Choice_Tag = kInjectionLayout.tagBase;
    Plaster_Picker.Next_Choice_Tag = kPlasterLayout.tagBase;
}

void Hospital_View::EnergyBottleColorCreate() {
    buildPicker(*this, Energy_Picker, kEnergyLayout, &Hospital_View::EnergyBottleColorSelectAction,
                &Hospital_View::EnergyBottleColorCloseAction);
}

void Hospital_View::BandageColorCreate() {
    buildPicker(*this, Bandage_Picker, kBandageLayout, &Hospital_View::BandageColorAction,
                &Hospital_View::BandageColorCloseAction);
    Rotate_Left_Sprite = placeSprite(*this, "Left_Rotate.png", kRotateBuiltAt);
    Rotate_Right_Sprite = placeSprite(*this, "Right_Rotate.png", kRotateBuiltAt);
}

void Hospital_View::InjectionColorCreate() {
    buildPicker(*this, Injection_Picker, kInjectionLayout, &Hospital_View::InjectionColorAction,
                &Hospital_View::InjectionColorCloseAction);
}

void Hospital_View::PlasterColorCreate() {
    buildPicker(*this, Plaster_Picker, kPlasterLayout, &Hospital_View::PlasterColorAction,
                &Hospital_View::PlasterColorCloseAction);
}

// --- opening ---

void Hospital_View::EnergyBottleColorDisplay() {
    Energy_Picker.Show();
    ColorPicker_Ward_Off();
    for (eng::Sprite* drink : {Energy_Bottle_Fill, Energy_Pipe_Fix, Energy_Pipe_Move}) drink->setColor(kDrinkWaiting);
}

void Hospital_View::BandageColorDisplay() {
    Rotate_Buttons_Move(kRotateLeftOut, kRotateRightOut);
    Bandage_Picker.Show();
    ColorPicker_Ward_Off();
}

void Hospital_View::InjectionColorDisplay() {
    Injection_Picker.Show();
    ColorPicker_Ward_Off();
}

void Hospital_View::PlasterColorDisplay() {
    Plaster_Picker.Show();
    ColorPicker_Ward_Off();
}

void Hospital_View::ColorPicker_Ward_Off() {
    setTouchEnabled(false);
    Enable_Disable_Button(false);
    switchTouch(Previous_Panel, false);
    switchTouch(Next_Panel, false);
    switchTouch(Btn_Note_Menu, false);
    switchTouch(Home_Menu, false);
    HideMenu();
}

// --- choosing ---

void Hospital_View::EnergyBottleColorSelectAction(eng::Ref* sender) {
    if (!Energy_Picker.isOpen()) return;
    if (const int k = choiceOf(sender, kEnergyLayout)) {
        for (eng::Sprite* drink : {Energy_Bottle_Fill, Energy_Pipe_Fix, Energy_Pipe_Move}) {
            drink->setColor(kLiquidColours[k - 1]);
        }
        Energy_Clipart->setTexture(ward::numbered(kEnergyClipart, k));
    }
    EnergyBottleColorCloseAction();
}

void Hospital_View::InjectionColorAction(eng::Ref* sender) {
    if (!Injection_Picker.isOpen()) return;
    if (const int k = choiceOf(sender, kInjectionLayout)) {
        Injection_Color->setColor(kLiquidColours[k - 1]);
        Injection_Needle->setTexture(kInjectionNeedleChosen);
        Injection_Imoji->setTexture(ward::numbered(kInjectionImoji, k));
    }
    InjectionColorCloseAction();
}

void Hospital_View::BandageColorAction(eng::Ref* sender) {
    if (!Bandage_Picker.isOpen()) return;
    const int k = choiceOf(sender, kBandageLayout);
    // The piece just placed on its wound.
    if (auto* piece = dynamic_cast<eng::Sprite*>(Bandage_Piece(Next_Bandage_Tag - 1)); piece && k) {
        piece->setTexture(ward::numbered(kBandagePiece, k));
    }
    BandageColorCloseAction();
}

void Hospital_View::PlasterColorAction(eng::Ref* sender) {
    if (!Plaster_Picker.isOpen()) return;
    // Only a plaster given a colour lies on the hand and heals it.
    if (const int k = choiceOf(sender, kPlasterLayout)) {
        Hand_Plaster->setVisible(true);
        Hand_Plaster->setColor(kPlasterColours[k - 1]);
        Plaster_Imoji->setPosition(Hand_Plaster->getPosition());
        Plaster_Imoji->setTexture(ward::numbered(kPlasterImoji, k));
    }
    PlasterColorCloseAction();
}

// --- closing ---

void Hospital_View::EnergyBottleColorCloseAction() {
    if (!Energy_Picker.isOpen()) return;
    Show_Button(&Hospital_View::Btn_EnergyBottle_Menu);
    // Only the drink's own animation restarts: the bottle's wait-and-leave
    // must go on, or the drink would stay behind when the bottle leaves.
    Energy_Bottle_Fill->stopAction(Energy_Animate.get());
    Energy_Bottle_Fill->runAction(Energy_Animate.get());
    Sound_Effect_Play_Action();  // the ouch the energy button asked for
    RemoveSplinters_Expression();
    Energy_Picker.Hide();
    ColorPicker_Ward_On();
}

void Hospital_View::InjectionColorCloseAction() {
    if (!Injection_Picker.isOpen()) return;
    Sound_Request[Sound_ThirdOuch] = true;
    Sound_Effect_Play_Action();
    RemoveSplinters_Expression();
    // The plunger goes down and the liquid empties.
    Injection_Push->stopAllActions();
    Injection_Push->runAction(eng::MoveTo::create(
        kInjectionGiveTime, eng::Vec2(Injection_Push->getPositionX(), Injection_Target->getPositionY())));
    Injection_Color->stopAllActions();
    Injection_Color->runAction(eng::ScaleTo::create(kInjectionGiveTime, Scale_X, 0));
    Injection_Picker.Hide();
    ColorPicker_Ward_On();
    scheduleOnce("Injection_Complete", [this](float dt) { Injection_Complete(dt); }, kInjectionCompleteAfter);
}

void Hospital_View::BandageColorCloseAction() {
    if (!Bandage_Picker.isOpen()) return;
    Sound_Request[Sound_Bandage] = true;
    Sound_Effect_Play_Action();
    Show_Button(&Hospital_View::Btn_Bandages_Menu);
    Bandage_Picker.Hide();
    ColorPicker_Ward_On();
}

void Hospital_View::PlasterColorCloseAction() {
    if (!Plaster_Picker.isOpen()) return;
    Sound_Request[Sound_Plaster] = true;
    Sound_Effect_Play_Action();
    Show_Button(&Hospital_View::Btn_Plaster_Menu);
    Plaster_Move->setPosition(parked());
    Plaster_Picker.Hide();
    ColorPicker_Ward_On();
}

void Hospital_View::ColorPicker_Ward_On() {
    setTouchEnabled(true);
    Enable_Disable_Button(true);
    switchTouch(Previous_Panel, true);
    switchTouch(Next_Panel, true);
    switchTouch(Btn_Note_Menu, true);
    // The home button answers again too: a closed picker leaves nothing behind.
    switchTouch(Home_Menu, true);
    Button_Display(Shelf_Page);
    Stop_All_Button_Action();
}

bool Hospital_View::ColorPicker_Any_Open() const {
    return Energy_Picker.isOpen() || Bandage_Picker.isOpen() || Injection_Picker.isOpen() || Plaster_Picker.isOpen();
}

// --- the blood-pressure check ---

void Hospital_View::Blood_Pressure_Open() { eng::Director::instance().pushScene(Blood_Pressure::scene()); }
