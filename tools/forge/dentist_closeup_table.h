// asset-forge: where each dentist close-up's eyes and nose sit, one row per animal.
#pragma once

#include "art.h"

namespace forge {

// Dentist close-up geometry, design units: eye sprite position, eyeball places, eye white
// radius, eyelash position, the left red eye's place (its picture is centred there, so the
// veins are drawn off-centre onto the eye white), and the nose. The eye white is as large as
// the pupil's orbit needs (the eyeball picture's width and anchor, see the manifest) and no
// larger, so that the nose keeps its room between the eyes and the open mouth; noseW is the
// nose's half width where the animal's usual share of the head would not fit (0: usual);
// muzzleRx and muzzleRy the muzzle's half width and height (its top stays clear of the panda's
// eye patches); the head's centre and half width and height; maneJaw the lower mane's share of
// its full reach (1 round). The lion's face is a gentle oval a little smaller than the others',
// just holding the open mouth, so that its round mane (whose top tufts stay on the screen)
// ends above the hint card at (672, 440) and hugs the jaw beside it: the card stands on the wall.
struct DentGeom {
    const char* name;
    Pt eye, eyeL, eyeR;
    double rw;
    Pt lash;
    Pt redL;
    Pt nose;
    double noseW;
    double muzzleRx, muzzleRy;
    Pt head;
    double headRx, headRy;
    double maneJaw;
};
const DentGeom kDent[] = {
    {"bear", {384, 657}, {300, 635}, {465, 635}, 53, {384, 657}, {300, 635}, {384, 578}, 0, 240, 150, {384, 560}, 300, 320, 1},
    {"cat", {384, 657}, {295, 660}, {475, 660}, 66, {384, 657}, {295, 660}, {384, 590}, 0, 240, 150, {384, 560}, 300, 320, 1},
    {"cow", {384, 700}, {320, 700}, {447, 700}, 60, {384, 700}, {320, 700}, {384, 582}, 0, 240, 150, {384, 560}, 300, 320, 1},
    {"dog", {384, 640}, {328, 645}, {443, 645}, 42, {384, 640}, {328, 630}, {386, 580}, 28, 240, 150, {384, 560}, 300, 320, 1},
    {"panda", {384, 630}, {334, 620}, {434, 620}, 35, {384, 630}, {334, 620}, {384, 574}, 26, 240, 125, {384, 560}, 300, 320, 1},
    {"lion", {380, 640}, {308, 640}, {460, 640}, 64, {380, 650}, {308, 640}, {384, 580}, 0, 175, 115, {384, 585}, 202, 228, 0.03},
};

}  // namespace forge
