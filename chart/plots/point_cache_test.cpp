/*
 * Tests the placing of points on linear and logarithmic scales, the bounding box, and
 * ReduceToPixelColumns, which thins a run of cached points to a few per device column. The scale
 * helpers map onto a plot 1000..9000 across and 7000..1000 upward, so one unit of a 0..8 linear
 * scale is 1000 across or 750 up.
 */
#include "plots/point_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plots/column_reduction.h"

namespace lmc32::plots {
namespace {

// A plot from 1000 to 9000 across and 7000 (bottom) to 1000 (top).
AxisMapping Linear(bool vertical, double first, double last) {
    AxisMapping m;
    m.vertical = vertical;
    m.from = vertical ? 7000 : 1000;
    m.to = vertical ? 1000 : 9000;
    m.first = first;
    m.last = last;
    return m;
}

AxisMapping Logarithmic(bool vertical, double logMin, double logMax) {
    AxisMapping m = Linear(vertical, logMin, logMax);
    m.log = true;
    m.logMin = logMin;
    m.logMax = logMax;
    return m;
}

std::ostream& operator<<(std::ostream& out, const CachedPoint& p) {
    return out << "(" << p.x << ", " << p.y << " #" << p.index << ")";
}

TEST(PointCache, MissingValuesAreLeftOutAndPointsKeepTheirIndex) {
    const double x[] = {0, 1, 2, NAN, 4, 5, 6, 7, 8};
    const double y[] = {0, 1, NAN, 3, 1e20, -9.9999e19, 6, 2, 8};
    // Point 1 at (1, 1) lands at 1000 + 1000 and 7000 - 750. The NaN y, the NaN x and the two
    // values near ±1e20 drop points 2 to 5, and the kept points keep their original indices.
    const auto points = ComputeLogicalPoints(x, y, 9, 1, Linear(false, 0, 8), Linear(true, 0, 8));
    EXPECT_EQ(points, (std::vector<CachedPoint>{{1000, 7000, 0}, {2000, 6250, 1}, {7000, 2500, 6}, {8000, 5500, 7},
                                                {9000, 1000, 8}}));
}

TEST(PointCache, FarValuesAreLimited) {
    const double x[] = {-1e6, 1e15, 4};
    const double y[] = {4, 4, 1e9};
    // On a 0..8 scale, -1e6 and 1e15 map far outside the plot and y = 1e9 far above it; all three
    // are clamped to the limits rather than left out.
    const auto points = ComputeLogicalPoints(x, y, 3, 1, Linear(false, 0, 8), Linear(true, 0, 8));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, kLowestLogical);
    EXPECT_EQ(points[1].x, kHighestLogical);
    EXPECT_EQ(points[2].y, kLowestLogical);
}

TEST(PointCache, LogarithmicScalesLeaveOutValuesAtOrBelowZero) {
    const double x[] = {1, 10, 100, 1000, 10};
    const double y[] = {1, 0, -5, 100, 10};
    // x spans three decades over 8000 units, so x = 10 lands at about 1000 + 2667, stored as 3666.
    // y spans two decades over 6000 units, so y = 10 lands at 4000. The y values 0 and -5 drop
    // points 1 and 2.
    const auto points = ComputeLogicalPoints(x, y, 5, 1, Logarithmic(false, 1, 1000), Logarithmic(true, 1, 100));
    EXPECT_EQ(points, (std::vector<CachedPoint>{{1000, 7000, 0}, {9000, 1000, 3}, {3666, 4000, 4}}));
    // A scale without a decade range places nothing.
    EXPECT_TRUE(ComputeLogicalPoints(x, y, 5, 1, Logarithmic(false, 0, 1000), Linear(true, 0, 8)).empty());
}

TEST(PointCache, GroupStrideReadsTheFirstMember) {
    const double x[] = {0, 8};
    const double y[] = {0, 99, 8, 99};
    // With stride 2 the y values read are y[0] and y[2]; the 99s are never read.
    const auto points = ComputeLogicalPoints(x, y, 2, 2, Linear(false, 0, 8), Linear(true, 0, 8));
    EXPECT_EQ(points, (std::vector<CachedPoint>{{1000, 7000, 0}, {9000, 1000, 1}}));
}

TEST(PointCache, BoundingBoxWidensAFlatCurve) {
    const std::vector<CachedPoint> flat{{10, 50, 0}, {90, 50, 1}};
    // The height is zero, so top and bottom move 2 * 4 = 8 each way; the width of 80 is kept.
    const PlotRect box = BoundingBox(flat, 3, 4);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.right, 90);
    EXPECT_EQ(box.top, 42);
    EXPECT_EQ(box.bottom, 58);
}

// Columns of 10 logical units: 13 logical units to 1.3 pixels would be
// messier; the rounding is tested on its own.
constexpr ColumnMapping kTenPerColumn{1, 10};

TEST(ColumnReduction, KeepsFirstLowestHighestAndLastOfEachColumn) {
    std::vector<CachedPoint> points;
    const int32_t ys[] = {50, 20, 90, 40, 60, 30, 70};
    // x 96..102 share one column; of these only the first (50), lowest (20), highest (90) and last
    // (70) stay, in index order.
    for (int32_t i = 0; i < 7; ++i) points.push_back({96 + i, ys[i], i});  // one column: 95..104
    points.push_back({200, 10, 7});
    const auto reduced = ReduceToPixelColumns(points.data(), points.size(), kTenPerColumn);
    EXPECT_EQ(reduced, (std::vector<CachedPoint>{{96, 50, 0}, {97, 20, 1}, {98, 90, 2}, {102, 70, 6}, {200, 10, 7}}));
}

TEST(ColumnReduction, ShortRunsAndSparseLinesStayWhole) {
    std::vector<CachedPoint> points{{0, 5, 0}, {1, 9, 1}, {2, 1, 2}, {3, 4, 3}, {40, 0, 4}, {80, 3, 5}};
    // Column 0 holds four points, no more than would be kept anyway, and 40 and 80 stand alone, so
    // nothing is removed.
    EXPECT_EQ(ReduceToPixelColumns(points.data(), points.size(), kTenPerColumn), points);
}

TEST(ColumnReduction, ColumnsRoundAsTheSystemMapsThem) {
    // 800 pixels over 10400 units: 13 units per pixel; 6 rounds down, 7 up.
    const ColumnMapping m{800, 10400};
    EXPECT_EQ(m.ColumnOf(0), 0);
    EXPECT_EQ(m.ColumnOf(6), 0);
    EXPECT_EQ(m.ColumnOf(7), 1);
    EXPECT_EQ(m.ColumnOf(-6), 0);
    EXPECT_EQ(m.ColumnOf(-7), -1);
    // 32000 * 800 / 10400 is about 2461.54, which rounds up.
    EXPECT_EQ(m.ColumnOf(32000), 2462);
}

TEST(ColumnReduction, AMillionPointsBecomeAtMostFourPerColumn) {
    std::vector<CachedPoint> points;
    for (int32_t i = 0; i < 1000000; ++i)
        points.push_back({i / 100, static_cast<int32_t>(1000 + 900 * std::sin(i * 0.001)), i});
    const ColumnMapping m{800, 10000};  // 12.5 units per pixel
    const auto reduced = ReduceToPixelColumns(points.data(), points.size(), m);
    // x = i / 100 runs 0..9999, which at 12.5 units per pixel covers columns 0..800, hence the
    // bound of 4 * 801.
    EXPECT_LE(reduced.size(), 4u * 801);
    for (size_t k = 1; k < reduced.size(); ++k) ASSERT_LT(reduced[k - 1].index, reduced[k].index) << "order kept";
}

}  // namespace
}  // namespace lmc32::plots
