#include "plots/bar_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lmc32::plots {
namespace {

// A plot from y 1000 (top) to 9000 (bottom).
constexpr int32_t kTop = 1000, kBottom = 9000;

TEST(BarGeometry, BarsStartAtTheValueZeroInsideThePlot) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double first, last;
        int32_t base;
    } cases[] = {
        {0, 10, kBottom},           // zero at the bottom
        {-5, 5, 5000},              // negative values hang down from the middle
        {-2, 6, 7000},              // a quarter up
        {2, 12, kBottom},           // zero below the plot: its bottom
        {-12, -2, kTop},            // zero above the plot: its top
        {10, 0, kTop},              // a reversed scale has its zero at the top
        {4, 4, kTop},               // no range: the top
        {-inf, inf, kTop},          // no place for 0
        {-1e308, -0.5e308, kTop},   // products beyond the doubles: still inside
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinearBarBase(kTop, kBottom, c.first, c.last), c.base) << c.first << " .. " << c.last;
    EXPECT_EQ(LogBarBase(kTop, kBottom, 1, 1000), kBottom);
    EXPECT_EQ(LogBarBase(kTop, kBottom, 1000, 1), kTop);
    EXPECT_EQ(LogBarBase(kTop, kBottom, 0, 0), kTop);
}

TEST(BarGeometry, JustificationPlacesTheBarAcrossThePoint) {
    const struct {
        int32_t justification;
        Span across;
    } cases[] = {
        {BarJustification::Left, {4900, 5000}},   {BarJustification::Below, {4900, 5000}},
        {BarJustification::Right, {5000, 5100}},  {BarJustification::Above, {5000, 5100}},
        {BarJustification::Centred, {4950, 5050}}, {7, {4950, 5050}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerticalBarAcross(5000, 100, 50, c.justification), c.across) << c.justification;
    EXPECT_EQ(VerticalBarAcross(5000, 0, 0, BarJustification::Centred), (Span{5000, 5000}));
    EXPECT_EQ(VerticalBarAcross(2147483600, 100, 50, BarJustification::Right), (Span{2147483600, 2147483647}))
        << "the far edge is limited, never wrapped";
}

TEST(BarGeometry, BarsRisingAboveTheBaseReachOnePixelBelowIt) {
    EXPECT_EQ(VerticalBarAlong(3000, 9000, 13), (Span{3000, 9013}));
    EXPECT_EQ(VerticalBarAlong(9000, 9000, 13), (Span{9000, 9000}));
    EXPECT_EQ(VerticalBarAlong(9500, 5000, 13), (Span{9500, 5000})) << "a bar hanging down ends at the base";
}

TEST(BarGeometry, ThicknessIsTheTruncatedShareOfThePlot) {
    EXPECT_EQ(BarThickness(8000, 0.05), 400);
    EXPECT_EQ(BarThickness(8000, 0.0001), 0);
    EXPECT_EQ(BarThickness(8000, 0), 0);
    EXPECT_EQ(BarThickness(8000, -0.05), 400);
    EXPECT_EQ(BarThickness(8000, 1e300), 2147483647);
}

}  // namespace
}  // namespace lmc32::plots
