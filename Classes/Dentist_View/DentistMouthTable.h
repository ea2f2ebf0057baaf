// The dentist's mouth in numbers: where the eighteen teeth stand, how big a
// replacement's box and picture are per tooth, where the stains, cavities and
// the broken tooth's join points go for every layout the build can draw, and
// where the eight new-tooth choices are offered. All places are design units.
#pragma once
#include "core/Geometry.h"

namespace dentist {

constexpr int kToothRows = 2;  // upper, lower
constexpr int kTeeth = 9;       // a row
// How many of each piece the mouth is built with.
constexpr int kGreenMarks = 5;
constexpr int kYellowMarks = 4;
constexpr int kYellowDebris = 5;
constexpr int kBlackMarks = 6;
constexpr int kGerms = 6;
constexpr int kJoinPoints = 6;
constexpr int kChoices = 8;
constexpr int kWaterLevels = 26;

// The three layers' pictures of tooth %d, and the broken tooth's.
constexpr const char* kBrownToothPicture = "Brown_Teeth%d.png";
constexpr const char* kWhiteToothPicture = "White_Teeth%d.png";
constexpr const char* kGrayToothPicture = "Grayscale_Teeth%d.png";
constexpr const char* kBrokenBrownPicture = "Broken_Brown_Teeth%d.png";
constexpr const char* kBrokenWhitePicture = "Broken_White_Teeth%d.png";
constexpr const char* kBrokenGrayPicture = "Broken_Gray_Teeth%d.png";
// Stains, cavities and germs, %d their number; the yellow debris is one picture.
constexpr const char* kGreenMarkPicture = "Extra_Green_Mark%d.png";
constexpr const char* kYellowMarkPicture = "Extra_Yellow_Mark%d.png";
constexpr const char* kYellowDebrisPicture = "Extra_Yellow_Mark4.png";
constexpr const char* kBlackMarkPicture = "extra_blackmark%d.png";
constexpr const char* kGermPicture = "Germs_ipad%d.png";
// The three seated germs wriggle through frames kGermFirstFrame..kGermLastFrame.
constexpr const char* kGermWriggles[3] = {"greengerms (%d).png", "bluegerms (%d).png", "pinkgerms (%d).png"};
constexpr int kGermFirstFrame = 2, kGermLastFrame = 20;
constexpr float kGermFrameTime = 0.05f;  // seconds per frame
// The tooth markers and the join points, the offer of new teeth and the new teeth.
constexpr const char* kMarkerPicture = "red_point.png";
constexpr const char* kBackdropPicture = "Extra_Teeth_Display_Background.png";
constexpr const char* kChoicePicture = "Extra_Teeth_Display%d.png";
constexpr const char* kNewToothPicture = "Extra_Teeth%d.png";
// The water in the mouth, level %d.
constexpr const char* kWaterPicture = "water_ani%d.png";

// Tooth i = 1..9 is entry i - 1.
struct ToothPlace {
    eng::Vec2 upper;
    eng::Vec2 lower;
    float upperHalfSize;      // design units: a replacement clears what lies inside
    float lowerHalfSize;      // design units
    float replacementFactor;  // the new tooth's picture, times the mean scale
};

constexpr ToothPlace kToothPlaces[kTeeth] = {
    // upper          lower         upper d  lower d  new tooth
    {{273, 484}, {273, 436}, 16, 16, 0.45f},
    {{291, 493}, {291, 425}, 16, 16, 0.65f},
    {{316, 500}, {316, 419}, 22, 22, 0.8f},
    {{348, 506}, {348, 411}, 26, 26, 0.95f},
    {{385, 505}, {385, 410}, 26, 26, 0.99f},
    {{421, 505}, {421, 412}, 26, 26, 0.95f},
    {{454, 501}, {454, 418}, 22, 22, 0.8f},
    {{478, 491}, {478, 427}, 22, 16, 0.65f},
    {{497, 482}, {497, 436}, 11, 16, 0.45f},
};

// A stain or cavity of one layout: which picture (1-based) goes where.
struct MarkPlace {
    int mark;  // 0 ends the row
    eng::Vec2 at;
};
constexpr int kMostPerLayout = 4;
using MarkLayout = MarkPlace[kMostPerLayout];

// Green stains: random AND 7; values 6 and 7 place none.
constexpr int kGreenLayouts = 6;
constexpr MarkLayout kGreenLayout[kGreenLayouts] = {
    {{1, {387, 404}}, {3, {455, 416}}, {4, {292, 495}}},
    {{4, {291, 421}}, {5, {478, 425}}},
    {{1, {423, 502}}, {2, {317, 417}}, {3, {455, 414}}},
    {{4, {478, 491}}, {5, {273, 433}}},
    {{1, {350, 506}}, {2, {424, 505}}, {3, {315, 416}}},
    {{2, {316, 415}}, {5, {496, 481}}},
};
constexpr unsigned kGreenDrawMask = 7;
constexpr float kGreenFactor[kGreenMarks + 1] = {0, 0.8f, 0.6f, 0.6f, 0.4f, 0.3f};  // mean scale, stain 1..5

// Yellow stains: random AND 7; value 7 places none.
constexpr int kYellowLayouts = 7;
constexpr MarkLayout kYellowLayout[kYellowLayouts] = {
    {{1, {442, 501}}, {2, {405, 407}}, {3, {319, 499}}, {4, {453, 416}}},
    {{1, {470, 423}}, {2, {367, 409}}, {3, {454, 501}}, {4, {292, 422}}},
    {{1, {332, 413}}, {2, {365, 505}}},
    {{1, {302, 498}}, {2, {437, 501}}},
    {{3, {456, 416}}, {4, {385, 511}}},
    {{3, {455, 501}}, {4, {377, 400}}},
    {{3, {454, 501}}, {4, {292, 422}}},
};
constexpr unsigned kYellowDrawMask = 7;
constexpr float kYellowFactor = 0.9f;  // mean scale

// Black cavities: random modulo 7; values 5 and 6 place none; cavities 5 and 6 never show.
constexpr int kBlackLayouts = 5;
constexpr unsigned kBlackDrawModulo = 7;
constexpr MarkLayout kBlackLayout[kBlackLayouts] = {
    {{1, {345, 404}}, {2, {348, 505}}, {3, {454, 411}}, {4, {315, 417}}},
    {{1, {421, 507}}, {2, {318, 499}}},
    {{3, {426, 400}}, {4, {385, 517}}},
    {{1, {480, 492}}, {2, {292, 492}}},
    {{3, {455, 413}}, {4, {349, 510}}},
};

// The broken tooth, Broken_Tooth 1..6 as entry 0..5: upper 4, 5, 6, then lower 4, 5, 6.
struct BrokenTooth {
    int row;    // Dentist_View::Upper or Lower
    int index;  // tooth 4, 5 or 6
    eng::Vec2 joinPoints[kJoinPoints];  // in the order the joiner must touch them
};
constexpr int kBrokenTeeth = 6;
constexpr BrokenTooth kBrokenTeethTable[kBrokenTeeth] = {
    {0, 4, {{335, 493}, {342, 492}, {346, 496}, {351, 495}, {353, 492}, {359, 490}}},
    {0, 5, {{378, 487}, {379, 496}, {381, 504}, {387, 503}, {390, 497}, {395, 491}}},
    {0, 6, {{406, 496}, {414, 498}, {419, 495}, {426, 496}, {432, 498}, {437, 497}}},
    {1, 4, {{334, 421}, {340, 422}, {345, 419}, {352, 419}, {355, 423}, {360, 424}}},
    {1, 5, {{374, 428}, {376, 419}, {377, 409}, {385, 405}, {389, 413}, {394, 424}}},
    {1, 6, {{404, 419}, {410, 417}, {418, 417}, {426, 420}, {432, 420}, {437, 419}}},
};
constexpr int kJoinPointOfReach = 4;  // a replacement over this point ends the join

// The eight new-tooth choices, choice k = 1..8 as entry k - 1.
constexpr eng::Vec2 kChoicePlaces[kChoices] = {
    {285, 699}, {463, 699}, {285, 580}, {463, 580}, {285, 460}, {463, 460}, {285, 340}, {463, 340},
};

constexpr eng::Color3B kDecayTint{65, 55, 54};

}  // namespace dentist
