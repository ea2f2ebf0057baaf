// Patient selection: paging by buttons and swipes, blocked directions,
// interrupted bounces, and picks.
#include "Character_Selection.h"
#include "MenuPanel.h"
#include "Story_View.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "shell_support.h"

namespace {

enum Animal { Bear, Cat, Cow, Dog, Panda, Lion };

struct Place {
    Animal animal;
    float x, y;  // design units
};

void expectPlaces(Character_Selection* selection, std::initializer_list<Place> places, float tolerance = 0.1f) {
    for (const Place& p : places) {
        SCOPED_TRACE("animal " + std::to_string(p.animal + 1));
        EXPECT_DESIGN_NEAR(selection->Animal_Menu[p.animal], p.x, p.y, tolerance);
    }
}

Character_Selection* showSelection(HeadlessSession& session) {
    shell::show(session, Character_Selection::scene());
    Character_Selection* selection = shell::running<Character_Selection>();
    EXPECT_NE(selection, nullptr);
    return selection;
}

// Quick horizontal strokes across the gap between the two rows of animals.
void swipeLeft(HeadlessSession& session) { session.drag(500, 425, 300, 425, 0.2, 4); }
void swipeRight(HeadlessSession& session) { session.drag(300, 425, 500, 425, 0.2, 4); }

TEST(ShellPatients, PagesTurnByButtonsAndSwipesOnlyWhereThereIsAPage) {
    auto session = shell::launchSession();
    Character_Selection* selection = showSelection(*session);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->Background_Sprite->fileName(), "Character_Bg.png");
    EXPECT_DESIGN_AT(selection->Siren_Sprite, 370, 380);
    // One frame in: the bear has just set off.
    expectPlaces(selection, {{Bear, 1000, 550}, {Cat, 1000, 550}, {Cow, 1000, 300}, {Dog, 1000, 300},
                             {Panda, 1000, 550}, {Lion, 1000, 550}}, 3);

    session->wait(2.6);
    expectPlaces(selection, {{Bear, 200, 550}, {Cat, 550, 550}, {Cow, 200, 300}, {Dog, 550, 300},
                             {Panda, 1000, 550}, {Lion, 1000, 550}});
    EXPECT_DESIGN_AT(selection->Next_Panel, 665, 750);
    EXPECT_DESIGN_AT(selection->Previous_Panel, 100, 750);
    EXPECT_DESIGN_AT(selection->Home_Menu, 235, 90);
    EXPECT_EQ(selection->Previous_Item->getOpacity(), 50);
    EXPECT_FALSE(selection->Previous_Panel->isEnabled());
    EXPECT_EQ(selection->Next_Item->getOpacity(), 255);
    EXPECT_TRUE(selection->Next_Panel->isEnabled());

    // Page 1 has nothing before it: neither the faded button nor a swipe turns back.
    session->tap(100, 750);
    swipeRight(*session);
    session->wait(0.6);
    EXPECT_EQ(selection->Selection_Page, 1);
    EXPECT_FALSE(selection->Paging_Forward);
    EXPECT_FALSE(selection->Paging_Backward);

    // A swipe to the left turns forward: the four slide out left, panda and lion bounce in.
    swipeLeft(*session);
    EXPECT_EQ(selection->Selection_Page, 2);
    EXPECT_TRUE(selection->Paging_Forward);
    EXPECT_FALSE(selection->Paging_Backward);
    EXPECT_EQ(selection->Next_Item->getOpacity(), 50);
    EXPECT_FALSE(selection->Next_Panel->isEnabled());
    EXPECT_EQ(selection->Previous_Item->getOpacity(), 255);
    EXPECT_TRUE(selection->Previous_Panel->isEnabled());
    session->wait(0.6);
    expectPlaces(selection, {{Bear, -200, 550}, {Cat, -200, 550}, {Cow, -200, 300}, {Dog, -200, 300}});
    // After its spin the page button is at full scale, not the 0.7 it started with.
    EXPECT_NEAR(selection->Next_Item->getScaleX(), selection->Scale_X, 1e-5);
    EXPECT_NEAR(selection->Next_Item->getScaleY(), selection->Scale_Y, 1e-5);
    session->wait(1.0);
    expectPlaces(selection, {{Panda, 200, 550}, {Lion, 550, 550}});

    // Page 2 has nothing after it.
    swipeLeft(*session);
    session->tap(665, 750);
    session->wait(0.6);
    EXPECT_EQ(selection->Selection_Page, 2);

    // The previous button turns back: panda and lion leave to the right.
    session->tap(100, 750);
    EXPECT_EQ(selection->Selection_Page, 1);
    EXPECT_FALSE(selection->Paging_Forward);
    EXPECT_TRUE(selection->Paging_Backward);
    session->wait(0.6);
    expectPlaces(selection, {{Panda, 1000, 550}, {Lion, 1000, 550}});
    EXPECT_NEAR(selection->Previous_Item->getScaleX(), selection->Scale_X, 1e-5);
    session->wait(2.0);
    expectPlaces(selection, {{Bear, 200, 550}, {Cat, 550, 550}, {Cow, 200, 300}, {Dog, 550, 300}});

    // A swipe to the right from page 2 turns back too.
    swipeLeft(*session);
    EXPECT_EQ(selection->Selection_Page, 2);
    session->wait(0.7);
    swipeRight(*session);
    EXPECT_EQ(selection->Selection_Page, 1);
}

TEST(ShellPatients, APageTurnDuringTheBounceSendsTheAnimalsFromWhereTheyAre) {
    auto session = shell::launchSession();
    Character_Selection* selection = showSelection(*session);
    ASSERT_NE(selection, nullptr);
    session->wait(0.3);
    const float bearMidway = shell::designOf(selection->Animal_Menu[Bear]).x;
    EXPECT_GT(bearMidway, 200);
    EXPECT_LT(bearMidway, 1000);

    swipeLeft(*session);
    session->wait(0.1);
    EXPECT_LT(shell::designOf(selection->Animal_Menu[Bear]).x, bearMidway);
    session->wait(0.5);
    expectPlaces(selection, {{Bear, -200, 550}, {Cat, -200, 550}, {Cow, -200, 300}, {Dog, -200, 300}});
    // The delayed bounces of the first page were stopped with the rest.
    session->wait(2.5);
    expectPlaces(selection, {{Bear, -200, 550}, {Cat, -200, 550}, {Cow, -200, 300}, {Dog, -200, 300},
                             {Panda, 200, 550}, {Lion, 550, 550}});
}

TEST(ShellPatients, TheLastPickWithinAHeartbeatIsThePatientOfTheFirstPicksDepartment) {
    auto session = shell::launchSession();
    Character_Selection* selection = showSelection(*session);
    ASSERT_NE(selection, nullptr);
    session->wait(2.6);
    const size_t from = session->trace().size();

    session->tap(200, 550);  // bear
    EXPECT_EQ(Patient_Selection_Global, 1);
    eng::ParticleSystem* first = selection->Pick_Particle;
    ASSERT_NE(first, nullptr);
    EXPECT_DESIGN_AT(first, 200, 565);
    EXPECT_EQ(first->getZOrder(), 45);
    session->wait(0.3);
    EXPECT_NE(selection->Animal_Item[Bear]->getRotation(), 0.0f);  // wiggling
    session->tap(550, 550);  // cat
    EXPECT_EQ(Patient_Selection_Global, 2);
    EXPECT_NE(selection->Pick_Particle, first);
    EXPECT_DESIGN_AT(selection->Pick_Particle, 550, 565);

    // Every burst stays.
    int bursts = 0;
    for (eng::Node* child : selection->getChildren()) {
        if (dynamic_cast<eng::ParticleSystem*>(child) && child->getZOrder() == 45) ++bursts;
    }
    EXPECT_EQ(bursts, 2);

    // Department selection opens 0.8 s after the bear was touched, for the cat.
    session->wait(0.4);
    EXPECT_EQ(shell::running<Character_Selection>(), selection);
    session->wait(0.15);
    Story_View* story = shell::running<Story_View>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Department_Picture->fileName().compare(0, 6, "Char2_"), 0) << story->Department_Picture->fileName();
    EXPECT_EQ(shell::eventsStarting(*session, "host hideMore", from).size(), 1u);
}

TEST(ShellPatients, EveryAnimalButtonStoresItsPatient) {
    struct Row {
        float x, y;  // design units
        int page;
        int32_t patient;
    };
    const Row rows[] = {{200, 550, 1, 1}, {550, 550, 1, 2}, {200, 300, 1, 3},
                        {550, 300, 1, 4}, {200, 550, 2, 5}, {550, 550, 2, 6}};
    auto session = shell::launchSession();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.patient);
        Character_Selection* selection = showSelection(*session);
        if (row.page == 2) {
            session->wait(1.1);
            session->tap(665, 750);
        }
        session->wait(2.6);
        Patient_Selection_Global = 0;
        session->tap(row.x, row.y);
        EXPECT_EQ(Patient_Selection_Global, row.patient);
        session->wait(0.25);
        EXPECT_NE(selection->Animal_Item[row.patient - 1]->getRotation(), 0.0f);
    }
}

}  // namespace
