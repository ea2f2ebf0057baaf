// The ward's progress: the note and its ticks, the counter's judging of
// splinters, wounds and the hurt hand, the level's end with its panel, and
// every way out stopping the sounds the ward started.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ward_support.h"

using namespace ward_test;

namespace {

std::size_t countOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

TEST(WardProgress, FifteenFlagsShowNoPanelAndTheSixteenthEndsTheLevel) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 3);
    ASSERT_NE(view, nullptr);

    // Six of seven splinters out, every other treatment done.
    markAllDoneBut(*view, Hospital_View::Done_Splinters);
    for (int i = 0; i < 6; ++i) view->Splinter_Out(i);
    session.wait(3.0);
    EXPECT_EQ(doneCount(*view), 15);
    EXPECT_EQ(view->LVL_Bg, nullptr);
    EXPECT_TRUE(view->isTouchEnabled());

    // The X-ray and the tissue have no tick; the heartbeat has tick 0.
    EXPECT_EQ(view->Note().Note_Tick(0)->fileName(), "Note_Right_Mark.png");
    EXPECT_EQ(view->Note().Note_Tick(5)->fileName(), "Note_Right_UnMark.png");

    const std::size_t from = session.trace().size();
    view->Splinter_Out(6);
    session.wait(1.0);
    ASSERT_NE(view->LVL_Bg, nullptr);
    const double shownAt = session.now();
    EXPECT_EQ(view->Note().Note_Tick(5)->fileName(), "Note_Right_Mark.png");
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(view->isScheduled("Injury_Remover_Counter"));
    EXPECT_EQ(countOf(traceOf(session, "sound", from), "sound stop-all"), 1u);

    // The panel is made once, and the ward leaves 5 s after it showed.
    session.wait(4.8);
    EXPECT_TRUE(wardIsRunning());
    std::size_t panels = 0;
    for (const eng::Node* child : view->getChildren()) {
        auto* sprite = dynamic_cast<const eng::Sprite*>(child);
        if (sprite && sprite->fileName() == "LVL_Bg.png") ++panels;
    }
    EXPECT_EQ(panels, 1u);
    session.wait(shownAt + 5.1 - session.now());
    EXPECT_EQ(runningClass(), "Character_Selection");
}

TEST(WardProgress, BackKeyAndHomeLeaveAtOnceDuringThePanel) {
    HeadlessSession session(options());
    session.launch();
    for (bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey);
        Hospital_View* view = openWard(session, 6);
        ASSERT_NE(view, nullptr);
        markAllDoneBut(*view, -1);
        session.wait(2.0);
        ASSERT_NE(view->LVL_Bg, nullptr);
        const std::size_t from = session.trace().size();
        if (byBackKey) {
            session.back();
        } else {
            session.tap(kHomeAt.x, kHomeAt.y);
        }
        session.frame();
        EXPECT_EQ(runningClass(), "Character_Selection");
        EXPECT_EQ(countOf(traceOf(session, "log", from), "log Tested OK"), byBackKey ? 1u : 0u);
    }
}

// A looping sound the ward started stops on every way out: the back key and
// the home button pressed by a second finger while the first holds the tool,
// and the level's end.
TEST(WardProgress, EveryWayOutStopsTheLoopingSounds) {
    HeadlessSession session(options());
    session.launch();
    enum Way { BackKey, HomeButton, LevelEnd };
    for (Way way : {BackKey, HomeButton, LevelEnd}) {
        SCOPED_TRACE(way);
        Hospital_View* view = openWard(session, 1);
        ASSERT_NE(view, nullptr);
        session.wait(2.0);
        session.down(435, 495, 0);  // a finger on the heart
        session.frame();
        view->Request_Sound(Hospital_View::Sound_Heartbeat);
        view->Sound_Effect_Play_Action();
        const std::size_t from = session.trace().size();
        switch (way) {
            case BackKey: session.back(); break;
            // The home finger stays down until the ward has gone: its lift
            // would be a touch end of the ward's, which stops the sounds too.
            case HomeButton: session.down(kHomeAt.x, kHomeAt.y, 1); break;
            case LevelEnd: markAllDoneBut(*view, -1); break;
        }
        session.wait(1.0);
        if (way == HomeButton) session.up(kHomeAt.x, kHomeAt.y, 1);
        EXPECT_EQ(countOf(traceOf(session, "sound", from), "sound stop-all"), 1u);
        EXPECT_EQ(wardIsRunning(), way == LevelEnd);
        session.up(435, 495, 0);
        session.frame();
    }
}

TEST(WardProgress, NoteOpensOverAToolAndClosesToThePageThatShowed) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 5);
    ASSERT_NE(view, nullptr);
    session.wait(3.0);
    tapAt(session, kNextAt);
    session.wait(3.0);

    ASSERT_TRUE(view->Tool_Take(Hospital_View::Tool_Shock));
    tapAt(session, kNoteAt);
    session.wait(0.6);
    EXPECT_FALSE(view->In_Hand(Hospital_View::Tool_Shock));
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(view->Shelf().Next_Panel()->isEnabled());
    EXPECT_FALSE(view->Shelf().Tool_Menu(Hospital_View::Tool_Shock)->isEnabled());
    EXPECT_TRUE(near(designOf(view->Note().Btn_Note_Menu()), {1000, 850}));
    EXPECT_TRUE(near(designOf(view->Note().Note_Bg()), {384, 512}));
    EXPECT_FLOAT_EQ(view->Note().Note_Bg()->getScaleX(), kScaleX);
    for (int i = 0; i < WardNote::kTicks; ++i) EXPECT_FLOAT_EQ(view->Note().Note_Tick(i)->getScaleY(), kScaleY);
    EXPECT_EQ(designOf(view->Shelf().Tool_Menu(Hospital_View::Tool_Shock)).y, -200);
    EXPECT_TRUE(near(designOf(view->Note().Note_Tick(12)), {605, 124}));

    // While the note is open a tap on a shelf button does nothing.
    tapAt(session, kNextAt);
    EXPECT_EQ(view->Shelf().Shelf_Page(), 2);

    tapAt(session, kNoteCloseAt);
    session.wait(0.3);
    for (int i = 0; i < WardNote::kTicks; ++i) EXPECT_EQ(view->Note().Note_Tick(i)->getScaleX(), 0);
    session.wait(0.5);
    EXPECT_EQ(view->Note().Note_Bg()->getScaleX(), 0);
    session.wait(2.0);
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_TRUE(near(designOf(view->Note().Btn_Note_Menu()), {670, 850}));
    EXPECT_EQ(view->Shelf().Shelf_Page(), 2);
    EXPECT_TRUE(near(designOf(view->Shelf().Tool_Menu(Hospital_View::Tool_Shock)), {160, 90}));
    EXPECT_TRUE(view->Shelf().Tool_Menu(Hospital_View::Tool_Shock)->isEnabled());

    // And it opens again, showing the ticks as they stand.
    view->Treatment_Mark(Hospital_View::Done_Syrup);
    tapAt(session, kNoteAt);
    session.wait(0.6);
    EXPECT_EQ(view->Note().Note_Tick(8)->fileName(), "Note_Right_Mark.png");
    EXPECT_FLOAT_EQ(view->Note().Note_Tick(8)->getScaleX(), kScaleX);
}

TEST(WardProgress, BandagePiecesAndThePlasterHealOnTime) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 2);
    ASSERT_NE(view, nullptr);

    // One piece on wound 1 and two on wound 2; a piece's box covering two
    // wounds counts for both, so the pieces sit squarely on one wound each.
    auto piece = [&](int wound) {
        eng::Sprite* p = view->placeSprite(*view, "Injury1_Blood.png", designOf(view->Props().Wound[wound]), 0.3f);
        p->setTag(view->Tool_State().Next_Bandage_Tag++);
    };
    piece(0);
    piece(1);
    piece(1);
    view->Props().Hand_Plaster->setVisible(true);
    session.wait(0.5);  // counts fall on the half seconds from here

    const struct {
        double at;
        uint8_t wound1, wound2, hand;
    } steps[] = {{2, 225, 200, 255}, {3, 225, 175, 225}, {10, 125, 0, 175}, {20, 0, 0, 100}, {30, 0, 0, 0}};
    const double start = session.now();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        session.wait(start + s.at - session.now());
        EXPECT_EQ(view->Props().Wound[0]->getOpacity(), s.wound1);
        EXPECT_EQ(view->Props().Wound[1]->getOpacity(), s.wound2);
        EXPECT_EQ(view->Props().Plaster_Problem->getOpacity(), s.hand);
    }
    EXPECT_EQ(view->Wound_Rubs(0), 30);
    EXPECT_EQ(view->Wound_Rubs(1), 60);
    EXPECT_TRUE(view->Is_Done(Hospital_View::Done_Hand));
    EXPECT_EQ(view->Note().Note_Tick(9)->fileName(), "Note_Right_Mark.png");
    EXPECT_FALSE(view->Is_Done(Hospital_View::Done_Wounds));  // five wounds still bleed
    EXPECT_EQ(view->Props().Hand_Plaster->numberOfRunningActions(), 1u);       // pulsing, healed
}
