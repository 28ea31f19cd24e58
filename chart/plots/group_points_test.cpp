/*
 * Tests grouped data, where each point has one x and a row of member values stored point after
 * point in y, so member j of point i sits at y[i * stride + j]. ComputeGroupPoints runs over two
 * fixed linear scales. The tests check the positions it records, which members it marks as having
 * no place, how it bounds member counts and rejects empty input, the log-scale check
 * FirstNonPositivePoint, and the extent GroupBox reports.
 */
#include "plots/group_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lmc32::plots {
namespace {

// x from 0 to 10 over 0..1000, values from 0 to 100 over 1000..0 (up).
AxisMapping Across() { return AxisMapping{false, 0, 1000, 0, 10}; }
AxisMapping Along() { return AxisMapping{true, 1000, 0, 0, 100}; }

TEST(GroupPoints, EveryMemberValueHasItsPlaceAndMissingOnesAreMarked) {
    const double x[] = {1, 2, 3};
    const double y[] = {10, 20, 30, NAN, 50, 60, 70, 80, 1e300};
    const GroupPoints g = ComputeGroupPoints(x, y, 3, 3, Across(), Along(), false);
    ASSERT_EQ(g.points, 3);
    ASSERT_EQ(g.members, 3);
    EXPECT_EQ(g.across, (std::vector<int32_t>{100, 200, 300}));
    // Point 0, member 0 is y[0] = 10, a tenth of the way up the 1000..0 range, so it lands at 900.
    EXPECT_EQ(g.Along(0, 0), 900);
    EXPECT_EQ(g.Along(0, 2), 700);
    // Point 2, member 1 is y[2 * 3 + 1] = 80, giving 1000 - 800 = 200.
    EXPECT_EQ(g.Along(2, 1), 200);
    EXPECT_TRUE(g.Placed(1, 1));
    EXPECT_FALSE(g.Placed(1, 0));  // not a number
    EXPECT_FALSE(g.Placed(2, 2));  // beyond the bad-value limit
}

TEST(GroupPoints, AMissingXLeavesOutTheWholePoint) {
    const double x[] = {1, NAN};
    const double y[] = {10, 20, 30, 40};
    const GroupPoints g = ComputeGroupPoints(x, y, 2, 2, Across(), Along(), false);
    EXPECT_TRUE(g.Placed(0, 1));
    EXPECT_FALSE(g.Placed(1, 0));
    EXPECT_FALSE(g.Placed(1, 1));
}

TEST(GroupPoints, MemberCountsOutsideTheListsAreBounded) {
    const double x[] = {1, 2};
    std::vector<double> y(2 * 40);
    for (size_t i = 0; i < y.size(); ++i) y[i] = static_cast<double>(i);
    const GroupPoints wide = ComputeGroupPoints(x, y.data(), 2, 40, Across(), Along(), false);
    EXPECT_EQ(wide.members, 32);
    EXPECT_EQ(wide.Along(1, 0), 1000 - 400);  // value 40: the second point starts at its own stride
    // A member count of zero or below yields no points and no members.
    for (int dim : {0, -3}) {
        const GroupPoints none = ComputeGroupPoints(x, y.data(), 2, dim, Across(), Along(), false);
        EXPECT_EQ(none.points, 0) << dim;
        EXPECT_EQ(none.members, 0) << dim;
    }
    EXPECT_EQ(ComputeGroupPoints(x, nullptr, 2, 2, Across(), Along(), false).points, 0);
    EXPECT_EQ(DrawnMembers(33), 32);
}

TEST(GroupPoints, NonPositiveValuesAreFoundForLogarithmicScales) {
    const double y[] = {1, 2, 3, 4, 0.5, -1};
    // Point 2's members are y[4] = 0.5 and y[5] = -1; the -1 makes it the first point with a value
    // at or below zero.
    EXPECT_EQ(FirstNonPositivePoint(y, 3, 2), 2);
    EXPECT_EQ(FirstNonPositivePoint(y, 2, 2), -1);
    const double missing[] = {NAN, 1};  // a missing value is no fault of the scale
    EXPECT_EQ(FirstNonPositivePoint(missing, 1, 2), -1);
}

TEST(GroupPoints, TheBoxOfHorizontalGroupsRunsTheValuesAlongX) {
    const double x[] = {2, 4};
    const double y[] = {10, 90, 30, 50};
    const AxisMapping across{true, 1000, 0, 0, 10};  // x upwards
    const AxisMapping along{false, 0, 1000, 0, 100};  // values to the right
    const GroupPoints g = ComputeGroupPoints(x, y, 2, 2, across, along, true);
    // The across positions of x = 2 and x = 4 are 800 and 600, which give bottom and top; the
    // member values 10..90 give left 100 and right 900.
    const PlotRect box = GroupBox(g, 1, 1);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.right, 900);
    EXPECT_EQ(box.top, 600);
    EXPECT_EQ(box.bottom, 800);
}

}  // namespace
}  // namespace lmc32::plots
