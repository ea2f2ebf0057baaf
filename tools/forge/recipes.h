// asset-forge recipes: one drawing function per manifest kind, found by name in a table.
#pragma once

#include "art.h"

#include <map>
#include <string>
#include <vector>

namespace forge {

using Args = std::vector<std::string>;
using Recipe = void (*)(Pic& p, const Args& args);

// Registered recipes by kind (filled by the register functions of each art file).
const std::map<std::string, Recipe>& recipes();

void registerScenes(std::map<std::string, Recipe>& m);    // backgrounds, buttons, titles, panels
void registerAnimalCloseups(std::map<std::string, Recipe>& m);  // ward patient, dentist close-ups
void registerAnimalScenes(std::map<std::string, Recipe>& m);    // home figures, portraits, story cards
void registerWardIcons(std::map<std::string, Recipe>& m);     // the tool icons' shelf buttons
void registerWardInjuries(std::map<std::string, Recipe>& m);  // splinters, scrapes, hurt hand, nose
void registerWardProps(std::map<std::string, Recipe>& m);     // treatment props the tools move
void registerWardPickers(std::map<std::string, Recipe>& m);   // colour choices
void registerDentist(std::map<std::string, Recipe>& m);   // dentist mouth, teeth, tools
void registerDentistRoom(std::map<std::string, Recipe>& m);  // the dentist's room
void registerBloodPressureMeter(std::map<std::string, Recipe>& m);  // the meter and its hold bubble
void registerStomach(std::map<std::string, Recipe>& m);   // stomach check, particles' textures

// Argument helpers: word i of the kind's arguments (empty / fallback when absent).
const std::string& arg(const Args& a, size_t i);
int argi(const Args& a, size_t i, int fallback = 0);

// Synthesises the sound recipe into a 16-bit mono 22050 Hz WAV file. False on an unknown recipe
// or a write error.
bool writeSound(const std::string& recipe, const std::string& path, std::string& error);
bool knownSound(const std::string& recipe);

}  // namespace forge
