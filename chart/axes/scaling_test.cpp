/*
 * Table-driven checks of the scale arithmetic in scaling.h: clamping to logical integers,
 * overflow-free offsets, decade expansion, equal-end repair, both directions of the axis mapping,
 * and graph fractions. Huge, infinite and NaN inputs sit next to ordinary ones, so each function
 * is held to a clamped or fallback result. X, Y, LogX and LogY share one plot area, so expected
 * positions can be worked out by hand.
 */
#include "axes/scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lmc32 {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(Scaling, LogicalIntegersAreClampedAndNeverConvertedOutOfRange) {
    const struct {
        double in;
        int32_t truncated, rounded;
    } cases[] = {
        {3250.9, 3250, 3251},      {-650.9, -650, -651},        {0.5, 0, 1},
        {-0.5, 0, -1},             {3e9, kLogicalMax, kLogicalMax}, {-3e9, kLogicalMin, kLogicalMin},
        {kInf, kLogicalMax, kLogicalMax}, {-kInf, kLogicalMin, kLogicalMin}, {kNaN, kLogicalMin, kLogicalMin},
        {-2147483648.0, kLogicalMin, kLogicalMin}, {1e300, kLogicalMax, kLogicalMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TruncateToLogical(c.in), c.truncated) << c.in;
        EXPECT_EQ(RoundToLogical(c.in), c.rounded) << c.in;
    }
}

TEST(Scaling, OffsetsNeverWrap) {
    EXPECT_EQ(OffsetLogical(100, 13), 113);
    EXPECT_EQ(OffsetLogical(kLogicalMax, 13), kLogicalMax);
    EXPECT_EQ(OffsetLogical(kLogicalMin, -65), kLogicalMin);
    EXPECT_EQ(OffsetLogical(0, int64_t{2147483647} * 2147483647), kLogicalMax);
    // Each operand is first clamped to 2^61, so their sum, 2^62, fits an int64 before the final
    // clamp to kLogicalMax.
    EXPECT_EQ(OffsetLogical(INT64_MAX, INT64_MAX), kLogicalMax);
    EXPECT_EQ(OffsetLogical(INT64_MIN, -5), kLogicalMin);
}

// Worked case (-3, 50): the end below 0 becomes 50 / 999.9 ≈ 0.05, whose log10 ≈ -1.3 floors to
// -2, giving 0.01; log10(50) ≈ 1.7 ceils to 2, giving 100. For 1.7e308, 10^309 overflows and 1e308
// takes its place.
TEST(Scaling, DecadeExpansion) {
    const struct {
        double a, b, wantA, wantB;
    } cases[] = {
        {0.5, 250, 0.1, 1000},  {250, 0.5, 1000, 0.1},  // order kept
        {-3, 50, 0.01, 100},    {100, 100, 100, 100},    {1, 1000, 1, 1000},
        {-5, -1, 0, 0},         {0, 0, 0, 0},            {0.1, 0.01, 0.1, 0.01},
        {2e-5, 3e7, 1e-5, 1e8}, {kNaN, 10, 0, 0},        {1, kInf, 0, 0},
        {1, 1.7e308, 1, 1e308},  // the decade above overflows
    };
    for (const auto& c : cases) {
        const Range r = ScaleLog(c.a, c.b);
        EXPECT_EQ(r.a, c.wantA) << c.a << ", " << c.b;
        EXPECT_EQ(r.b, c.wantB) << c.a << ", " << c.b;
    }
}

// For -5 the doubled value is ordered as (-10, 0). For 1.5e308 doubling overflows, so x keeps the
// value itself as its far end; ±1 is lost in that magnitude, so y widens by the value × 2^-20.
TEST(Scaling, EqualEndsAreRepairedIntoOrderedRanges) {
    const struct {
        double v;
        Range x, y;
    } cases[] = {
        {0, {0, 10}, {0, 10}},
        {5, {0, 10}, {4, 6}},
        {3, {0, 6}, {2, 4}},
        {-5, {-10, 0}, {-6, -4}},  // ordered, never (0, -10)
        {1.5e308, {0, 1.5e308}, {1.5e308 - 1.5e308 * 0x1p-20, 1.5e308 + 1.5e308 * 0x1p-20}},
        {kNaN, {0, 10}, {0, 10}},
        {-kInf, {0, 10}, {0, 10}},
    };
    for (const auto& c : cases) {
        const Range x = RepairEqualXEnds({c.v, c.v}), y = RepairEqualYEnds({c.v, c.v});
        EXPECT_EQ(x.a, c.x.a) << c.v;
        EXPECT_EQ(x.b, c.x.b) << c.v;
        EXPECT_EQ(y.a, c.y.a) << c.v;
        EXPECT_EQ(y.b, c.y.b) << c.v;
        EXPECT_LT(y.a, y.b) << c.v;
    }
    // Unequal ends pass through unchanged, descending order included.
    const Range kept = RepairEqualYEnds({7, 2});
    EXPECT_EQ(kept.a, 7);
    EXPECT_EQ(kept.b, 2);
    // Large magnitudes where ±1 vanishes still give two different ends.
    const Range big = RepairEqualYEnds({1e17, 1e17});
    // Doubles near 1e17 lie 16 apart, so 1e17 ± 1 rounds back to 1e17 and the margin becomes 1e17
    // × 2^-20.
    EXPECT_LT(big.a, 1e17);
    EXPECT_GT(big.b, 1e17);
}

// A plot area from (1000, 2000) to (9000, 8000) in logical units.
AxisMapping X(double first, double last) { return {false, 1000, 9000, first, last, false, 0, 0}; }
// The vertical scale starts at 8000, the plot bottom, and runs to 2000 at the top, so its extent
// is negative.
AxisMapping Y(double first, double last) { return {true, 8000, 2000, first, last, false, 0, 0}; }
AxisMapping LogX(double lo, double hi) { return {false, 1000, 9000, 0, 0, true, lo, hi}; }
AxisMapping LogY(double lo, double hi) { return {true, 8000, 2000, 0, 0, true, lo, hi}; }

TEST(Scaling, PhysicalToLogicalOnLinearAndLogarithmicScales) {
    const struct {
        const char* what;
        AxisMapping scale;
        double value;
        int32_t want;
    } cases[] = {
        {"x start", X(0, 10), 0, 1000},
        {"x end", X(0, 10), 10, 9000},
        {"x inside, truncated", X(0, 3), 1, 3666},
        {"x negative side truncates toward zero", X(0, 10), -0.0001, 999},
        {"x beyond the range is not clamped", X(0, 10), 20, 17000},
        {"x reversed", X(10, 0), 2.5, 7000},
        {"x empty range", X(4, 4), 4, 1},
        {"x huge value clamps", X(0, 1), 1e300, kLogicalMax},
        {"x huge negative value clamps", X(0, 1), -1e300, kLogicalMin},
        {"x NaN", X(0, 1), kNaN, kLogicalMin},
        {"x range wider than a double", X(-1.5e308, 1.5e308), 0, 5000},
        {"y bottom", Y(0, 10), 0, 8000},
        {"y top", Y(0, 10), 10, 2000},
        {"y inside", Y(-5, 5), 0, 5000},
        {"y truncated toward zero", Y(0, 3), 1, 6000},
        {"y empty range", Y(2, 2), 1, 1},
        {"log x decade", LogX(1, 1000), 10, 3666},
        {"log x end", LogX(1, 1000), 1000, 9000},
        {"log x below the range", LogX(1, 100), 0.1, -3000},
        {"log x zero", LogX(1, 100), 0, kLogicalMin},
        {"log x negative", LogX(1, 100), -3, kLogicalMin},
        {"log x without decade range", LogX(0, 100), 10, 1},
        {"log x equal decades", LogX(10, 10), 10, 1},
        {"log y decade", LogY(0.1, 10), 1, 5000},
        {"log y zero lies below the plot", LogY(0.1, 10), 0, kLogicalMax},
        {"log extreme quotient", LogX(1e-300, 1e300), 1e300, 9000},
    };
    for (const auto& c : cases) EXPECT_EQ(PhysicalToLogical(c.scale, c.value), c.want) << c.what;
}

// On LogX(1, 1000), 3666 + 2/3 is a third of 8000 past the start, one of three decades, hence 10.
// On Y(0, 10), 8600 is 600 / -6000 = -0.1 of the range, hence -1.
TEST(Scaling, LogicalToPhysicalInvertsTheScales) {
    const struct {
        const char* what;
        AxisMapping scale;
        double position, want;
    } cases[] = {
        {"x", X(0, 10), 5000, 5},        {"x reversed", X(10, 0), 3000, 7.5},
        {"y", Y(0, 10), 5000, 5},        {"y below", Y(0, 10), 8600, -1},
        {"log x", LogX(1, 1000), 3666 + 2.0 / 3, 10},
        {"log y", LogY(0.1, 10), 5000, 1},
    };
    for (const auto& c : cases) {
        double value = -1234;
        EXPECT_TRUE(LogicalToPhysical(c.scale, c.position, &value)) << c.what;
        EXPECT_NEAR(value, c.want, 1e-12 * std::abs(c.want) + 1e-12) << c.what;
    }
    // No extent or no decade range: the output stays as it was.
    const AxisMapping noExtent{false, 500, 500, 0, 10, false, 0, 0};
    const AxisMapping noDecades = LogX(0, 100);
    for (const AxisMapping& scale : {noExtent, noDecades}) {
        double value = -1234;
        EXPECT_FALSE(LogicalToPhysical(scale, 700, &value));
        EXPECT_EQ(value, -1234);
    }
}

// Truncation after a round trip through doubles may move a position by one unit. Positions from
// -4000 to 14000 also lie beyond both plot edges.
TEST(Scaling, PhysicalLogicalRoundTripStaysWithinOneUnit) {
    for (const AxisMapping& scale : {X(-3, 17), Y(100, -40), LogX(0.01, 1e5), LogY(1, 1e9)}) {
        for (int position = -4000; position <= 14000; position += 37) {
            double value = 0;
            ASSERT_TRUE(LogicalToPhysical(scale, position, &value));
            EXPECT_LE(std::abs(PhysicalToLogical(scale, value) - position), 1) << position;
        }
    }
}

TEST(Scaling, GraphFractions) {
    EXPECT_EQ(NormalizedToLogical(0.5, 6500), 3250);
    EXPECT_EQ(NormalizedToLogical(-0.1, 6500), -650);
    EXPECT_EQ(NormalizedToLogical(1e12, 6500), kLogicalMax);
    EXPECT_EQ(NormalizedToLogical(kNaN, 6500), kLogicalMin);
    double fraction = 7;
    EXPECT_TRUE(LogicalToNormalized(3250, 6500, &fraction));
    EXPECT_EQ(fraction, 0.5);
    fraction = 7;
    EXPECT_FALSE(LogicalToNormalized(3250, 0, &fraction));
    EXPECT_EQ(fraction, 7);
}

// Whole exponents come from repeated multiplication, and negative ones are taken as 1 / 10^n, so
// exact equality holds. 0.5 goes through std::pow and is compared only approximately.
TEST(Scaling, PowersOfTenAreExact) {
    EXPECT_EQ(PowerOfTen(-1), 0.1);
    EXPECT_EQ(PowerOfTen(-22), 1e-22);
    EXPECT_EQ(PowerOfTen(22), 1e22);
    EXPECT_EQ(PowerOfTen(0), 1);
    EXPECT_DOUBLE_EQ(PowerOfTen(0.5), std::sqrt(10.0));
}

}  // namespace
}  // namespace lmc32
