// Where the complaints sit on each patient, one row per animal (patient
// numbers 1..6 in order): seven splinters, seven wounds, the two hurt eyes,
// the runny nose and the hurt hand on either side. Design units; turns in
// degrees, clockwise.
#pragma once
#include "core/Geometry.h"

namespace ward {

struct HandRow {
    eng::Vec2 problemAt;
    eng::Vec2 plasterAt;
    float problemTurn;
};

struct InjuryRow {
    eng::Vec2 splinterAt[7];
    eng::Vec2 woundAt[7];
    eng::Vec2 eyeInjury1At;  // drawn mirrored
    eng::Vec2 eyeInjury2At;
    eng::Vec2 noseAt;
    HandRow handSide[2];     // [0] left, [1] right (drawn mirrored)
};

constexpr InjuryRow kInjuries[] = {
    // bear
    {{{222, 542}, {279, 403}, {545, 508}, {501, 380}, {574, 323}, {508, 576}, {273, 320}},
     {{232, 476}, {288, 359}, {468, 440}, {503, 306}, {568, 353}, {271, 262}, {260, 555}},
     {327, 794}, {411, 794}, {378, 732},
     {{{209, 388}, {218, 380}, 0}, {{555, 380}, {543, 384}, 0}}},
    // cat
    {{{482, 526}, {314, 478}, {465, 440}, {320, 417}, {455, 366}, {305, 286}, {543, 278}},
     {{343, 519}, {436, 473}, {467, 255}, {320, 364}, {494, 483}, {296, 239}, {262, 455}},
     {441, 712}, {335, 712}, {402, 633},
     {{{230, 365}, {235, 385}, 0}, {{550, 380}, {542, 370}, 0}}},
    // cow: the only hurt hand that is turned
    {{{496, 429}, {280, 470}, {213, 321}, {445, 410}, {462, 504}, {308, 412}, {552, 274}},
     {{326, 491}, {498, 484}, {263, 368}, {232, 406}, {247, 278}, {509, 370}, {220, 264}},
     {423, 745}, {334, 745}, {457, 605},
     {{{170, 455}, {160, 442}, -110}, {{592, 457}, {611, 441}, 110}}},
    // dog
    {{{265, 495}, {439, 522}, {317, 465}, {322, 411}, {451, 291}, {309, 304}, {484, 246}},
     {{366, 462}, {448, 445}, {440, 368}, {303, 241}, {320, 354}, {483, 514}, {476, 230}},
     {430, 750}, {340, 750}, {402, 633},
     {{{230, 365}, {238, 385}, 0}, {{550, 380}, {538, 370}, 0}}},
    // panda
    {{{268, 481}, {534, 317}, {234, 271}, {247, 333}, {487, 450}, {464, 317}, {316, 564}},
     {{267, 458}, {478, 406}, {291, 301}, {466, 304}, {322, 538}, {494, 435}, {267, 387}},
     {426, 742}, {338, 742}, {399, 658},
     {{{230, 504}, {223, 506}, 0}, {{544, 508}, {544, 509}, 0}}},
    // lion
    {{{321, 479}, {449, 301}, {315, 254}, {472, 398}, {463, 239}, {322, 359}, {489, 470}},
     {{314, 291}, {470, 223}, {457, 386}, {319, 423}, {425, 458}, {308, 236}, {452, 282}},
     {427, 681}, {338, 681}, {398, 635},
     {{{230, 365}, {252, 385}, 0}, {{530, 380}, {523, 370}, 0}}},
};

// The row of patient 1..6, or null for any other number.
inline const InjuryRow* injuryRow(int patient) {
    if (patient < 1 || patient > static_cast<int>(sizeof kInjuries / sizeof kInjuries[0])) return nullptr;
    return &kInjuries[patient - 1];
}

}  // namespace ward
