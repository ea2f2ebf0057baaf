// asset-forge: where each ward patient's parts sit, one row per animal.
#pragma once

#include "art.h"

namespace forge {

// Ward patient geometry, design units: face and head, eye centres (the looking positions), eye
// white radius, nose, muzzle, mouth; body position, torso and hands. The torso and the arms
// reach every point the ward puts something on the body: the splinters and wounds, the hurt
// hand on either side, and the drip's, blood sample's and injection's markers on the arms.
struct WardGeom {
    const char* name;
    Pt face, head;
    double hrx, hry;
    Pt eyeL, eyeR;
    double rw;
    Pt nose, muzzle;
    double mrx, mry;
    Pt mouth;
    double mouthW;
    Pt eyelid;
    Pt body, torso;
    double trx, try_;
    Pt handL, handR;
};
const WardGeom kWard[] = {
    {"bear", {363, 718}, {368, 760}, 150, 128, {326, 793}, {411, 793}, 26, {370, 742}, {368, 712}, 70, 50, {367, 693}, 60,
     {363, 718}, {384, 335}, {384, 430}, 170, 205, {214, 384}, {562, 352}},
    {"cat", {384, 620}, {388, 655}, 150, 125, {335, 710}, {442, 710}, 39, {398, 640}, {390, 612}, 62, 40, {382, 592}, 50,
     {388, 711}, {384, 425}, {384, 400}, 160, 195, {232, 375}, {546, 375}},
    {"cow", {384, 655}, {380, 700}, 140, 150, {335, 745}, {425, 745}, 40, {382, 600}, {382, 575}, 118, 78, {382, 528}, 70,
     {384, 655}, {384, 315}, {384, 390}, 210, 210, {165, 448}, {600, 450}},
    {"dog", {384, 670}, {386, 690}, 150, 140, {339, 750}, {432, 750}, 40, {396, 650}, {388, 615}, 85, 60, {386, 568}, 56,
     {384, 670}, {384, 313}, {384, 380}, 160, 195, {215, 320}, {544, 375}},
    {"panda", {377, 680}, {383, 695}, 150, 125, {339, 740}, {427, 740}, 26, {390, 668}, {385, 655}, 55, 38, {380, 642}, 36,
     {382, 743}, {384, 485}, {384, 430}, 195, 215, {185, 445}, {590, 440}},
    {"lion", {384, 680}, {382, 650}, 130, 122, {337, 680}, {427, 680}, 30, {390, 643}, {386, 618}, 65, 45, {382, 596}, 50,
     {384, 680}, {384, 280}, {384, 345}, 160, 190, {222, 300}, {527, 375}},
};

}  // namespace forge
