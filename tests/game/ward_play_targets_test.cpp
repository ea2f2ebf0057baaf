// What the ward offers automated players: a player that follows every target
// once, page by page, answering the pickers and the blood-pressure check it
// opens, completes the level for each patient; the targets are only what a
// finger reaches now, and a treatment done is offered no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Blood_Pressure.h"
#include "ColorPicker.h"
#include "media/MenuItemImage.h"
#include "ward_support.h"

using namespace ward_test;

namespace {

using Target = eng::Layer::PlayTarget;

bool isPageButton(const Target& t) { return t.name.rfind("Page ", 0) == 0; }

const Target* find(const std::vector<Target>& targets, const std::string& name) {
    for (const Target& t : targets)
        if (t.name == name) return &t;
    return nullptr;
}

// Down on the target's start, eight moves to its end and one more there as
// the finger settles (a tool sees the spot it was moved onto at the next
// move), held still, lifted.
void play(HeadlessSession& session, const Target& t) {
    const eng::Vec2 from = toDesign(t.from), to = toDesign(t.to);
    session.down(from.x, from.y);
    for (int i = 1; i <= 9; ++i) {
        session.frame();
        const float f = std::min(i, 8) / 8.0f;
        session.move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
    }
    session.wait(t.hold);
    session.frame();
    session.up(to.x, to.y);
    session.frame();
}

// Taps the middle of a menu item as drawn.
void tapItem(HeadlessSession& session, const eng::MenuItem* item) {
    const eng::Rect box = item->boundingBox();
    const eng::Vec2 at = toDesign(item->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    session.tap(at.x, at.y);
    session.frame();
}

Blood_Pressure* runningCheck() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (auto* check = dynamic_cast<Blood_Pressure*>(child)) return check;
    return nullptr;
}

// What a target opened, answered as a child would: an open colour picker
// with its first choice; the blood-pressure check by the target it offers
// and then its back button.
void answerWhatOpened(HeadlessSession& session, Hospital_View& view) {
    session.frame();  // a pushed check runs from the next frame
    if (Blood_Pressure* check = runningCheck()) {
        for (const Target& t : check->playTargets()) play(session, t);
        session.wait(0.5);
        tapItem(session, check->Back_Item);
        session.wait(2.7);  // the shelf's page jumps back in
        return;
    }
    for (const ColorPicker* picker : view.Pickers().all()) {
        if (!picker->isOpen()) continue;
        session.wait(0.5);  // the buttons have popped in
        tapItem(session, picker->Choice_Item[0]);
        session.wait(2.7);
    }
}

// Plays each tool target of the shown page once, the new ones too, then
// turns to the next page, to the end of the shelf. The names played, in order.
std::vector<std::string> followEveryTarget(HeadlessSession& session, Hospital_View& view) {
    std::vector<std::string> played;
    std::set<std::string> seen;
    session.wait(2.7);  // page 1's buttons have jumped in
    for (int page = 1; page <= Hospital_View::kPages; ++page) {
        for (bool more = true; more;) {
            more = false;
            for (const Target& t : view.playTargets()) {
                if (isPageButton(t) || !seen.insert(t.name).second) continue;
                play(session, t);
                answerWhatOpened(session, view);
                played.push_back(t.name);
                session.wait(1.0);  // a healing eye fades out, a button comes back
                more = true;
                break;
            }
        }
        const std::vector<Target> now = view.playTargets();
        const Target* next = find(now, "Page Next");
        if (!next) break;
        play(session, *next);
        session.wait(2.7);
    }
    return played;
}

struct PatientCase {
    int patient;
    const char* name;
};

class WardPlayTargets : public ::testing::TestWithParam<PatientCase> {};

TEST_P(WardPlayTargets, FollowingEveryTargetOnceCompletesTheLevel) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, GetParam().patient);
    ASSERT_NE(view, nullptr);

    // Before the buttons have jumped in, nothing: the next-page button could
    // be pressed, but the shown page's work comes first.
    EXPECT_TRUE(view->playTargets().empty());

    const std::vector<std::string> played = followEveryTarget(session, *view);
    // The bandage pieces heal the wounds and the plaster the hand, one count a
    // second; the level completes with the last (and the ward leaves 5 s later).
    for (int second = 0; second < 32 && !view->Is_Level_Complete(); ++second) session.wait(1.0);

    std::string notDone;
    for (int i = 0; i < Hospital_View::kTreatments; ++i)
        if (!view->Is_Done(i)) notDone += " " + std::to_string(i);
    std::string trail;
    for (const std::string& name : played) trail += name + "; ";
    EXPECT_EQ(notDone, "") << "played: " << trail;
    EXPECT_TRUE(view->Is_Level_Complete());
    EXPECT_TRUE(view->playTargets().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryPatient, WardPlayTargets,
                         ::testing::Values(PatientCase{1, "bear"}, PatientCase{2, "cat"}, PatientCase{3, "cow"},
                                           PatientCase{4, "dog"}, PatientCase{5, "panda"}, PatientCase{6, "lion"}),
                         [](const ::testing::TestParamInfo<PatientCase>& info) { return info.param.name; });

TEST(WardPlayTargetsNow, ATakenToolIsOfferedFromItsButtonAndALockedShelfOffersNothing) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 1);
    ASSERT_NE(view, nullptr);
    session.wait(2.7);

    std::set<std::string> names;
    for (const Target& t : view->playTargets()) names.insert(t.name);
    EXPECT_EQ(names, (std::set<std::string>{"XRay", "Stethoscope", "BloodPressure", "Page Next"}));

    // The stethoscope in the hand: its drag alone, from where its button stood.
    const Target stethoscope = *find(view->playTargets(), "Stethoscope");
    view->Btn_StethoscopeAction();
    std::vector<Target> inHand = view->playTargets();
    ASSERT_EQ(inHand.size(), 1u);
    EXPECT_EQ(inHand[0].name, "Stethoscope");
    EXPECT_TRUE(near(inHand[0].from, stethoscope.from));
    EXPECT_TRUE(near(inHand[0].to, stethoscope.to));
    EXPECT_FLOAT_EQ(inHand[0].hold, stethoscope.hold);

    // A locked shelf with nothing in the hand (a picker or the note open).
    view->Stop_All_Button_Action();
    EXPECT_TRUE(view->playTargets().empty());
    view->Enable_Disable_Button(true);
    view->Show_Button(Hospital_View::Tool_Stethoscope);
    EXPECT_EQ(view->playTargets().size(), 4u);

    // The level's end: nothing.
    view->Level_Complete_Begin();
    EXPECT_TRUE(view->playTargets().empty());
}

// The ward asks automated players to leave it alone while a plaster heals
// the hand (a count a second) and while the injection is about to complete.
TEST(WardPlayTargetsNow, AHealingHandAndAGivenInjectionAskToBeLeftAlone) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 1);
    ASSERT_NE(view, nullptr);
    session.wait(2.7);
    EXPECT_FALSE(view->playWaiting());

    // A coloured plaster on the hand, as its picker leaves it.
    view->Props().Hand_Plaster->setVisible(true);
    EXPECT_TRUE(view->playWaiting());
    for (int second = 0; second < 40 && view->playWaiting(); ++second) session.wait(1.0);
    EXPECT_EQ(view->Props().Plaster_Problem->getOpacity(), 0);
    EXPECT_FALSE(view->playWaiting());

    view->scheduleOnce("Injection_Complete", [view](float dt) { view->Injection_Complete(dt); }, 3.0f);
    EXPECT_TRUE(view->playWaiting());
    session.wait(3.1);
    EXPECT_FALSE(view->playWaiting());
}

}  // namespace
