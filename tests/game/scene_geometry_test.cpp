// The helpers the play scenes share: the per-patient row look-up, the box hit
// tests with their one rule for a missing node, and the look angle.
#include <gtest/gtest.h>

#include "Patient.h"
#include "SceneGeometry.h"
#include "core/Node.h"
#include "services/Ref.h"

namespace {

// Each value is ten times its patient, so a look-up that lands on the wrong row shows up in the
// value.
struct KeyedRow {
    int patient;
    int value;
};

constexpr KeyedRow kInOrder[] = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}};
// Rows 2 and 3 change places but all six keys are still there, so only a check of the order can
// reject this table.
constexpr KeyedRow kSwapped[] = {{1, 10}, {3, 30}, {2, 20}, {4, 40}, {5, 50}, {6, 60}};
static_assert(keyedInPatientOrder(kInOrder));
static_assert(!keyedInPatientOrder(kSwapped));

}  // namespace

TEST(PatientRow, OneRowPerPatientAndNoneOutside) {
    const struct {
        int32_t number;
        int value;  // 0: no row
    } cases[] = {{1, 10}, {6, 60}, {3, 30}, {0, 0}, {7, 0}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, 0}};
    // The two extremes catch arithmetic done before the range check: INT32_MIN - 1 would overflow.
    for (const auto& c : cases) {
        const KeyedRow* row = patientRow(kInOrder, c.number);
        if (c.value == 0) {
            EXPECT_EQ(row, nullptr) << c.number;
        } else {
            // ASSERT rather than EXPECT, since the next line dereferences the row.
            ASSERT_NE(row, nullptr) << c.number;
            EXPECT_EQ(row->value, c.value) << c.number;
        }
    }
    EXPECT_EQ(patientRow(kInOrder, Patient::Lion)->value, 60);
    EXPECT_EQ(patientRow(kInOrder, Patient::Bear)->value, 10);
}

TEST(SceneGeometry, AMissingNodeHoldsAndMeetsNothing) {
    eng::Node* box = eng::Node::create();
    box->setContentSize({10, 10});
    // With the anchor at the corner, the position is the box's lower left: this one spans 100 to
    // 110 on both axes, the far one 200 to 210.
    box->setAnchorPoint({0, 0});
    box->setPosition({100, 100});
    eng::Node* far = eng::Node::create();
    far->setContentSize({10, 10});
    far->setAnchorPoint({0, 0});
    far->setPosition({200, 200});

    EXPECT_TRUE(scene_geometry::boxHolds(box, {105, 105}));
    // Only x is outside, 115 against an edge at 110; y alone must not be enough.
    EXPECT_FALSE(scene_geometry::boxHolds(box, {115, 105}));
    EXPECT_FALSE(scene_geometry::boxHolds(nullptr, {105, 105}));
    EXPECT_TRUE(scene_geometry::boxesMeet(box, box));
    EXPECT_FALSE(scene_geometry::boxesMeet(box, far));
    EXPECT_FALSE(scene_geometry::boxesMeet(box, nullptr));
    EXPECT_FALSE(scene_geometry::boxesMeet(nullptr, box));
    EXPECT_FALSE(scene_geometry::boxesMeet(nullptr, nullptr));
    // Keep this last, as box and far must not be used once the pool has let them go.
    eng::AutoreleasePool::drain();  // the two nodes belong to no tree
}

TEST(SceneGeometry, TheLookAngleRunsOnceRoundCounterClockwise) {
    const struct {
        eng::Vec2 point;
        float degrees;
    } cases[] = {
        {{20, 10}, 0}, {{10, 20}, 90}, {{0, 10}, 180}, {{10, 0}, 270}, {{20, 0}, 315}, {{0, 0}, 225},
    };
    // Angles stay positive: from (10, 10) to (20, 0) is 10 right and 10 down, which reads 315 and
    // not -45.
    for (const auto& c : cases) {
        EXPECT_NEAR(scene_geometry::lookAngle({10, 10}, c.point), c.degrees, 0.001) << c.point.x << "," << c.point.y;
    }
}

TEST(SceneGeometry, AnEmptyTouchSetLeavesThePoint) {
    // Neither coordinate is zero, so a point reset to the origin would be noticed.
    eng::Vec2 point{3, 4};
    EXPECT_FALSE(scene_geometry::firstTouch({}, point));
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(point.y, 4);
}
