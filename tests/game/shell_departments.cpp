// Department selection: the draw and its picture per patient, the drop-in,
// the three ways out and the way back; the ward's and dentist's rooms and
// their home buttons.
#include <cstdio>
#include <map>

#include "Character_Selection.h"
#include "Dentist_View.h"
#include "Hospital_View.h"
#include "Story_View.h"
#include "media/Sprite.h"
#include "shell_support.h"

namespace {

// These tests draw departments by building Story_View repeatedly, then touch the picture to follow
// it into the department's scene. The draw is random, so tests that need a certain department go
// through showDepartment, which rebuilds the scene until it comes up. The patient number must be
// set before that, because the picture's name is made from it. A touch leaves its log line at
// once, but the new scene runs only after the next frame, which is why a frame comes between the
// two checks.
struct DepartmentRow {
    int32_t number;
    const char* picture;  // with the patient number
    const char* log;      // with its leading control byte
    const char* scene;
};

// Rows must stay in order of number, because pictureFor finds department n at index n - 1. In the
// log texts the escape \x10 ends at the Y, which is no hexadecimal digit.
const DepartmentRow kDepartments[] = {
    {1, "Char%d_Story_Stomuch.jpg", "log \x10You opened StomuchView", "Stomuch_View"},
    {2, "Char%d_Story_Hospital.jpg", "log \x10You opened HospitalViewAction", "Hospital_View"},
    {3, "Char%d_Story_Dentist.jpg", "log \x10You opened DentistViewAction", "Dentist_View"},
};

// Takes departments 1 to 3 only, with no range check. Department 2 with patient 4 gives
// "Char4_Story_Hospital.jpg".
std::string pictureFor(int32_t department, int32_t patient) {
    char name[64];
    std::snprintf(name, sizeof name, kDepartments[department - 1].picture, patient);
    return name;
}

// Builds department selection until the draw gives `department`.
Story_View* showDepartment(HeadlessSession& session, int32_t department) {
    // With an even draw, 200 misses in a row have a chance of (2/3)^200, less than one in 10^35,
    // so running out points to a department that is not drawn at all.
    for (int attempt = 0; attempt < 200; ++attempt) {
        shell::show(session, Story_View::scene());
        Story_View* story = shell::running<Story_View>();
        // The pointer is good only while this scene is running; showing another scene makes it
        // stale.
        if (story && story->Department_Number == department) return story;
    }
    // This records the failure without stopping the test, so callers still have to check for null.
    ADD_FAILURE() << "department " << department << " never drawn";
    return nullptr;
}

TEST(ShellDepartments, TheDrawPicksOneOfThreeAndNamesThePictureAfterThePatient) {
    auto session = shell::launchSession();
    for (int32_t patient = 1; patient <= 6; ++patient) {
        Patient_Selection_Global = patient;
        for (const DepartmentRow& row : kDepartments) {
            SCOPED_TRACE(pictureFor(row.number, patient));
            Story_View* story = showDepartment(*session, row.number);
            ASSERT_NE(story, nullptr);
            EXPECT_EQ(story->Department_Picture->fileName(), pictureFor(row.number, patient));
        }
    }
    // Over many visits each department comes up about a third of the time.
    std::map<int32_t, int> drawn;
    // Each department is expected about 100 times. The standard deviation is about 8, so the
    // limits of 71 and 129 lie more than three deviations away.
    for (int visit = 0; visit < 300; ++visit) {
        shell::show(*session, Story_View::scene());
        ++drawn[shell::running<Story_View>()->Department_Number];
    }
    // Three different keys, each between 1 and 3, can only be 1, 2 and 3.
    EXPECT_EQ(drawn.size(), 3u);
    for (const auto& [department, count] : drawn) {
        EXPECT_GE(department, 1);
        EXPECT_LE(department, 3);
        EXPECT_GT(count, 70) << department;
        EXPECT_LT(count, 130) << department;
    }
}

TEST(ShellDepartments, TheSessionSeedDecidesTheDraw) {
    std::vector<int32_t> first, second;
    // The session lives inside the loop body, so the second series starts from a new session with
    // the same seed rather than carrying on from the first.
    for (std::vector<int32_t>* draws : {&first, &second}) {
        auto session = shell::launchSession(1234);
        for (int visit = 0; visit < 10; ++visit) {
            shell::show(*session, Story_View::scene());
            draws->push_back(shell::running<Story_View>()->Department_Number);
        }
    }
    EXPECT_EQ(first, second);
}

TEST(ShellDepartments, ThePictureCanBeTouchedWhereverItIsAsItDrops) {
    auto session = shell::launchSession();
    Patient_Selection_Global = 4;
    Story_View* story = showDepartment(*session, 2);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Department_Picture->fileName(), "Char4_Story_Hospital.jpg");
    EXPECT_EQ(story->Background_Sprite->fileName(), "Story_Bg.jpg");
    EXPECT_NEAR(story->Department_Picture->getScaleX(), 0, 0.01);
    EXPECT_GT(shell::designOf(story->Department_Picture).y, 1150);

    // At first it is tiny and above the window: the place where it will land is empty.
    size_t from = session->trace().size();
    // This is where the picture will land, so a touch area fixed there from the start would
    // wrongly open the department.
    session->tap(384, 550);
    session->frame();
    EXPECT_EQ(shell::running<Story_View>(), story);
    // A touch that ends beside the picture does nothing.
    session->wait(3.0);
    EXPECT_DESIGN_AT(story->Department_Picture, 384, 550);
    EXPECT_FLOAT_EQ(story->Department_Picture->getScaleX(), 0.8f * story->Scale_X);
    EXPECT_FLOAT_EQ(story->Department_Picture->getScaleY(), 0.8f * story->Scale_Y);
    session->tap(384, 100);
    session->frame();
    EXPECT_EQ(shell::running<Story_View>(), story);
    // The mark was taken before the first tap, so this covers both misses.
    EXPECT_TRUE(shell::eventsStarting(*session, "log \x10", from).empty());

    // Mid-drop it counts where it is at that moment.
    story = showDepartment(*session, 2);
    // At 1.2 s the picture is still falling and growing, as the two scale checks confirm.
    session->wait(1.2);
    // The position is read after the wait with no frame before the tap, so the finger meets the
    // picture exactly where it is.
    eng::Vec2 at = shell::designOf(story->Department_Picture);
    EXPECT_GT(story->Department_Picture->getScaleX(), 0.0f);
    EXPECT_LT(story->Department_Picture->getScaleX(), 0.8f * story->Scale_X);
    from = session->trace().size();
    session->tap(at.x, at.y);
    EXPECT_TRUE(shell::hasEvent(*session, "log \x10You opened HospitalViewAction", from));
    session->frame();
    EXPECT_EQ(shell::runningName(), "Hospital_View");
}

TEST(ShellDepartments, ThePictureOpensItsDepartmentAndTheBackButtonReturns) {
    auto session = shell::launchSession();
    Patient_Selection_Global = 3;
    for (const DepartmentRow& row : kDepartments) {
        SCOPED_TRACE(row.scene);
        ASSERT_NE(showDepartment(*session, row.number), nullptr);
        // The drop takes up to 3 s; only then is the picture at its landing place for the tap.
        session->wait(3.1);
        const size_t from = session->trace().size();
        session->tap(384, 550);
        std::vector<std::string> seen;
        // HTTP lines are cut down to one word because only their place in the order matters: log,
        // silence, the selection sound, then the building of the department. The control byte
        // picks out the department's log line from others.
        for (const std::string& e : shell::events(*session, from)) {
            if (e.rfind("log \x10", 0) == 0 || e.rfind("sound ", 0) == 0) seen.push_back(e);
            if (e.rfind("http ", 0) == 0) seen.push_back("http");  // the department is built
        }
        EXPECT_EQ(seen, (std::vector<std::string>{row.log, "sound stop-all", "sound play Patient_Selection.mp3 loop=0",
                                                  "http"}));
        session->frame();
        EXPECT_EQ(shell::runningName(), row.scene);
        EXPECT_EQ(Patient_Selection_Global, 3);
    }

    Story_View* story = showDepartment(*session, 1);
    ASSERT_NE(story, nullptr);
    // The tolerance of 3 units covers what the button moves in the one frame since it was built.
    EXPECT_DESIGN_NEAR(story->Back_Menu, -150, -85, 3);  // one frame into its bounce
    session->wait(1.1);
    EXPECT_DESIGN_AT(story->Back_Menu, 150, 85);
    const size_t from = session->trace().size();
    session->tap(150, 85);
    EXPECT_EQ(shell::eventsStarting(*session, "sound", from), std::vector<std::string>{"sound stop-all"});
    session->frame();
    EXPECT_EQ(shell::runningName(), "Character_Selection");
    EXPECT_EQ(Patient_Selection_Global, 3);
}

// A common shape for the two rooms, so that one loop can check both. Its pointers belong to the
// running scene and end with it.
struct RoomView {
    eng::Sprite* background;
    eng::MenuItemImage* home;
    eng::Menu* homeMenu;
    float scaleX, scaleY;
};

// It relies on matching member names alone, so any view with these five members can be used.
template <class T>
RoomView roomOf(T* view) {
    return {view->Background_Sprite, view->Home_Item, view->Home_Menu, view->Scale_X, view->Scale_Y};
}

struct RoomRow {
    const char* scene;
    eng::Scene* (*factory)();
    // To be called only after the row's scene is shown, since it looks up the running view. The
    // lambdas capture nothing, which lets them convert to this plain pointer.
    RoomView (*room)();
    const char* background;
    const char* pressedPicture;
    int homeDepth;
};

TEST(ShellDepartments, TheWardAndTheDentistShowTheirRoomAndPulsingHomeButton) {
    const RoomRow rows[] = {
        {"Hospital_View", &Hospital_View::scene, [] { return roomOf(shell::running<Hospital_View>()); },
         "Hospital_Play_Bg.png", "Menu_Back.png", 65},
        {"Dentist_View", &Dentist_View::scene, [] { return roomOf(shell::running<Dentist_View>()); },
         "Dentist_Play_Bg.png", "Menu_Home.png", 50},
    };
    auto session = shell::launchSession();
    for (const RoomRow& row : rows) {
        SCOPED_TRACE(row.scene);
        shell::show(*session, row.factory());
        ASSERT_EQ(shell::runningName(), row.scene);
        const RoomView room = row.room();
        EXPECT_EQ(room.background->fileName(), row.background);
        EXPECT_DESIGN_AT(room.background, 384, 512);
        EXPECT_FLOAT_EQ(room.background->getScaleX(), room.scaleX);
        EXPECT_FLOAT_EQ(room.background->getScaleY(), room.scaleY);
        EXPECT_EQ(room.home->normalImage()->fileName(), "Menu_Back.png");
        EXPECT_EQ(room.home->selectedImage()->fileName(), row.pressedPicture);
        EXPECT_DESIGN_AT(room.homeMenu, 140, 875);
        EXPECT_EQ(room.homeMenu->getZOrder(), row.homeDepth);

        // The pulse: 0.8 down to 0.6 in 0.5 s and back.
        EXPECT_NEAR(room.home->getScaleX(), 0.8f * room.scaleX, 0.01);
        // Half a second ends the shrinking half, and the next half second brings the button back,
        // so the three readings cover one full pulse.
        session->wait(0.5);
        EXPECT_NEAR(room.home->getScaleX(), 0.6f * room.scaleX, 0.01);
        EXPECT_NEAR(room.home->getScaleY(), 0.6f * room.scaleY, 0.01);
        session->wait(0.5);
        EXPECT_NEAR(room.home->getScaleX(), 0.8f * room.scaleX, 0.01);

        // Pressing it dims it for the instant before patient selection replaces the scene.
        session->down(140, 875);
        // Read between down and up, the only time the dimming can be seen. The room's pointers
        // must not be used after the frame below, when another scene has taken over.
        EXPECT_EQ(room.home->getOpacity(), 50);
        session->up(140, 875);
        session->frame();
        EXPECT_EQ(shell::runningName(), "Character_Selection");
    }
}

}  // namespace
