/*
 * Tests the line and waterfall geometry against exact logical paths. It uses a fixed pair of
 * scales in which a value v lies at 1000 - 10v and an x of x lies at 100x. It covers member lines,
 * stacked lines and bands, clamping at the logical limits, depth steps taken from linear, reversed
 * and logarithmic scales, and the set-back shapes.
 */
#include "plots/group_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plots/bar_test_support.h"

namespace lmc32::plots {
namespace {

// x from 0 to 10 over 0..1000, values from 0 to 100 over 1000..0 (up):
// the value 0 lies at 1000.
GroupPoints Points(std::vector<double> x, std::vector<double> y, int32_t dim) {
    // horizontal is false, so x is the across scale and the values run along y.
    return ComputeGroupPoints(x.data(), y.data(), static_cast<int32_t>(x.size()), dim,
                              AxisMapping{false, 0, 1000, 0, 10}, AxisMapping{true, 1000, 0, 0, 100}, false);
}

TEST(GroupLines, EachMemberRunsThroughItsOwnValuesLeavingOutMissingOnes) {
    // With dim 2, member 0 holds 10, NaN and 50, so its line skips x = 200. Member 1's values 20,
    // 40 and 60 lie at 800, 600 and 400.
    const GroupPoints g = Points({1, 2, 3}, {10, 20, NAN, 40, 50, 60}, 2);
    EXPECT_EQ(MemberLines(g), (std::vector<LogicalPath>{{{100, 900}, {300, 500}},
                                                        {{100, 800}, {200, 600}, {300, 400}}}));
}

TEST(GroupLines, StackedLinesAddEachMembersRiseToTheOnesBelow) {
    // Point 2's member 0 is missing: it adds nothing to member 1 there and
    // member 0's line leaves the point out.
    const GroupPoints g = Points({1, 2, 3}, {10, 20, NAN, 40, 30, -10}, 2);
    // At x = 300, member 0 lies at 700 and member 1's -10 adds +100, which gives 800.
    const std::vector<LogicalPath> lines = StackedLines(g, 1000);
    EXPECT_EQ(lines, (std::vector<LogicalPath>{{{100, 900}, {300, 700}}, {{100, 700}, {200, 600}, {300, 800}}}));
    // A negative value lowers the stack above it.
    EXPECT_EQ(StackedBands(lines, 1000),
              (std::vector<LogicalPath>{{{100, 900}, {300, 700}, {300, 1000}, {100, 1000}},
                                        {{100, 700}, {200, 600}, {300, 800}, {300, 700}, {100, 900}}}));
}

TEST(GroupLines, StackedHeightsBeyondTheLogicalLimitsAreHeldThere) {
    // Each value far above the plot already sits at the upper limit.
    const GroupPoints g = Points({1}, {1e6, 1e6, 1e6}, 3);
    const std::vector<LogicalPath> lines = StackedLines(g, 1000);
    ASSERT_EQ(lines.size(), 3u);
    // The sums rise further above the top, but the vertex stays at kLowestLogical, the top of the
    // range because y grows downwards.
    EXPECT_EQ(lines[2], (LogicalPath{{100, kLowestLogical}}));
}

TEST(GroupLines, AreasCloseAlongTheZeroLineAndEmptyLinesHaveNone) {
    EXPECT_EQ(AreaDownTo({{1, 5}, {4, 2}}, 9), (LogicalPath{{1, 5}, {4, 2}, {4, 9}, {1, 9}}));
    EXPECT_TRUE(AreaDownTo({}, 9).empty());
    // A band over an empty line reaches down to the zero line.
    EXPECT_EQ(StackedBands({{}, {{1, 5}}}, 9), (std::vector<LogicalPath>{{}, {{1, 5}, {1, 9}, {1, 9}}}));
}

TEST(Waterfalls, StepsFollowTheScalesInTheirUnitsAndDirections) {
    const AxisMapping x{false, 0, 1000, 0, 10}, y{true, 1000, 0, 0, 100};
    // 0.5 * 1000 / 10 = 50 across, and 10 * (0 - 1000) / 100 = -100 up.
    EXPECT_EQ(WaterfallStep(x, y, 0.5, 10), (DepthStep{50, -100})) << "up is towards smaller y";
    const AxisMapping reversed{false, 0, 1000, 10, 0};
    // A reversed range flips the sign: 0.5 * 1000 / (0 - 10) = -50.
    EXPECT_EQ(LogicalDistance(reversed, 0.5), -50);
    const AxisMapping decades{true, 1000, 0, 0, 0, true, 1, 100};  // two decades over 1000 units
    // The range 1..100 is two decades, so 0.5 * (0 - 1000) / 2 = -250.
    EXPECT_EQ(LogicalDistance(decades, 0.5), -250);
    EXPECT_EQ(LogicalDistance(AxisMapping{false, 0, 1000, 5, 5}, 1), 0) << "no extent";
    // The logarithmic range from 0 to 100 is expected to give no distance.
    EXPECT_EQ(LogicalDistance(AxisMapping{false, 0, 1000, 0, 0, true, 0, 100}, 1), 0) << "no decades";
}

TEST(Waterfalls, MembersAndTheDepthAxisAreSetBackStepByStep) {
    const DepthStep step{50, -100};
    // Member 2 moves two steps: +100 in x and -200 in y.
    EXPECT_EQ(SetBack({{100, 900}, {200, 800}}, 2, step), (LogicalPath{{200, 700}, {300, 600}}));
    // One vertex per member, starting unshifted at (100, 1000).
    EXPECT_EQ(DepthAxis(100, 1000, 3, step), (LogicalPath{{100, 1000}, {150, 900}, {200, 800}}));
    const PlotRect box = WaterfallBox({100, 500, 300, 1000}, 3, step);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.right, 400);
    EXPECT_EQ(box.top, 300);
    EXPECT_EQ(box.bottom, 1000);
    // Steps towards the left and downwards grow left and bottom instead: 100 - 100 = 0 and 1000 +
    // 200 = 1200.
    const PlotRect back = WaterfallBox({100, 500, 300, 1000}, 3, DepthStep{-50, 100});
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.bottom, 1200);
    // 31 * kLogicalMax is computed in 64 bits and the offset stays at kLogicalMax.
    EXPECT_EQ(SetBack({{kLogicalMax - 10, 0}}, 31, DepthStep{kLogicalMax, 0}).front().x, kLogicalMax)
        << "held at the logical range";
}

TEST(Waterfalls, TheDepthAxisStartsAtTheFirstPointWithAPlace) {
    // The NaN x leaves point 0 without a place, so point 1 at 200 is first.
    EXPECT_EQ(FirstPlacedAcross(Points({NAN, 2, 3}, {10, 20, 30}, 1), -1), 200);
    // No point has a place, so the fallback is returned.
    EXPECT_EQ(FirstPlacedAcross(Points({1}, {NAN}, 1), -1), -1);
}

}  // namespace
}  // namespace lmc32::plots
