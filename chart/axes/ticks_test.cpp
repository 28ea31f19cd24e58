/*
 * Checks PlaceTicks on a linear axis over 0..10, spread across logical 1000..9000 so that one
 * scale unit is 800 logical units, and on logarithmic decade ranges. The cases cover ticks counted
 * from an origin, grid flags at the tick origin, edge tolerance, fallback and coarser steps, far
 * or non-finite origins, degenerate scales that place nothing, and minor ticks at 2 to 9 of each
 * decade.
 */
#include "axes/ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace lmc32 {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// A horizontal axis over 0..10 on a plot from 1000 to 9000, one pixel = 10.
TickAxis Horizontal(double origin, double step, int minor) {
    TickAxis axis;
    axis.scale = {false, 1000, 9000, 0, 10, false, 0, 0};
    axis.origin = origin;
    axis.tickStep = step;
    axis.minorTicks = minor;
    // Ticks up to 10 logical units past either edge still count, so the usable positions are
    // 990..9010, which are the values -0.0125..10.0125.
    axis.tolerance = 10;
    return axis;
}

std::vector<int32_t> Positions(const TickLayout& layout, bool major) {
    std::vector<int32_t> at;
    for (const Tick& t : layout.ticks)
        if (t.major == major) at.push_back(t.at);
    return at;
}

// A minor step of 1 gives indices -5..5 around the origin 5, which are the values 0..10; a tick is
// major where its index is a multiple of 2, at the values 1, 3, 5, 7 and 9. The major spacing is
// round(2 / 10 × 8000) = 1600, so 8000 / 1600 gives 5 intervals. firstTick is 5 + ceil(-2.5 -
// 0.01) × 2 = 1.
TEST(Ticks, MajorAndMinorTicksCountFromTheOrigin) {
    // Origin 5, step 2, one minor tick: values 0, 1, ..., 10; majors at odd.
    const TickLayout layout = PlaceTicks(Horizontal(5, 2, 1));
    EXPECT_EQ(Positions(layout, true), (std::vector<int32_t>{1800, 3400, 5000, 6600, 8200}));
    EXPECT_EQ(Positions(layout, false), (std::vector<int32_t>{1000, 2600, 4200, 5800, 7400, 9000}));
    EXPECT_EQ(layout.tickStep, 2);
    EXPECT_FALSE(layout.stepReplaced);
    EXPECT_EQ(layout.majorIntervals, 5);  // 8000 / 1600
    EXPECT_EQ(layout.firstTick, 1);
    EXPECT_EQ(layout.originAt, 5000);
    for (const Tick& t : layout.ticks) EXPECT_TRUE(t.grid);
}

TEST(Ticks, FourMinorTicksAlternateOnBothSidesOfTheOrigin) {
    // A minor step of 0.5 gives indices -10..10, 400 units apart starting at 1000. The index i -
    // 10 is a multiple of 5 exactly when i is, so every fifth tick is major.
    const TickLayout layout = PlaceTicks(Horizontal(5, 2.5, 4));  // minor step 0.5
    ASSERT_EQ(layout.ticks.size(), 21u);
    for (size_t i = 0; i < layout.ticks.size(); ++i) {
        EXPECT_EQ(layout.ticks[i].at, 1000 + 400 * static_cast<int32_t>(i)) << i;
        EXPECT_EQ(layout.ticks[i].major, i % 5 == 0) << i;
    }
}

TEST(Ticks, OriginOnTheStartEdgeHasNoMajorGridLine) {
    const TickLayout layout = PlaceTicks(Horizontal(0, 2, 0));
    ASSERT_EQ(layout.ticks.size(), 6u);
    EXPECT_EQ(layout.ticks[0].at, 1000);
    EXPECT_FALSE(layout.ticks[0].grid);
    for (size_t i = 1; i < layout.ticks.size(); ++i) EXPECT_TRUE(layout.ticks[i].grid);
}

TEST(Ticks, OneUnitOfToleranceAtTheEdges) {
    // One unit of scale is 800 logical units, the tolerance 10 of them.
    TickAxis axis = Horizontal(-0.0125, 2, 0);  // 10 units before the start edge
    // -0.0125 × 800 puts the tick exactly at 990, the lowest position Within still accepts.
    EXPECT_EQ(Positions(PlaceTicks(axis), true).front(), 990);
    axis.origin = -0.0126;  // 10.08 units before it: the first tick is the next one
    // 989.92 falls outside, so the first major tick is the next one, 2 values later, at 2589.92,
    // which rounds to 2590.
    EXPECT_EQ(Positions(PlaceTicks(axis), true).front(), 2590);
}

TEST(Ticks, VerticalAxesRunFromBottomToTop) {
    TickAxis axis;
    axis.scale = {true, 8000, 2000, -5, 5, false, 0, 0};
    axis.origin = 0;
    axis.tickStep = 5;
    axis.minorTicks = 0;
    const TickLayout layout = PlaceTicks(axis);
    EXPECT_EQ(Positions(layout, true), (std::vector<int32_t>{8000, 5000, 2000}));
    // firstTick is 0 + ceil(-5 / 5 - 0.01) × 5 = -5, the tick at the range start itself.
    EXPECT_EQ(layout.firstTick, -5);
}

TEST(Ticks, UnusableStepsFallBackToAFifthOfTheRange) {
    for (double step : {0.0, -2.0, kNaN, kInf, -kInf}) {
        const TickLayout layout = PlaceTicks(Horizontal(0, step, 0));
        EXPECT_EQ(layout.tickStep, 2) << step;
        EXPECT_EQ(layout.ticks.size(), 6u) << step;
    }
    // Negative minor counts count as none.
    EXPECT_EQ(PlaceTicks(Horizontal(0, 2, -7)).ticks.size(), 6u);
}

TEST(Ticks, DenseTicksGetACoarserStepInsteadOfAnEndlessLoop) {
    const struct {
        double step;
        int minor;
        bool vertical;
        double wantStep;
        size_t wantTicks;
    } cases[] = {
        {1e-9, 0, false, 10.0 / 6, 7},
        {1e-9, 0, true, 2, 6},
        {1, 2000000000, false, 10.0 / 6, 7},  // the minor ticks alone are too many: majors only
        {1e-300, 2147483647, true, 2, 6},
    };
    for (const auto& c : cases) {
        // On the horizontal axis the fallback width / 6 ≈ 1.667 gives indices 0..6 over
        // -0.0125..10.0125, so 7 ticks; on the vertical axis width / 5 = 2 gives 6 ticks. With
        // 2000000000 minor ticks even the coarser step is split too finely, so perMajor drops to
        // 1.
        TickAxis axis = Horizontal(0, c.step, c.minor);
        axis.scale.vertical = c.vertical;
        const TickLayout layout = PlaceTicks(axis);
        EXPECT_TRUE(layout.stepReplaced) << c.step;
        EXPECT_DOUBLE_EQ(layout.tickStep, c.wantStep) << c.step;
        EXPECT_EQ(layout.ticks.size(), c.wantTicks) << c.step;
    }
    // With the tolerance, 1000 ticks fit on a horizontal axis, 1001 do not.
    EXPECT_FALSE(PlaceTicks(Horizontal(0, 10.0 / 997, 0)).stepReplaced);
    EXPECT_TRUE(PlaceTicks(Horizontal(0, 10.0 / 998.5, 0)).stepReplaced);
}

TEST(Ticks, FarOriginsPlaceFewTicksAndOnlyInsideThePlot) {
    // A non-finite origin falls back to the range start. Indices come from a single division by
    // the step, so a far origin costs no loop, and Within drops any position outside 990..9010.
    for (double origin : {1e300, -1e18, 1e15 + 0.3, -kInf, kNaN}) {
        const TickLayout layout = PlaceTicks(Horizontal(origin, 0.001, 4));
        EXPECT_LE(layout.ticks.size(), static_cast<size_t>(kMaxTicks)) << origin;
        for (const Tick& t : layout.ticks) {
            EXPECT_GE(t.at, 990) << origin;
            EXPECT_LE(t.at, 9010) << origin;
        }
    }
}

TEST(Ticks, DegenerateScalesPlaceNothing) {
    // Each scale fails one guard: equal ends, no logical extent, a NaN end, ends whose difference
    // is infinite or overflows, and logarithmic ranges whose logMin is 0, below 0, equal to
    // logMax, or NaN.
    const AxisMapping scales[] = {
        {false, 1000, 9000, 3, 3, false, 0, 0},        {false, 1000, 1000, 0, 10, false, 0, 0},
        {false, 1000, 9000, kNaN, 10, false, 0, 0},    {false, 1000, 9000, -kInf, kInf, false, 0, 0},
        {false, 1000, 9000, -1.7e308, 1.7e308, false, 0, 0},
        {false, 1000, 9000, 0, 0, true, 0, 100},       {false, 1000, 9000, 0, 0, true, -1, 100},
        {false, 1000, 9000, 0, 0, true, 10, 10},       {false, 1000, 9000, 0, 0, true, kNaN, 10},
    };
    for (const AxisMapping& scale : scales) {
        TickAxis axis;
        axis.scale = scale;
        axis.tickStep = 1;
        EXPECT_TRUE(PlaceTicks(axis).ticks.empty()) << scale.first << " " << scale.last << " " << scale.logMin;
    }
}

TEST(Ticks, LogarithmicDecadesWithMinorTicksAtTwoToNine) {
    TickAxis axis;
    // The exponents 0 and 2 give two decades, so the boundaries sit at 1000, 5000 and 9000. Since
    // 2 × 9 + 1 = 19 stays within kMaxTicks, minor ticks are placed, in order after each lower
    // boundary.
    axis.scale = {false, 1000, 9000, 0, 0, true, 1, 100};  // two decades of 4000
    const TickLayout layout = PlaceTicks(axis);
    EXPECT_EQ(Positions(layout, true), (std::vector<int32_t>{1000, 5000, 9000}));
    const std::vector<int32_t> minors = Positions(layout, false);
    ASSERT_EQ(minors.size(), 16u);
    for (int k = 2; k <= 9; ++k) {
        EXPECT_EQ(minors[k - 2], RoundToLogical(1000 + std::log10(k) * 4000)) << k;
        EXPECT_EQ(minors[k + 6], RoundToLogical(5000 + std::log10(k) * 4000)) << k;
    }
    EXPECT_EQ(layout.majorIntervals, 2);
    EXPECT_EQ(layout.firstTick, 1);
    EXPECT_FALSE(layout.ticks.front().grid);  // the tick origin at the start edge
    axis.originAtEnd = true;
    const TickLayout atEnd = PlaceTicks(axis);
    EXPECT_TRUE(atEnd.ticks.front().grid);
    EXPECT_FALSE(atEnd.ticks.back().grid);
}

TEST(Ticks, ReversedLogarithmicAxisPutsMinorTicksNearTheLowerDecade) {
    TickAxis axis;
    // logMin 1000 maps to from, so the exponents run from 3 down to 1 and the direction is -1.
    // Between the boundaries 5000 and 2000, the minor ticks start from 2000, the end at the
    // smaller decade, and sit at 2000 + log10(k) × 3000.
    axis.scale = {true, 8000, 2000, 0, 0, true, 1000, 10};  // 1000 at the bottom, 10 at the top
    const TickLayout layout = PlaceTicks(axis);
    EXPECT_EQ(Positions(layout, true), (std::vector<int32_t>{8000, 5000, 2000}));
    // 20 lies log10(2) of a decade above 10 (the top), i.e. below it.
    const std::vector<int32_t> minors = Positions(layout, false);
    EXPECT_NE(std::find(minors.begin(), minors.end(), RoundToLogical(2000 + std::log10(2) * 3000)), minors.end());
}

TEST(Ticks, TickStepsForTheInterface) {
    EXPECT_TRUE(IsUsableTickStep(0.5));
    for (double step : {0.0, -1.0, kNaN, kInf}) EXPECT_FALSE(IsUsableTickStep(step)) << step;
}

}  // namespace
}  // namespace lmc32
