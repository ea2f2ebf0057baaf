// The patient in the ward: built per animal as the game's tables say, its
// blink, its expressions and the timed return to the normal face, and the
// eyes that follow the finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "media/Label.h"
#include "ward_support.h"

using namespace ward_test;

namespace {

// Expected values for one animal, in design units except the anchor, which is a fraction of the
// eyeball picture. The tests turn a node's window position back with designOf before comparing.
struct PatientCase {
    const char* body;
    eng::Vec2 bodyAt;
    const char* face;
    eng::Vec2 faceAt;
    const char* eyeball;
    eng::Vec2 leftRest, rightRest, anchor;
    // One flag covers both eyes, because the right eyeball is expected to be flipped exactly when
    // the left is not. Only the bear has the left one unflipped.
    bool leftMirrored;
    const char* eyelid;
    eng::Vec2 eyelidAt;
    // The names of the first two count from one while the ward's arrays count from zero: splinter1
    // is checked against Splinter[0] and wound7 against Wound[6].
    eng::Vec2 splinter1, wound7, eyeInjury1, nose, mouthTarget;
};

// The game's patient table, with one injury, one wound and one marker per
// animal as a check that the other tables line up with the same row.
const PatientCase kCases[6] = {
    {"Bear_Body.png", {384, 335}, "Bear_Sad_Fcae.png", {363, 718}, "Bear_Eyeball.png", {324, 791}, {409, 791},
     {0.4f, 0.4f}, false, "Bear_Eye0_Close.png", {363, 718}, {222, 542}, {260, 555}, {327, 794}, {378, 732},
     {367, 693}},
    {"Cat_Body.png", {384, 425}, "Cat_Normal_Face.png", {384, 620}, "Cat_Eyeball.png", {325, 700}, {432, 700},
     {0.1f, 0.1f}, true, "Cat_Eye0_Close.png", {388, 711}, {482, 526}, {262, 455}, {441, 712}, {402, 633},
     {382, 592}},
    {"Cow_Body.png", {384, 315}, "Cow_Sad_Fcae.png", {384, 655}, "Cow_Eyeball.png", {320, 730}, {410, 730},
     {0.1f, 0.1f}, true, "Cow_Eye0_Close.png", {384, 655}, {496, 429}, {220, 264}, {423, 745}, {457, 605},
     {382, 520}},
    {"Dog_Body.png", {384, 313}, "Dog_Sad_Fcae.png", {384, 670}, "Dog_Eyeball.png", {329, 740}, {422, 740},
     {0.1f, 0.1f}, true, "Dog_Eye0_Close.png", {384, 670}, {265, 495}, {476, 230}, {430, 750}, {402, 633},
     {386, 563}},
    {"Panda_Body.png", {384, 485}, "Panda_Sad_Fcae.png", {377, 680}, "Panda_Eyeball.png", {334, 736}, {422, 736},
     {0.4f, 0.4f}, true, "Panda_Eye0_Close.png", {382, 743}, {268, 481}, {267, 387}, {426, 742}, {399, 658},
     {380, 642}},
    {"Lion_Body.png", {384, 280}, "Lion_Sad_Fcae.png", {384, 680}, "Lion_Eyeball.png", {332, 675}, {422, 675},
     {0.3f, 0.3f}, true, "Lion_Eye0_Close.png", {384, 680}, {321, 479}, {452, 282}, {427, 681}, {398, 635},
     {382, 592}},
};

// A null sprite gives false before anything is read from it, so a missing sprite shows up as a
// failed expectation instead of a crash. Picture name and depth must match exactly; the position
// only has to be near.
bool placedAs(const eng::Sprite* sprite, const char* picture, eng::Vec2 at, int depth) {
    return sprite && sprite->fileName() == picture && near(designOf(sprite), at) && sprite->getZOrder() == depth;
}

// The eyelid's pictures over `seconds`, one entry per change, with the time of the change.
struct Shown {
    std::string picture;
    // Session time just after the frame in which the picture was first noticed. For the opening
    // entry it is the moment the watch began, not a change.
    double at;
};
// Steps the session a frame at a time and compares the eyelid's file name with the last one noted.
// Times are therefore only as fine as one frame, and a picture that came and went inside a single
// frame would not be listed.
std::vector<Shown> eyelidChanges(HeadlessSession& session, const Hospital_View& view, double seconds) {
    // The list starts with the picture already on show, so back() has something to compare with on
    // the first frame and the first real change lands at index 1.
    std::vector<Shown> shown{{view.Patient().Eyelid_Sprite()->fileName(), session.now()}};
    const double end = session.now() + seconds;
    while (session.now() < end) {
        session.frame();
        if (view.Patient().Eyelid_Sprite()->fileName() != shown.back().picture) {
            shown.push_back({view.Patient().Eyelid_Sprite()->fileName(), session.now()});
        }
    }
    return shown;
}

}  // namespace

TEST(WardPatient, EachAnimalIsBuiltFromItsRow) {
    HeadlessSession session(options());
    session.launch();
    for (int patient = 1; patient <= 6; ++patient) {
        SCOPED_TRACE(patient);
        // Patients are numbered from 1 and the table from 0, so patient 4, the dog, reads
        // kCases[3].
        const PatientCase& c = kCases[patient - 1];
        Hospital_View* view = openWard(session, patient);
        ASSERT_NE(view, nullptr);

        EXPECT_TRUE(placedAs(view->Patient().Body_Sprite(), c.body, c.bodyAt, 0));
        EXPECT_TRUE(placedAs(view->Patient().Face_Sprite(), c.face, c.faceAt, 0));
        // Building the ward picks the opening face without going through an expression: the state
        // is None even though a sad face (a normal one for the cat) is on show. Code that tests
        // the state must allow for this third situation beside Normal and Sad.
        EXPECT_EQ(view->Patient().Expression_State(), Hospital_View::ExpressionState::None);
        EXPECT_FLOAT_EQ(view->Patient().Body_Sprite()->getScaleX(), kScaleX);
        EXPECT_FLOAT_EQ(view->Patient().Body_Sprite()->getScaleY(), kScaleY);

        EXPECT_TRUE(placedAs(view->Patient().Eyeball_Left(), c.eyeball, c.leftRest, 2));
        EXPECT_TRUE(placedAs(view->Patient().Eyeball_Right(), c.eyeball, c.rightRest, 2));
        for (const eng::Sprite* eye : {view->Patient().Eyeball_Left(), view->Patient().Eyeball_Right()}) {
            EXPECT_TRUE(near(eye->getAnchorPoint(), c.anchor));
            // The body is stretched by a separate factor on each axis, but the eyeballs take the
            // mean of the two on both, which keeps their proportions when they turn. With factors
            // of 1.0 and 1.2 each eye would be scaled by 1.1 both ways.
            EXPECT_FLOAT_EQ(eye->getScaleX(), (kScaleX + kScaleY) / 2);
            EXPECT_FLOAT_EQ(eye->getScaleY(), (kScaleX + kScaleY) / 2);
            EXPECT_EQ(eye->getRotation(), 0);
        }
        EXPECT_EQ(view->Patient().Eyeball_Left()->isFlipX(), c.leftMirrored);
        EXPECT_EQ(view->Patient().Eyeball_Right()->isFlipX(), !c.leftMirrored);
        EXPECT_TRUE(placedAs(view->Patient().Eyelid_Sprite(), c.eyelid, c.eyelidAt, 2));

        // The eyelid covers the eyeballs: same depth, added after them.
        const auto& children = view->getChildren();
        auto indexOf = [&](const eng::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
        EXPECT_LT(indexOf(view->Patient().Eyeball_Right()), indexOf(view->Patient().Eyelid_Sprite()));

        EXPECT_TRUE(near(designOf(view->Props().Splinter[0]), c.splinter1));
        EXPECT_TRUE(near(designOf(view->Props().Wound[6]), c.wound7));
        EXPECT_TRUE(near(designOf(view->Props().Eye_Injury_1), c.eyeInjury1));
        EXPECT_TRUE(view->Props().Eye_Injury_1->isFlipX());
        EXPECT_FALSE(view->Props().Eye_Injury_2->isFlipX());
        // These pictures are named by patient number, not by animal: the cow's is
        // 3_Eye_Injury.png, while her body is Cow_Body.png.
        EXPECT_EQ(view->Props().Eye_Injury_1->fileName(), std::to_string(patient) + "_Eye_Injury.png");
        EXPECT_EQ(view->Props().Hand_Plaster->fileName(), std::to_string(patient) + "_Hand_Plaster.png");
        EXPECT_TRUE(near(designOf(view->Props().Nose_Drop), c.nose));
        EXPECT_TRUE(near(designOf(view->Hints().Mouth_Target), c.mouthTarget));
        // The two shock targets stand at the same points for all six animals, so they are written
        // here and have no column in the table.
        EXPECT_TRUE(near(designOf(view->Hints().Shock_Target[0]), {340, 495}));
        EXPECT_TRUE(near(designOf(view->Hints().Shock_Target[1]), {435, 495}));
    }
}

// The side is decided by the random source while the ward is built, so each case needs a seed
// whose first draw gives the wanted bit. Another draw placed ahead of this one in the ward's
// construction would shift the result and fail the test.
TEST(WardPatient, HurtHandSideFollowsTheLowestRandomBit) {
    HeadlessSession session(options());
    session.launch();
    // The cow's hand is the only one that is turned.
    struct Case {
        int patient;
        int side;
        eng::Vec2 problemAt, plasterAt;
        // Rotation expected of the problem sprite, in degrees. The cow's two hands turn by the
        // same amount in opposite directions.
        float turn;
    };
    const Case cases[] = {
        {3, 1, {592, 457}, {611, 441}, 110},
        {3, 0, {170, 455}, {160, 442}, -110},
        {1, 1, {555, 380}, {543, 384}, 0},
        {1, 0, {209, 388}, {218, 380}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patient * 10 + c.side);
        // The first draw of a seeded source: try seeds until its lowest bit is the side.
        uint32_t seed = 0;
        // The loop has no upper bound and ends at the first seed that fits. Looking at the bit
        // uses up the draw, so what is handed to openWard is the seed itself, to begin the
        // sequence afresh.
        for (;; ++seed) {
            eng::Random::instance().seed(seed);
            if ((eng::Random::instance().next() & 1u) == static_cast<uint32_t>(c.side)) break;
        }
        Hospital_View* view = openWard(session, c.patient, seed);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Props().Plaster_Side, c.side);
        EXPECT_TRUE(near(designOf(view->Props().Plaster_Problem), c.problemAt));
        EXPECT_TRUE(near(designOf(view->Props().Hand_Plaster), c.plasterAt));
        EXPECT_EQ(view->Props().Plaster_Problem->getRotation(), c.turn);
        EXPECT_EQ(view->Props().Plaster_Problem->isFlipX(), c.side == 1);
        EXPECT_EQ(view->Props().Hand_Plaster->isFlipX(), c.side == 1);
        EXPECT_FALSE(view->Props().Hand_Plaster->isVisible());
        // The plaster arrow bobs 70 to 90 window points per Scale_Y left of the problem.
        const float left = view->Props().Plaster_Problem->getPositionX() - view->Hints().Plaster_Arrow->getPositionX();
        EXPECT_GE(left, 70 * kScaleY);
        EXPECT_LE(left, 90 * kScaleY);
        EXPECT_EQ(view->Hints().Plaster_Arrow->getPositionY(), view->Props().Plaster_Problem->getPositionY());
    }
}

TEST(WardPatient, BlinkPlaysItsFramesThenWaitsFiveSeconds) {
    HeadlessSession session(options());
    session.launch();
    struct Case {
        int patient;
        // The first entry is the picture showing when the watch begins and the last is the first
        // step of the following blink, so the list spans one full cycle.
        std::vector<std::string> pictures;  // one entry per change
        double holdOfLast;                  // seconds the deepest picture shows
    };
    const Case cases[] = {
        {1, {"Bear_Eye0_Close.png", "Bear_Eye1_Close.png", "Bear_Eye2_Close.png", "Bear_Eye3_Close.png",
             "Bear_Eye2_Close.png", "Bear_Eye1_Close.png", "Bear_Eye0_Close.png", "Bear_Eye1_Close.png"},
         0.2},
        {2, {"Cat_Eye0_Close.png", "Cat_Eye1_Close.png", "Cat_Eye2_Close.png", "Cat_Eye3_Close.png",
             "Cat_Eye4_Close.png", "Cat_Eye3_Close.png", "Cat_Eye2_Close.png", "Cat_Eye1_Close.png",
             "Cat_Eye0_Close.png", "Cat_Eye1_Close.png"},
         0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patient);
        Hospital_View* view = openWard(session, c.patient);
        ASSERT_NE(view, nullptr);
        // The watch has to end after the second blink's first change but before its next one, 0.1
        // s later. For the bear the repeat comes 5.8 s after the first change, so 5.95 s works
        // when that first change falls between 0.05 and 0.15 s into the watch; the cat's 5.9 s and
        // 6.05 s leave the same room.
        const std::vector<Shown> shown = eyelidChanges(session, *view, c.patient == 1 ? 5.95 : 6.05);
        std::vector<std::string> pictures;
        for (const Shown& s : shown) pictures.push_back(s.picture);
        // This must stop the test on a mismatch, because the timing checks below index into the
        // list by fixed positions.
        ASSERT_EQ(pictures, c.pictures);
        // Index and picture number agree because the list opens with Eye0: shown[3] is the bear's
        // Eye3 and shown[4] the cat's Eye4.
        const int deepest = c.patient == 1 ? 3 : 4;
        EXPECT_NEAR(shown[deepest + 1].at - shown[deepest].at, c.holdOfLast, 0.02);
        EXPECT_NEAR(shown[2].at - shown[1].at, 0.1, 0.02);
        // The next blink begins one blink plus 5 s after the first.
        const double blink = c.patient == 1 ? 0.8 : 0.9;
        EXPECT_NEAR(shown.back().at - shown[1].at, blink + 5.0, 0.02);
    }
}

TEST(WardPatient, FaceTurnsNormalFiveSecondsAfterTheLastTouchEnd) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 1);
    ASSERT_NE(view, nullptr);
    view->Happy_Expression();
    session.frame();
    EXPECT_EQ(view->Patient().Face_Sprite()->fileName(), "Bear_Happy_Face.png");

    const eng::Vec2 room{700, 500};  // design units: the wall beside the patient
    tapAt(session, room);
    session.wait(3.0);
    tapAt(session, room);  // starts the 5 s wait again
    // By now about 7.8 s have passed since the first tap but only 4.8 s since the second. Had the
    // second tap not restarted the wait, the face would already be normal.
    session.wait(4.8);
    EXPECT_EQ(view->Patient().Expression_State(), Hospital_View::ExpressionState::Happy);
    // This brings the time since the second tap to about 5.2 s, just past the limit.
    session.wait(0.4);
    EXPECT_EQ(view->Patient().Expression_State(), Hospital_View::ExpressionState::Normal);
    EXPECT_EQ(view->Patient().Face_Sprite()->fileName(), "Bear_Normal_Face.png");

    // Each expression shows its own picture; the sad one is spelt its own way.
    const std::pair<void (Hospital_View::*)(), const char*> faces[] = {
        {&Hospital_View::Sad_Expression, "Bear_Sad_Fcae.png"},
        {&Hospital_View::Medicine_Expression, "Bear_Medicine_Face.png"},
        {&Hospital_View::RemoveSplinters_Expression, "Bear_RemoveSplinters_Face.png"},
        {&Hospital_View::Thermometer_Expression, "Bear_Thermometer_Face.png"},
    };
    for (const auto& [show, picture] : faces) {
        (view->*show)();
        session.wait(2.5);
        EXPECT_EQ(view->Patient().Face_Sprite()->fileName(), picture);
        // Exactly one action after each switch shows that a new expression replaces the action of
        // the one before. If they piled up, the count would grow with each face, and an older
        // action could change the picture later.
        EXPECT_EQ(view->Patient().Face_Sprite()->numberOfRunningActions(), 1u);
    }
}

TEST(WardPatient, EyesTurnTowardsTheFingerAndRestWhenItLifts) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 1);
    ASSERT_NE(view, nullptr);

    // Relative to the bear's left looking position (326, 793): right, above, below, left.
    const eng::Vec2 look = toWindow({326, 793});
    const struct {
        eng::Vec2 offset;
        float rotation;
    } cases[] = {{{40, 0}, 70}, {{0, 40}, -20}, {{0, -40}, -200}, {{-40, 0}, -110}};
    // Each expected rotation is 70 minus the finger's direction, counted anticlockwise from the
    // right between 0 and 360 degrees. Above is 70 - 90 = -20 and left is 70 - 180 = -110. Below
    // counts as 270, not -90, which gives -200 instead of 160.
    for (const auto& c : cases) {
        view->EyeMove_Animation_Start(look + c.offset);
        EXPECT_NEAR(view->Patient().Eyeball_Left()->getRotation(), c.rotation, 0.01);
        EXPECT_TRUE(near(designOf(view->Patient().Eyeball_Left()), {326, 793}));
        EXPECT_TRUE(near(designOf(view->Patient().Eyeball_Right()), {411, 793}));
    }
    // Negative angles are brought into the positive range by adding a full turn: -90 becomes 270
    // and -180 becomes 180, while 180 stays as it is.
    EXPECT_FLOAT_EQ(view->changingAngleAccordingToCoordinateSystem({}, {}, -90), 270);
    EXPECT_FLOAT_EQ(view->changingAngleAccordingToCoordinateSystem({}, {}, -180), 180);
    EXPECT_FLOAT_EQ(view->changingAngleAccordingToCoordinateSystem({}, {}, 180), 180);

    // A tap never turns the eyes; a drag does, and lifting puts them back.
    tapAt(session, {700, 500});
    // The last direct call left the eye at -110, so a zero here also shows that the end of a tap
    // restores the rest angle.
    EXPECT_EQ(view->Patient().Eyeball_Left()->getRotation(), 0);
    session.down(700, 500);
    session.frame();
    session.move(700, 700);
    session.frame();
    // It is enough that the eye has turned at all; the exact angles were checked above by calling
    // the method directly.
    EXPECT_NE(view->Patient().Eyeball_Left()->getRotation(), 0);
    EXPECT_TRUE(near(designOf(view->Patient().Eyeball_Left()), {326, 793}));
    session.up(700, 700);
    session.frame();
    EXPECT_EQ(view->Patient().Eyeball_Left()->getRotation(), 0);
    // Lifting restores the position as well as the angle, taking back the shift of 2 units on each
    // axis.
    EXPECT_TRUE(near(designOf(view->Patient().Eyeball_Left()), {324, 791}));
}

TEST(WardPatient, PropsAndHintsStartParkedOrPlacedAndUnseen) {
    HeadlessSession session(options());
    session.launch();
    Hospital_View* view = openWard(session, 4);
    ASSERT_NE(view, nullptr);

    // Props: parked at the window point (10000, 10000) or just off the screen.
    const struct {
        const eng::Node* prop;
        // When true, isParked alone settles the position and the `at` column is left empty and not
        // compared.
        bool parked;
        eng::Vec2 at;  // design units, when not parked
        int depth;
        eng::Vec2 anchor;
    } props[] = {
        {view->Props().XRay_Blend, true, {}, 50, {0.5f, 0.5f}},
        {view->Props().Stethoscope_Move, true, {}, 50, {0.5f, 0.9f}},
        {view->Props().Tv_Screen, false, {1000, 325}, 100, {0.5f, 0.5f}},
        {view->Read_Outs().Heartbeat_Label, false, {1000, 325}, 100, {0.5f, 0.5f}},
        {view->Props().Shock_Light, true, {}, 50, {0.15f, 0.9f}},
        {view->Props().Energy_Pipe_Fix, false, {-150, 365}, 50, {0.5f, 0.5f}},
        {view->Props().Energy_Bottle_Fill, false, {-150, 523}, 50, {0.5f, 0.5f}},
        {view->Props().Energy_Needle, true, {}, 50, {1, 0}},
        {view->Read_Outs().Thermometer_Label, false, {1000, 325}, 55, {0.5f, 0.5f}},
        {view->Props().Plucker_Tip, true, {}, 0, {0.5f, 0.5f}},
        {view->Props().TakeBlood_Move, true, {}, 50, {1, 0}},
        {view->Props().Injection_Imoji, true, {}, 50, {0.5f, 0}},
        {view->Props().Plaster_Imoji, true, {}, 51, {0.5f, 0.5f}},
        {view->Props().Sirup_Spoon, true, {}, 50, {1, 0.5f}},
        {view->Props().Dust_Plate, false, {1000, 300}, 20, {0.5f, 0.5f}},
        {view->Props().Splinter[4], false, {451, 291}, 1, {0.5f, 0.5f}},
        {view->Props().Nose_Drop, false, {402, 633}, 0, {0.5f, 0.8f}},
    };
    for (const auto& p : props) {
        // Depth and x packed into one number to tell the rows apart in a failure: Tv_Screen gives
        // 101000. Parked rows have no x, so those of equal depth share a number, such as 50000.
        SCOPED_TRACE(p.depth * 1000 + p.at.x);
        ASSERT_NE(p.prop, nullptr);
        EXPECT_EQ(isParked(p.prop), p.parked);
        if (!p.parked) {
            EXPECT_TRUE(near(designOf(p.prop), p.at));
        }
        EXPECT_EQ(p.prop->getZOrder(), p.depth);
        EXPECT_TRUE(near(p.prop->getAnchorPoint(), p.anchor));
    }
    // With these factors the result is the sprite's colour times one minus what lies beneath, so a
    // white area shows the negative of the picture under it: 0.2 becomes 0.8.
    EXPECT_EQ(view->Props().XRay_Blend->getBlendFunc(), (eng::BlendFunc{eng::blend::ONE_MINUS_DST_COLOR, eng::blend::ZERO}));
    EXPECT_EQ(view->Props().Splinter[4]->fileName(), "Craker1.png");
    EXPECT_EQ(view->Props().Wound[6]->fileName(), "Injury7_Blood.png");
    // Props that already stand at their place are kept out of sight in different ways: the nose
    // drop by a zero width, the second cotton cleaner by zero opacity, the syrup tip by its
    // visible flag. Code that brings one of them out has to undo the right one.
    EXPECT_EQ(view->Props().Nose_Drop->getScaleX(), 0);
    EXPECT_EQ(view->Props().Cotton_Cleaner2->getOpacity(), 0);
    EXPECT_TRUE(view->Props().Sirup_Spoon->isFlipX());
    EXPECT_FALSE(view->Props().Sirup_Tip->isVisible());
    EXPECT_TRUE(view->Props().Dust_Plate->isFlipX());
    EXPECT_EQ(view->Read_Outs().Thermometer_Label->getRotation(), 45);
    EXPECT_EQ(view->Props().Tv_Screen->numberOfRunningActions(), 1u);  // the monitor runs from the start

    // Hints: unseen but moving; the arrows bob between their near and far points.
    const struct {
        const eng::Sprite* arrow;
        const eng::Node* mark;
        eng::Vec2 nearOffset, farOffset;  // design units
        float rotation;
    } arrows[] = {
        {view->Hints().Stethoscope_Arrow, view->Hints().Stethoscope_Target, {0, 75}, {0, 55}, 90},
        {view->Hints().BloodPressure_Arrow, view->Hints().BloodPressure_Target, {-48.75f, 0}, {-63.75f, 0}, 0},
        {view->Hints().Energy_Arrow, view->Hints().Energy_Target, {-41.25f, 0}, {-56.25f, 0}, 0},
        {view->Hints().Thermometer_Arrow, view->Hints().Mouth_Target, {0, -33}, {0, -53}, -90},
        {view->Hints().TakeBlood_Arrow, view->Hints().TakeBlood_Target, {0, -30}, {0, -50}, -90},
        {view->Hints().Splinter_Arrow[2], view->Props().Splinter[2], {0, 70}, {0, 50}, 90},
        {view->Hints().EyeDrop_Arrow[1], view->Patient().Eyeball_Right(), {0, 70}, {0, 50}, 90},
    };
    session.wait(0.5);  // half way to the far point
    for (const auto& a : arrows) {
        SCOPED_TRACE(a.rotation * 100 + a.nearOffset.y);
        EXPECT_EQ(a.arrow->getOpacity(), 0);
        // Before its first use a hint is hidden by opacity alone and its visible flag is true, so
        // isVisible() cannot tell whether the player sees it.
        EXPECT_TRUE(a.arrow->isVisible());
        EXPECT_EQ(a.arrow->getRotation(), a.rotation);
        // Expected point half way along the bob, measured from the mark as it stands now. The
        // stethoscope arrow runs between 75 and 55 above its target, so it should be 65 above it.
        const eng::Vec2 mid = designOf(a.mark) + (a.nearOffset + a.farOffset) * 0.5f;
        EXPECT_TRUE(near(designOf(a.arrow), mid, 0.5f)) << designOf(a.arrow).x << "," << designOf(a.arrow).y;
    }
    EXPECT_EQ(view->Hints().Stethoscope_Target->getZOrder(), 10);
    EXPECT_EQ(view->Hints().Mouth_Target->getZOrder(), 0);
    // Taking blood and giving the injection point at the same spot on the patient, so moving one
    // target means moving the other.
    EXPECT_TRUE(near(designOf(view->Hints().TakeBlood_Target), designOf(view->Hints().Injection_Target)));
    EXPECT_EQ(view->Hints().Mouth_Target->numberOfRunningActions(), 1u);
}
