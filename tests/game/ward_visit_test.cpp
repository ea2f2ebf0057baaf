// The whole ward by touch for every patient: all sixteen treatments, the
// level-complete panel once the last wound and the hand have healed, and the
// return to patient selection 5 s after it, with every picture found.
#include "Character_Selection.h"
#include "ward_visit_support.h"

using namespace ward_visit;

namespace {

std::string missingTreatments(const H& view) {
    std::string out;
    for (int i = 0; i < H::kTreatments; ++i) {
        if (!view.Is_Done(i)) out += std::to_string(i) + " ";
    }
    return out;
}

}  // namespace

TEST(WardVisit, EveryPatientIsTreatedToThePanelAndLeavesFiveSecondsLater) {
    constexpr double kHealing = 35;  // seconds: the hand heals 30 s after its plaster
    auto session = shell::launchSession();
    for (int patient = 1; patient <= 6; ++patient) {
        SCOPED_TRACE(patient);
        const size_t from = session->trace().size();
        eng::RefPtr<H> view(openWard(*session, patient, 40 + patient));
        ASSERT_TRUE(view);
        playWholeWard(*session, *view);
        EXPECT_EQ(shell::runningName(), "Hospital_View");
        EXPECT_EQ(view->Pills_Swallowed(), H::kPills);
        EXPECT_TRUE(view->Props().Hand_Plaster->isVisible());

        // The counter completes the level the second the last flag is set.
        double panelAt = -1;
        for (double t = 0; t < kHealing && panelAt < 0; t += 0.5) {
            session->wait(0.5);
            if (view->LVL_GoodJob) panelAt = session->now();
        }
        ASSERT_GE(panelAt, 0) << "not done: " << missingTreatments(*view);
        EXPECT_EQ(missingTreatments(*view), "");
        EXPECT_FALSE(view->isTouchEnabled());
        EXPECT_EQ(view->LVL_GoodJob->fileName(), "LVL_GoodJob.png");

        session->wait(4.0);
        EXPECT_EQ(shell::runningName(), "Hospital_View");
        session->wait(1.5);
        EXPECT_EQ(shell::runningName(), "Character_Selection");
        EXPECT_EQ(eng::Director::instance().sceneCount(), 1u);
        EXPECT_FALSE(view->isRunning());

        // Along the way: the check and the ward's return, and nothing missing.
        EXPECT_EQ(shell::eventsStarting(*session, "scene ", from),
                  (std::vector<std::string>{"scene Hospital_View", "scene Blood_Pressure", "scene Hospital_View",
                                            "scene Character_Selection"}));
        EXPECT_EQ(shell::eventsStarting(*session, "texture-missing", from), std::vector<std::string>{});
    }
}
