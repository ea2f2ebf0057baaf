// The whole way by touch: splash, home, patient selection, a department and
// back, with every picture found in the generated pack.
#include "Character_Selection.h"
#include "Story_View.h"
#include "shell_support.h"

namespace {

TEST(ShellTour, FromTheSplashToADepartmentAndBackByTouch) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        auto session = shell::launchSession(seed);
        session->wait(1.0);
        session->tap(398, 236);  // play on the splash
        session->wait(7.0);
        session->tap(138, 570);  // play on home
        session->wait(3.0);
        session->tap(665, 750);  // next page
        session->wait(2.0);
        session->tap(200, 550);  // the panda
        session->wait(4.0);
        ASSERT_EQ(Patient_Selection_Global, 5);
        Story_View* story = shell::running<Story_View>();
        ASSERT_NE(story, nullptr);
        const std::string department = story->Department_Number == 1   ? "Stomuch_View"
                                       : story->Department_Number == 2 ? "Hospital_View"
                                                                       : "Dentist_View";
        session->tap(384, 550);  // the department's picture
        session->wait(2.0);
        session->back();
        session->wait(1.0);
        session->back();
        session->wait(1.0);

        EXPECT_EQ(shell::eventsStarting(*session, "scene"),
                  (std::vector<std::string>{"scene SplashActivity", "scene HelloWorld", "scene Character_Selection",
                                            "scene Story_View", "scene " + department, "scene Character_Selection",
                                            "scene HelloWorld"}));
        EXPECT_EQ(Patient_Selection_Global, 5);
        EXPECT_EQ(shell::eventsStarting(*session, "texture-missing"), std::vector<std::string>{});
    }
}

}  // namespace
