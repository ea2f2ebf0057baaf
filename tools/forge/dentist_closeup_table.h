// asset-forge: where each dentist close-up's eyes sit, one row per animal.
#pragma once

#include "art.h"

namespace forge {

// Dentist close-up geometry: eye sprite position, eyeball places, eye white radius,
// eyelash position, anchor used while looking.
struct DentGeom {
    const char* name;
    Pt eye, eyeL, eyeR;
    double rw;
    Pt lash;
};
const DentGeom kDent[] = {
    {"bear", {384, 657}, {300, 635}, {465, 635}, 53, {384, 657}},
    {"cat", {384, 657}, {295, 660}, {475, 660}, 66, {384, 657}},
    {"cow", {384, 700}, {320, 700}, {447, 700}, 60, {384, 700}},
    {"dog", {384, 640}, {328, 645}, {443, 645}, 54, {384, 640}},
    {"panda", {384, 630}, {334, 620}, {434, 620}, 44, {384, 630}},
    {"lion", {380, 640}, {308, 640}, {460, 640}, 64, {380, 650}},
};

}  // namespace forge
