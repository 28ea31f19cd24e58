// Automatic axis ranges through the library's interface: the rounding of
// ranges against reference vectors, the rounding of an axis's ends with and
// without giving them to the axis, axes made from and re-scaled to data
// sets, groups and grids (ranges read back through the interface, the drawn
// axes from an enhanced metafile of the page), and the errors on the way.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/emf_shapes.h"
#include "tests/host_window.h"
#include "lmc32.h"
#include "tests/message_box_answerer.h"
#include "tests/page_metafile.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kPlotColor = RGB(250, 240, 200);
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RoundVector {
    int mode;
    int pixels;
    bool horizontal;
    double low, high;
    double wantLow, wantHigh, wantStep;
};

const RoundVector kRoundVectors[] = {
#include "tests/round_axis_vectors.inc"
};

TEST(RoundAxisExport, MatchesTheReferenceVectorsInEveryModeAndAxisLength) {
    ASSERT_GT(std::size(kRoundVectors), 400u);
    for (const RoundVector& v : kRoundVectors) {
        SCOPED_TRACE(testing::Message() << "mode " << v.mode << ", " << v.pixels << (v.horizontal ? " px wide, (" : " px high, (")
                                        << v.low << ", " << v.high << ")");
        double low = v.low, high = v.high, step = -1;
        EXPECT_EQ(RoundAxis(v.mode, v.pixels, &low, &high, &step, v.horizontal), TRUE);
        EXPECT_DOUBLE_EQ(low, v.wantLow);
        EXPECT_DOUBLE_EQ(high, v.wantHigh);
        EXPECT_DOUBLE_EQ(step, v.wantStep);
    }
}

TEST(RoundAxisExport, ReversedEndsComeBackOrderedAndUnusableRangesAreRefused) {
    double low = 87, high = 0, step = 0;
    EXPECT_TRUE(RoundAxis(0, 300, &low, &high, &step, FALSE));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 90);
    EXPECT_EQ(step, 10);

    const struct {
        double low, high;
    } unusable[] = {{5, 5}, {kNaN, 1}, {-1e308, 1e308}, {0, HUGE_VAL}};
    for (const auto& u : unusable) {
        low = u.low, high = u.high, step = -1;
        EXPECT_FALSE(RoundAxis(0, 300, &low, &high, &step, TRUE)) << u.low << ", " << u.high;
        EXPECT_EQ(step, 0);
        EXPECT_EQ(high, u.high);
    }
    EXPECT_FALSE(RoundAxis(0, 300, nullptr, &high, &step, TRUE));
}

// A page of 1000 x 800 pixels (13 logical units to the pixel) with one graph
// in its top-left quarter: 6500 x 5200 units on 500 x 400 pixels. The plot
// area (0.1, 0.1)-(0.9, 0.9) is 400 x 320 pixels, (650, 520)-(5850, 4680)
// in logical units.
class AutoAxes : public ::testing::Test {
protected:
    static constexpr LONG L = 650, T = 520, R = 5850, B = 4680;

    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), host.window);
        page = WGCreatePage(L"auto axes", host.window, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 2, 0, 0, 1000,
                            800);
        ASSERT_NE(page, nullptr);
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, kWhite, -1, 0);
        ASSERT_NE(graph, nullptr);
        PlotArea(0.9);
    }
    void TearDown() override {
        WGClosePage(page);
        FreeAllDataSets(FALSE);
    }

    // The plot area from 0.1 to `right` across and 0.1 to 0.9 down.
    void PlotArea(double right) {
        ASSERT_TRUE(WGSetPlotArea(graph, nullptr, 0.1, 0.1, right, 0.9, static_cast<int>(kPlotColor)));
    }

    int DataSet(std::vector<double> x, std::vector<double> y, int members = 1) {
        xs.push_back(std::move(x));
        ys.push_back(std::move(y));
        const int points = static_cast<int>(xs.back().size());
        return members == 1 ? WGDefineDataSetPtr(nullptr, xs.back().data(), ys.back().data(), points)
                            : WGDefineGroupDataSetPtr(nullptr, xs.back().data(), ys.back().data(), points, members);
    }

    struct AxisRange {
        double low, high, step;
    };
    AxisRange RangeOf(int axis) {
        AxisRange r{-1, -1, -1};
        EXPECT_TRUE(WGGetAxisRange(graph, axis, &r.low, &r.high, nullptr));
        EXPECT_TRUE(WGGetAxisTicks(graph, axis, &r.step, nullptr, nullptr));
        return r;
    }
    void ExpectRange(int axis, double low, double high, double step) {
        const AxisRange r = RangeOf(axis);
        EXPECT_DOUBLE_EQ(r.low, low) << "axis " << axis;
        EXPECT_DOUBLE_EQ(r.high, high) << "axis " << axis;
        if (step >= 0) {
            EXPECT_DOUBLE_EQ(r.step, step) << "axis " << axis;
        }
    }

    std::vector<EmfShape> PageShapes() {
        WGUpdatePage(page);
        return lmc32_test::ReadPageMetafile(page, ReadEmfShapes);
    }

    lmc32_test::HostWindow host{L"Lmc32AutoAxesHost"};
    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
    std::vector<std::vector<double>> xs, ys;
};

EmfShape Line(LONG x1, LONG y1, LONG x2, LONG y2) {
    EmfShape shape{EmfShape::Kind::Line, {x1, y1, x2, y2}};
    shape.penStyle = PS_SOLID;
    return shape;
}

// The axes over x 0..100 (tick step 20) and y 0..8 (step 1), with 4 minor
// ticks each, on a plot area of 200 x 320 pixels: (650, 520)-(3250, 4680),
// 26 units per x unit and 520 per y unit, a tick every 104 units both
// ways. Tick lengths: 4 and 2 pixels of 13 units, one pixel more for a
// one-pixel axis pen.
std::vector<EmfShape> AxesOver100By8() {
    constexpr LONG L = 650, T = 520, R = 3250, B = 4680, major = 65, minor = 39;
    std::vector<EmfShape> expected{Fill({0, 0, 6500, 5200}, kWhite)};
    EmfShape plot{EmfShape::Kind::Rectangle, {L, T, R + 13, B + 13}};
    plot.brush = kPlotColor;
    plot.penStyle = PS_NULL;
    expected.push_back(plot);
    expected.push_back(Line(L, B, R, B));
    for (int k = 0; k <= 25; ++k) expected.push_back(Line(L + 104 * k, B, L + 104 * k, B + (k % 5 ? minor : major)));
    expected.push_back(Line(L, B, L, T));
    for (int k = 0; k <= 40; ++k) expected.push_back(Line(L - (k % 5 ? minor : major), B - 104 * k, L, B - 104 * k));
    return expected;
}

TEST_F(AutoAxes, RoundAxis2RoundsForThePlotAreaInEitherOrder) {
    const struct {
        BOOL horizontal, logarithmic;
        int mode;
        double first, second;
        double wantFirst, wantSecond, wantStep;
    } cases[] = {
        {FALSE, FALSE, 0, 0, 87, 0, 90, 10},          // 320 pixels: 35 between ticks
        {TRUE, FALSE, 0, 0, 87, 0, 90, 10},           // 400 pixels: 44
        {TRUE, FALSE, 0, 87, 0, 90, 0, 10},           // the order of the ends is kept
        {FALSE, FALSE, 1, 0, 0.5, 0, 0.6, 0.1},       // never below 0
        {FALSE, FALSE, 1, 0, -0.5, 0, -0.5, 0.1},     // never above 0
        {FALSE, FALSE, 2, 1, 2, 0.9, 2.1, 0.1},       // widened
        {TRUE, FALSE, 3, 0.137, 0.981, 0.137, 0.981, 0.1},
        {TRUE, TRUE, 0, 0.5, 250, 0.1, 1000, 200},    // decades, step = second end / 5
        {TRUE, TRUE, 0, -3, 50, 0.01, 100, 20},       // 50 / 999.9 stands for -3
        {TRUE, TRUE, 0, -5, -1, -6, -1, 1},           // no decades: rounded as a linear axis
        // Unit counts beyond 32 bits stay exact: no integer conversion.
        {FALSE, FALSE, 0, 4294967296.5, 4294967297.5, 4294967296.5, 4294967297.6, 0.1},
        {FALSE, FALSE, 0, -2147483649.0, 2147483649.0, -3e9, 3e9, 1e9},
    };
    for (const auto& c : cases) {
        double first = c.first, second = c.second, step = -1;
        EXPECT_TRUE(WGRoundAxis2(graph, c.horizontal, c.logarithmic, &first, &second, &step, c.mode))
            << c.first << ", " << c.second;
        EXPECT_DOUBLE_EQ(first, c.wantFirst) << c.first << ", " << c.second;
        EXPECT_DOUBLE_EQ(second, c.wantSecond) << c.first << ", " << c.second;
        EXPECT_DOUBLE_EQ(step, c.wantStep) << c.first << ", " << c.second;
    }
    // A plot 200 pixels wide: ticks 22 pixels apart are too dense across.
    PlotArea(0.5);
    double first = 0, second = 87;
    EXPECT_TRUE(WGRoundAxis2(graph, TRUE, FALSE, &first, &second, nullptr, 0));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 100);
}

TEST_F(AutoAxes, RoundAxis2RefusesEqualEndsAndBadValues) {
    MessageBoxAnswerer answerer(IDYES);
    double first = 4, second = 4, step = -1;
    EXPECT_FALSE(WGRoundAxis2(graph, TRUE, FALSE, &first, &second, &step, 0));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 5);  // a range the host can go on with
    const double bad[] = {kNaN, 1e20, -1e20, HUGE_VAL};
    for (double b : bad) {
        first = 0, second = b;
        EXPECT_FALSE(WGRoundAxis2(graph, FALSE, FALSE, &first, &second, &step, 0)) << b;
        EXPECT_FALSE(WGRoundAxis2(graph, FALSE, TRUE, &second, &first, &step, 0)) << b;
        EXPECT_EQ(first, 0);
    }
    EXPECT_EQ(step, -1);
    ASSERT_EQ(answerer.Boxes().size(), 9u);
    for (const SeenBox& box : answerer.Boxes())
        EXPECT_EQ(box.text, L"Illegal parameter for WGRoundAxis\nWould you like to continue ?");
}

TEST_F(AutoAxes, RoundAxis3GivesTheRoundedRangeToTheAxisOnlyWhenApplied) {
    WGSetAxesScale(graph, 2, 2);  // axes over the ranges as given
    int hX = 0, hY = 0;
    ASSERT_TRUE(WGAxes(graph, nullptr, 0, 0, 87, 8, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    ASSERT_TRUE(WGChangeAxisTicks(graph, hX, 3, 4, 0));

    double first = 0, second = 87, step = 0;
    EXPECT_TRUE(WGRoundAxis3(graph, hX, 0, &first, &second, &step, FALSE));
    EXPECT_EQ(second, 90);
    EXPECT_EQ(step, 10);
    ExpectRange(hX, 0, 87, 3);

    // Applied: the range, the changed step, and the crossing range of the
    // Y axis attached to it.
    first = 0, second = 87, step = 0;
    EXPECT_TRUE(WGRoundAxis(graph, hX, &first, &second, &step, TRUE));
    ExpectRange(hX, 0, 90, 10);
    double x1 = 0, x2 = 0;
    WGGetAxisPhysicalScale(graph, hY, &x1, nullptr, &x2, nullptr);
    EXPECT_EQ(x2, 90);

    // A step equal to the one the host passed in is not taken over.
    ASSERT_TRUE(WGChangeAxisTicks(graph, hY, 3, 4, 1));
    first = 8, second = 0, step = 1;
    EXPECT_TRUE(WGRoundAxis3(graph, hY, 0, &first, &second, &step, TRUE));
    EXPECT_EQ(step, 1);
    ExpectRange(hY, 9, 0, 3);
}

TEST_F(AutoAxes, RoundAxis3OnALogarithmicAxisWithoutDecadesMakesItLinear) {
    WGSetAxesScale(graph, 1, 0);
    int hX = 0, hY = 0;
    ASSERT_TRUE(WGAxes(graph, nullptr, 1, 0, 1000, 8, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    ASSERT_EQ(WGGetAxisScale(graph, hX), 1);
    double first = 0.5, second = 250, step = 0;
    EXPECT_TRUE(WGRoundAxis3(graph, hX, 0, &first, &second, &step, TRUE));
    ExpectRange(hX, 0.1, 1000, -1);
    EXPECT_EQ(WGGetAxisScale(graph, hX), 1);

    first = -5, second = -1, step = 0;
    EXPECT_TRUE(WGRoundAxis3(graph, hX, 0, &first, &second, &step, TRUE));
    EXPECT_EQ(WGGetAxisScale(graph, hX), 0);
    ExpectRange(hX, -6, -1, 1);
}

TEST_F(AutoAxes, RoundAxis3ReportsMissingAndWrongObjectsAndEqualEnds) {
    int hX = 0, hY = 0;
    WGSetAxesScale(graph, 2, 2);
    ASSERT_TRUE(WGAxes(graph, nullptr, 0, 0, 10, 8, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    const int set = DataSet({0, 1}, {0, 1});
    const int curve = WGLinePlot(graph, nullptr, set, 0, 0);
    ASSERT_NE(curve, 0);
    MessageBoxAnswerer answerer(IDYES);
    double first = 0, second = 87, step = 0;
    EXPECT_FALSE(WGRoundAxis3(graph, 40, 0, &first, &second, &step, FALSE));
    EXPECT_FALSE(WGRoundAxis3(graph, curve, 0, &first, &second, &step, TRUE));
    EXPECT_FALSE(WGRoundAxis3(graph, curve, 0, &first, &second, &step, FALSE));
    EXPECT_EQ(second, 87);
    first = second = 3;
    EXPECT_FALSE(WGRoundAxis(graph, hX, &first, &second, &step, TRUE));
    ExpectRange(hX, 0, 10, -1);
    ASSERT_EQ(answerer.Boxes().size(), 4u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Bad object handle\nWould you like to continue ?");
    EXPECT_EQ(answerer.Boxes()[1].text, L"Illegal editing function for CURVE\nWould you like to continue ?");
    EXPECT_EQ(answerer.Boxes()[2].text, L"Illegal editing function for CURVE\nWould you like to continue ?");
    EXPECT_EQ(answerer.Boxes()[3].text, L"Illegal parameter for WGRoundAxis\nWould you like to continue ?");
}

TEST_F(AutoAxes, AxesFittedToADataSetAreDrawnOverTheRoundedRanges) {
    PlotArea(0.5);
    // x 0..87 on 200 pixels: ticks 22 pixels apart are too dense, the
    // step becomes 20 and the range (0, 100); y 0..7.35 rounds to (0, 8).
    const int set = DataSet({0, 30, 87, 12}, {0, 7.35, 3, 1e20});
    int hX = 0, hY = 0, xLabels = -1, yLabels = -1;
    ASSERT_TRUE(WGAutoAxes(graph, nullptr, set, 0, 1, &hX, &hY, &xLabels, &yLabels));
    EXPECT_EQ(WGGetAxisDir(graph, hX), 1);
    EXPECT_EQ(WGGetAxisDir(graph, hY), 0);
    ExpectRange(hX, 0, 100, 20);
    ExpectRange(hY, 0, 8, 1);
    EXPECT_EQ(PageShapes(), AxesOver100By8());
}

TEST_F(AutoAxes, EqualAndBadEndsAreRepairedBeforeRounding) {
    // Every x is 4: the x axis is made over (0, 8) and rounds to (0, 9);
    // every y is 3: (2, 4) rounds to (2, 4.5).
    const int set = DataSet({4, 4, 4}, {3, 3, 3});
    int hX = 0, hY = 0;
    ASSERT_TRUE(WGAutoAxes(graph, nullptr, set, 0, 1, &hX, &hY, nullptr, nullptr));
    ExpectRange(hX, 0, 9, 1);
    ExpectRange(hY, 2, 4.5, 0.5);

    // Bad values given by a host stand for missing ends: x from 5 alone is
    // (0, 10), rounded to (0, 11); y from 3 alone (2, 4); none at all (0, 10).
    ASSERT_TRUE(WGAxes(graph, nullptr, kNaN, 1e20, 5, 3, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    ExpectRange(hX, 0, 11, 1);
    ExpectRange(hY, 2, 4.5, 0.5);
    ASSERT_TRUE(WGAxes(graph, nullptr, -1e20, kNaN, HUGE_VAL, 1e21, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    ExpectRange(hX, 0, 11, 1);
    ExpectRange(hY, 0, 11, 1);
}

TEST_F(AutoAxes, SeveralDataSetsGroupsAndGridsGiveTheirExtents) {
    // Rounding mode 3 leaves the ends as they are: the axes show the
    // extents themselves.
    const int a = DataSet({1, 5, kNaN}, {3, -2, 40});
    const int b = DataSet({-4, 2}, {0, 10});
    const int both[] = {a, b};
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    ASSERT_TRUE(WGGetDataSetsRange(both, 2, &xmin, &ymin, &xmax, &ymax));
    EXPECT_EQ(xmin, -4);
    EXPECT_EQ(xmax, 5);
    EXPECT_EQ(ymin, -2);
    EXPECT_EQ(ymax, 40);  // extents are per value: a missing x leaves its y
    int hX = 0, hY = 0;
    ASSERT_TRUE(WGAutoAxesDataSets(graph, nullptr, both, 2, 3, 1, &hX, &hY, nullptr, nullptr));
    ExpectRange(hX, -4, 5, -1);
    ExpectRange(hY, -2, 40, -1);

    // A group of two members: all members, the first, the stacked sums.
    const int group = DataSet({0, 1, 2}, {1, 4, 2, 5, 3, 6}, 2);
    const struct {
        int yMode;
        double low, high;
    } groupCases[] = {{0, 1, 6}, {1, 1, 3}, {2, 5, 9}};
    for (const auto& c : groupCases) {
        ASSERT_TRUE(WGAutoAxesGroupData(graph, nullptr, group, c.yMode, 3, 1, &hX, &hY, nullptr, nullptr)) << c.yMode;
        ExpectRange(hX, 0, 2, -1);
        ExpectRange(hY, c.low, c.high, -1);
    }

    // A grid of 4 x 3 points from (2, -1) in steps of 0.5 and 2.
    const double z[12] = {};
    const int grid = WGCreateEvenGridDataSetPtr(nullptr, z, 2, -1, 0.5, 2, 4, 3);
    ASSERT_NE(grid, 0);
    ASSERT_TRUE(WGAutoAxesContourData(graph, nullptr, grid, 3, 1, &hX, &hY, nullptr, nullptr));
    ExpectRange(hX, 2, 3.5, -1);
    ExpectRange(hY, -1, 3, -1);
}

TEST_F(AutoAxes, OneDirectionFixedByTheHost) {
    const int set = DataSet({3, 7}, {-2, 9});
    int hX = 0, hY = 0, xLabels = -1, yLabels = -1;
    // The out-pointers come as X axis, X labels, Y axis, Y labels.
    ASSERT_TRUE(WGAutoOneAxisDataSets(graph, nullptr, &set, 1, 3, 3, 1, TRUE, 0, 100, &hX, &xLabels, &hY, &yLabels));
    EXPECT_EQ(WGGetAxisDir(graph, hX), 1);
    EXPECT_EQ(WGGetAxisDir(graph, hY), 0);
    ExpectRange(hX, 0, 100, -1);
    ExpectRange(hY, -2, 9, -1);
    ASSERT_TRUE(WGAutoOneAxisDataSets(graph, nullptr, &set, 1, 3, 3, 1, FALSE, 0, 100, &hX, &xLabels, &hY, &yLabels));
    ExpectRange(hX, 3, 7, -1);
    ExpectRange(hY, 0, 100, -1);
}

TEST_F(AutoAxes, BadHandlesEmptyDataAndUnknownModesMakeNothing) {
    const int empty = DataSet({kNaN, 1e20}, {2, 3});
    const int good = DataSet({0, 1}, {0, 1});
    const int withBad[] = {good, 1500};
    const int nObjects = graph->nCurObj;
    MessageBoxAnswerer answerer(IDYES);
    int hX = -1, hY = -1;
    EXPECT_FALSE(WGAutoAxes(graph, nullptr, empty, 0, 1, &hX, &hY, nullptr, nullptr));
    EXPECT_FALSE(WGAutoAxesDataSets(graph, nullptr, withBad, 2, 0, 1, &hX, &hY, nullptr, nullptr));
    EXPECT_FALSE(WGAutoAxesDataSets(graph, nullptr, withBad, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    EXPECT_FALSE(WGAutoAxesGroupData(graph, nullptr, good, 7, 0, 1, &hX, &hY, nullptr, nullptr));
    EXPECT_FALSE(WGAutoAxesContourData(graph, nullptr, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    double xmin = -1;
    EXPECT_FALSE(WGGetDataSetsRange(&empty, 1, &xmin, nullptr, nullptr, nullptr));
    EXPECT_EQ(xmin, -1);
    EXPECT_EQ(hX, -1);
    EXPECT_EQ(hY, -1);
    EXPECT_EQ(graph->nCurObj, nObjects);
    ASSERT_EQ(answerer.Boxes().size(), 3u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Bad data set handle\nWould you like to continue ?");
    EXPECT_EQ(answerer.Boxes()[1].text, L"Illegal parameter for WGAutoAxesGroupData\nWould you like to continue ?");
    EXPECT_EQ(answerer.Boxes()[2].text, L"Bad data set handle\nWould you like to continue ?");
}

TEST_F(AutoAxes, RangeOfTheVisibleCurvesOfAGraph) {
    double xmin = -1, ymin = -1, xmax = -1, ymax = -1;
    EXPECT_FALSE(WGGetGraphPlotObjRange(graph, &xmin, &ymin, &xmax, &ymax));
    WGScalePlotArea(graph, 0, 0, 10, 10);
    const int shown = WGLinePlot(graph, nullptr, DataSet({1, 4}, {2, 3}), 0, 0);
    const int hidden = WGLinePlot(graph, nullptr, DataSet({-50, 0}, {0, 90}), 0, 0);
    ASSERT_NE(shown, 0);
    ASSERT_NE(hidden, 0);
    WGShowObject(graph, hidden, FALSE);
    ASSERT_TRUE(WGGetGraphPlotObjRange(graph, &xmin, &ymin, &xmax, &ymax));
    EXPECT_EQ(xmin, 1);
    EXPECT_EQ(ymin, 2);
    EXPECT_EQ(xmax, 4);
    EXPECT_EQ(ymax, 3);
}

TEST_F(AutoAxes, ReAxesRescalesDrawnAxesAndMovesTheGraphIntercepts) {
    PlotArea(0.5);
    WGSetAxesScale(graph, 2, 2);
    int hX = 0, hY = 0;
    ASSERT_TRUE(WGAxes(graph, nullptr, 0, 0, 10, 10, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    WGUpdatePage(page);

    // Re-scaled to a data set: the same drawing as axes made for it.
    const int set = DataSet({0, 30, 87}, {0, 7.35, 3});
    ASSERT_TRUE(WGReAutoAxes(graph, set, 0, 2, hX, hY));
    ExpectRange(hX, 0, 100, 20);
    ExpectRange(hY, 0, 8, 1);
    EXPECT_EQ(graph->dInterceptX, 100);  // mode 2: the far ends
    EXPECT_EQ(graph->dInterceptY, 8);
    EXPECT_EQ(PageShapes(), AxesOver100By8());

    // Mode 5 leaves the intercepts; the x range is repaired from its one
    // good end, the y range from bad values altogether.
    ASSERT_TRUE(WGReAxes(graph, 1e20, kNaN, 40, -1e20, 0, 0, 5, hX, hY));
    ExpectRange(hX, 0, 100, 20);  // (0, 80) on 200 pixels
    ExpectRange(hY, 0, 11, 1);    // (0, 10)
    EXPECT_EQ(graph->dInterceptX, 100);

    // The other automatic re-scalers, rounding mode 3 keeping the extents.
    const int group = DataSet({0, 1}, {1, 4, 2, 5}, 2);
    ASSERT_TRUE(WGReAutoAxesGroupData(graph, group, 2, 3, 1, hX, hY));
    ExpectRange(hX, 0, 1, -1);
    ExpectRange(hY, 5, 7, -1);
    EXPECT_EQ(graph->dInterceptX, 0);
    EXPECT_EQ(graph->dInterceptY, 5);
    const int other = DataSet({-3, 2}, {6, 6});
    const int sets[] = {set, other};
    ASSERT_TRUE(WGReAutoAxesDataSets(graph, sets, 2, 3, 1, hX, hY));
    ExpectRange(hX, -3, 87, -1);
    ExpectRange(hY, 0, 7.35, -1);
    ASSERT_TRUE(WGReAutoOneAxisDataSets(graph, &other, 1, 3, 3, 1, FALSE, 1, 2, hX, hY));
    ExpectRange(hX, -3, 2, -1);
    ExpectRange(hY, 1, 2, -1);
    const double z[4] = {};
    const int grid = WGCreateEvenGridDataSetPtr(nullptr, z, 1, 1, 1, 1, 2, 2);
    ASSERT_TRUE(WGReAutoAxesContourData(graph, grid, 3, 1, hX, hY));
    ExpectRange(hX, 1, 2, -1);
    ExpectRange(hY, 1, 2, -1);
}

TEST_F(AutoAxes, ReAxesFailuresLeaveTheAxesAsTheyWere) {
    int hX = 0, hY = 0;
    WGSetAxesScale(graph, 2, 2);
    ASSERT_TRUE(WGAxes(graph, nullptr, 0, 0, 10, 10, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    WGUpdatePage(page);
    const int empty = DataSet({kNaN}, {kNaN});
    MessageBoxAnswerer answerer(IDYES);
    EXPECT_FALSE(WGReAutoAxes(graph, empty, 0, 1, hX, hY));
    EXPECT_FALSE(WGReAutoAxes(graph, 1700, 0, 1, hX, hY));
    EXPECT_FALSE(WGReAxes(graph, 0, 0, 87, 87, 0, 0, 1, 40, hY));
    ExpectRange(hX, 0, 10, -1);
    ExpectRange(hY, 0, 10, -1);
    ASSERT_EQ(answerer.Boxes().size(), 2u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Bad data set handle\nWould you like to continue ?");
    EXPECT_EQ(answerer.Boxes()[1].text, L"Bad object handle\nWould you like to continue ?");
}

}  // namespace
