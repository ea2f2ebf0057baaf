// ColorPicker: a full-screen panel of choice buttons on a backdrop, with a
// close button, built once and shown and put away any number of times.
// Closed, the backdrop is parked and every button is at scale 0, so nothing
// of it can be touched; open, the buttons pop in over the whole window.
//
// The picker knows nothing of what a choice means: the owner hands it the
// two handlers. The node tree of the parent owns every menu and item; the
// members are plain pointers into it.
#pragma once
#include <functional>

#include "SceneLayout.h"
#include "core/Geometry.h"

namespace eng {
class Menu;
class MenuItemImage;
class Node;
class Ref;
}  // namespace eng

// One picker's layout: its choice pictures on a grid and its close button.
struct ColorPickerLayout {
    static constexpr int kMaxRows = 5;
    const char* choicePicture;  // printf format of choice i (1..choices)
    int choices;
    int tagBase;                // the tag of choice 1; choice i is tagBase + i - 1
    int rows;
    float rowY[kMaxRows];       // design units, top row first
    eng::Vec2 closeAt;          // design units
};

struct ColorPicker {
    static constexpr int kMaxChoices = 20;
    static constexpr int kDepth = 200;  // above everything in the ward
    static constexpr const char* kBackdropPicture = "Color_Selection.png";

    // Adds the closed picker to `parent`; called once. Each choice item takes
    // Next_Choice_Tag as its tag and counts it up; `choose` gets the touched
    // item, `close` runs for the close button. A layout with more choices than
    // kMaxChoices or than its rows hold is cut to what fits. The picker keeps
    // the layout and `shape` (which must outlive it, as the data tables do).
    void Build(eng::Node& parent, const SceneLayout& layout, const ColorPickerLayout& shape,
               std::function<void(eng::Ref* item)> choose, std::function<void()> close);
    // The backdrop to the middle of the window and every button popping in.
    void Show();
    // Every button shrinking away and the backdrop parked.
    void Hide();
    bool isOpen() const { return Open; }

    eng::MenuItemImage* Backdrop_Item = nullptr;
    eng::Menu* Backdrop_Menu = nullptr;
    eng::MenuItemImage* Close_Item = nullptr;
    eng::Menu* Close_Menu = nullptr;
    eng::MenuItemImage* Choice_Item[kMaxChoices] = {};
    eng::Menu* Choice_Menu[kMaxChoices] = {};
    int Choice_Count = 0;
    int Next_Choice_Tag = 0;
    bool Open = false;

private:
    SceneLayout layout_;
    const ColorPickerLayout* shape_ = nullptr;
};
