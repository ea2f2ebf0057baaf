// The ward's shelf: the buttons jumping in on time, paging by the page
// buttons (and not by a swipe), switching every button off and on, and the
// sound requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hospital_View/WardTool.h"
#include "media/MenuItemImage.h"
#include "ward_support.h"

using namespace ward_test;

namespace {

struct ButtonAt {
    int tool;  // its slot
    eng::Vec2 shown;
};
using H = Hospital_View;
// The game's page table: where each page's buttons stand once they have jumped in.
const std::vector<ButtonAt> kPageButtons[5] = {
    {{H::Tool_XRay, {160, 65}}, {H::Tool_Stethoscope, {400, 90}}, {H::Tool_BloodPressure, {610, 75}}},
    {{H::Tool_Shock, {160, 90}}, {H::Tool_EnergyBottle, {400, 90}}, {H::Tool_Thermometer, {610, 90}}},
    {{H::Tool_Plucker, {160, 75}}, {H::Tool_TakeBlood, {400, 90}}, {H::Tool_Cotton, {610, 75}}},
    {{H::Tool_Bandages, {180, 75}}, {H::Tool_EyeDrop, {400, 90}}, {H::Tool_Injection, {610, 75}}},
    {{H::Tool_Plaster, {160, 90}}, {H::Tool_Tissue, {300, 90}}, {H::Tool_Pills, {480, 90}},
     {H::Tool_Syrup, {650, 90}}},
};
const eng::Vec2 kPillsShown[6] = {{487, 33}, {512, 32}, {534, 30}, {582, 26}, {559, 62}, {574, 92}};

// Every tool button of the page stands where it is shown, and every other one below the screen.
void expectPageShows(const Hospital_View& view, int page) {
    for (int p = 1; p <= 5; ++p) {
        for (const ButtonAt& b : kPageButtons[p - 1]) {
            const eng::Vec2 at = designOf(view.Shelf().Tool_Menu(b.tool));
            if (p == page) {
                EXPECT_TRUE(near(at, b.shown)) << "page " << p << " at " << at.x << "," << at.y;
            } else {
                EXPECT_EQ(at.y, -200) << "page " << p;
            }
        }
    }
    for (int i = 0; i < 6; ++i) {
        const eng::Vec2 at = designOf(view.Shelf().Pill(i));
        if (page == 5) {
            EXPECT_TRUE(near(at, kPillsShown[i])) << "pill " << i;
        } else {
            EXPECT_EQ(at.y, -200) << "pill " << i;
        }
    }
}

}  // namespace

TEST(WardShelf, PageOneAndTheNoteButtonJumpInOnTime) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 2);
    ASSERT_NE(view, nullptr);
    const double start = session.now();
    auto waitUntil = [&](double t) { session.wait(start + t - session.now()); };

    // Each button starts its 1 s jump after its page-table delay.
    const struct {
        eng::Menu* menu;
        double delay;
        eng::Vec2 start, shown;
    } jumps[] = {{view->Shelf().Tool_Menu(H::Tool_XRay), 0.7, {160, -200}, {160, 65}},
                 {view->Shelf().Tool_Menu(H::Tool_Stethoscope), 1.0, {400, -200}, {400, 90}},
                 {view->Shelf().Tool_Menu(H::Tool_BloodPressure), 1.3, {610, -200}, {610, 75}},
                 {view->Note().Btn_Note_Menu(), 1.0, {1000, 850}, {670, 850}}};
    waitUntil(0.3);
    EXPECT_TRUE(near(designOf(view->Shelf().Shelf_Sprite()), {384, -100}, 0.5));  // sunk
    for (double t : {0.65, 0.95, 1.25, 1.55}) {
        waitUntil(t);
        for (const auto& j : jumps) {
            SCOPED_TRACE(t * 100 + j.delay);
            EXPECT_EQ(near(designOf(j.menu), j.start), t < j.delay);
            EXPECT_FALSE(near(designOf(j.menu), j.shown, 1));
        }
    }
    waitUntil(2.35);
    for (const auto& j : jumps) EXPECT_TRUE(near(designOf(j.menu), j.shown));
    EXPECT_TRUE(near(designOf(view->Shelf().Shelf_Sprite()), {384, 90}));
    expectPageShows(*view, 1);
    EXPECT_EQ(view->Shelf().Previous_Item()->getOpacity(), 50);
    EXPECT_FALSE(view->Shelf().Previous_Panel()->isEnabled());
    EXPECT_EQ(view->Shelf().Next_Item()->getOpacity(), 255);
    // The plucker is drawn at 0.9 of the others' size.
    EXPECT_FLOAT_EQ(view->Shelf().Tool_Item(H::Tool_Plucker)->getScaleX(), 0.9f * kScaleX);
    EXPECT_FLOAT_EQ(view->Shelf().Tool_Item(H::Tool_XRay)->getScaleX(), kScaleX);
}

TEST(WardShelf, PageButtonsTurnThroughAllFivePagesAndStopAtTheEnds) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 4);
    ASSERT_NE(view, nullptr);
    session.wait(3.0);

    // On page 1 the previous-page button does nothing.
    tapAt(session, kPreviousAt);
    session.wait(3.0);
    EXPECT_EQ(view->Shelf().Shelf_Page(), 1);
    expectPageShows(*view, 1);

    for (int page = 2; page <= 5; ++page) {
        SCOPED_TRACE(page);
        tapAt(session, kNextAt);
        EXPECT_EQ(view->Shelf().Shelf_Page(), page);
        session.wait(0.35);  // the old page has slid out
        expectPageShows(*view, 0);
        session.wait(2.4);  // the last button jumps in from 1.6 s to 2.6 s
        expectPageShows(*view, page);
    }
    // Dimmed; the tap's own touch end has switched the page buttons on again
    // (every touch end does), and a press here still does nothing (below).
    EXPECT_EQ(view->Shelf().Next_Item()->getOpacity(), 50);
    // After its spin a page button stands at full size.
    EXPECT_FLOAT_EQ(view->Shelf().Next_Item()->getScaleX(), kScaleX);

    view->NextAction();  // even called directly, page 5 is the last
    tapAt(session, kNextAt);
    session.wait(3.0);
    EXPECT_EQ(view->Shelf().Shelf_Page(), 5);
    expectPageShows(*view, 5);

    tapAt(session, kPreviousAt);
    session.wait(3.0);
    EXPECT_EQ(view->Shelf().Shelf_Page(), 4);
    EXPECT_EQ(view->Shelf().Next_Item()->getOpacity(), 255);
    EXPECT_TRUE(view->Shelf().Next_Panel()->isEnabled());
    expectPageShows(*view, 4);
}

TEST(WardShelf, SwipeChangesNothingAndButtonsSwitchTogether) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 1);
    ASSERT_NE(view, nullptr);
    session.wait(3.0);
    showPage(session, *view, 2);

    session.drag(700, 600, 700, 300, 0.2, 5);  // a quick swipe down the wall
    session.drag(700, 400, 700, 700, 0.2, 5);
    session.wait(1.0);
    EXPECT_EQ(view->Shelf().Shelf_Page(), 2);
    expectPageShows(*view, 2);

    view->Enable_Disable_Button(false);
    EXPECT_FALSE(view->Shelf().Next_Panel()->isEnabled());
    EXPECT_FALSE(view->Shelf().Previous_Panel()->isEnabled());
    EXPECT_FALSE(view->Shelf().Tool_Menu(H::Tool_Shock)->isEnabled());
    EXPECT_FALSE(view->Shelf().Tool_Menu(H::Tool_Tissue)->isEnabled());
    EXPECT_TRUE(view->Note().Btn_Note_Menu()->isEnabled());
    tapAt(session, kNextAt);
    EXPECT_EQ(view->Shelf().Shelf_Page(), 2);
    view->Enable_Disable_Button(true);
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_Shock)->isEnabled());
    tapAt(session, kNextAt);
    EXPECT_EQ(view->Shelf().Shelf_Page(), 3);

    // Clearing the tool in hand hides every hint, whose motions go on.
    ASSERT_TRUE(view->Tool_Take(Hospital_View::Tool_Stethoscope));
    view->Hints().Stethoscope_Target->setOpacity(255);
    view->Stop_All_Button_Action();
    EXPECT_EQ(view->Tools_In_Hand(), 0);
    EXPECT_FALSE(view->Hints().Stethoscope_Target->isVisible());
    EXPECT_FALSE(view->Hints().Plaster_Arrow->isVisible());
    EXPECT_FALSE(view->Hints().Wound_Arrow[6]->isVisible());
    EXPECT_EQ(view->Hints().Stethoscope_Target->numberOfRunningActions(), 1u);
}

TEST(WardShelf, ToolButtonsAreFoundByTheirToolsSlot) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 2);
    ASSERT_NE(view, nullptr);
    const WardShelf& shelf = view->Shelf();
    ASSERT_EQ(shelf.Button_Count(), view->Tool_Table().size());
    for (std::size_t i = 0; i < view->Tool_Table().size(); ++i) {
        SCOPED_TRACE(view->Tool_Table()[i]->name);
        EXPECT_EQ(shelf.Tool_Menu(view->Tool_Table()[i]->slot), shelf.Menu_At(i));
        EXPECT_EQ(shelf.Tool_Item(view->Tool_Table()[i]->slot), shelf.Item_At(i));
    }
    // Slots no tool has (0 and 1 are never used), and places past the table.
    for (int slot : {-1, 0, 1, H::kToolSlots}) {
        EXPECT_EQ(shelf.Tool_Menu(slot), nullptr) << slot;
        EXPECT_EQ(shelf.Tool_Item(slot), nullptr) << slot;
    }
    EXPECT_EQ(shelf.Menu_At(view->Tool_Table().size()), nullptr);
    EXPECT_EQ(shelf.Item_At(view->Tool_Table().size()), nullptr);
    EXPECT_EQ(shelf.Pill(H::kPills), nullptr);
    view->Show_Button(1);  // no button: nothing to show
}

TEST(WardShelf, SoundRequestsPlayInTheirOrderAndClear) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 1);
    ASSERT_NE(view, nullptr);
    const std::size_t from = session.trace().size();

    view->Request_Sound(Hospital_View::Sound_FourthOuch);
    view->Request_Sound(Hospital_View::Sound_PlateDrop);
    view->Request_Sound(Hospital_View::Sound_Heartbeat);
    view->Request_Sound(Hospital_View::Sound_Cleaning);
    view->Sound_Effect_Play_Action();
    view->Sound_Effect_Play_Action();  // nothing is pending any more
    EXPECT_EQ(traceOf(session, "sound play", from),
              (std::vector<std::string>{"sound play HeartBeat.mp3 loop=1", "sound play Crack_Plate_Drop.mp3 loop=0",
                                        "sound play Injury_Remover.mp3 loop=1", "sound play Ouch.mp3 loop=0"}));
    for (int sound = 0; sound < Hospital_View::kSoundRequests; ++sound) EXPECT_FALSE(view->Is_Sound_Requested(sound));
}
