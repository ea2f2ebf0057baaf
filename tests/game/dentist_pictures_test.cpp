// The dentist's pictures decoded ahead: the story's list for the dentist and
// the dentist's own list hold every picture the dentist asks for as it opens
// and while it settles (the tray bouncing in, the germs wriggling, the uvula
// swinging, the first blink), for every animal and every broken tooth, so a
// tool or a tooth picture added to the dentist's tables is decoded ahead with
// the rest; and so do they for what each tool shows at work (its hint, its
// picture at work, the crying, the new tooth, the water).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ScenePictures.h"
#include "dentist_support.h"

using namespace dentist_test;

namespace {

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every picture the trace asked for from line `from` on is in the story's
// list for the dentist or in the dentist's own.
void expectListed(const HeadlessSession& session, std::size_t from, int patient) {
    const std::vector<std::string> ahead = ScenePictures::ahead("Story_View");
    const std::vector<std::string> later = ScenePictures::ahead("Dentist_View");
    const std::vector<std::string> asked = traceOf(session, "texture", from);
    ASSERT_FALSE(asked.empty());
    for (const std::string& event : asked) {
        const std::string picture = event.substr(event.find(' ') + 1);
        EXPECT_TRUE(holds(ahead, picture) || holds(later, picture)) << picture << " for patient " << patient;
    }
}

}  // namespace

TEST(DentistPictures, TheStorysListHoldsEveryPictureTheDentistOpensWith) {
    std::set<int> brokenSeen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const int patient = static_cast<int>((seed - 1) % 6) + 1;
        HeadlessSession session(options());
        session.launch();
        const std::size_t from = session.trace().size();
        Department_Selection_Global = 3;
        const Dentist_View* view = openDentist(session, patient, seed);
        ASSERT_NE(view, nullptr);
        brokenSeen.insert(view->Teeth().brokenIndex());
        expectListed(session, from, patient);
    }
    EXPECT_EQ(brokenSeen, (std::set<int>{4, 5, 6})) << "the seeds should draw every broken tooth";
}

TEST(DentistPictures, TheListsHoldWhatEveryToolShowsAtWork) {
    for (int patient : {1, 2}) {  // the bear blinks through fewer frames than the others
        HeadlessSession session(options());
        session.launch();
        const std::size_t from = session.trace().size();
        Department_Selection_Global = 3;
        const Dentist_View* view = openDentist(session, patient, 1);
        ASSERT_NE(view, nullptr);
        for (const dentist::ToolRow* tool : dentist::dentistTools()) {
            const dentist::ToolRow& row = *tool;
            // Where an automated player works the tool, as long as it holds it.
            const eng::Node* spot = view->Work_Spot(row.tool);
            const eng::Vec2 target = row.play.fixedFinger ? row.play.finger
                                     : spot               ? designOf(spot)
                                                          : designOf(view->Teeth().Teeth_Frame_Sprite());
            useTool(session, row.tool, {target}, static_cast<int>(row.play.hold * 10));
            if (row.tool == Dentist_View::ToothCutter) {
                session.tap(285, 699);  // new tooth 1
                session.frame();
            }
        }
        session.wait(3);
        expectListed(session, from, patient);
    }
}
