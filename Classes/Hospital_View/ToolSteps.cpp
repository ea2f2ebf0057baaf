// Hospital_View: the steps every tool shares. A button fires when a touch
// begins on it and puts its tool in the hand: the hand is emptied, the shelf
// locked, the button hidden, and the tool's own step (in its file under
// Tools/) shows its hints and readies its props. The same touch's moves drive
// the tool in the hand and its end runs every tool's put-away step, in the
// table's order.
#include <algorithm>

#include "Hospital_View.h"
#include "Hospital_View/WardTool.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Sprite.h"

using namespace ward_tools;

namespace {

constexpr float kArrowFadeTime = 3.0f;  // seconds: an arrow hint fades out over this

}  // namespace

void Hospital_View::Size_Tool_Flags() {
    for (const WardTool* tool : Tools) {
        if (tool->slot >= static_cast<int>(Tool_Active.size())) Tool_Active.resize(tool->slot + 1);
        if (tool->treatment >= static_cast<int>(Progress_.Treatment_Done.size())) Progress_.Treatment_Done.resize(tool->treatment + 1);
    }
}

bool Hospital_View::Tool_Take(int slot) {
    const auto at = std::find_if(Tools.begin(), Tools.end(), [slot](const WardTool* t) { return t->slot == slot; });
    if (at == Tools.end()) return false;
    const WardTool& tool = **at;
    if (tool.soundBeforeClear != kNoSound) Request_Sound(tool.soundBeforeClear);
    Stop_All_Button_Action();
    if (tool.soundAfterClear != kNoSound) Request_Sound(tool.soundAfterClear);
    if (tool.guard == ToolGuard::PlasterOnHand && Props_.Hand_Plaster->isVisible()) return false;
    if (tool.guard == ToolGuard::NeedleInPatient && Hits(Props_.Energy_Needle, Hints_.Energy_Target)) return false;
    Enable_Disable_Button(false);
    if (!tool.buttonStays) Shelf_.Menu_At(at - Tools.begin())->setVisible(false);
    Tool_Active[slot] = true;
    return true;
}

bool Hospital_View::In_Hand(int slot) const {
    return slot >= 0 && slot < static_cast<int>(Tool_Active.size()) && Tool_Active[slot];
}

void Hospital_View::Let_Go(int slot) {
    if (slot >= 0 && slot < static_cast<int>(Tool_Active.size())) Tool_Active[slot] = false;
}

int Hospital_View::Tools_In_Hand() const {
    return static_cast<int>(std::count(Tool_Active.begin(), Tool_Active.end(), true));
}

void Hospital_View::Tools_Drag() {
    for (const WardTool* tool : Tools) {
        if (Tool_Active[tool->slot]) {
            tool->drag(*this);
            return;
        }
    }
}

void Hospital_View::Tools_Put_Away() {
    for (const WardTool* tool : Tools) tool->putAway(*this);
}

void Hospital_View::Show_Target_Hint(eng::Node* target) {
    target->setVisible(true);
    target->setOpacity(255);
}

void Hospital_View::Show_Arrow_Hint(eng::Node* arrow) {
    arrow->setVisible(true);
    arrow->setOpacity(255);
    arrow->runAction(eng::FadeOut::create(kArrowFadeTime));
}

// --- shared geometry of the tools ---

bool Hospital_View::Hits(const eng::Node* a, const eng::Node* b) const {
    return scene_geometry::boxesMeet(a, b);
}

eng::Vec2 Hospital_View::Offset_From(const eng::Node* node, float dx, float dy) const {
    return Offset_From(node->getPosition(), dx, dy);
}

eng::Vec2 Hospital_View::Offset_From(eng::Vec2 at, float dx, float dy) const {
    return {at.x + dx * Scale_X, at.y + dy * Scale_Y};
}

void Hospital_View::Show_Button(int tool) {
    if (eng::Menu* menu = Shelf_.Tool_Menu(tool)) menu->setVisible(true);
}
