// The blood-pressure check pushed over the ward: its pictures, the play
// button held and released, the readings, the one finishing, and the ways
// back (the back button to the ward as it was, the back key to patient
// selection with nothing left underneath).
#include <string>

#include "Blood_Pressure.h"
#include "Character_Selection.h"
#include "Hospital_View.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/ParticleSystem.h"
#include "shell_support.h"
#include "ward_tools_support.h"

namespace {

constexpr float kPlayX = 600, kPlayY = 235;  // design units: the play button
constexpr float kScaleX = 320.0f / 768, kScaleY = 480.0f / 1024;

// The ward running with the check pushed over it and shown.
Blood_Pressure* pushCheck(HeadlessSession& session, int patient) {
    Patient_Selection_Global = patient;
    shell::show(session, Hospital_View::scene());
    eng::Director::instance().pushScene(Blood_Pressure::scene());
    session.frame();
    return shell::running<Blood_Pressure>();
}

int childrenNamed(const eng::Node& parent, const std::string& name) {
    int n = 0;
    for (const eng::Node* child : parent.getChildren()) n += child->dumpName() == name;
    return n;
}

}  // namespace

TEST(BloodPressure, OpensWithThePatientsCuffOverTheWard) {
    struct Row {
        int patient;
        const char* character;
        const char* belt;
        float beltX, beltY;  // design units
    };
    const Row rows[] = {
        {1, "Bear_BloodPressor_Character.png", "Bear_BloodPressor_Belt.png", 245, 355},
        {2, "Cat_BloodPressor_Character.png", "Cat_BloodPressor_Belt.png", 320, 385},
        {3, "Cow_BloodPressor_Character.png", "Cow_BloodPressor_Belt.png", 395, 385},
        {4, "Dog_BloodPressor_Character.png", "Dog_BloodPressor_Belt.png", 225, 275},
        {5, "Panda_BloodPressor_Character.png", "Panda_BloodPressor_Belt.png", 360, 420},
        {6, "Lion_BloodPressor_Character.png", "Lion_BloodPressor_Belt.png", 232, 250},
    };
    auto session = shell::launchSession();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.character);
        const size_t from = session->trace().size();
        Blood_Pressure* check = pushCheck(*session, row.patient);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(eng::Director::instance().sceneCount(), 2u);
        EXPECT_TRUE(shell::hasEvent(*session, "scene Blood_Pressure", from));
        EXPECT_TRUE(shell::hasEvent(*session, "host mainScreenFalse", from));
        int screenViews = 0;
        for (const std::string& e : shell::eventsStarting(*session, "http ", from)) {
            screenViews += e.find("&cd=Blood_Pressure&") != std::string::npos;
        }
        EXPECT_EQ(screenViews, 1);
        EXPECT_EQ(shell::eventsStarting(*session, "texture-missing", from), std::vector<std::string>{});

        EXPECT_EQ(check->Character_Sprite->dumpName(), row.character);
        EXPECT_EQ(check->Belt_Sprite->dumpName(), row.belt);
        EXPECT_DESIGN_AT(check->Belt_Sprite, row.beltX, row.beltY);
        EXPECT_DESIGN_AT(check->Belt_Tube_Sprite, row.beltX, row.beltY);
        EXPECT_EQ(check->Belt_Tube_Sprite->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
        EXPECT_FLOAT_EQ(check->Belt_Sprite->getScaleX(), kScaleX);
        EXPECT_FLOAT_EQ(check->Belt_Sprite->getScaleY(), kScaleY);

        // Everything but the back menu at depth 0, in the order it is drawn.
        const eng::Node* inOrder[] = {check->Background_Sprite, check->Character_Sprite, check->Belt_Tube_Sprite,
                                      check->Belt_Sprite,       check->Meter_Tube_Sprite, check->Meter_Sprite,
                                      check->Meter_Play_Sprite, check->Pressure_Label,    check->Reading_Label,
                                      check->Notify_Sprite,     check->Countdown_Label};
        std::vector<const eng::Node*> drawn;
        for (const eng::Node* child : check->getChildren()) {
            if (child->getZOrder() == 0 && std::string(child->className()) != "GoogleAnalytics") drawn.push_back(child);
        }
        EXPECT_EQ(drawn, std::vector<const eng::Node*>(std::begin(inOrder), std::end(inOrder)));
        EXPECT_EQ(check->Back_Menu->getZOrder(), 100);
        EXPECT_DESIGN_AT(check->Back_Menu, 120, 850);
        EXPECT_EQ(check->Home_Menu, nullptr);

        EXPECT_EQ(check->Pressure_Label->getString(), "0");
        EXPECT_EQ(check->Pressure_Label->fontName(), "LiquidCrystal-Bold");
        EXPECT_EQ(check->Reading_Label->getString(), "LOW");
        EXPECT_EQ(check->Reading_Label->getColor(), (eng::Color3B{0, 0, 0}));
        EXPECT_EQ(check->Countdown_Label->getString(), "5");
        EXPECT_EQ(check->Countdown_Label->getColor(), (eng::Color3B{255, 0, 0}));
        EXPECT_EQ(check->Countdown, 5);

        // The hint bobs 10 units up in 1 s and back in the next.
        session->wait(1.0);
        EXPECT_DESIGN_NEAR(check->Notify_Sprite, 530, 110, 0.5);
        EXPECT_DESIGN_NEAR(check->Countdown_Label, 520, 70, 0.5);
        session->wait(1.0);
        EXPECT_DESIGN_NEAR(check->Notify_Sprite, 530, 100, 0.5);
        session->back();
        session->frame();
    }
}

TEST(BloodPressure, ReadingsRiseWithThePressure) {
    struct Row {
        float pressure;
        const char* text;
        eng::Color3B colour;
    };
    const eng::Color3B yellow{255, 255, 0}, green{0, 255, 0}, red{255, 0, 0};
    const Row rows[] = {{100, "LOW", yellow},    {109, "LOW", yellow},    {110, "NORMAL", green},
                        {111, "NORMAL", green},  {119, "NORMAL", green},  {120, "HIGH", red},
                        {180, "HIGH", red}};
    for (const Row& row : rows) {
        EXPECT_STREQ(Blood_Pressure::Reading_Text(row.pressure), row.text) << row.pressure;
        EXPECT_EQ(Blood_Pressure::Reading_Colour(row.pressure), row.colour) << row.pressure;
    }
}

TEST(BloodPressure, HoldingPlayCountsDownPausesOnReleaseAndFinishesOnce) {
    auto session = shell::launchSession(5);
    Blood_Pressure* check = pushCheck(*session, 2);
    ASSERT_NE(check, nullptr);

    // Touching beside the play button starts nothing.
    session->down(300, 600);
    session->wait(1.5);
    session->up(300, 600);
    EXPECT_EQ(check->Countdown, 5);
    EXPECT_EQ(check->Pressure_Label->getString(), "0");

    // A hold ticks at once and then every second: the countdown shows 5, 4, 3.
    session->down(kPlayX, kPlayY);
    const double start = session->now();
    const char* shown[] = {"5", "4", "3"};
    for (int tick = 0; tick < 3; ++tick) {
        if (tick > 0) session->wait(start + tick + 0.05 - session->now());
        SCOPED_TRACE(tick);
        EXPECT_EQ(check->Countdown_Label->getString(), shown[tick]);
        EXPECT_EQ(check->Countdown, 4 - tick);
        EXPECT_GE(check->Pressure_Value, 100);
        EXPECT_LE(check->Pressure_Value, 119);
        char text[16];
        std::snprintf(text, sizeof text, "%3.1f", static_cast<double>(check->Pressure_Value));
        EXPECT_EQ(check->Pressure_Label->getString(), text);
        EXPECT_EQ(check->Reading_Label->getString(), Blood_Pressure::Reading_Text(check->Pressure_Value));
        EXPECT_EQ(check->Reading_Label->getColor(), Blood_Pressure::Reading_Colour(check->Pressure_Value));
        EXPECT_NEAR(check->Belt_Sprite->getScaleX(), kScaleX + 0.02f * (tick + 1), 1e-5);
    }

    // Lifting the finger anywhere stops the meter and deflates the cuff in 2 s;
    // the countdown is kept.
    session->up(100, 100);
    session->wait(2.5);
    EXPECT_EQ(check->Countdown, 2);
    EXPECT_EQ(check->Countdown_Label->getString(), "3");
    EXPECT_FLOAT_EQ(check->Belt_Sprite->getScaleX(), kScaleX);

    // Holding again carries on from 2; the cuff stops growing at 1.2 times its
    // scale. Lifting just after the countdown showed 0 leaves it at -1.
    session->down(kPlayX, kPlayY);
    EXPECT_EQ(check->Countdown_Label->getString(), "2");
    session->wait(2.05);
    EXPECT_EQ(check->Countdown_Label->getString(), "0");
    session->up(kPlayX, kPlayY);
    EXPECT_EQ(check->Countdown, -1);
    EXPECT_EQ(childrenNamed(*check, "LVL_BloodPressor.png"), 0);

    // Pressing play again now finishes at once, and only once: no tick is
    // scheduled after the finishing one, so no second panel comes.
    session->wait(1.0);
    session->down(kPlayX, kPlayY);
    EXPECT_TRUE(check->Measure_Finished);
    EXPECT_EQ(childrenNamed(*check, "LVL_BloodPressor.png"), 1);
    session->wait(3.0);
    session->up(kPlayX, kPlayY);
    EXPECT_EQ(childrenNamed(*check, "LVL_BloodPressor.png"), 1);
    EXPECT_FALSE(check->isScheduled("Blood_Pressure_Meter_StartAction"));
}

TEST(BloodPressure, AnUnbrokenHoldFinishesAtSixSecondsWithThePanel) {
    auto session = shell::launchSession(9);
    Blood_Pressure* check = pushCheck(*session, 6);
    ASSERT_NE(check, nullptr);
    // What automated players are told: the play button, held through the whole count.
    const std::vector<eng::Layer::PlayTarget> targets = check->playTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].from, check->Meter_Play_Sprite->getPosition());
    EXPECT_NEAR(targets[0].hold, 6.1, 1e-4);
    EXPECT_EQ(check->doneFlags(), 0u);
    session->down(kPlayX, kPlayY);
    const double start = session->now();
    float widest = 0;
    for (int second = 0; second <= 5; ++second) {
        session->wait(start + second + 0.05 - session->now());
        EXPECT_EQ(check->Countdown_Label->getString(), std::to_string(5 - second)) << second;
        widest = check->Belt_Sprite->getScaleX();
    }
    // The cuff grew until a tick found it at 1.2 times its scale or wider.
    EXPECT_GE(widest, 1.2f * kScaleX);
    EXPECT_LT(widest, 1.2f * kScaleX + 0.02f);
    EXPECT_FALSE(check->Measure_Finished);
    session->wait(1.0);
    EXPECT_TRUE(check->Measure_Finished);
    EXPECT_EQ(childrenNamed(*check, "LVL_BloodPressor.png"), 1);
    EXPECT_FALSE(check->Notify_Sprite->isVisible());
    EXPECT_FALSE(check->Countdown_Label->isVisible());
    EXPECT_FALSE(check->isTouchEnabled());
    EXPECT_EQ(check->LVL_GoodJob->getZOrder(), 45);
    EXPECT_EQ(check->LVL_Char->getZOrder(), 50);
    EXPECT_EQ(check->LVL_Particle->getZOrder(), 48);
    EXPECT_EQ(check->doneFlags(), 1u);
    // Finished, the check offers only its back button, the way on with the visit.
    const std::vector<eng::Layer::PlayTarget> after = check->playTargets();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].name, "Back");
    EXPECT_TRUE(check->Back_Item->boundingBox().containsPoint(check->Back_Menu->convertToNodeSpace(after[0].from)));
    session->up(kPlayX, kPlayY);
    session->wait(2.0);
    EXPECT_FLOAT_EQ(check->Belt_Sprite->getScaleX(), kScaleX);  // let down after the finish

    // The panel stays; the back button above it still answers.
    session->wait(6.0);
    EXPECT_EQ(shell::runningName(), "Blood_Pressure");
    session->tap(120, 850);
    session->frame();
    EXPECT_EQ(shell::runningName(), "Hospital_View");
}

TEST(BloodPressure, BackButtonReturnsToTheWardAsItWasAndBackKeyLeavesEverything) {
    auto session = shell::launchSession(3);
    Patient_Selection_Global = 3;
    shell::show(*session, Hospital_View::scene());
    eng::RefPtr<Hospital_View> ward(shell::running<Hospital_View>());
    ASSERT_TRUE(ward);
    int wardTicks = 0;
    ward->schedule("test-tick", [&wardTicks](float) { ++wardTicks; }, 0.5f);
    session->wait(0.3);

    // Covered, the ward stands still: no timers, no actions.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        eng::Director::instance().pushScene(Blood_Pressure::scene());
        session->frame();
        ASSERT_EQ(shell::runningName(), "Blood_Pressure");
        const int ticks = wardTicks;
        const float pulse = ward->Home_Item->getScaleX();
        session->wait(2.0);
        EXPECT_EQ(wardTicks, ticks);
        EXPECT_EQ(ward->Home_Item->getScaleX(), pulse);

        // Two presses of the back button before the next frame pop once.
        const size_t from = session->trace().size();
        session->down(120, 850, 0);
        session->down(120, 850, 1);
        session->frame();
        session->up(120, 850, 0);
        session->up(120, 850, 1);
        EXPECT_EQ(shell::runningName(), "Hospital_View");
        EXPECT_EQ(shell::running<Hospital_View>(), ward.get());
        EXPECT_EQ(eng::Director::instance().sceneCount(), 1u);
        EXPECT_EQ(shell::eventsStarting(*session, "scene ", from), std::vector<std::string>{"scene Hospital_View"});
        session->wait(1.0);
        EXPECT_GT(wardTicks, ticks);
        EXPECT_NE(ward->Home_Item->getScaleX(), pulse);
    }

    // The device back key inside the check leaves the ward too: patient
    // selection runs alone and the ward is gone with its timers.
    eng::Director::instance().pushScene(Blood_Pressure::scene());
    session->frame();
    const size_t from = session->trace().size();
    session->back();
    session->frame();
    EXPECT_EQ(shell::runningName(), "Character_Selection");
    EXPECT_EQ(eng::Director::instance().sceneCount(), 1u);
    EXPECT_TRUE(shell::hasEvent(*session, "log Tested OK", from));
    EXPECT_TRUE(shell::hasEvent(*session, "sound stop-all", from));
    EXPECT_FALSE(ward->isRunning());
    EXPECT_FALSE(ward->isScheduled("test-tick"));
    EXPECT_EQ(ward->Home_Item->numberOfRunningActions(), 0u);
    EXPECT_EQ(ward->getParent(), nullptr);  // its scene is gone
    EXPECT_EQ(ward->referenceCount(), 1u);  // only this test holds the layer
    EXPECT_EQ(Patient_Selection_Global, 3);
}

TEST(BloodPressure, TheCuffOnItsSpotPushesTheCheckAndTheBackButtonGivesTheWardBackAsItWas) {
    using namespace ward_tools_test;
    auto session = shell::launchSession();
    eng::RefPtr<H> view(openWard(*session, 4));
    ASSERT_TRUE(view);
    const eng::Vec2 from = designAt(view->Shelf().Tool_Menu(H::Tool_BloodPressure)), spot = designAt(view->Hints().BloodPressure_Target);
    pressButton(*session, view->Shelf().Tool_Menu(H::Tool_BloodPressure));
    dragTo(*session, from, spot);
    session->up(spot.x, spot.y);
    session->frame();
    ASSERT_EQ(shell::runningName(), "Blood_Pressure");
    EXPECT_EQ(eng::Director::instance().sceneCount(), 2u);
    EXPECT_EQ(shell::running<Blood_Pressure>()->Character_Sprite->dumpName(), "Dog_BloodPressor_Character.png");

    // Under the check the ward's counter does not run: a flag set now is not judged.
    ASSERT_FALSE(view->Is_Done(H::Done_Splinters));
    for (int i = 0; i < H::kSplinters; ++i) view->Splinter_Out(i);
    session->wait(3.0);
    EXPECT_FALSE(view->Is_Done(H::Done_Splinters));

    session->tap(120, 850);
    session->frame();
    ASSERT_EQ(shell::runningName(), "Hospital_View");
    EXPECT_EQ(shell::running<H>(), view.get());
    EXPECT_TRUE(view->Is_Done(H::Done_BloodPressure));
    EXPECT_TRUE(noteTicked(*view, 1));
    EXPECT_TRUE(isParked(view->Props().BloodPressor_Move));
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_BloodPressure)->isVisible());
    EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_XRay)->isEnabled());
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_EQ(view->Shelf().Shelf_Page(), 1);
    EXPECT_EQ(toolsInHand(*view), 0);
    session->wait(1.1);
    EXPECT_TRUE(view->Is_Done(H::Done_Splinters)) << "the counter runs again";
}

// The check's back button lies over the ward's home button: a double tap
// there gives the ward back and keeps the visit. A touch that began in the
// check ends in the ward without leaving it, and the home button works again
// once the moment after the pop is over.
TEST(BloodPressure, ADoubleTapOnTheBackButtonKeepsTheWardVisit) {
    struct Case {
        const char* name;
        double firstHeld;  // seconds the first finger stays down after the pop
        double gap;        // seconds from the first lift to the second tap
        bool leaves;       // the second tap works the ward's home button
    };
    const Case cases[] = {
        {"quick double tap", 0.05, 0.1, false},
        {"taps 0.2 s apart", 0.0, 0.2, false},
        {"first finger held and lifted on the home button", 1.0, 0.0, true},
        {"second tap after the guard", 0.0, 0.6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = shell::launchSession(3);
        Patient_Selection_Global = 1;
        shell::show(*session, Hospital_View::scene());
        session->wait(1.0);
        eng::Director::instance().pushScene(Blood_Pressure::scene());
        session->frame();
        ASSERT_EQ(shell::runningName(), "Blood_Pressure");

        session->down(120, 850);
        session->frame();
        ASSERT_EQ(shell::runningName(), "Hospital_View");
        session->wait(c.firstHeld);
        session->move(140, 875);
        session->up(140, 875);
        session->frame();
        EXPECT_EQ(shell::runningName(), "Hospital_View") << "the touch begun in the check";
        session->wait(c.gap);
        session->tap(140, 875);
        session->frame();
        EXPECT_EQ(shell::runningName(), c.leaves ? "Character_Selection" : "Hospital_View");
    }
}
