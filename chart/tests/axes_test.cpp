// Coordinates and axes through the library's interface: conversions
// between the four unit systems on linear and logarithmic axes, axis
// changes and their propagation, and the exact geometry of drawn axes,
// ticks and grids read back from an enhanced metafile of the page.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/emf_shapes.h"
#include "tests/host_window.h"
#include "lmc32.h"
#include "tests/message_box_answerer.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kPlotColor = RGB(250, 240, 200);

// A page of 1000 x 800 pixels (13000 x 10400 units) with one graph in its
// top-left quarter: 6500 x 5200 units on 500 x 400 pixels, 13 units to the
// pixel both ways. The plot area (0.1, 0.1)-(0.9, 0.9) is (650, 520)-(5850,
// 4680) in logical units.
class Axes : public ::testing::Test {
protected:
    static constexpr LONG L = 650, T = 520, R = 5850, B = 4680;

    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), host.window);
        page = WGCreatePage(L"axes", host.window, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 2, 0, 0, 1000, 800);
        ASSERT_NE(page, nullptr);
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, kWhite, -1, 0);
        ASSERT_NE(graph, nullptr);
        ASSERT_EQ(graph->cxLog, 6500);
        ASSERT_EQ(graph->cyLog, 5200);
        ASSERT_TRUE(WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, static_cast<int>(kPlotColor)));
        ASSERT_EQ(graph->rcPlot.left, L);
        ASSERT_EQ(graph->rcPlot.top, T);
        ASSERT_EQ(graph->rcPlot.right, R);
        ASSERT_EQ(graph->rcPlot.bottom, B);
    }
    void TearDown() override {
        for (MetaDesc* meta : metafiles) WGDeleteMetafile(meta);
        WGClosePage(page);
    }

    // Axes over the ranges as given (scale type 2: no rounding).
    void MakeAxes(double xmin, double ymin, double xmax, double ymax, int scaleX = 2, int scaleY = 2,
                  int interceptMode = 1) {
        WGSetAxesScale(graph, scaleX, scaleY);
        ASSERT_TRUE(WGAxes(graph, nullptr, xmin, ymin, xmax, ymax, 0, 0, interceptMode, &hX, &hY, nullptr, nullptr));
        ASSERT_NE(hX, 0);
        ASSERT_NE(hY, 0);
    }

    std::vector<EmfShape> PageShapes() {
        MetaDesc* meta = WGConvertPageToMeta(page, 2);
        if (!meta) {
            ADD_FAILURE() << "no metafile";
            return {};
        }
        metafiles.push_back(meta);
        return ReadEmfShapes(static_cast<HENHMETAFILE>(meta->hMeta));
    }

    lmc32_test::HostWindow host{L"Lmc32AxesHost"};
    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
    int hX = 0, hY = 0;
    std::vector<MetaDesc*> metafiles;
};

EmfShape Line(LONG x1, LONG y1, LONG x2, LONG y2, UINT style = PS_SOLID, COLORREF color = 0) {
    EmfShape shape{EmfShape::Kind::Line, {x1, y1, x2, y2}};
    shape.penStyle = style;
    shape.pen = color;
    return shape;
}

EmfShape PlotBackground(RECT at, COLORREF color) {
    EmfShape shape{EmfShape::Kind::Rectangle, at};
    shape.brush = color;
    shape.penStyle = PS_NULL;
    return shape;
}

TEST_F(Axes, ConversionsBetweenAllUnitSystemsOnLinearAxes) {
    MakeAxes(0, 0, 10, 8);  // x: 520 units per unit, y: 520 units per unit upwards
    int lx = -1, ly = -1;
    EXPECT_EQ(WGPhysicalUnitsToLogicalUnits(graph, hX, hY, 5, 2, &lx, &ly), TRUE);
    EXPECT_EQ(lx, 3250);
    EXPECT_EQ(ly, 3640);
    double px = -1, py = -1;
    EXPECT_EQ(WGLogicalUnitsToPhysicalUnits(graph, hX, hY, 3250, 3640, &px, &py), TRUE);
    EXPECT_EQ(px, 5);
    EXPECT_EQ(py, 2);

    // A handle of 0 leaves its coordinate untouched; the result says
    // whether a Y axis, or else an X axis, was given.
    lx = ly = -1;
    EXPECT_EQ(WGPhysicalUnitsToLogicalUnits(graph, hX, 0, 5, 2, &lx, &ly), TRUE);
    EXPECT_EQ(lx, 3250);
    EXPECT_EQ(ly, -1);
    EXPECT_EQ(WGPhysicalUnitsToLogicalUnits(graph, 0, 0, 5, 2, &lx, &ly), FALSE);
    EXPECT_EQ(WGPhysicalUnitsToLogicalUnits(graph, 0, hY, 5, 2, &lx, &ly), TRUE);

    // Beyond the range: beyond the plot, not clamped; far beyond: the
    // 32-bit limits, never a wrapped integer.
    EXPECT_TRUE(WGPhysicalUnitsToLogicalUnits(graph, hX, hY, 20, -1, &lx, &ly));
    EXPECT_EQ(lx, 11050);
    EXPECT_EQ(ly, 5200);
    EXPECT_TRUE(WGPhysicalUnitsToLogicalUnits(graph, hX, hY, 1e300, 1e300, &lx, &ly));
    EXPECT_EQ(lx, 2147483647);
    EXPECT_EQ(ly, -2147483647);

    // Fractions of the graph.
    EXPECT_TRUE(WGNormalizedUnitsToLogicalUnits(graph, 0.5, -0.1, &lx, &ly));
    EXPECT_EQ(lx, 3250);
    EXPECT_EQ(ly, -520);
    double nx = -1, ny = -1;
    EXPECT_TRUE(WGLogicalUnitsToNormalizedUnits(graph, 3250, 1300, &nx, &ny));
    EXPECT_EQ(nx, 0.5);
    EXPECT_EQ(ny, 0.25);
    EXPECT_TRUE(WGPhysicalUnitsToNormalizedUnits(graph, hX, hY, 5, 1.5, &nx, &ny));
    EXPECT_EQ(nx, 0.5);
    EXPECT_EQ(ny, 0.75);
    EXPECT_TRUE(WGNormalizedUnitsToPhysicalUnits(graph, hX, hY, 0.5, 0.75, &px, &py));
    EXPECT_EQ(px, 5);
    EXPECT_EQ(py, 1.5);

    // Device pixels of the graph window: 13 units each.
    int dx = -1, dy = -1;
    EXPECT_TRUE(WGLogicalUnitsToDevicePixels(graph, 3250, 3640, &dx, &dy));
    EXPECT_EQ(dx, 250);
    EXPECT_EQ(dy, 280);
    EXPECT_TRUE(WGDevicePixelsToLogicalUnits(graph, 250, 280, &lx, &ly));
    EXPECT_EQ(lx, 3250);
    EXPECT_EQ(ly, 3640);
    EXPECT_TRUE(WGPhysicalUnitsToDevicePixels(graph, hX, hY, 5, 2, &dx, &dy));
    EXPECT_EQ(dx, 250);
    EXPECT_EQ(dy, 280);
    EXPECT_TRUE(WGDevicePixelsToPhysicalUnits(graph, hX, hY, 250, 280, &px, &py));
    EXPECT_EQ(px, 5);
    EXPECT_EQ(py, 2);
    EXPECT_TRUE(WGDevicePixelsToNormalizedUnits(graph, 250, 300, &nx, &ny));
    EXPECT_EQ(nx, 0.5);
    EXPECT_EQ(ny, 0.75);
    EXPECT_TRUE(WGCalcNormToDevice(graph, 0.5, 0.75, &dx, &dy));
    EXPECT_EQ(dx, 250);
    EXPECT_EQ(dy, 300);

    // The last mouse position over a graph window.
    GetDevDesc()->xMouse = 250;
    GetDevDesc()->yMouse = 280;
    EXPECT_TRUE(WGGetMousePos(graph, hX, hY, &px, &py));
    EXPECT_EQ(px, 5);
    EXPECT_EQ(py, 2);
    EXPECT_TRUE(WGGetMousePosNorm(graph, &nx, &ny));
    EXPECT_EQ(nx, 0.5);
    EXPECT_EQ(ny, 0.7);
}

TEST_F(Axes, ConversionsOnLogarithmicAxes) {
    MakeAxes(1, 0.5, 1000, 250, 1, 1);
    double low = 0, high = 0;
    ASSERT_TRUE(WGGetAxisRange(graph, hX, &low, &high, nullptr));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1000);
    ASSERT_TRUE(WGGetAxisRange(graph, hY, &low, &high, nullptr));
    EXPECT_EQ(low, 0.1);  // (0.5, 250) in whole decades
    EXPECT_EQ(high, 1000);
    EXPECT_EQ(WGGetAxisScale(graph, hX), 1);

    // x: three decades of 5200 / 3 units; y: four decades of 1040 units.
    int lx = 0, ly = 0;
    EXPECT_TRUE(WGPhysicalUnitsToLogicalUnits(graph, hX, hY, 10, 1, &lx, &ly));
    EXPECT_EQ(lx, 2383);
    EXPECT_EQ(ly, 3640);
    double px = 0, py = 0;
    EXPECT_TRUE(WGLogicalUnitsToPhysicalUnits(graph, hX, hY, R, 3640, &px, &py));
    EXPECT_NEAR(px, 1000, 1e-9);
    EXPECT_NEAR(py, 1, 1e-12);
    double nx = 0, ny = 0;
    EXPECT_TRUE(WGPhysicalUnitsToNormalizedUnits(graph, hX, hY, 1000, 100, &nx, &ny));
    EXPECT_EQ(nx, 0.9);
    EXPECT_EQ(ny, 1560.0 / 5200);
    // A value at or below 0 has no place on a logarithmic axis: it lies
    // beyond the low end, at the 32-bit limit.
    EXPECT_TRUE(WGPhysicalUnitsToLogicalUnits(graph, hX, hY, 0, -3, &lx, &ly));
    EXPECT_EQ(lx, -2147483647);
    EXPECT_EQ(ly, 2147483647);
}

TEST_F(Axes, ScaleTypeZeroRoundsTheRangesToTickValues) {
    // The plot is 400 pixels wide and 320 high.
    MakeAxes(0.13, 0, 0.98, 87, 0, 0);
    double low = 0, high = 0, step = 0;
    WGGetAxisRange(graph, hX, &low, &high, nullptr);
    EXPECT_DOUBLE_EQ(low, 0.1);
    EXPECT_DOUBLE_EQ(high, 1.0);
    WGGetAxisTicks(graph, hX, &step, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(step, 0.1);
    WGGetAxisRange(graph, hY, &low, &high, nullptr);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 90);
    WGGetAxisTicks(graph, hY, &step, nullptr, nullptr);
    EXPECT_EQ(step, 10);
    // A reversed range is rounded and stays reversed.
    MakeAxes(87, 0, 0, 1, 0, 2);
    WGGetAxisRange(graph, hX, &low, &high, nullptr);
    EXPECT_EQ(low, 90);
    EXPECT_EQ(high, 0);
}

TEST_F(Axes, EqualEndsAreRepairedBeforeTheAxesAreMade) {
    const struct {
        double x, y;
        double xLow, xHigh, yLow, yHigh;
    } cases[] = {{5, 3, 0, 10, 2, 4}, {0, 0, 0, 10, 0, 10}, {-5, -5, -10, 0, -6, -4}};
    for (const auto& c : cases) {
        MakeAxes(c.x, c.y, c.x, c.y);
        double low = 0, high = 0;
        WGGetAxisRange(graph, hX, &low, &high, nullptr);
        EXPECT_EQ(low, c.xLow) << c.x;
        EXPECT_EQ(high, c.xHigh) << c.x;
        WGGetAxisRange(graph, hY, &low, &high, nullptr);
        EXPECT_EQ(low, c.yLow) << c.y;
        EXPECT_EQ(high, c.yHigh) << c.y;
    }
}

TEST_F(Axes, LogarithmicScaleWithoutPositiveValuesFallsBackToLinear) {
    MakeAxes(-10, 1, -1, 100, 1, 1);
    EXPECT_EQ(WGGetAxisScale(graph, hX), 0);
    EXPECT_EQ(WGGetAxisScale(graph, hY), 1);
    double low = 0, high = 0;
    WGGetAxisRange(graph, hX, &low, &high, nullptr);
    EXPECT_EQ(low, -10);
    EXPECT_EQ(high, -1);
    int lx = 0;
    EXPECT_TRUE(WGPhysicalUnitsToLogicalUnits(graph, hX, 0, -5.5, 0, &lx, nullptr));
    EXPECT_EQ(lx, 3250);

    // A change of scale to logarithmic on such an axis is refused.
    EXPECT_EQ(WGChangeAxisScale(graph, hX, 1, FALSE), FALSE);
    EXPECT_EQ(WGGetAxisScale(graph, hX), 0);
    // A logarithmic axis given a range at or below 0 becomes linear.
    EXPECT_TRUE(WGChangeAxisRange(graph, hY, -4, -2, FALSE));
    EXPECT_EQ(WGGetAxisScale(graph, hY), 0);
    WGGetAxisRange(graph, hY, &low, &high, nullptr);
    EXPECT_EQ(low, -4);
    EXPECT_EQ(high, -2);
}

TEST_F(Axes, InterceptModeZeroCrossesAtZero) {
    MakeAxes(-5, 2, 5, 8, 2, 2, 0);
    double position = 1, origin = 1;
    ASSERT_TRUE(WGGetAxisIntercepts(graph, hY, &position, &origin));
    EXPECT_EQ(position, 0);  // the Y axis lies at x = 0
    EXPECT_EQ(origin, 2);
    ASSERT_TRUE(WGGetAxisIntercepts(graph, hX, &position, &origin));
    EXPECT_EQ(position, 2);  // a horizontal axis gives (dCrossY, dCrossX)
    EXPECT_EQ(origin, 0);
    int place = -1, minor = -1;
    WGGetAxisTicks(graph, hY, nullptr, &minor, &place);
    EXPECT_EQ(place, 3);
    EXPECT_EQ(minor, 4);
    WGGetAxisTicks(graph, hX, nullptr, nullptr, &place);
    EXPECT_EQ(place, 3);
}

TEST_F(Axes, TickChanges) {
    MakeAxes(0, 0, 10, 8);
    ASSERT_TRUE(WGChangeAxisTicks(graph, hX, 2.5, 1, 4));
    ASSERT_TRUE(WGChangeAxisTicks(graph, hX, 50, 3, 3));  // wider than the range: the step stays
    double step = 0;
    int minor = 0, place = 0;
    WGGetAxisTicks(graph, hX, &step, &minor, &place);
    EXPECT_EQ(step, 2.5);
    EXPECT_EQ(minor, 3);
    EXPECT_EQ(place, 3);

    // Steps that are no positive number and negative minor counts are
    // refused with a message, and nothing changes.
    MessageBoxAnswerer answerer(IDYES);
    const double refusedSteps[] = {0, -1, std::nan(""), HUGE_VAL};
    for (double refused : refusedSteps) EXPECT_FALSE(WGChangeAxisTicks(graph, hX, refused, 1, 0)) << refused;
    EXPECT_FALSE(WGChangeAxisTicks(graph, hX, 1, -1, 0));
    EXPECT_EQ(answerer.Boxes().size(), 5u);
    EXPECT_EQ(answerer.Boxes().at(0).text, L"Illegal parameter for WGChangeAxisTicks\nWould you like to continue ?");
    WGGetAxisTicks(graph, hX, &step, &minor, &place);
    EXPECT_EQ(step, 2.5);
    EXPECT_EQ(minor, 3);
}

TEST_F(Axes, WrongObjectsAndEqualEndsAreReported) {
    MakeAxes(0, 0, 10, 8);
    MessageBoxAnswerer answerer(IDYES);
    EXPECT_FALSE(WGChangeAxisRange(graph, hX, 3, 3, FALSE));
    EXPECT_EQ(answerer.Boxes().at(0).text, L"Illegal parameter for WGChangeAxisRange\nWould you like to continue ?");
    EXPECT_EQ(WGGetAxisScale(graph, 17), -1);
    EXPECT_EQ(answerer.Boxes().at(1).text, L"Bad object handle\nWould you like to continue ?");
    WGDrawGrid(graph, 19, 0);
    EXPECT_EQ(answerer.Boxes().at(2).text, L"Axes not defined\nWould you like to continue ?");
    double x1 = 0;
    EXPECT_TRUE(WGGetAxisPhysicalScale(graph, hY, &x1, nullptr, nullptr, nullptr));
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(answerer.Boxes().size(), 3u);
    double px = -1;
    EXPECT_FALSE(WGGetMousePos(graph, graph->nObjSlots + 1, hY, &px, nullptr));
    EXPECT_EQ(px, -1);
    ASSERT_EQ(answerer.Boxes().size(), 4u);
    EXPECT_EQ(answerer.Boxes()[3].text, L"Bad object handle\nWould you like to continue ?");
    // Changing a wrong object's axis attributes names its type.
    ObjDesc* notAnAxis = GetObjDesc(graph, hX, nullptr);
    notAnAxis->nType = 4;  // a line
    EXPECT_FALSE(WGChangeAxisIntercept(graph, hX, 1, FALSE));
    notAnAxis->nType = 10;
    EXPECT_EQ(answerer.Boxes().at(4).text, L"Illegal editing function for LINE\nWould you like to continue ?");
}

TEST_F(Axes, ChangesReachTheCrossingAxis) {
    MakeAxes(0, 0, 10, 8);
    ASSERT_TRUE(WGChangeAxisRange(graph, hX, 0, 20, FALSE));
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    WGGetAxisPhysicalScale(graph, hY, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 20);
    int lx = 0;
    WGPhysicalUnitsToLogicalUnits(graph, hX, 0, 5, 0, &lx, nullptr);
    EXPECT_EQ(lx, L + 1300);

    ASSERT_TRUE(WGChangeAxisRange(graph, hX, 0.5, 250, FALSE));
    ASSERT_TRUE(WGChangeAxisScale(graph, hX, 1, FALSE));
    WGGetAxisPhysicalScale(graph, hY, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0.1);  // the crossing range is now the decade range
    EXPECT_EQ(x2, 1000);
    EXPECT_EQ(reinterpret_cast<AxisDesc*>(GetObjDesc(graph, hY, nullptr))->bCrossLog, TRUE);
}

TEST_F(Axes, ATemporaryCopyReachesTheOthersOnlyWhenCommitted) {
    MakeAxes(0, 0, 10, 8);
    ASSERT_EQ(WGDuplicateObject(graph, hX), LMC32_TEMP_OBJECT);
    ASSERT_TRUE(WGChangeAxisRange(graph, LMC32_TEMP_OBJECT, 0, 30, FALSE));
    ASSERT_TRUE(WGChangeAxisRange(graph, LMC32_TEMP_OBJECT, 5, 5, FALSE));  // equal ends pass on the copy
    ASSERT_TRUE(WGChangeAxisRange(graph, LMC32_TEMP_OBJECT, 0, 30, FALSE));
    double x1 = 0, x2 = 0;
    WGGetAxisPhysicalScale(graph, hY, &x1, nullptr, &x2, nullptr);
    EXPECT_EQ(x2, 10);  // the copy is never propagated
    ASSERT_TRUE(WGObjUpdate(graph, hX, LMC32_TEMP_OBJECT));
    double low = 0, high = 0;
    WGGetAxisRange(graph, hX, &low, &high, nullptr);
    EXPECT_EQ(high, 30);
    WGGetAxisPhysicalScale(graph, hY, &x1, nullptr, &x2, nullptr);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 30);
}

TEST_F(Axes, RestoringKeptStatesGivesBackScaleTicksAndGridsOnly) {
    MakeAxes(0, 0, 10, 8);
    ASSERT_TRUE(WGChangeAxisTicks(graph, hX, 2, 1, 0));
    WGSaveAxesState(graph);
    ASSERT_NE(graph->hSavedXAxes[0], nullptr);
    ASSERT_NE(graph->hSavedYAxes[0], nullptr);
    EXPECT_EQ(graph->hSavedXAxes[1], nullptr);

    auto* axis = reinterpret_cast<AxisDesc*>(GetObjDesc(graph, hX, nullptr));
    const LMDRAWPROC draw = axis->Obj.pfnDraw;
    WGChangeAxisRange(graph, hX, -50, 50, FALSE);
    WGChangeAxisTicks(graph, hX, 25, 4, 3);
    WGToggleGrid(graph, hX, 2, TRUE);
    WGSetObjUserID(graph, hX, 4711);
    WGShowObject(graph, hX, FALSE);

    WGRestoreAxesState(graph);
    double low = 0, high = 0, step = 0;
    int minor = 0, place = 0;
    WGGetAxisRange(graph, hX, &low, &high, nullptr);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 10);
    WGGetAxisTicks(graph, hX, &step, &minor, &place);
    EXPECT_EQ(step, 2);
    EXPECT_EQ(minor, 1);
    EXPECT_EQ(place, 0);
    BOOL major = TRUE, minorGrid = TRUE;
    WGGetGrid(graph, hX, &major, &minorGrid, nullptr, nullptr);
    EXPECT_FALSE(major);
    EXPECT_FALSE(minorGrid);
    // The record's identity stays: user ID, visibility, draw function.
    EXPECT_EQ(WGGetObjUserID(graph, hX), 4711);
    EXPECT_FALSE(axis->Obj.bVisible);
    EXPECT_EQ(axis->Obj.pfnDraw, draw);
    // And the crossing axis follows the restored range.
    double x1 = 0, x2 = 0;
    WGGetAxisPhysicalScale(graph, hY, &x1, nullptr, &x2, nullptr);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 10);
}

// X over 0..10 (520 units per unit) with ticks every 0.4 (majors every 2),
// Y over 0..8 with ticks every 1 (majors every 2); dotted major grid lines
// of the X axis in palette colour 4.
TEST_F(Axes, DrawnAxesTicksAndGridsHaveExactGeometry) {
    MakeAxes(0, 0, 10, 8);
    ASSERT_TRUE(WGChangeAxisTicks(graph, hX, 2, 4, 0));
    ASSERT_TRUE(WGChangeAxisTicks(graph, hY, 2, 1, 1));
    ASSERT_TRUE(WGChangeGrid(graph, hX, 0, PS_DOT, 1, 4));
    ASSERT_TRUE(WGToggleGrid(graph, hX, 0, TRUE));
    WGUpdatePage(page);

    // Tick lengths: 4 and 2 pixels of 13 units, one pixel more for a
    // one-pixel axis pen.
    const LONG major = 4 * 13 + 13, minor = 2 * 13 + 13;
    std::vector<EmfShape> expected{Fill({0, 0, 6500, 5200}, kWhite),
                                   PlotBackground({L, T, R + 13, B + 13}, kPlotColor)};
    // Grid lines at the major ticks but the one at the tick origin on the
    // start edge.
    for (LONG x = L + 1040; x <= R; x += 1040) expected.push_back(Line(x, T, x, B, PS_DOT, 0x000080));
    expected.push_back(Line(L, B, R, B));
    for (int k = 0; k <= 25; ++k) {
        const LONG x = L + 208 * k;
        expected.push_back(Line(x, B, x, B + (k % 5 == 0 ? major : minor)));
    }
    expected.push_back(Line(L, B, L, T));
    for (int k = 0; k <= 8; ++k) {
        const LONG y = B - 520 * k;
        expected.push_back(Line(L - (k % 2 == 0 ? major : minor), y, L, y));
    }
    EXPECT_EQ(PageShapes(), expected);

    auto* x = reinterpret_cast<AxisDesc*>(GetObjDesc(graph, hX, nullptr));
    EXPECT_EQ(x->nTicks, 5);
    EXPECT_EQ(x->dFirstTick, 0);
    EXPECT_EQ(x->Obj.rcObj.left, L);
    EXPECT_EQ(x->Obj.rcObj.right, R);
    EXPECT_EQ(x->Obj.rcObj.top, B);
    EXPECT_EQ(x->Obj.rcObj.bottom, B + major);
}

TEST_F(Axes, LogarithmicAxisHasDecadeTicks) {
    MakeAxes(1, 0, 1000, 8, 1, 2);
    WGChangeAxisTicks(graph, hY, 8, 0, 1);
    WGUpdatePage(page);
    std::vector<EmfShape> shapes = PageShapes();
    // After the two backgrounds: the X axis line, then its ticks.
    ASSERT_GE(shapes.size(), 3u + 28u);
    EXPECT_EQ(shapes[2], Line(L, B, R, B));
    const double decade = 5200.0 / 3;
    std::vector<LONG> want;
    for (int j = 0; j < 3; ++j) {
        want.push_back(static_cast<LONG>(std::lround(L + j * decade)));
        for (int k = 2; k <= 9; ++k) want.push_back(static_cast<LONG>(std::lround(L + (j + std::log10(k)) * decade)));
    }
    want.push_back(R);
    for (size_t i = 0; i < want.size(); ++i) {
        const bool majorTick = i % 9 == 0;
        EXPECT_EQ(shapes[3 + i], Line(want[i], B, want[i], B + (majorTick ? 65 : 39))) << i;
    }
}

TEST_F(Axes, TinyTickStepsStillDrawAFewTicks) {
    MakeAxes(0, 0, 10, 8);
    ASSERT_TRUE(WGChangeAxisTicks(graph, hX, 1e-300, 4, 0));
    WGUpdatePage(page);
    const std::vector<EmfShape> shapes = PageShapes();
    EXPECT_LT(shapes.size(), 100u);
    double step = 0;
    WGGetAxisTicks(graph, hX, &step, nullptr, nullptr);
    EXPECT_EQ(step, 10.0 / 6);  // the step an over-dense axis falls back to
}

TEST_F(Axes, HugeTickSizesAreClampedNotWrapped) {
    MakeAxes(0, 0, 10, 8);
    WGSetGraphTickSize(graph, 0x7fffffff, -5);
    int major = 0, minor = 0;
    WGGetGraphTickSize(graph, &major, &minor);
    EXPECT_EQ(major, 0x7fffffff);
    WGUpdatePage(page);
    PageShapes();
    const auto* x = reinterpret_cast<const AxisDesc*>(GetObjDesc(graph, hX, nullptr));
    EXPECT_EQ(x->Obj.rcObj.top, B);
    EXPECT_EQ(x->Obj.rcObj.bottom, 2147483647);
}

TEST_F(Axes, PlotAreaOfZeroWidthPaintsNoPlotBackground) {
    ASSERT_TRUE(WGSetPlotArea(graph, nullptr, 0.5, 0.1, 0.5, 0.9, static_cast<int>(kPlotColor)));
    WGUpdatePage(page);
    EXPECT_EQ(PageShapes(), (std::vector<EmfShape>{Fill({0, 0, 6500, 5200}, kWhite)}));
    // After building, the plot area no longer changes; the call repaints.
    EXPECT_TRUE(WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, 3));
    EXPECT_EQ(graph->rcPlot.left, graph->rcPlot.right);
}

TEST_F(Axes, ScaleOfThePlotArea) {
    EXPECT_TRUE(WGScalePlotArea(graph, 0.5, -3, 250, 50));
    EXPECT_EQ(graph->dX1, 0.5);
    EXPECT_EQ(graph->dWX1, 0.1);
    EXPECT_EQ(graph->dWX2, 1000);
    EXPECT_EQ(graph->dWY1, 0.01);
    EXPECT_EQ(graph->dWY2, 100);
    double a = -5, b = -1;
    ScaleLog(&a, &b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(Axes, PixelHelpers) {
    HDC dc = GetDC(graph->hWnd);
    MapGraph(graph, dc);
    int x = 20, y = 30;
    WGExactPixel(dc, &x, &y);
    EXPECT_EQ(x, 26);  // 20 units are 2 pixels
    EXPECT_EQ(y, 26);
    int size = 26, half = -1;
    EXPECT_EQ(OddPixel(dc, &size, &half, 1), 3);  // 2 pixels become 3
    EXPECT_EQ(size, 39);
    EXPECT_EQ(half, 13);
    size = 39;
    EXPECT_EQ(OddPixel(dc, &size, nullptr, 0), 3);
    int px = 0, py = 0;
    GetAbsPix(graph, &px, &py);
    EXPECT_EQ(px, 13);
    EXPECT_EQ(py, 13);
    const int ppi = GetDevDesc()->nScreenPpiY;
    EXPECT_EQ(PointsToLogSize(graph, dc, 72), ppi * 13);
    ReleaseDC(graph->hWnd, dc);
}

}  // namespace
