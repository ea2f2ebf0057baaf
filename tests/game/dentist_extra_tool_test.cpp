// An eleventh, made-up dentist tool: one row with its step, what it builds and
// its work spot, written here, and added to a copy of the game's table.
// Nothing else of the dentist is touched, yet the swab slides onto the tray,
// is picked and carried off it, wipes germs through the mouth's own
// interface and sets its done flag, goes back at the touch end, is offered to
// automated players, and every picture it shows is in the lists decoded ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dentist_View/DentistPictures.h"
#include "SceneGeometry.h"
#include "dentist_support.h"

using namespace dentist_test;

namespace {

using V = Dentist_View;

constexpr int kSwab = 11;                        // the first number after the game's tools
constexpr eng::Vec2 kSwabAt{265, 130};           // design units, between the green brush and the cutter
constexpr const char* kSwabTray = "Intersect_Point.png";
constexpr const char* kSwabInUse = "Cotton2_Injury_Cleaner.png";
constexpr const char* kSparklePicture = "Particle_Star.png";
constexpr const char* kSwabHint = "Bp_Notify.png";
eng::Sprite* sparkle = nullptr;  // the dentist under test's, made with the swab

const eng::Node* firstGerm(const V& v) {
    for (int g = 1; g <= dentist::kGerms; ++g) {
        const eng::Sprite* germ = v.Teeth().Germ(g);
        if (!isParked(germ) && germ->getOpacity() > 0) return germ;
    }
    return nullptr;
}

const dentist::ToolRow kSwabRow = {
    kSwab,
    {kSwabTray, kSwabAt, 4.0f, 0, nullptr, dentist::Grip::TrayPicture, {}},
    {kSwabInUse, 0, {0.5f, 0}, dentist::Carry::Finger, {}},
    {dentist::TipSize::Mean, 0.5f, {0, 100}, true},
    false, false, nullptr, kSwabHint,
    // Built with it: a sparkle that follows its tip.
    [](V& v) { sparkle = v.parkSprite(v, kSparklePicture); },
    [] { return std::vector<std::string>{kSparklePicture}; },
    // At every move: the germs under the tip fade; the sparkle shows where.
    [](V& v) {
        const eng::Sprite* tip = v.Tray().Tool_Tip(kSwab);
        sparkle->setPosition(tip->getPosition());
        if (v.Teeth().wipeGerms(tip)) v.Work_Done_By(kSwab);
    },
    {13.0f, false, {}, firstGerm},
};

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string forPatient(std::string name, int patient) {
    const std::size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(patient));
    return name;
}

class DentistExtraTool : public ::testing::Test {
protected:
    void SetUp() override {
        sparkle = nullptr;
        tools = dentist::dentistTools();
        tools.push_back(&kSwabRow);
        session.launch();
        session.frame();
        from = session.trace().size();
        view = openDentist(session, 2, 1, true, tools);
        ASSERT_NE(view, nullptr);
    }

    dentist::ToolList tools;
    HeadlessSession session{options()};
    std::size_t from = 0;
    V* view = nullptr;
};

}  // namespace

TEST_F(DentistExtraTool, ItSitsOnTheTrayAndItsBuildIsMadeWithTheMouths) {
    ASSERT_EQ(view->Tool_Table().size(), 11u);
    ASSERT_NE(view->Tray().Tool_Icon(kSwab), nullptr);
    EXPECT_NEAR(designOf(view->Tray().Tool_Icon(kSwab)).x, kSwabAt.x, 0.1);
    EXPECT_NEAR(designOf(view->Tray().Tool_Icon(kSwab)).y, dentist::kTrayRestY, 0.1) << "slid in with the others";
    EXPECT_EQ(view->Tray().Tool_Icon(kSwab)->fileName(), kSwabTray);
    EXPECT_FALSE(view->Tray().Tool_InUse(kSwab)->isVisible());
    EXPECT_EQ(view->Tray().Tool_Icon(kSwab + 1), nullptr);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getParent(), view);

    // Its neighbours keep their own touches.
    for (int t : {V::GreenMarkBrush, V::ToothCutter}) {
        bool onTray = false;
        EXPECT_EQ(view->Tray().toolUnder(view->design(pickPoint(t)), onTray), t);
    }
}

TEST_F(DentistExtraTool, ItIsPickedCarriedWorksAndGoesBack) {
    const eng::Sprite* germ = view->Teeth().Germ(1);  // germ 1 always sits on a tooth
    ASSERT_FALSE(isParked(germ));
    const eng::Vec2 at = designOf(germ);

    pick(session, kSwab);
    EXPECT_EQ(view->Selected_Tool(), kSwab);
    workAt(session, kSwab, at);
    EXPECT_TRUE(view->Tray().Tool_InUse(kSwab)->isVisible());
    EXPECT_FALSE(view->Tray().Tool_Icon(kSwab)->isVisible());
    EXPECT_EQ(view->Face().Hint_Sprite()->fileName(), kSwabHint);
    EXPECT_EQ(germ->getOpacity(), 255 - dentist::kGermStep);
    EXPECT_EQ(sparkle->getPosition(), view->Tray().Tool_Tip(kSwab)->getPosition());
    EXPECT_EQ(view->doneFlags(), 0u);

    workAt(session, kSwab, at, 127);
    EXPECT_EQ(germ->getOpacity(), 0);
    EXPECT_EQ(view->doneFlags(), uint64_t{1} << (kSwab - 1));

    lift(session, fingerFor(kSwab, at));
    EXPECT_EQ(view->Selected_Tool(), V::NoTool);
    EXPECT_TRUE(view->Tray().Tool_Icon(kSwab)->isVisible());
    EXPECT_FALSE(view->Tray().Tool_InUse(kSwab)->isVisible());
    EXPECT_TRUE(isParked(view->Tray().Tool_InUse(kSwab)));
    EXPECT_FALSE(view->Face().Hint_Sprite()->isVisible());
}

TEST_F(DentistExtraTool, AutomatedPlayersAreOfferedItOnItsNextGerm) {
    const auto targets = view->playTargets();
    const auto swab = std::find_if(targets.begin(), targets.end(), [](const auto& t) { return t.name == kSwabTray; });
    ASSERT_NE(swab, targets.end());
    EXPECT_EQ(swab->from, view->convertToWorldSpace(view->Tray().Tool_Icon(kSwab)->getPosition()));
    const eng::Vec2 finger = view->design(fingerFor(kSwab, designOf(firstGerm(*view))));
    EXPECT_NEAR(swab->to.x, finger.x, 0.01);
    EXPECT_NEAR(swab->to.y, finger.y, 0.01);
    EXPECT_FLOAT_EQ(swab->hold, 13.0f);
}

TEST_F(DentistExtraTool, EveryPictureItShowsIsListedAhead) {
    const std::vector<std::string> arrival = dentist::picturesOnArrival(tools);
    const std::vector<std::string> later = dentist::picturesLater(tools);
    EXPECT_TRUE(holds(arrival, kSwabTray));
    EXPECT_TRUE(holds(arrival, kSwabInUse));
    EXPECT_TRUE(holds(arrival, kSparklePicture));
    EXPECT_TRUE(holds(later, kSwabHint));
    EXPECT_FALSE(holds(dentist::picturesOnArrival(), kSwabTray)) << "the game's lists are the game's tools'";

    useTool(session, kSwab, {designOf(view->Teeth().Germ(1))}, 5);
    const std::vector<std::string> asked = traceOf(session, "texture", from);
    ASSERT_FALSE(asked.empty());
    for (const std::string& event : asked) {
        const std::string picture = event.substr(event.find(' ') + 1);
        const bool listed = std::any_of(arrival.begin(), arrival.end(),
                                        [&](const std::string& n) { return forPatient(n, 2) == picture; }) ||
                            std::any_of(later.begin(), later.end(),
                                        [&](const std::string& n) { return forPatient(n, 2) == picture; });
        EXPECT_TRUE(listed) << picture;
    }
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                            [](const std::string& e) { return e.find(kSwabHint) != std::string::npos; }))
        << "the run shows the swab's hint";
}
