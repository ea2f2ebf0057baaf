// The dentist's mouth: the draw from scripted values (the edge cases of the
// soiling) and, for fixed seeds, the scene's pictures against the draw.
#include <gtest/gtest.h>

#include <vector>

#include "Dentist_View/DentistMouth.h"
#include "Dentist_View/DentistMouthTable.h"
#include "dentist_support.h"

namespace {

using Shown = DentistMouth::Shown;

// The values a draw takes, in order: six clean picks per row (upper, lower),
// two decayed picks per row, the green, yellow and black layouts, the broken
// tooth, then row and tooth for germs 1, 5 and 6.
struct Draws {
    uint32_t cleanUpper[6], cleanLower[6];
    uint32_t decayedUpper[2], decayedLower[2];
    uint32_t green, yellow, black, broken;
    uint32_t germs[6];

    DentistMouth draw() const {
        std::vector<uint32_t> values;
        values.insert(values.end(), cleanUpper, cleanUpper + 6);
        values.insert(values.end(), cleanLower, cleanLower + 6);
        values.insert(values.end(), decayedUpper, decayedUpper + 2);
        values.insert(values.end(), decayedLower, decayedLower + 2);
        values.insert(values.end(), {green, yellow, black, broken});
        values.insert(values.end(), germs, germs + 6);
        std::size_t next = 0;
        DentistMouth m = DentistMouth::draw([&] { return values.at(next++); });
        EXPECT_EQ(next, values.size());
        return m;
    }
};

TEST(DentistMouth, EdgeCasesOfTheDraw) {
    struct Case {
        const char* what;
        Draws draws;
        int cleanUpper, cleanLower, decayedUpper, decayedLower;
        bool green, yellow, black;
        int brokenRow, brokenIndex;
    };
    const Case cases[] = {
        {"six draws on one tooth leave eight dirty; value 9 wraps to tooth 1",
         {{0, 9, 18, 27, 36, 45}, {8, 17, 26, 35, 44, 53}, {3, 3}, {4, 13}, 0, 0, 0, 0, {1, 0, 0, 1, 2, 3}},
         1, 1, 1, 1, true, true, true, 0, 4},
        {"six different teeth per row; green 6 and yellow 7 and black 5 place none",
         {{0, 1, 2, 3, 4, 5}, {3, 4, 5, 6, 7, 8}, {0, 1}, {2, 3}, 6, 7, 5, 5, {0, 0, 0, 0, 0, 0}},
         6, 6, 2, 2, false, false, false, 1, 6},
        {"green 7 and black 6 place none; the layouts are reduced by mask and modulo",
         {{1, 1, 1, 2, 2, 2}, {1, 1, 1, 1, 1, 1}, {1, 2}, {1, 1}, 15, 14, 13, 11, {0, 0, 0, 0, 0, 0}},
         2, 1, 2, 1, false, true, false, 1, 6},
        {"the largest values: green 5, yellow 6, black 4 still place",
         {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0}, {0, 0}, 0xFFFFFFFDu, 0xFFFFFFFEu, 4, 0xFFFFFFFFu, {0, 0, 0, 0, 0, 0}},
         1, 1, 1, 1, true, true, true, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DentistMouth m = c.draws.draw();
        EXPECT_EQ(m.cleanCount(0), c.cleanUpper);
        EXPECT_EQ(m.cleanCount(1), c.cleanLower);
        EXPECT_EQ(m.decayedCount(0), c.decayedUpper);
        EXPECT_EQ(m.decayedCount(1), c.decayedLower);
        EXPECT_EQ(m.hasGreen(), c.green);
        EXPECT_EQ(m.hasYellow(), c.yellow);
        EXPECT_EQ(m.hasBlack(), c.black);
        EXPECT_EQ(m.brokenRow(), c.brokenRow);
        EXPECT_EQ(m.brokenIndex(), c.brokenIndex);
    }
}

TEST(DentistMouth, DecayedLiesOverCleanAndGermsMayShareATooth) {
    const Draws draws{{3, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 0}, {3, 5}, {1, 1}, 0, 0, 0, 3,
                      {1, 12, 7, 3, 2, 3}};  // germ 1: upper 4, germ 5: upper 4, germ 6: lower 4
    const DentistMouth m = draws.draw();
    EXPECT_EQ(m.shown(0, 4), Shown::Decayed);  // clean and decayed: the grey layer shows
    EXPECT_EQ(m.shown(0, 6), Shown::Decayed);
    EXPECT_EQ(m.shown(0, 1), Shown::Dirty);
    EXPECT_EQ(m.shown(1, 1), Shown::Clean);
    EXPECT_EQ(m.shown(1, 2), Shown::Decayed);
    // Broken tooth 4 is lower 4: a germ sits on it and it is dirty.
    EXPECT_EQ(m.brokenRow(), 1);
    EXPECT_EQ(m.brokenIndex(), 4);
    EXPECT_EQ(m.germs[0].germ, 1);
    EXPECT_EQ(m.germs[0].row, 0);
    EXPECT_EQ(m.germs[0].index, 4);
    EXPECT_EQ(m.germs[1].germ, 5);
    EXPECT_EQ(m.germs[1].row, 0);
    EXPECT_EQ(m.germs[1].index, 4);
    EXPECT_EQ(m.germs[2].germ, 6);
    EXPECT_EQ(m.germs[2].row, 1);
    EXPECT_EQ(m.germs[2].index, 4);
}

// The scene lays the drawn mouth out as pictures: for fixed seeds, every
// layer, stain, cavity, germ and the broken tooth against the draw of the
// same seed.
TEST(DentistMouth, TheSceneShowsTheDrawOfItsSeed) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        eng::Random::instance().seed(seed);
        const DentistMouth expected = DentistMouth::draw([] { return eng::Random::instance().next(); });
        Dentist_View* view = dentist_test::openDentist(session, 1 + seed % 6, seed, false);
        ASSERT_NE(view, nullptr);
        const DentistMouth& m = view->Teeth().Mouth_Drawn();
        for (int row = 0; row < 2; ++row) {
            for (int i = 1; i <= 9; ++i) {
                EXPECT_EQ(m.clean[row][i], expected.clean[row][i]);
                EXPECT_EQ(m.decayed[row][i], expected.decayed[row][i]);
                EXPECT_EQ(view->Teeth().White_Tooth(row, i)->getOpacity(), expected.clean[row][i] ? 255 : 0);
                EXPECT_EQ(view->Teeth().Gray_Tooth(row, i)->getOpacity(), expected.decayed[row][i] ? 255 : 0);
                EXPECT_EQ(view->Teeth().Brown_Tooth(row, i)->getOpacity(), 255);
                EXPECT_EQ(view->Teeth().Gray_Tooth(row, i)->getZOrder(), 10);
            }
        }
        // Stains: exactly the ones of the drawn layout are placed.
        int placedGreen = 0, placedYellow = 0, placedBlack = 0;
        for (int k = 1; k <= 5; ++k) placedGreen += dentist_test::isParked(view->Teeth().Green_Mark(k)) ? 0 : 1;
        for (int k = 1; k <= 4; ++k) placedYellow += dentist_test::isParked(view->Teeth().Yellow_Mark(k)) ? 0 : 1;
        for (int k = 1; k <= 6; ++k) placedBlack += dentist_test::isParked(view->Teeth().Black_Mark(k)) ? 0 : 1;
        auto count = [](const dentist::MarkLayout& layout) {
            int n = 0;
            for (const dentist::MarkPlace& p : layout) n += p.mark != 0 ? 1 : 0;
            return n;
        };
        EXPECT_EQ(placedGreen, expected.hasGreen() ? count(dentist::kGreenLayout[expected.greenLayout]) : 0);
        EXPECT_EQ(placedYellow, expected.hasYellow() ? count(dentist::kYellowLayout[expected.yellowLayout]) : 0);
        EXPECT_EQ(placedBlack, expected.hasBlack() ? count(dentist::kBlackLayout[expected.blackLayout]) : 0);
        // Germs 1, 5, 6 sit on their white teeth; 2 to 4 stay away.
        for (const DentistMouth::GermSeat& seat : expected.germs) {
            EXPECT_EQ(view->Teeth().Germ(seat.germ)->getPosition(),
                      view->Teeth().White_Tooth(seat.row, seat.index)->getPosition());
            EXPECT_GT(view->Teeth().Germ(seat.germ)->numberOfRunningActions(), 0u);
        }
        for (int g = 2; g <= 4; ++g) EXPECT_TRUE(dentist_test::isParked(view->Teeth().Germ(g)));
        // The broken tooth's three layers show the cracked pictures; join point 1 is out.
        const int row = expected.brokenRow(), i = expected.brokenIndex();
        EXPECT_EQ(view->Teeth().Broken_Tooth(), expected.brokenTooth);
        EXPECT_EQ(view->Teeth().Brown_Tooth(row, i)->fileName(), "Broken_Brown_Teeth" + std::to_string(i) + ".png");
        EXPECT_EQ(view->Teeth().White_Tooth(row, i)->fileName(), "Broken_White_Teeth" + std::to_string(i) + ".png");
        EXPECT_EQ(view->Teeth().Gray_Tooth(row, i)->fileName(), "Broken_Gray_Teeth" + std::to_string(i) + ".png");
        EXPECT_TRUE(view->Teeth().Join_Point(1)->isVisible());
        EXPECT_FALSE(view->Teeth().Join_Point(2)->isVisible());
        EXPECT_EQ(view->Teeth().Join_Step(), 1);
    }
    EXPECT_EQ(dentist_test::traceOf(session, "texture-missing"), std::vector<std::string>{});
}

}  // namespace
