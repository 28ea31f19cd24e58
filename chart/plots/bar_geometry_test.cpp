#include "plots/bar_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "axes/scaling.h"
#include "plots/bar_test_support.h"

namespace lmc32::plots {
namespace {

// A plot from y 1000 (top) to 9000 (bottom) and from x 2000 to 12000.
constexpr int32_t kTop = 1000, kBottom = 9000, kLeft = 2000, kRight = 12000;
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Odd sizes, so that halves and whole widths give different edges.
constexpr int32_t kWidth = 101, kHalf = 50, kPixelY = 7;

TEST(BarGeometry, VerticalBarsStartAtTheValueZeroInsideThePlot) {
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
        {-kInf, kInf, kTop},        // no place for 0
        {kNaN, 5, kTop},
        {-1e308, -0.5e308, kTop},   // products beyond the doubles: still inside
        {-1e308, 1e308, 5000},      // a range beyond the doubles keeps its middle
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinearBarBase(kTop, kBottom, c.first, c.last), c.base) << c.first << " .. " << c.last;
    EXPECT_EQ(LogBarBase(kTop, kBottom, 1, 1000), kBottom);
    EXPECT_EQ(LogBarBase(kTop, kBottom, 1000, 1), kTop);
    EXPECT_EQ(LogBarBase(kTop, kBottom, 0, 0), kTop);
}

TEST(BarGeometry, HorizontalBarsStartAtTheValueZeroInsideThePlot) {
    const struct {
        double first, last;
        int32_t base;
    } cases[] = {
        {0, 10, kLeft},             // zero at the left
        {-5, 5, 7000},              // negative values reach left from the middle
        {-2, 8, 4000},              // a fifth in
        {2, 12, kLeft},             // zero left of the plot: its left
        {-12, -2, kRight},          // zero right of the plot: its right
        {10, 0, kRight},            // a reversed scale has its zero at the right
        {4, 4, kLeft},              // no range: the left
        {-kInf, kInf, kLeft},       // no place for 0
        {5, kNaN, kLeft},
        {-1e308, -0.5e308, kRight},
        {-1e308, 1e308, 7000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinearBarBaseX(kLeft, kRight, c.first, c.last), c.base) << c.first << " .. " << c.last;
    EXPECT_EQ(LogBarBaseX(kLeft, kRight, 1, 1000), kLeft);
    EXPECT_EQ(LogBarBaseX(kLeft, kRight, 1000, 1), kRight);
    EXPECT_EQ(LogBarBaseX(kLeft, kRight, 10, 10), kRight);
    EXPECT_EQ(LogBarBaseX(kLeft, kRight, kNaN, 10), kRight);
}

TEST(BarGeometry, BaseLinesOfPlotsAsWideAsTheLogicalRangeDoNotOverflow) {
    // The plot's extent, 2^32 - 1, is more than 32 bits hold.
    EXPECT_EQ(LinearBarBase(kInt32Min, kInt32Max, -5, 5), 0);
    EXPECT_EQ(LinearBarBaseX(kInt32Max, kInt32Min, -5, 5), 0);
}

TEST(BarGeometry, JustificationPlacesSingleBarsAcrossTheirPoint) {
    // Vertical bars at x 5000 rising to y 3000 from the base line at 9000;
    // horizontal bars at y 5000 reaching from the base line at x 2000 to
    // 7000. Vertical bars reach a pixel below their base line.
    const struct {
        BarDirection direction;
        BarSide side;
        BarRect bar;
    } cases[] = {
        {BarDirection::Vertical, BarSide::Before, {4899, 3000, 5000, 9007}},
        {BarDirection::Vertical, BarSide::After, {5000, 3000, 5101, 9007}},
        {BarDirection::Vertical, BarSide::Centred, {4950, 3000, 5051, 9007}},
        {BarDirection::Horizontal, BarSide::Before, {2000, 5007, 7000, 5108}},
        {BarDirection::Horizontal, BarSide::After, {2000, 4913, 7000, 5014}},
        {BarDirection::Horizontal, BarSide::Centred, {2000, 4956, 7000, 5057}},
    };
    for (const auto& c : cases) {
        const bool vertical = c.direction == BarDirection::Vertical;
        for (const int32_t code : CodesOf(c.side))
            EXPECT_EQ(SingleBar(c.direction, 5000, vertical ? 3000 : 7000, vertical ? 9000 : 2000, kWidth, kHalf,
                                code, kPixelY),
                      c.bar)
                << (vertical ? "vertical" : "horizontal") << ", justification " << code;
    }
}

TEST(BarGeometry, NegativeValuesHangBelowOrReachLeftOfTheBaseLine) {
    // Both scales run from -5 to 5: the value -2.5 lies a quarter in.
    const AxisMapping y{.vertical = true, .from = kBottom, .to = kTop, .first = -5, .last = 5};
    const AxisMapping x{.vertical = false, .from = kLeft, .to = kRight, .first = -5, .last = 5};
    const int32_t baseY = LinearBarBase(kTop, kBottom, -5, 5), baseX = LinearBarBaseX(kLeft, kRight, -5, 5);
    const int32_t valueY = PhysicalToLogical(y, -2.5), valueX = PhysicalToLogical(x, -2.5);
    EXPECT_EQ(SingleBar(BarDirection::Vertical, 5000, valueY, baseY, kWidth, kHalf, 3, kPixelY),
              (BarRect{4950, 7000, 5051, 5000}))
        << "from the value down below the base line to the line itself, without the pixel of rising bars";
    EXPECT_EQ(SingleBar(BarDirection::Horizontal, 5000, valueX, baseX, kWidth, kHalf, 3, kPixelY),
              (BarRect{7000, 4956, 4500, 5057}));
}

TEST(BarGeometry, FloatingBarsRunFromTheFirstMemberToTheSecond) {
    const struct {
        BarDirection direction;
        int32_t from, to;
        BarRect bar;
    } cases[] = {
        {BarDirection::Vertical, 6000, 3000, {4950, 3000, 5051, 6007}},  // rising: a pixel past member 0
        {BarDirection::Vertical, 3000, 6000, {4950, 6000, 5051, 3000}},  // falling
        {BarDirection::Vertical, 4000, 4000, {4950, 4000, 5051, 4000}},
        {BarDirection::Horizontal, 3000, 7000, {3000, 4956, 7000, 5057}},
        {BarDirection::Horizontal, 7000, 3000, {7000, 4956, 3000, 5057}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatingBar(c.direction, 5000, c.from, c.to, kWidth, kHalf, 3, kPixelY), c.bar)
            << c.from << " to " << c.to;
}

TEST(BarGeometry, BarsRisingAboveTheBaseReachOnePixelBelowIt) {
    EXPECT_EQ(VerticalBarAlong(3000, 9000, 13), (Span{3000, 9013}));
    EXPECT_EQ(VerticalBarAlong(9000, 9000, 13), (Span{9000, 9000}));
    EXPECT_EQ(VerticalBarAlong(9500, 5000, 13), (Span{9500, 5000})) << "a bar hanging down ends at the base";
    EXPECT_EQ(HorizontalBarAlong(7000, 2000), (Span{2000, 7000})) << "horizontal bars get no extra pixel";
}

TEST(BarGeometry, EdgesNearTheLimitsOfTheLogicalRangeClampOneByOne) {
    // Each edge is limited on its own: a clamped near edge does not drag
    // the far one with it.
    EXPECT_EQ(VerticalBarAcross(2147483600, 100, 50, BarJustification::Right), (Span{2147483600, kLogicalMax}));
    EXPECT_EQ(VerticalBarAcross(-2147483600, 100, 50, BarJustification::Centred), (Span{kLogicalMin, -2147483550}));
    EXPECT_EQ(VerticalBarAcross(kInt32Min, kInt32Max, kInt32Min, 9), (Span{0, kLogicalMax}));
    EXPECT_EQ(VerticalBarAlong(0, kInt32Max, kInt32Max), (Span{0, kLogicalMax}));
    EXPECT_EQ(HorizontalBarAcross(kInt32Max, kInt32Max, 0, kInt32Max, BarJustification::Above),
              (Span{kLogicalMax, kLogicalMax}));
    EXPECT_EQ(HorizontalBarAcross(kInt32Min, kInt32Max, kInt32Max, kInt32Min, BarJustification::Centred),
              (Span{kLogicalMin, kLogicalMin}));
    EXPECT_EQ(HorizontalBarAcross(-2147483600, 100, 0, -60, BarJustification::Below),
              (Span{kLogicalMin, -2147483560}));
}

TEST(BarGeometry, ThicknessIsTheTruncatedShareOfThePlot) {
    EXPECT_EQ(BarThickness(8000, 0.05), 400);
    EXPECT_EQ(BarThickness(8000, 0.0001), 0);
    EXPECT_EQ(BarThickness(8000, 0), 0);
    EXPECT_EQ(BarThickness(8000, -0.05), 400);
    EXPECT_EQ(BarThickness(8000, 1e300), 2147483647);
    EXPECT_EQ(BarThickness(8000, kNaN), 0) << "no thickness, rather than the most negative one";
    EXPECT_EQ(BarDepth(400), 100);
    EXPECT_EQ(BarDepth(403), 100);
    EXPECT_EQ(BarDepth(3), 0);
}

TEST(BarGeometry, ThreeDimensionalFacesSitOnTheFrontsLastPixels) {
    // A bar from (1000, 2000) to (1400, 5000), 100 deep, on pixels of 10.
    const BarFaces expected{
        .front = {1000, 2000, 1400, 5000},
        .topAndSide = {{{1000, 2000}, {1100, 1900}, {1490, 1900}, {1490, 4890}, {1390, 4990}, {1390, 2000}}},
        .edge = {{{1390, 2000}, {1490, 1900}}},
    };
    EXPECT_EQ(Bar3DFaces(1000, 2000, 1400, 5000, 100, 10), expected);
    EXPECT_EQ(Bar3DFaces(1400, 5000, 1000, 2000, 100, 10), expected) << "corners given the other way round";
    EXPECT_EQ(Bar3DFaces(1000, 5000, 1400, 2000, 100, 10), expected) << "a bar hanging from its base line";
}

TEST(BarGeometry, ThreeDimensionalFacesClampAtTheLimits) {
    // A bar in the top right corner of the logical range, deeper than the
    // room left behind it.
    const BarFaces expected{
        .front = {2147483000, -2147483000, 2147483600, -2147482000},
        .topAndSide = {{{2147483000, -2147483000},
                        {kLogicalMax, kLogicalMin},
                        {kLogicalMax, kLogicalMin},
                        {kLogicalMax, -2147483010},
                        {2147483590, -2147482010},
                        {2147483590, -2147483000}}},
        .edge = {{{2147483590, -2147483000}, {kLogicalMax, kLogicalMin}}},
    };
    EXPECT_EQ(Bar3DFaces(2147483000, -2147483000, 2147483600, -2147482000, 1000, 10), expected);
}

}  // namespace
}  // namespace lmc32::plots
