#include "axes/range_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace lmc32 {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");
constexpr bool kVertical = false, kHorizontal = true;

struct RoundCase {
    int mode;
    int32_t pixels;
    bool horizontal;
    double low, high;
    double wantLow, wantHigh, wantStep;
};

void ExpectRounded(const RoundCase& c) {
    const RoundedRange r = RoundAxis(c.mode, c.pixels, c.low, c.high, c.horizontal);
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.pixels << (c.horizontal ? " px wide, (" : " px high, (")
                                    << c.low << ", " << c.high << ")");
    EXPECT_TRUE(r.rounded);
    EXPECT_DOUBLE_EQ(r.low, c.wantLow);
    EXPECT_DOUBLE_EQ(r.high, c.wantHigh);
    EXPECT_DOUBLE_EQ(r.step, c.wantStep);
}

TEST(RoundAxis, OutwardRoundingOnSeveralAxisLengths) {
    // Worked by hand through the unit counts: (0, 87) has unit 1, span 88,
    // unit step 10 and rounds to (0, 90) while ticks stay far enough apart.
    const RoundCase cases[] = {
        {0, 300, kVertical, 0, 87, 0, 90, 10},       // 33 px between ticks
        {0, 100, kVertical, 0, 87, 0, 100, 20},      // 11 px: next step
        {0, 50, kVertical, 0, 87, 0, 100, 50},       // 5 px: the step after it
        {0, 400, kHorizontal, 0, 87, 0, 90, 10},     // 44 px
        {0, 200, kHorizontal, 0, 87, 0, 100, 20},    // 22 px: below 36, not below 16
        {0, 100, kHorizontal, 0, 87, 0, 100, 50},    // 11 px
        {0, 300, kVertical, 0.13, 0.98, 0.1, 1.0, 0.1},
        {0, 300, kVertical, -3, 7, -3, 8, 1},        // straddles 0: shifted by 10
        {0, 300, kVertical, -87, -1, -90, 0, 10},    // below 0: mirrored
        {0, 300, kVertical, 1, 2, 1, 2.1, 0.1},
        {0, 300, kVertical, 0, 12, 0, 14, 2},        // span 13 units of 1: step 2
        {0, 300, kVertical, 0, 5, 0, 6, 1},          // span 51 units of 0.1: step 10
        {0, 300, kVertical, 0, 23, 0, 25, 5},        // span 24 units of 1: step 5
        {7, 300, kVertical, 0, 87, 0, 90, 10},       // unknown modes round outwards
        // Far from 0 with a narrow width: unit counts beyond 32 bits.
        {0, 300, kVertical, 1e15, 1e15 + 100, 1e15, 1e15 + 110, 10},
    };
    for (const RoundCase& c : cases) ExpectRounded(c);
}

TEST(RoundAxis, ModesKeepSignWidenAndStepOnly) {
    const RoundCase cases[] = {
        // (-0.5, 0) is shifted and would reach up to 0.1; mode 1 keeps it at 0.
        {0, 300, kVertical, -0.5, 0, -0.5, 0.1, 0.1},
        {1, 300, kVertical, -0.5, 0, -0.5, 0, 0.1},
        {1, 300, kVertical, 0, 0.5, 0, 0.6, 0.1},
        {1, 300, kVertical, -3, 7, -3, 8, 1},  // straddling ranges are not clamped
        // Widening: one unit per 25 units of span and one more, each side.
        {2, 300, kVertical, 1, 2, 0.9, 2.1, 0.1},
        {2, 300, kVertical, 0, 87, 0, 100, 10},
        {2, 300, kHorizontal, 0, 87, 0, 100, 20},
    };
    for (const RoundCase& c : cases) ExpectRounded(c);

    const RoundedRange stepOnly = RoundAxis(RoundMode::StepOnly, 200, 0, 87, kHorizontal);
    EXPECT_TRUE(stepOnly.rounded);
    EXPECT_EQ(stepOnly.low, 0);
    EXPECT_EQ(stepOnly.high, 87);
    EXPECT_EQ(stepOnly.step, 20);
}

TEST(RoundAxis, RoundTicksAreTheNearestDoubles) {
    // 3 units of 0.1 must be 0.3 itself, not 0.30000000000000004.
    const RoundedRange r = RoundAxis(0, 300, 0.13, 0.28, kVertical);
    ASSERT_TRUE(r.rounded);
    EXPECT_EQ(r.low, 0.1);
    EXPECT_EQ(r.high, 0.3);
    EXPECT_EQ(r.step, 0.05);
}

TEST(RoundAxis, UnusableRangesAreLeftAsTheyAre) {
    const struct {
        double low, high;
    } cases[] = {{5, 5}, {0, kNaN}, {kNaN, 1}, {-kInf, 1}, {0, kInf}, {-1e308, 1e308},
                 // No exact unit count: 1e20 in units of 1e4.
                 {1e20, 1e20 + 1e6}};
    for (const auto& c : cases) {
        const RoundedRange r = RoundAxis(0, 300, c.low, c.high, kVertical);
        EXPECT_FALSE(r.rounded) << c.low << ", " << c.high;
        EXPECT_EQ(r.step, 0);
        if (!std::isnan(c.low)) {
            EXPECT_EQ(r.low, c.low);
        }
        if (!std::isnan(c.high)) {
            EXPECT_EQ(r.high, c.high);
        }
    }
}

TEST(RoundAxis, EndsInTheWrongOrderAreTakenAscending) {
    const RoundedRange r = RoundAxis(0, 300, 87, 0, kVertical);
    EXPECT_EQ(r.low, 0);
    EXPECT_EQ(r.high, 90);
    EXPECT_EQ(r.step, 10);
}

TEST(RoundAxis, DenseOrZeroPixelAxesGetTheCoarsestStep) {
    for (int32_t pixels : {0, -5, 1}) {
        const RoundedRange r = RoundAxis(0, pixels, 0, 87, kVertical);
        EXPECT_EQ(r.step, 50) << pixels;
        EXPECT_EQ(r.high, 100) << pixels;
    }
}

TEST(PlotExtentInPixels, ScalesByTheMappingInIntegers) {
    EXPECT_EQ(PlotExtentInPixels(8000, 1000, 13000), 615);
    EXPECT_EQ(PlotExtentInPixels(8000, 1000, 0), 1);
    EXPECT_EQ(PlotExtentInPixels(2000000000, 2000000000, 1), INT32_MAX);  // no 32-bit overflow
    EXPECT_EQ(PlotExtentInPixels(-2000000000, 2000000000, 1), INT32_MIN);
}

TEST(RoundAxisEnds, KeepsTheOrderOfTheEnds) {
    const auto up = RoundAxisEnds(1, false, false, 300, 0, 87);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->first, 0);
    EXPECT_EQ(up->second, 90);
    EXPECT_EQ(up->step, 10);

    const auto down = RoundAxisEnds(1, false, false, 300, 87, 0);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->first, 90);
    EXPECT_EQ(down->second, 0);
    EXPECT_EQ(down->step, 10);

    EXPECT_FALSE(RoundAxisEnds(1, false, false, 300, 4, 4));
    EXPECT_FALSE(RoundAxisEnds(1, true, false, 300, 4, 4));
}

TEST(RoundAxisEnds, LogarithmicAxesGetWholeDecades) {
    const auto r = RoundAxisEnds(0, true, true, 300, 0.5, 250);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->first, 0.1);
    EXPECT_DOUBLE_EQ(r->second, 1000);
    EXPECT_DOUBLE_EQ(r->step, 200);
}

TEST(RoundAxisEnds, BadEndsAreNoRange) {
    const double bad[] = {kNaN, kInf, -kInf, 1e20, -1e20, 9.9999e19};
    for (double b : bad) {
        EXPECT_FALSE(RoundAxisEnds(0, false, false, 300, 0, b)) << b;
        EXPECT_FALSE(RoundAxisEnds(0, true, false, 300, b, 10)) << b;
    }
}

TEST(RoundAxisEnds, LogarithmicEndsWithoutDecadesAreRoundedLinearly) {
    // Both ends at or below 0 have no decade range: the ends are rounded as
    // on a linear axis (mirrored below 0), in the order they came.
    const auto below = RoundAxisEnds(0, true, false, 300, -1, -87);
    ASSERT_TRUE(below);
    EXPECT_EQ(below->first, 0);
    EXPECT_EQ(below->second, -90);
    EXPECT_EQ(below->step, 10);
    const auto toZero = RoundAxisEnds(1, true, false, 300, -0.5, 0);
    ASSERT_TRUE(toZero);
    EXPECT_EQ(toZero->first, -0.5);
    EXPECT_EQ(toZero->second, 0);
    EXPECT_DOUBLE_EQ(toZero->step, 0.1);
    // One positive end is enough for decades.
    const auto mixed = RoundAxisEnds(0, true, false, 300, -3, 50);
    ASSERT_TRUE(mixed);
    EXPECT_DOUBLE_EQ(mixed->first, 0.01);
    EXPECT_DOUBLE_EQ(mixed->second, 100);
}

TEST(RoundAxisEnds, ExtremeMagnitudesStayOrderedAndFinite) {
    // Unit counts far beyond 32 bits, and decades near the ends of the
    // double range: either rounded around the ends or left as they are.
    const struct {
        double a, b;
    } cases[] = {{-9e19, 9e19}, {1e-300, 3e-300}, {-4e-320, 4e-320}, {1e19, 1.000000001e19},
                 {-2147483649.0, 2147483649.0}, {4294967296.5, 4294967297.5}, {0, 5e-324}};
    for (int mode = 0; mode <= 3; ++mode) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " (" << c.a << ", " << c.b << ")");
            const auto r = RoundAxisEnds(mode, false, true, 400, c.a, c.b);
            ASSERT_TRUE(r);
            EXPECT_TRUE(std::isfinite(r->first) && std::isfinite(r->second) && std::isfinite(r->step));
            EXPECT_LE(r->first, c.a);
            EXPECT_GE(r->second, c.b);
            EXPECT_LT(r->first, r->second);
            EXPECT_GE(r->step, 0);
        }
    }
    // 2^32 + 0.5 .. 2^32 + 1.5: a unit of 0.01 and counts near 4.3e11
    // (101 units: unit step 10, the top one step above the last unit).
    const auto r = RoundAxisEnds(0, false, false, 300, 4294967296.5, 4294967297.5);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->first, 4294967296.5);
    EXPECT_DOUBLE_EQ(r->second, 4294967297.6);
    EXPECT_DOUBLE_EQ(r->step, 0.1);
}

TEST(UnionOfExtents, JoinsNonEmptyExtents) {
    const std::vector<DataExtent> sets = {
        {1, 5, -2, 3},
        {1e21, -1e21, 1e31, -1e31},  // an empty data set
        {-4, 2, 0, 10},
    };
    const auto u = UnionOfExtents(sets);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->xmin, -4);
    EXPECT_EQ(u->xmax, 5);
    EXPECT_EQ(u->ymin, -2);
    EXPECT_EQ(u->ymax, 10);

    EXPECT_FALSE(UnionOfExtents({}));
    const std::vector<DataExtent> onlyEmpty = {{1e21, -1e21, 1e31, -1e31}};
    EXPECT_FALSE(UnionOfExtents(onlyEmpty));
}

TEST(RepairedPlotRange, DegenerateEndsBeforeRounding) {
    const PlotRange r = RepairedPlotRange({4, 3, 4, 3});
    EXPECT_EQ(r.xmin, 0);
    EXPECT_EQ(r.xmax, 8);
    EXPECT_EQ(r.ymin, 2);
    EXPECT_EQ(r.ymax, 4);
    const PlotRange zero = RepairedPlotRange({0, 0, 0, 0});
    EXPECT_EQ(zero.xmax, 10);
    EXPECT_EQ(zero.ymax, 10);
}

TEST(RepairedPlotRange, BadEndsStandForMissingOnes) {
    const struct {
        PlotRange in;
        PlotRange want;
    } cases[] = {
        {{kNaN, 3, 4, 1e20}, {0, 2, 8, 4}},          // x from 4 alone, y from 3 alone
        {{1e20, -1e20, 1e20, kNaN}, {0, 0, 10, 10}},  // no good end in either
        {{-2, kInf, -1e25, 7}, {-4, 6, 0, 8}},
        {{1, 2, 5, 9}, {1, 2, 5, 9}},                 // a sound range stays
    };
    for (const auto& c : cases) {
        const PlotRange r = RepairedPlotRange(c.in);
        EXPECT_EQ(r.xmin, c.want.xmin);
        EXPECT_EQ(r.xmax, c.want.xmax);
        EXPECT_EQ(r.ymin, c.want.ymin);
        EXPECT_EQ(r.ymax, c.want.ymax);
    }
}

TEST(RangeForScaleType, OnlyRoundedLinearScalesAreRounded) {
    const RoundedRange rounded = RangeForScaleType(0, 0, 300, 0, 87, false);
    EXPECT_EQ(rounded.high, 90);
    EXPECT_EQ(rounded.step, 10);
    for (int scaleType : {1, 2, -1}) {
        const RoundedRange kept = RangeForScaleType(scaleType, 0, 300, 0, 87, false);
        EXPECT_EQ(kept.low, 0) << scaleType;
        EXPECT_EQ(kept.high, 87) << scaleType;
        EXPECT_EQ(kept.step, 0) << scaleType;
    }
}

TEST(WithFixedDirection, TheFixedDirectionIgnoresTheData) {
    const PlotRange data{3, -2, 7, 9};
    const PlotRange fixedX = WithFixedDirection(data, true, 0, 100);
    EXPECT_EQ(fixedX.xmin, 0);
    EXPECT_EQ(fixedX.xmax, 100);
    EXPECT_EQ(fixedX.ymin, -2);
    EXPECT_EQ(fixedX.ymax, 9);
    const PlotRange fixedY = WithFixedDirection(data, false, 0, 100);
    EXPECT_EQ(fixedY.xmin, 3);
    EXPECT_EQ(fixedY.xmax, 7);
    EXPECT_EQ(fixedY.ymin, 0);
    EXPECT_EQ(fixedY.ymax, 100);
}

TEST(InterceptsAfterRescale, ModesAboveFourLeaveTheIntercepts) {
    const PlotRange r{-5, 2, 5, 8};
    const auto zero = InterceptsAfterRescale(0, r);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->x, 0);
    EXPECT_EQ(zero->y, 2);
    const auto corner = InterceptsAfterRescale(3, r);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->x, -5);
    EXPECT_EQ(corner->y, 8);
    EXPECT_FALSE(InterceptsAfterRescale(5, r));
    EXPECT_FALSE(InterceptsAfterRescale(-1, r));
}

}  // namespace
}  // namespace lmc32
