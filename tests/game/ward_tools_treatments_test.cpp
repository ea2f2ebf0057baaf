// Each tool that treats without a picker, played through its whole touch:
// press its button, drag onto its spot, hold, lift. The face, the sound, the
// note's tick and the done flag it leaves; the button back on the shelf and
// the hand empty after the lift.
#include <functional>

#include "ward_tools_support.h"

using namespace ward_tools_test;

namespace {

constexpr int kNoTick = -1;

struct ToolCase {
    const char* name;
    int page;
    int button;  // the tool's slot
    int tool;
    // Where the finger goes for the tool's working end to meet its spot (design units).
    std::function<eng::Vec2(const H&)> finger;
    double hold;  // seconds the finger stays down on the spot
    H::ExpressionState face;
    const char* sound;  // played during the touch, or nullptr
    int done;
    int tick;
};

const ToolCase kCases[] = {
    {"x-ray", 1, H::Tool_XRay, H::Tool_XRay,
     [](const H& v) { return designAt(v.Patient().Body_Sprite()); }, 0.1, H::ExpressionState::None, nullptr,
     H::Done_XRay, kNoTick},
    {"stethoscope", 1, H::Tool_Stethoscope, H::Tool_Stethoscope,
     [](const H& v) { return designAt(v.Hints().Stethoscope_Target); }, 6.2, H::ExpressionState::Happy,
     "HeartBeat.mp3 loop=1", H::Done_Heartbeat, 0},
    {"shock", 2, H::Tool_Shock, H::Tool_Shock,
     [](const H& v) { return designFrom(v.Hints().Shock_Target[0], 10, 25); }, 0.1,
     H::ExpressionState::RemoveSplinters, "Electro_Shock.mp3 loop=0", H::Done_Shock, 3},
    {"thermometer", 2, H::Tool_Thermometer, H::Tool_Thermometer,
     [](const H& v) { return designAt(v.Hints().Mouth_Target); }, 5.2, H::ExpressionState::Happy,
     "Fever.mp3 loop=0", H::Done_Temperature, 2},
    {"take blood", 3, H::Tool_TakeBlood, H::Tool_TakeBlood,
     [](const H& v) { return designAt(v.Hints().TakeBlood_Target); }, 5.2, H::ExpressionState::Happy,
     "Ouch.mp3 loop=0", H::Done_BloodSample, 12},
    {"cotton", 3, H::Tool_Cotton, H::Tool_Cotton,
     [](const H& v) { return designAt(v.Props().Wound[0]); }, 0.1, H::ExpressionState::RemoveSplinters,
     "Injury_Remover.mp3 loop=1", H::Done_Cotton, 10},
    {"syrup", 5, H::Tool_Syrup, H::Tool_Syrup,
     [](const H& v) { return designFrom(v.Hints().Mouth_Target, 140, 80); }, 0.1, H::ExpressionState::Sad,
     "Fever.mp3 loop=0", H::Done_Syrup, 8},
    {"tissue", 5, H::Tool_Tissue, H::Tool_Tissue,
     [](const H& v) { return designAt(v.Props().Nose_Drop); }, 0.6, H::ExpressionState::Happy,
     "Fever.mp3 loop=0", H::Done_Tissue, kNoTick},
};

}  // namespace

TEST(WardTools, EachToolTreatsThroughItsWholeTouch) {
    auto session = shell::launchSession();
    for (const ToolCase& c : kCases) {
        SCOPED_TRACE(c.name);
        H* view = openWard(*session);
        ASSERT_NE(view, nullptr);
        turnTo(*session, *view, c.page);
        eng::Menu* button = view->Shelf().Tool_Menu(c.button);
        const eng::Vec2 buttonAt = designAt(button);
        const size_t mark = session->trace().size();

        pressButton(*session, button);
        EXPECT_TRUE(view->In_Hand(c.tool));
        EXPECT_EQ(toolsInHand(*view), 1);
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(view->Shelf().Next_Panel()->isEnabled());

        dragTo(*session, buttonAt, c.finger(*view));
        session->wait(c.hold);
        EXPECT_EQ(view->Patient().Expression_State(), c.face);
        if (c.sound) {
            EXPECT_TRUE(played(*session, c.sound, mark)) << c.sound;
        }
        EXPECT_TRUE(view->Is_Done(c.done));
        if (c.tick != kNoTick) {
            EXPECT_TRUE(noteTicked(*view, c.tick));
        }

        const eng::Vec2 end = c.finger(*view);
        session->up(end.x, end.y);
        session->frame();
        EXPECT_EQ(toolsInHand(*view), 0);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(view->Shelf().Next_Panel()->isEnabled() || view->Shelf().Shelf_Page() == 5);
        EXPECT_TRUE(shell::hasEvent(*session, "sound stop-all", mark));
        int done = 0;
        done = view->Done_Count();
        EXPECT_EQ(done, 1) << "one treatment, one flag";
    }
}
