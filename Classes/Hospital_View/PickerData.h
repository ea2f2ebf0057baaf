// The ward's four colour pickers as data: each picker's choices, grid and
// close button, and the colours the drink, the injection and the plaster
// take. One row per picker, one row per colour.
#pragma once
#include "ColorPicker.h"
#include "core/Geometry.h"

class Hospital_View;
namespace eng {
class Ref;
}  // namespace eng

namespace ward_pickers {

// clang-format off
//                                                   picture                         choices tag base rows  row y (design units)         close at
inline constexpr ColorPickerLayout kEnergyLayout    {"EnergyBottle%d_Color.png",     12,     1001,    3,    {800, 500, 200},             {720, 35}};
inline constexpr ColorPickerLayout kBandageLayout   {"Bandaid_Color_Thumb%d.png",    20,     2001,    5,    {860, 680, 500, 320, 140},   {600, 35}};
inline constexpr ColorPickerLayout kInjectionLayout {"InjectionColor%d_Thumb.png",   12,     3001,    3,    {800, 500, 200},             {600, 35}};
inline constexpr ColorPickerLayout kPlasterLayout   {"Plaster_Color_Thumb%d.png",    20,     4001,    5,    {860, 680, 500, 320, 140},   {600, 35}};
// clang-format on

// The drink and the injection liquid share one table: choice k is row k - 1.
inline constexpr eng::Color3B kLiquidColours[] = {
    {187, 33, 46},  {250, 167, 26}, {238, 56, 55},  {169, 207, 56}, {133, 80, 167}, {254, 194, 76},
    {157, 43, 45},  {160, 53, 92},  {253, 230, 100}, {220, 60, 25}, {209, 198, 4},  {251, 186, 61},
};

// Plaster choice k is row k - 1.
inline constexpr eng::Color3B kPlasterColours[] = {
    {245, 168, 51}, {62, 224, 38},  {222, 41, 37},  {245, 235, 51}, {222, 37, 146},
    {170, 221, 36}, {254, 126, 41}, {40, 187, 228}, {38, 223, 207}, {181, 39, 217},
    {213, 205, 29}, {146, 146, 146}, {233, 149, 43}, {43, 132, 253}, {75, 220, 159},
    {227, 147, 40}, {242, 42, 122}, {227, 46, 42},  {230, 229, 58}, {225, 54, 136},
};

// The drink's colour while its picker is open and nothing is chosen yet.
inline constexpr eng::Color3B kDrinkWaiting{55, 209, 253};

// What a choice puts on the patient: printf formats filled with the choice number.
inline constexpr const char* kEnergyClipart = "EnergyBottle%d_Clipart.png";
inline constexpr const char* kInjectionImoji = "Injection%d_Imoji.png";
inline constexpr const char* kInjectionNeedleChosen = "Injection_Niddle2.png";
inline constexpr const char* kBandagePiece = "Bandaid_Color%d.png";
inline constexpr const char* kPlasterImoji = "Plaster_Imoji%d.png";

// Closing the injection picker gives the injection.
inline constexpr float kInjectionGiveTime = 3.0f;      // seconds: plunger down, liquid gone
inline constexpr float kInjectionCompleteAfter = 3.0f;  // seconds after the close

// The bandage picker's two rotate buttons, built with it and sent out when it opens.
inline constexpr eng::Vec2 kRotateBuiltAt{1000, 300};  // design units, off the right edge
inline constexpr eng::Vec2 kRotateLeftOut{1000, 400};  // design units
inline constexpr eng::Vec2 kRotateRightOut{1000, 300}; // design units

// The choice number (1..choices) of a choice item, or 0 for anything else.
int choiceOf(eng::Ref* sender, const ColorPickerLayout& shape);

// Builds one of the ward's pickers, its buttons calling the ward's handlers.
void buildPicker(Hospital_View& ward, ColorPicker& picker, const ColorPickerLayout& shape,
                 void (Hospital_View::*choose)(eng::Ref*), void (Hospital_View::*close)());
// A picker shown with the ward's own touches and buttons off, and put away
// with them on again.
void openPicker(Hospital_View& ward, ColorPicker& picker);
void closePicker(Hospital_View& ward, ColorPicker& picker);

}  // namespace ward_pickers
