// The home scene's timeline: title, animals, the "more" button and the play
// button that cannot be pressed before 6 s.
#include "Character_Selection.h"
#include "HelloWorld.h"
#include "media/Sprite.h"
#include "shell_support.h"

namespace {

struct AnimalRow {
    const char* picture;
    float x, restY;  // design units
    float wait;      // seconds before its entrance
};

const AnimalRow kAnimals[HelloWorld::kAnimalCount] = {
    {"Giraffe1_Home.png", 110, 150, 3.0f}, {"Cow1_Home.png", 207, 108, 3.5f}, {"Panda1_Home.png", 645, 90, 4.0f},
    {"Bear1_Home.png", 500, 125, 4.5f},    {"Lion1_Home.png", 345, 150, 5.0f},
};

TEST(ShellHome, TheTitleDropsTheAnimalsBounceInAndPlayGrowsAfterSixSeconds) {
    auto session = shell::launchSession();
    shell::show(*session, HelloWorld::scene());
    HelloWorld* home = shell::running<HelloWorld>();
    ASSERT_NE(home, nullptr);
    const size_t start = session->trace().size();

    EXPECT_NEAR(home->Home_Scale_X, 0.4427, 1e-4);
    EXPECT_NEAR(home->Home_Scale_Y, 0.4557, 1e-4);
    EXPECT_EQ(home->Background_Sprite->fileName(), "Home_Bg.png");
    EXPECT_FLOAT_EQ(home->Background_Sprite->getScaleX(), 1.05f * home->Home_Scale_X);
    EXPECT_FLOAT_EQ(home->Background_Sprite->getScaleY(), 1.2f * home->Home_Scale_Y);
    EXPECT_EQ(home->Stripe_Sprite->fileName(), "Home_Stripe.png");
    EXPECT_NEAR(home->Title_Sprite->getScaleX(), 0, 0.02);
    EXPECT_GT(shell::designOf(home->Title_Sprite).y, 1150);
    for (int i = 0; i < HelloWorld::kAnimalCount; ++i) {
        EXPECT_EQ(home->Animal_Sprite[i]->fileName(), kAnimals[i].picture);
        EXPECT_DESIGN_AT(home->Animal_Sprite[i], kAnimals[i].x, -200);
        EXPECT_TRUE(home->Animal_Idle_Wait[i] == 2.0f || home->Animal_Idle_Wait[i] == 3.0f);
    }
    EXPECT_EQ(home->Play_Item->getScaleX(), 0.0f);
    EXPECT_DESIGN_AT(home->Play_Menu, 138, 570);

    // The host is asked for the "more" button at 2 s.
    session->wait(1.9);
    EXPECT_TRUE(shell::eventsStarting(*session, "host showMore", start).empty());
    session->wait(0.2);
    EXPECT_EQ(shell::eventsStarting(*session, "host showMore", start).size(), 1u);

    // 2.9 s: the title is still dropping, the giraffe still waits.
    session->wait(0.8);
    EXPECT_DESIGN_AT(home->Animal_Sprite[0], 110, -200);
    session->wait(0.2);
    EXPECT_DESIGN_AT(home->Title_Sprite, 380, 600);
    EXPECT_FLOAT_EQ(home->Title_Sprite->getScaleX(), 0.8f * home->Home_Scale_X);
    EXPECT_FLOAT_EQ(home->Title_Sprite->getScaleY(), 0.8f * home->Home_Scale_Y);

    // The animals arrive 0.5 s apart, each bouncing for 1 s.
    for (int i = 0; i < HelloWorld::kAnimalCount; ++i) {
        SCOPED_TRACE(kAnimals[i].picture);
        EXPECT_LT(shell::designOf(home->Animal_Sprite[i]).y, kAnimals[i].restY - 1) << "arrived too early";
    }
    session->wait(3.0);  // 6.1 s
    for (int i = 0; i < HelloWorld::kAnimalCount; ++i) {
        EXPECT_DESIGN_AT(home->Animal_Sprite[i], kAnimals[i].x, kAnimals[i].restY);
    }
}

TEST(ShellHome, PlayCanOnlyBePressedOnceItHasGrown) {
    auto session = shell::launchSession();
    shell::show(*session, HelloWorld::scene());
    HelloWorld* home = shell::running<HelloWorld>();
    ASSERT_NE(home, nullptr);
    session->wait(5.9);
    EXPECT_EQ(home->Play_Item->getScaleX(), 0.0f);
    // Neither beside its centre nor right on it.
    session->tap(150, 580);
    session->tap(138, 570);
    session->frame();
    EXPECT_EQ(shell::running<HelloWorld>(), home);

    session->wait(0.7);  // 6.6 s: grown, still turning
    const float grown = 0.8f * (home->Home_Scale_X + home->Home_Scale_Y) / 2.0f;
    EXPECT_FLOAT_EQ(home->Play_Item->getScaleX(), grown);
    const size_t from = session->trace().size();
    // The press takes effect as the finger goes down.
    session->down(150, 580);
    EXPECT_TRUE(eng::Director::instance().hasPendingScene());
    session->up(150, 580);
    session->frame();
    EXPECT_NE(shell::running<Character_Selection>(), nullptr);
    // No sound goes with it.
    EXPECT_TRUE(shell::eventsStarting(*session, "sound play", from).empty());
}

}  // namespace
