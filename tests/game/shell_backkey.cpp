// The device back key in every scene, and the host calls and screen-view hit
// each scene makes as it is built.
#include "Character_Selection.h"
#include "Dentist_View.h"
#include "HelloWorld.h"
#include "Hospital_View.h"
#include "SplashActivity.h"
#include "Stomuch_View.h"
#include "Story_View.h"
#include "shell_support.h"

namespace {

// These tests build each scene from a table row and compare what the session's trace gained. Each
// notes the trace's length before acting and reads only the events after it, so the moment of that
// note decides what is counted. One test presses the back key, one follows it from patient
// selection to a newly built home, and the last checks the host calls and screen views sent while
// a scene is built.
struct BackKeyRow {
    const char* scene;
    // A function pointer rather than a scene, so that each scene is built only when its row's turn
    // comes.
    eng::Scene* (*factory)();
    std::vector<std::string> events;  // log and host events the key causes, in order
    const char* after;                // the scene running afterwards
};

// Splash and home share these events: they log the key and keep running, while the other rows log
// one line and leave.
const std::vector<std::string> kStays = {"log Open Web View......", "host getInstance", "log Back Key Click"};

TEST(ShellBackKey, EverySceneAnswersTheBackKeyAsItsRowSays) {
    const BackKeyRow rows[] = {
        {"SplashActivity", &SplashActivity::scene, kStays, "SplashActivity"},
        {"HelloWorld", &HelloWorld::scene, kStays, "HelloWorld"},
        {"Character_Selection", &Character_Selection::scene, {"log Tested OK"}, "HelloWorld"},
        {"Story_View", &Story_View::scene, {"log Tested OK"}, "Character_Selection"},
        {"Hospital_View", &Hospital_View::scene, {"log Tested OK"}, "Character_Selection"},
        {"Dentist_View", &Dentist_View::scene, {"log Tested OK"}, "Character_Selection"},
        {"Stomuch_View", &Stomuch_View::scene, {"log Tested OK"}, "Character_Selection"},
    };
    auto session = shell::launchSession();
    for (const BackKeyRow& row : rows) {
        SCOPED_TRACE(row.scene);
        // The pick is set again for each row and compared at the end, since going back must not
        // change it.
        Patient_Selection_Global = 4;
        shell::show(*session, row.factory());
        ASSERT_EQ(shell::runningName(), row.scene);
        // The name alone cannot tell a scene that stayed from one rebuilt under the same name; the
        // layer's address can.
        eng::Node* before = shell::running<eng::Layer>();
        session->wait(0.5);
        // Noted after the half second, so that events from building and starting the scene are
        // left out.
        const size_t from = session->trace().size();
        session->back();
        std::vector<std::string> seen;
        for (const std::string& e : shell::events(*session, from)) {
            // The host calls of a newly built scene are checked elsewhere.
            if (e.rfind("log ", 0) == 0 || e == "host getInstance") seen.push_back(e);
        }
        // The key's events are already recorded, but the scene change shows only after a frame.
        session->frame();
        EXPECT_EQ(seen, row.events);
        EXPECT_EQ(shell::runningName(), row.after);
        if (std::string(row.scene) == row.after) {
            EXPECT_EQ(shell::running<eng::Layer>(), before);
        }
        EXPECT_EQ(Patient_Selection_Global, 4);
    }
}

TEST(ShellBackKey, BackFromPatientSelectionRebuildsHomeFromScratch) {
    auto session = shell::launchSession();
    shell::show(*session, HelloWorld::scene());
    // This gives home's opening time to bring in the button that is tapped next.
    session->wait(6.6);
    session->tap(150, 580);
    session->wait(0.5);
    ASSERT_EQ(shell::runningName(), "Character_Selection");
    session->back();
    session->frame();
    HelloWorld* home = shell::running<HelloWorld>();
    ASSERT_NE(home, nullptr);
    // One frame has passed, so the title may have grown slightly, while the play button must still
    // be at exactly zero and the first animal below the window. A home kept from before would show
    // them all in place.
    EXPECT_NEAR(home->Title_Sprite->getScaleX(), 0, 0.02);
    EXPECT_EQ(home->Play_Item->getScaleX(), 0.0f);
    EXPECT_DESIGN_AT(home->Animal_Sprite[0], 110, -200);
}

struct BuildRow {
    const char* scene;
    eng::Scene* (*factory)();
    std::vector<std::string> calls;  // host events and screen views, in order
};

// "http ... cd=NAME&..." becomes "screen NAME", checking the window size on the way.
std::vector<std::string> hostCallsAndScreens(const HeadlessSession& session, size_t from) {
    std::vector<std::string> out;
    for (const std::string& e : shell::events(session, from)) {
        if (e.rfind("host ", 0) == 0) out.push_back(e);
        // Both kinds of line count as a screen view, and host and screen entries share one list,
        // so their relative order is checked too.
        if (e.rfind("http off ", 0) == 0 || e.rfind("http GET ", 0) == 0) {
            EXPECT_NE(e.find("/collect?v=1&ul=en-us&t=appview&sr=320x480&"), std::string::npos) << e;
            size_t cd = e.find("&cd=");
            // The search starts one past the ampersand of "&cd=", or it would find that one again.
            // For "&cd=Story_View&" the name starts at cd + 4 and is end - cd - 4 = 10 characters
            // long. If nothing follows the name, the rest of the line is taken.
            size_t end = e.find('&', cd + 1);
            out.push_back("screen " + e.substr(cd + 4, end - cd - 4));
        }
    }
    return out;
}

TEST(ShellBackKey, EverySceneTellsTheHostAndSendsItsScreenNameAsItIsBuilt) {
    // Screen names are compared exactly as sent and need not match the scene names: "Helloworld"
    // and "Stomach_View" differ from theirs. The splash scene sends none.
    const BuildRow rows[] = {
        {"SplashActivity", &SplashActivity::scene, {"host hideMore"}},
        {"HelloWorld", &HelloWorld::scene, {"screen Helloworld", "host mainScreenTrue"}},
        {"Character_Selection", &Character_Selection::scene,
         {"host showInterstitialAd", "host showMore", "screen Character_Selection", "host mainScreenFalse"}},
        {"Story_View", &Story_View::scene, {"screen Story_View", "host mainScreenFalse"}},
        {"Hospital_View", &Hospital_View::scene, {"screen Hospital_View", "host mainScreenFalse"}},
        {"Dentist_View", &Dentist_View::scene,
         {"host showInterstitialAd", "screen Dentist_View", "host mainScreenFalse"}},
        {"Stomuch_View", &Stomuch_View::scene, {"screen Stomach_View", "host mainScreenFalse"}},
    };
    auto session = shell::launchSession();
    for (const BuildRow& row : rows) {
        SCOPED_TRACE(row.scene);
        // Noted before the scene is built, unlike in the back key test, because here the building
        // itself is under test.
        const size_t from = session->trace().size();
        shell::show(*session, row.factory());
        EXPECT_EQ(shell::runningName(), row.scene);
        EXPECT_EQ(hostCallsAndScreens(*session, from), row.calls);
    }
    // Every picture of every scene is in the generated pack.
    EXPECT_EQ(shell::eventsStarting(*session, "texture-missing"), std::vector<std::string>{});

    // Later calls: home asks for the "more" button 2 s in; a pick hides it.
    shell::show(*session, HelloWorld::scene());
    // Home's own building calls are already behind this mark, so the list below must hold the
    // delayed call alone.
    size_t from = session->trace().size();
    session->wait(2.1);
    EXPECT_EQ(hostCallsAndScreens(*session, from), std::vector<std::string>{"host showMore"});
    shell::show(*session, Character_Selection::scene());
    session->wait(2.6);
    // The mark is taken again after the wait, so that only the pick and the scene it opens are
    // counted.
    from = session->trace().size();
    session->tap(200, 550);
    session->wait(1.0);
    EXPECT_EQ(hostCallsAndScreens(*session, from),
              (std::vector<std::string>{"host hideMore", "screen Story_View", "host mainScreenFalse"}));
}

}  // namespace
