// Department_View: what every treatment department shares, built from one
// table row per department: the room picture, the pulsing home button and the
// two ways back to patient selection (the button, which dims as it is pressed,
// and the device back key, which logs "Tested OK"), the screen-view hit and
// the promotion flag.
//
// A department covered by a pushed scene (the ward under the blood-pressure
// check) ignores its home button for a moment once it is uncovered: the
// covering scene's back button lies over it, and a second quick tap there
// must not throw the visit away.
//
// A department derives from this class and calls the build steps below at the
// points of its own build order; each step is called at most once, from
// init(). The node tree owns the room and the button; the members are plain
// pointers into it.
//
// A department shows the headless monkey its tools by overriding
// eng::Layer::playTargets (each tool: from its button to where it treats,
// with how long to hold there) and its progress by eng::Layer::doneFlags (one
// bit per treatment done); the monkey finds everything else by itself.
#pragma once
#include "SceneLayout.h"
#include "XTLayer.h"

namespace eng {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng

enum class DepartmentKind { Ward, Dentist, Stomach, BloodPressure };

struct DepartmentStyle {
    DepartmentKind kind;
    const char* screenName;   // the screen-view hit
    const char* room;         // room picture file
    const char* homeNormal;   // home button pictures; nullptr: the department has no home button
    const char* homePressed;
    eng::Vec2 homeAt;         // design units
    int homeDepth;
    bool homeTouchSwitched;   // the department switches the button's menu on itself (the ward)
    bool leavingStopsSounds;  // every way out stops every effect the department started
};

class Department_View : public XTLayer, public SceneLayout {
public:
    static const DepartmentStyle& Department_Style(DepartmentKind kind);

    static constexpr double kHomeGuardTime = 0.5;  // seconds after being uncovered

    // The home button's handler: dims the button, then leaves; nothing while
    // the department has been uncovered for less than kHomeGuardTime.
    void HomeAction();
    // The device back key: leaves at once and logs "Tested OK".
    void keyBackClicked() override;
    // Every entry after the first is an uncovering.
    void onEnter() override;

    eng::Sprite* Background_Sprite = nullptr;
    eng::MenuItemImage* Home_Item = nullptr;
    eng::Menu* Home_Menu = nullptr;

protected:
    explicit Department_View(DepartmentKind kind) : style_(Department_Style(kind)) {}

    // The base layer's initialisation, then keys and touches on and the layout
    // read from the window. False only when the base layer cannot be made.
    bool Department_Begin();
    // The room picture at the middle of the canvas, scaled, at depth 0.
    void Department_Room();
    // The home button of the style's row (nothing when the row has none).
    void Department_Home_Button();
    // The screen-view hit and "no promotion pop-up here": the last steps of a build.
    void Department_Announce();
    // Replaces every scene of the stack (the running one and any it covers)
    // with a new patient selection scene, first stopping every effect when the
    // style says so. Every way out goes here.
    void Department_Leave();

    const DepartmentStyle& style_;

private:
    bool entered_ = false;
    double uncoveredAt_ = -1;  // seconds of the director's clock; -1: never covered
};
