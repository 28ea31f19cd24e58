/*
 * Checks the box-and-whisker geometry on small data sets. It covers per-point statistics with
 * missing values, the rules for which parts are drawn, the rectangles and segments of one box, and
 * the split of values into outliers and extremes. Values() maps a value v to y 1000 - 10v, so each
 * expected coordinate can be worked by hand.
 */
#include "plots/box_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plots/stock_test_support.h"

namespace lmc32::plots {
namespace {

// Values 0..100 over 1000..0 (up).
AxisMapping Values() { return AxisMapping{true, 1000, 0, 0, 100}; }

TEST(BoxStatisticsOfPoints, MissingValuesAreLeftOutOfTheirPoint) {
    BoxSettings median;
    median.midpointType = MidpointType::Median;
    median.boxType = 1;
    median.boxLow = 0.25;
    median.boxHigh = 0.75;
    median.outlierCoef = 1.5;
    // Point 0 keeps 1, 2, 3, 4 and 100 once NaN and 1e20 are dropped, so its median is 3. Every
    // value of point 1 is missing.
    const double y[] = {1, NAN, 2, 3, 1e20, 4, 100,  //
                        NAN, NAN, NAN, NAN, NAN, NAN, NAN};
    const std::vector<BoxStatistics> stats = PointStatistics(y, 2, 7, median);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].midpoint, 3);
    // 24.75 and 74.25 are a quarter and three quarters of 99, the width of 1..100 with 1e20 left
    // out.
    EXPECT_EQ(stats[0].boxBottom, 24.75);
    EXPECT_EQ(stats[0].boxTop, 74.25);
    EXPECT_TRUE(std::isnan(stats[1].midpoint)) << "a point without values has no statistics";
    BoxPositions at{};
    EXPECT_FALSE(PlaceBox(stats[1], Values(), at));
}

TEST(BoxStatisticsOfPoints, TheDataExtentOfBoxType7IgnoresMissingValues) {
    BoxSettings extent;
    extent.boxType = 7;
    extent.whiskerType = 6;
    const double y[] = {1, 2, 3, 4, 1e20,  //
                        0, 10, 20, 30, 40};
    const std::vector<BoxStatistics> stats = PointStatistics(y, 2, 5, extent);
    ASSERT_EQ(stats.size(), 2u);
    // The whiskers reach the farthest values strictly inside the extent
    // 0..40: a bad value taken for the maximum would let 40 in.
    EXPECT_EQ(stats[1].upperWhisker, 30);
    EXPECT_EQ(stats[1].lowerWhisker, 10);
    // A null array gives an empty vector, not a vector of NaN points.
    EXPECT_TRUE(PointStatistics(nullptr, 2, 5, extent).empty());
}

TEST(BoxParts, TypesAndCoincidingEdgesDecideWhatIsDrawn) {
    BoxStatistics tall{};
    tall.boxTop = 8;
    tall.boxBottom = 2;
    tall.upperInnerFence = 11;
    tall.lowerInnerFence = -1;
    BoxStatistics flat = tall;
    flat.boxTop = flat.boxBottom = 5;
    BoxStatistics noFences = tall;
    noFences.upperInnerFence = noFences.lowerInnerFence = 5;
    // tall has a box and fences. flat has a box of zero height, so box type 3 draws no box.
    // noFences has equal inner fences, so it has no whiskers. Box type 2 drops whiskers and
    // outliers; whisker type 2 drops only outliers.
    const struct {
        int32_t boxType, whiskerType;
        const BoxStatistics& stats;
        BoxParts parts;
    } cases[] = {
        {1, 1, tall, {true, true, true}},     {0, 1, tall, {false, true, true}},
        {1, 0, tall, {true, false, true}},    {2, 1, tall, {true, false, false}},
        {1, 2, tall, {true, true, false}},    {3, 4, flat, {false, true, true}},
        {3, 4, noFences, {true, false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartsToDraw(c.boxType, c.whiskerType, c.stats), c.parts) << c.boxType << " " << c.whiskerType;
}

TEST(BoxFigures, BoxWhiskersAndCapsLieOnTheirValues) {
    BoxStatistics s{};
    s.midpoint = 50;
    s.boxTop = 70;
    s.boxBottom = 20;
    s.upperWhisker = 90;
    s.lowerWhisker = 10;
    BoxPositions at{};
    ASSERT_TRUE(PlaceBox(s, Values(), at));
    // Through Values(): midpoint 50 goes to 500, top 70 to 300, bottom 20 to 800, and the whiskers
    // 90 and 10 to 100 and 900. The box spans 400 - 30 to 400 + 30.
    const BoxFigure f = BoxFigureAt(400, at, 30, 21);
    EXPECT_EQ(f.whole, (BarRect{370, 300, 430, 800}));
    EXPECT_EQ(f.lower, (BarRect{370, 500, 430, 800}));
    EXPECT_EQ(f.upper, (BarRect{370, 300, 430, 500}));
    // A cap 21 wide at x 400 runs from 390 to 411.
    EXPECT_EQ(f.upperCap, (Segment{{390, 100}, {411, 100}}));
    EXPECT_EQ(f.upperStem, (Segment{{400, 100}, {400, 300}}));
    EXPECT_EQ(f.lowerCap, (Segment{{390, 900}, {411, 900}}));
    EXPECT_EQ(f.lowerStem, (Segment{{400, 900}, {400, 800}}));
    // A box whose bottom lies above its top (a negative coefficient) is
    // still ordered for Rectangle.
    std::swap(at.top, at.bottom);
    EXPECT_EQ(BoxFigureAt(400, at, 30, 21).whole, (BarRect{370, 300, 430, 800}));
}

TEST(BoxFigures, ValuesBeyondTheFencesAreOutliersOrExtremes) {
    BoxStatistics s{};
    s.upperInnerFence = 10;
    s.lowerInnerFence = 0;
    s.upperOuterFence = 20;
    s.lowerOuterFence = -10;
    const double values[] = {5, 12, 20, -3, -10, NAN, 1e20, 10};
    // This scale maps v to 500 - 10v. Outliers 12 and -3 land at 380 and 530, and extremes 20 and
    // -10 at 300 and 600. 5 and 10, which lies on the inner fence, stay inside; NaN and 1e20 are
    // dropped.
    const AxisMapping scale{true, 1000, 0, -50, 50};
    const FlaggedValues flagged = FlagValues(7, values, 8, s, scale);
    EXPECT_EQ(flagged.outliers, (std::vector<LogicalPoint>{{7, 380}, {7, 530}}));
    EXPECT_EQ(flagged.extremes, (std::vector<LogicalPoint>{{7, 300}, {7, 600}}));
}

}  // namespace
}  // namespace lmc32::plots
