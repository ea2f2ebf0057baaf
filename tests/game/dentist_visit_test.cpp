// A whole visit by touch for each of the six patients: join the broken
// tooth, cut out and replace the decayed teeth, brush the dirty ones, take
// off every stain, cavity and germ, clear the red eyes, wash and dry, then
// leave by the button; every picture comes from the pack, and the progress
// the dentist reports has a bit for each tool's work.
#include <gtest/gtest.h>

#include "dentist_support.h"

namespace {

using dentist_test::designOf;
using dentist_test::isParked;
using dentist_test::lift;
using dentist_test::piecesOf;
using dentist_test::pick;
using dentist_test::useTool;
using dentist_test::workAt;
using V = Dentist_View;

bool isReplacement(const eng::Sprite* tooth) { return tooth->fileName().rfind("Extra_Teeth", 0) == 0; }

// Clean: the white picture shows opaque, or a new tooth stands there.
bool isClean(const V& v, int row, int i) {
    const eng::Sprite* shown = v.Teeth().shownTooth(static_cast<V::ToothRow>(row), i);
    return isReplacement(shown) || (shown == v.Teeth().White_Tooth(row, i) && shown->getOpacity() == 255);
}

bool isGone(const eng::Sprite* piece) { return isParked(piece) || piece->getOpacity() == 0; }

// Cuts tooth i of a row: the cutter's tip is put on the tooth's marker, a
// little off-centre where it would also touch a neighbour's, then the new
// tooth 1 is chosen.
void cutAndReplace(HeadlessSession& session, V& v, int row, int i) {
    const eng::Vec2 marker = designOf(v.Teeth().Tooth_Marker(row, i));
    pick(session, V::ToothCutter);
    for (float dy : {0.0f, 4.0f, -4.0f, 8.0f, -8.0f}) {
        for (float dx : {0.0f, -6.0f, 6.0f}) {
            workAt(session, V::ToothCutter, {marker.x + dx, marker.y + dy});
            if ((row == V::Upper ? v.Teeth().Pending_Upper() : v.Teeth().Pending_Lower()) == i) goto marked;
        }
    }
marked:
    lift(session);
    ASSERT_EQ(row == V::Upper ? v.Teeth().Pending_Upper() : v.Teeth().Pending_Lower(), i);
    session.tap(285, 699);  // new tooth 1
    session.frame();
}

void treat(HeadlessSession& session, V& v) {
    // The broken tooth first: six points in order.
    pick(session, V::ToothJoiner);
    for (int s = 1; s <= 6; ++s) workAt(session, V::ToothJoiner, designOf(v.Teeth().Join_Point(s)));
    lift(session);
    ASSERT_EQ(v.Teeth().Join_Step(), 6);

    for (int row = 0; row < 2; ++row) {
        for (int i = 1; i <= 9; ++i) {
            if (v.Teeth().Gray_Tooth(row, i)->getOpacity() == 255 && !isReplacement(v.Teeth().Gray_Tooth(row, i))) {
                cutAndReplace(session, v, row, i);
            }
        }
    }
    for (int row = 0; row < 2; ++row) {
        for (int i = 1; i <= 9; ++i) {
            if (!isClean(v, row, i)) useTool(session, V::ToothBrush, {designOf(v.Teeth().White_Tooth(row, i))}, 51);
        }
    }
    for (eng::Sprite* stain : piecesOf(v.Teeth(), &DentistTeeth::Green_Mark, dentist::kGreenMarks)) {
        if (stain && !isGone(stain)) useTool(session, V::GreenMarkBrush, {designOf(stain)}, 51);
    }
    for (eng::Sprite* stain : piecesOf(v.Teeth(), &DentistTeeth::Yellow_Mark, dentist::kYellowMarks)) {
        if (stain && !isGone(stain)) useTool(session, V::YellowMarkRemover, {designOf(stain)}, 54);
    }
    for (eng::Sprite* cavity : piecesOf(v.Teeth(), &DentistTeeth::Black_Mark, dentist::kBlackMarks)) {
        if (!cavity || isGone(cavity)) continue;
        useTool(session, V::BlackMarkDrill, {designOf(cavity)}, 1);
        session.wait(2.7);  // the drilled cavity fades out
    }
    for (eng::Sprite* germ : piecesOf(v.Teeth(), &DentistTeeth::Germ, dentist::kGerms)) {
        if (germ && !isGone(germ)) useTool(session, V::GermsRemover, {designOf(germ)}, 128);
    }
    useTool(session, V::EyeDropBottle, {designOf(v.Face().Red_Eye_Left()), designOf(v.Face().Red_Eye_Right())}, 1);
    session.wait(2.1);

    // Wash, then dry.
    pick(session, V::WaterShower);
    session.move(200, 450);
    session.wait(5.5);
    lift(session, {200, 450});
    EXPECT_EQ(v.Teeth().Water_Level(), 26);
    pick(session, V::WaterSaver);
    session.move(450, 500);
    session.wait(5.5);
    lift(session, {450, 500});
}

TEST(DentistVisit, EveryPatientsMouthIsCleanedByTouchAndTheButtonLeaves) {
    HeadlessSession session(dentist_test::options());
    session.launch();
    session.frame();
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        V* v = dentist_test::openDentist(session, p, 100 + p);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->doneFlags(), 0u);
        treat(session, *v);
        // Every tool has finished a piece of work, but those for stains this
        // mouth was drawn without.
        uint64_t expected = (uint64_t{1} << dentist::dentistTools().size()) - 1;
        const std::pair<bool, int> stains[] = {{v->Teeth().Mouth_Drawn().hasGreen(), V::GreenMarkBrush},
                                               {v->Teeth().Mouth_Drawn().hasYellow(), V::YellowMarkRemover},
                                               {v->Teeth().Mouth_Drawn().hasBlack(), V::BlackMarkDrill}};
        for (const auto& [drawn, tool] : stains)
            if (!drawn) expected &= ~(uint64_t{1} << (tool - 1));
        EXPECT_EQ(v->doneFlags(), expected);

        for (int row = 0; row < 2; ++row) {
            for (int i = 1; i <= 9; ++i) EXPECT_TRUE(isClean(*v, row, i)) << row << " " << i;
        }
        for (eng::Sprite* piece : piecesOf(v->Teeth(), &DentistTeeth::Green_Mark, dentist::kGreenMarks)) EXPECT_TRUE(!piece || isGone(piece));
        for (eng::Sprite* piece : piecesOf(v->Teeth(), &DentistTeeth::Yellow_Mark, dentist::kYellowMarks)) EXPECT_TRUE(!piece || isGone(piece));
        for (eng::Sprite* piece : piecesOf(v->Teeth(), &DentistTeeth::Black_Mark, dentist::kBlackMarks)) EXPECT_TRUE(!piece || isGone(piece));
        for (eng::Sprite* piece : piecesOf(v->Teeth(), &DentistTeeth::Germ, dentist::kGerms)) EXPECT_TRUE(!piece || isGone(piece));
        for (eng::Sprite* point : piecesOf(v->Teeth(), &DentistTeeth::Join_Point, dentist::kJoinPoints)) EXPECT_TRUE(!point || isParked(point));
        const int row = v->Teeth().brokenRow(), i = v->Teeth().brokenIndex();
        EXPECT_TRUE(isReplacement(v->Teeth().shownTooth(static_cast<V::ToothRow>(row), i)) ||
                    v->Teeth().White_Tooth(row, i)->fileName() == "White_Teeth" + std::to_string(i) + ".png");
        EXPECT_TRUE(isParked(v->Face().Red_Eye_Left()));
        EXPECT_TRUE(isParked(v->Face().Red_Eye_Right()));
        EXPECT_EQ(v->Teeth().Water_Level(), 1);

        const std::size_t before = session.trace().size();
        session.tap(140, 875);  // the navigation button
        session.wait(0.1);
        EXPECT_EQ(dentist_test::traceOf(session, "scene", before), std::vector<std::string>{"scene Character_Selection"});
    }
    EXPECT_EQ(dentist_test::traceOf(session, "texture-missing"), std::vector<std::string>{});
}

}  // namespace
