// Line, scatter and marker plots, checked on the figures an enhanced
// metafile of the page records: exact vertices, marker shapes and colours.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/emf_plot_records.h"
#include "tests/host_window.h"
#include "lmc32.h"
#include "tests/page_metafile.h"
#include "tests/message_box_answerer.h"
#include "plots/win/curve_record.h"

namespace {

// This colour is distinct from every drawn colour, so Figures can recognise and drop the plot
// area's background rectangle by its brush.
constexpr COLORREF kPlotBack = RGB(250, 250, 235);
constexpr COLORREF kPen = RGB(200, 30, 40);
constexpr COLORREF kMarker = RGB(20, 90, 200);

// One graph filling a page of 1000 x 800 pixels (13 logical units to the
// pixel); the plot area from (1300, 1040) to (11700, 9360) shows x 0..10
// (1040 units each) and y 0..10 (832 units each, upwards).
class LinePlots : public ::testing::Test {
protected:
    // The page is a child of the host window, 1000 x 800 pixels.
    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), host.window);
        page = WGCreatePage(L"plots", host.window, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 2, 0, 0, 1000, 800);
        ASSERT_NE(page, nullptr);
        NewGraph();
    }

    // A graph that is still building, in place of the one before.
    void NewGraph() {
        // Deleting the old graph keeps a single graph on the page, so Figures sees only the
        // current plot.
        if (graph) WGDeleteGraph(graph);
        page->bBuilt = FALSE;
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, 15, -1, 0);
        ASSERT_NE(graph, nullptr);
        // 0.1..0.9 of 13000 x 10400 logical units gives the plot area (1300, 1040)..(11700, 9360)
        // that At assumes.
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, static_cast<int>(kPlotBack));
        WGScalePlotArea(graph, 0, 0, 10, 10);
        WGSetLineStyle(graph, nullptr, PS_SOLID, 1, static_cast<int>(kPen));
    }
    // The page is closed before every data set is freed, while its plots still refer to them.
    void TearDown() override {
        WGClosePage(page);
        FreeAllDataSets(FALSE);
    }

    // Gives the logical position of a data point, truncated toward zero. For example, At(2, 5) =
    // (1300 + 2080, 9360 - 4160) = (3380, 5200).
    static POINT At(double x, double y) {
        return {static_cast<LONG>(1300 + x * 1040), static_cast<LONG>(9360 - y * 832)};
    }

    // The vectors are kept in xs and ys because the set only points at their data. Moving a vector
    // keeps its buffer, so the pointers stay valid when xs and ys grow.
    int DataSet(std::vector<double> x, std::vector<double> y) {
        xs.push_back(std::move(x));
        ys.push_back(std::move(y));
        return WGDefineDataSetPtr(nullptr, xs.back().data(), ys.back().data(), static_cast<int>(xs.back().size()));
    }

    // The figures of the plots: the plot area's own background is left out.
    std::vector<PlotFigure> Figures() {
        std::vector<PlotFigure> figures = lmc32_test::ReadPageMetafile(page, ReadPlotFigures);
        std::erase_if(figures, [](const PlotFigure& f) {
            // Only a kPlotBack rectangle starting at the plot's left edge, x = 1300, is dropped.
            // Other figures filled in kPlotBack, such as hollow markers, start elsewhere and are
            // kept.
            return f.kind == PlotFigure::Kind::Rectangle && f.brush == kPlotBack && f.points[0].x == 1300;
        });
        return figures;
    }

    // Gives the curve description behind a plot handle, for checks of its cache and converted
    // sizes.
    lmc32::CurveDesc& Curve(int handle) { return *reinterpret_cast<lmc32::CurveDesc*>(GetObjDesc(graph, handle, nullptr)); }

    // The host is declared before page and graph, so it exists before SetUp runs and is destroyed
    // only after TearDown.
    lmc32_test::HostWindow host{L"Lmc32PlotHost"};
    MessageBoxAnswerer answerer{IDYES};
    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
    std::vector<std::vector<double>> xs, ys;
};

TEST_F(LinePlots, ALineIsOnePolylineThroughItsPoints) {
    const int h = WGLinePlot(graph, nullptr, DataSet({0, 2, 5, 10}, {0, 5, 2.5, 10}), 0, 0);
    // The first object on a new graph gets handle 1; type 3 is a plain line.
    ASSERT_EQ(h, 1);
    EXPECT_EQ(WGGetPlotType(graph, h), 3);
    // Four data points give exactly four vertices, in data order.
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline({At(0, 0), At(2, 5), At(5, 2.5), At(10, 10)}, kPen)}));
}

TEST_F(LinePlots, RecomputingAGraphRecomputesEveryPlotOfThePageThatShowsTheSameData) {
    // The shared set is shown by graph and same; the own set is shown only by other.
    const int shared = DataSet({0, 5, 10}, {1, 2, 3});
    const int own = DataSet({0, 10}, {5, 5});
    const int h = WGLinePlot(graph, nullptr, shared, 0, 0);
    GrDesc* same = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, 15, -1, 0);
    GrDesc* other = WGCreateGraph(page, nullptr, 0.5, 0.5, 1.0, 1.0, 15, -1, 0);
    ASSERT_TRUE(same && other);
    WGScalePlotArea(same, 0, 0, 10, 10);
    WGScalePlotArea(other, 0, 0, 10, 10);
    const int hSame = WGLinePlot(same, nullptr, shared, 0, 0);
    const int hOther = WGLinePlot(other, nullptr, own, 0, 0);
    WGUpdatePage(page);
    // Painting each window fills every plot's point cache, which is checked as non-null below.
    UpdateWindow(page->hWnd);
    for (HWND w : {graph->hWnd, same->hWnd, other->hWnd}) UpdateWindow(w);
    auto cache = [](GrDesc* g, int handle) {
        return reinterpret_cast<lmc32::CurveDesc*>(GetObjDesc(g, handle, nullptr))->hCalc;
    };
    ASSERT_NE(cache(graph, h), nullptr);
    ASSERT_NE(cache(same, hSame), nullptr);
    ASSERT_NE(cache(other, hOther), nullptr);
    // Recomputing graph drops the caches of every plot that shows shared, including the one on
    // same, whose window is also invalidated. The cache on other, which shows different data,
    // survives.
    WGRedrawGraph(graph, TRUE);
    EXPECT_EQ(cache(graph, h), nullptr);
    EXPECT_EQ(cache(same, hSame), nullptr);
    EXPECT_TRUE(GetUpdateRect(same->hWnd, nullptr, FALSE));  // and repainted
    EXPECT_NE(cache(other, hOther), nullptr);
}

TEST_F(LinePlots, MissingValuesAreLeftOutAndExcludedPointsBreakTheLine) {
    const double nan = std::nan("");
    // Point 1 is not a number and point 3 is 1e20. Both are left out while the line runs straight
    // on from 0 to 2 and from 2 to 4.
    const int set = DataSet({0, 1, 2, 3, 4, 5, 6, 7}, {1, nan, 3, 1e20, 5, 6, 7, 8});
    WGLinePlot(graph, nullptr, set, 0, 0);
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline(
                             {At(0, 1), At(2, 3), At(4, 5), At(5, 6), At(6, 7), At(7, 8)}, kPen)}))
        << "not-a-number and 1e20 are skipped without a break";
    page->bBuilt = TRUE;
    // Excluding point 5 (x = 5) breaks the line there, so no segment enters or leaves it.
    WGMarkDataPoint(set, 5, TRUE);
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline({At(0, 1), At(2, 3), At(4, 5)}, kPen),
                                                  Polyline({At(6, 7), At(7, 8)}, kPen)}));
}

TEST_F(LinePlots, StepModesPutCornersBetweenPoints) {
    const int set = DataSet({1, 3, 6}, {2, 8, 4});
    // Step mode 1 goes vertically first at each point and then across; mode 2 goes across first.
    const int vertical = WGLinePlotEx(graph, nullptr, set, 0, 1);
    const int horizontal = WGLinePlotEx(graph, nullptr, set, 0, 2);
    const int none = WGLinePlotEx(graph, nullptr, set, 0, 3);
    EXPECT_EQ(WGGetLineStep(graph, vertical), 1);
    EXPECT_EQ(WGGetLineStep(graph, none), 3);
    // Mode 1 rises at x = 1 to 8 before moving across, while mode 2 moves across at y = 2 before
    // rising at x = 3. Mode 3 adds no figure.
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{
                             Polyline({At(1, 2), At(1, 8), At(3, 8), At(3, 4), At(6, 4)}, kPen),
                             Polyline({At(1, 2), At(3, 2), At(3, 8), At(6, 8), At(6, 4)}, kPen),
                         }))
        << "step mode 3 draws no connecting lines";
    (void)horizontal;
}

TEST_F(LinePlots, FilledLinesCloseAlongTheBaseLine) {
    const int set = DataSet({1, 3, 6}, {2, 8, 4});
    WGLinePlot(graph, nullptr, set, 1, 0);
    WGLinePlotEx(graph, nullptr, set, 1, 2);
    // y = 0 is the bottom of the plot area, logical 9360. Both fills close there, from the last
    // point's x back to the first's.
    const POINT base1{At(1, 0).x, 9360}, base6{At(6, 0).x, 9360};
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{
                             Polygon({At(1, 2), At(3, 8), At(6, 4), base6, base1}, kPen, kPen),
                             Polygon({At(1, 2), At(3, 2), At(3, 8), At(6, 8), At(6, 4), base6, base1}, kPen, kPen),
                         }));
}

// The marker half sizes in a metafile: a = (size - pen) / 2, b = size - a;
// triangles b = 0.73 a; the diamond a = half of 1.4 size.
struct Halves {
    int a, b;
};
// Worked example: size 30 and pen 2 give a = 14 and b = 16. A triangle then has b = int(14 × 0.73)
// = 10, and a diamond has a = 7 × 30 / 5 / 2 = 21 in integer arithmetic.
Halves HalfSizes(int type, int size, int pen) {
    Halves h{(size - pen) / 2, 0};
    h.b = size - h.a;
    if (type == 2 || type == 3) h.b = static_cast<int>(h.a * 0.73);
    if (type == 7) h.a = 7 * size / 5 / 2;
    return h;
}

// Builds the expected figures of one marker centred at c; types without a case, such as 0, 10 and
// 11, expect nothing.
std::vector<PlotFigure> Marker(int type, POINT c, Halves h, COLORREF color, COLORREF fill) {
    const LONG x = c.x, y = c.y, a = h.a, b = h.b;
    auto line = [&](LONG x2, LONG y2) { return Polyline({{x, y}, {x2, y2}}, color); };
    switch (type) {
        // Type 1 is four strokes from the centre to the corners, an X.
        case 1: return {line(x - b, y - b), line(x + b, y - b), line(x + b, y + b), line(x - b, y + b)};
        // Types 2 and 3 are triangles pointing up and down, since logical y grows downward here.
        case 2: return {Polygon({{x - a, y + b}, {x, y - a}, {x + a, y + b}}, color, fill)};
        case 3: return {Polygon({{x, y + a}, {x - a, y - b}, {x + a, y - b}}, color, fill)};
        case 4: return {Box({x - a, y - a, x + b, y + b}, color, fill)};
        case 5: return {Polyline({{x - a, y}, {x + b, y}}, color), Polyline({{x, y - a}, {x, y + b}}, color)};
        // Type 6 is a horizontal bar plus six strokes from the centre: up, down and to the four
        // corners.
        case 6:
            return {Polyline({{x - a, y}, {x + b, y}}, color), line(x, y - b), line(x, y + b), line(x - b, y - b),
                    line(x + b, y - b), line(x + b, y + b), line(x - b, y + b)};
        case 7: return {Polygon({{x - a, y}, {x, y + a}, {x + a, y}, {x, y - a}}, color, fill)};
        case 8: return {Oval({x - a, y - a, x + b, y + b}, color, fill)};
        case 9: return {Pixel({x, y}, color)};
        default: return {};
    }
}

TEST_F(LinePlots, EveryMarkerTypeHasItsShape) {
    const int set = DataSet({2, 7}, {3, 6});
    // Every type from 0 to 11 is tried with both fill settings. Each runs on a fresh graph, so
    // only its two markers are recorded.
    for (int type = 0; type <= 11; ++type) {
        for (int fill : {0, 1}) {
            NewGraph();
            const int h = WGScatterPlot(graph, nullptr, set, type, static_cast<int>(kMarker), 6, fill, 0);
            ASSERT_NE(h, 0);
            const lmc32::CurveDesc& curve = Curve(h);
            ASSERT_GT(curve.nMarkLog, 0);
            // The half sizes come from the curve's marker size, already converted to logical
            // units, and its pen width.
            const Halves halves = HalfSizes(type, curve.nMarkLog, curve.Obj.Line.nWidthX);
            // Fill 0 expects the marker colour as the brush; fill 1 expects the plot background,
            // which gives a hollow marker.
            const COLORREF brush = fill == 0 ? kMarker : kPlotBack;
            std::vector<PlotFigure> expected = Marker(type, At(2, 3), halves, kMarker, brush);
            const std::vector<PlotFigure> second = Marker(type, At(7, 6), halves, kMarker, brush);
            expected.insert(expected.end(), second.begin(), second.end());
            EXPECT_EQ(Figures(), expected) << "marker type " << type << " fill " << fill;
        }
    }
}

TEST_F(LinePlots, MarkersStayOnTheirDataPointsAfterASkippedPoint) {
    const double nan = std::nan("");
    // Point 0 is missing, so a count that skipped it would shift every marker.
    const int set = DataSet({0, 1, 2, 3, 4, 5, 6, 7, 8}, {nan, 1, 1, 1, 1, 1, 1, 1, 1});
    const int h = WGScatterPlot(graph, nullptr, set, 9, static_cast<int>(kMarker), 6, 0, 0);
    // Start 1 and step 3 mark data points 1, 4 and 7, counted by data index.
    ASSERT_TRUE(WGChangeMarkerSkip(graph, h, 1, 3));
    WGMarkDataPoint(set, 7, TRUE);
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Pixel(At(1, 1), kMarker), Pixel(At(4, 1), kMarker)}))
        << "points 1, 4 and 7 are marked; 7 is excluded";
    int start = 0, step = 0;
    // A negative start and a zero step are read back as start 0 and step 1.
    WGChangeMarkerSkip(graph, h, -5, 0);
    WGGetMarkerSkip(graph, h, &start, &step);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(step, 1);
}

TEST_F(LinePlots, DropLinesRunToTheBaseLine) {
    // The last argument, 1, asks for drop lines, as WGGetMarkerDrop then reports.
    const int h = WGScatterPlot(graph, nullptr, DataSet({4}, {5}), 9, static_cast<int>(kMarker), 6, 0, 1);
    EXPECT_EQ(WGGetMarkerDrop(graph, h), 1);
    // The drop line runs from the point down to 9360, the base line, and is drawn before the
    // marker.
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline({At(4, 5), {At(4, 5).x, 9360}}, kMarker),
                                                  Pixel(At(4, 5), kMarker)}));
}

TEST_F(LinePlots, LineWithMarkersDrawsTheLineThenTheMarkers) {
    const int h = WGLineMarkerPlot(graph, nullptr, DataSet({1, 5}, {1, 5}), 9, static_cast<int>(kMarker), 6, 0);
    // Type 4 is a line with markers; the line comes before the markers.
    EXPECT_EQ(WGGetPlotType(graph, h), 4);
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline({At(1, 1), At(5, 5)}, kPen), Pixel(At(1, 1), kMarker),
                                                  Pixel(At(5, 5), kMarker)}));
}

TEST_F(LinePlots, PerPointColoursFollowTheDataIndexOfEachSegmentsStart) {
    const double nan = std::nan("");
    const int set = DataSet({0, 1, 2, 3}, {1, nan, 2, 3});
    const int h = WGLinePlot(graph, nullptr, set, 0, 0);
    const COLORREF colours[] = {RGB(101, 0, 0), RGB(102, 0, 0), RGB(103, 0, 0), RGB(104, 0, 0)};
    // One colour is set per data point, and index 2 is then changed on its own.
    ASSERT_TRUE(WGSetMultiColors(graph, h, TRUE, colours));
    ASSERT_TRUE(WGChangeSingleColor(graph, h, static_cast<int>(RGB(9, 9, 9)), 2));
    EXPECT_EQ(WGGetSingleColor(graph, h, 2), static_cast<int>(RGB(9, 9, 9)));
    // A segment takes the colour of its starting point. The segment from 0 to 2 skips missing
    // point 1 and uses colour 0; the segment from 2 to 3 uses the changed colour 2. Colours 1 and
    // 3 go unused.
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline({At(0, 1), At(2, 2)}, RGB(101, 0, 0)),
                                                  Polyline({At(2, 2), At(3, 3)}, RGB(9, 9, 9))}));
    // Indexes outside 0..3 of the four-point set fail with error 30.
    for (int outside : {-1, 4, 1000000}) {
        EXPECT_FALSE(WGChangeSingleColor(graph, h, 0, outside)) << outside;
        EXPECT_EQ(WGGetLastError(), 30);
    }
}

TEST_F(LinePlots, PointsBeyondTheColourListTakeTheLineColour) {
    std::vector<double> x{0, 1, 2, 3}, y{1, 2, 3, 4};
    // At first the set covers only the first two points of the arrays, so the colour list has two
    // entries.
    const int set = WGDefineDataSetPtr(nullptr, x.data(), y.data(), 2);
    const int h = WGLinePlot(graph, nullptr, set, 0, 0);
    const COLORREF colours[] = {RGB(101, 0, 0), RGB(102, 0, 0)};
    ASSERT_TRUE(WGSetMultiColors(graph, h, TRUE, colours));
    // The host redefines the data set over more of its arrays.
    WGFreeDataSet(set, FALSE);
    // Freeing and redefining over the same arrays gives back the same handle, now with four
    // points.
    ASSERT_EQ(WGDefineDataSetPtr(nullptr, x.data(), y.data(), 4), set);
    // Segments starting at points 0 and 1 take their colours from the list; the one starting at
    // point 2 lies beyond the list and uses kPen.
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline({At(0, 1), At(1, 2)}, RGB(101, 0, 0)),
                                                  Polyline({At(1, 2), At(2, 3)}, RGB(102, 0, 0)),
                                                  Polyline({At(2, 3), At(3, 4)}, kPen)}));
}

// A reference spline holds knots x and y, the pixel size it was made for, and the expected y value
// at each x offset in at.
struct SplineCase {
    std::vector<int32_t> x, y;
    int32_t pixel;
    std::vector<int32_t> at;
    std::vector<double> value;
};
#include "plots/spline_reference.inc"

TEST_F(LinePlots, SplineAgreesWithTheReferenceValues) {
    // One physical unit per logical unit: x from the plot's left edge, y
    // down from 9360, so that the logical knots are the reference's.
    WGScalePlotArea(graph, 0, 0, 10400, 8320);
    const SplineCase& c = kSplineCase0;
    // The reference values only hold for a graph of the pixel size the case records.
    ASSERT_EQ(graph->cxPixel, c.pixel);
    std::vector<double> x, y;
    for (size_t i = 0; i < c.x.size(); ++i) {
        x.push_back(c.x[i]);
        // Knot y values are logical distances down from 9360, turned here into data values.
        y.push_back(9360 - c.y[i]);
    }
    // The last argument, 1, turns the spline on.
    const int h = WGLinePlot(graph, nullptr, DataSet(x, y), 0, 1);
    EXPECT_EQ(WGGetSplineFlag(graph, h), 1);
    const std::vector<PlotFigure> figures = Figures();
    ASSERT_EQ(figures.size(), 1u);
    const std::vector<POINT>& drawn = figures[0].points;
    ASSERT_EQ(drawn.size(), c.at.size());
    for (size_t j = 0; j < drawn.size(); ++j) {
        // Output vertices lie at the reference offsets from the plot's left edge, 1300.
        EXPECT_EQ(drawn[j].x, 1300 + c.at[j]);
        EXPECT_NEAR(drawn[j].y, c.value[j], 1.0) << "at " << c.at[j];
        // Where the reference value is fractional, the drawn y must equal its truncation;
        // otherwise it only has to be within one unit.
        if (std::fabs(c.value[j] - std::round(c.value[j])) > 1e-6) {
            EXPECT_EQ(drawn[j].y, static_cast<LONG>(c.value[j])) << "at " << c.at[j];
        }
    }
}

TEST_F(LinePlots, ASplineNeedsGrowingX) {
    // x repeats at 3, so the points are drawn as they are instead of as a spline.
    const int h = WGLinePlot(graph, nullptr, DataSet({1, 3, 3, 6, 8}, {2, 8, 5, 4, 1}), 0, 1);
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{
                             Polyline({At(1, 2), At(3, 8), At(3, 5), At(6, 4), At(8, 1)}, kPen)}))
        << "two points at one x: the points themselves";
    // The spline flag itself stays set; only the drawing falls back.
    EXPECT_EQ(WGGetSplineFlag(graph, h), 1);
}

TEST_F(LinePlots, CachesFollowTheDataSetSize) {
    std::vector<double> x{1, 2, 3, 4}, y{1, 2, 3, 4};
    // The set has two points at first and four after the host redefines it over the same arrays.
    const int set = WGDefineDataSetPtr(nullptr, x.data(), y.data(), 2);
    WGLinePlot(graph, nullptr, set, 0, 0);
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline({At(1, 1), At(2, 2)}, kPen)}));
    // The host redefines the data set over more of its arrays.
    WGFreeDataSet(set, FALSE);
    ASSERT_EQ(WGDefineDataSetPtr(nullptr, x.data(), y.data(), 4), set);
    // The redraw shows all four points, so nothing cached for the two-point set is reused.
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline({At(1, 1), At(2, 2), At(3, 3), At(4, 4)}, kPen)}));
}

// A filled line of `count` points from x = 0 on, y from `low` up, all on
// exact logical positions (x steps of 5/8192 are 0.634765625 units).
struct LongFill {
    std::vector<double> x, y;
    LongFill(int count, double low) {
        for (int i = 0; i < count; ++i) {
            // 5/8192 × 1040 = 0.634765625 logical units per step, so every x lands exactly.
            x.push_back(i * 5.0 / 8192);
            // y climbs in 64 steps of 0.125, each 104 logical units, and then starts again.
            y.push_back(low + 0.125 * (i % 64));
        }
    }
};

TEST_F(LinePlots, AFilledLineOf15000PointsIsDrawnAsBarsOfOnePixelFromThenOn) {
    // 14999 points stay below the limit.
    LongFill below(14999, 0.125);
    WGLinePlot(graph, nullptr, DataSet(below.x, below.y), 1, 0);
    const std::vector<PlotFigure> polygon = Figures();
    ASSERT_EQ(polygon.size(), 1u);
    EXPECT_EQ(polygon[0].kind, PlotFigure::Kind::Polygon) << "below the limit the line is filled as one polygon";

    NewGraph();
    LongFill at(15000, 0.125);
    const int h = WGLinePlot(graph, nullptr, DataSet(at.x, at.y), 1, 0);
    // The plot type still reads 3 until Figures draws the page, after which it reads 6.
    EXPECT_EQ(WGGetPlotType(graph, h), 3) << "a filled line until it is drawn";
    const std::vector<PlotFigure> bars = Figures();
    EXPECT_EQ(WGGetPlotType(graph, h), 6);
    EXPECT_EQ(WGGetAreaColor(graph, h, 0), static_cast<int>(kPen));
    // After the switch to bars, the area colour is the pen colour and the bar width ratio is 0.
    EXPECT_EQ(Curve(h).dBarRel, 0.0);
    // One bar a pixel (13 units) wide centred on each point, from the point
    // down to one pixel below the base line, outlined in its own colour.
    ASSERT_EQ(bars.size(), at.x.size());
    for (size_t i = 0; i < bars.size(); ++i) {
        const POINT p = At(at.x[i], at.y[i]);
        // For the first point, At(0, 0.125) = (1300, 9256), so the box spans 1294..1307 across and
        // 9256..9373 down.
        const PlotFigure expected = Box({p.x - 6, p.y, p.x + 7, 9360 + 13}, kPen, kPen);
        if (bars[i] != expected) {
            ADD_FAILURE() << "bar " << i << " is " << bars[i] << ", not " << expected;
            break;
        }
    }
    // A second draw finds the plot already of type 6 and gives the same bars.
    EXPECT_EQ(Figures().size(), at.x.size()) << "drawn as bars again";
    EXPECT_EQ(WGGetPlotType(graph, h), 6);
}

TEST_F(LinePlots, BarsOfNegativeValuesHangFromTheValueZero) {
    // A y range of -5..5 puts the value 0 at logical 9360 - 5 × 832 = 5200.
    WGScalePlotArea(graph, 0, -5, 10, 5);
    LongFill fill(15000, -3.9375);
    WGLinePlot(graph, nullptr, DataSet(fill.x, fill.y), 1, 0);
    const std::vector<PlotFigure> bars = Figures();
    ASSERT_EQ(bars.size(), fill.x.size());
    const LONG zero = 9360 - 5 * 832;
    // Values run from -3.9375 up to -0.0625 at point 31, then 0.0625 at 32, up to 3.9375 at 63,
    // repeating from 64. Point 14999 is 14999 % 64 = 23, which is -1.0625.
    for (size_t i : {0u, 1u, 31u, 32u, 33u, 63u, 14999u}) {
        const LONG x = static_cast<LONG>(1300 + fill.x[i] * 1040);
        const LONG y = static_cast<LONG>(9360 - (fill.y[i] + 5) * 832);
        // Bars above zero run down to one pixel past zero: point 32 at y = 5148 spans 5148..5213.
        // Bars below zero end at zero: point 31 at y = 5252 spans 5200..5252.
        const LONG end = y < zero ? zero + 13 : zero;
        EXPECT_EQ(bars[i], Box({x - 6, std::min(y, end), x + 7, std::max(y, end)}, kPen, kPen))
            << "bar " << i << " of value " << fill.y[i];
    }
}

TEST_F(LinePlots, HatchedAndMultiColouredBarsOfALongFilledLine) {
    constexpr COLORREF kDark = RGB(10, 10, 10), kLight = RGB(250, 200, 0);
    constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
    LongFill fill(15000, 0.125);
    std::vector<COLORREF> colours;
    // Dark and light colours alternate, one per point.
    for (size_t i = 0; i < fill.x.size(); ++i) colours.push_back(i % 2 ? kLight : kDark);
    const struct {
        SHORT hatch;
        bool multi;
        // The figures of bar i, drawn in colour c.
        std::vector<PlotFigure> (*bar)(RECT box, COLORREF c);
    } cases[] = {
        {-1, false, [](RECT b, COLORREF) { return std::vector{Box(b, kPen, kPen)}; }},
        // The hatch lines over the solid bar: black over a light colour.
        {3, false, [](RECT b, COLORREF) { return std::vector{Box(b, kPen, kPen), Box(b, kPen, kBlack)}; }},
        // Each bar outlined and filled in its point's colour; hatched bars
        // show only their hatch lines.
        {-1, true, [](RECT b, COLORREF c) { return std::vector{Box(b, c, c)}; }},
        {3, true, [](RECT b, COLORREF c) { return std::vector{Box(b, c, c == kDark ? kWhite : kBlack)}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hatch " << c.hatch << (c.multi ? " per-point colours" : ""));
        NewGraph();
        const int h = WGLinePlot(graph, nullptr, DataSet(fill.x, fill.y), 1, 0);
        // Hatch -1 is solid, as the BarBrushes cases show.
        ASSERT_TRUE(WGChangeHatchStyle(graph, h, c.hatch, 0));
        if (c.multi) {
            ASSERT_TRUE(WGSetMultiColors(graph, h, TRUE, colours.data()));
        }
        std::vector<PlotFigure> expected;
        for (size_t i = 0; i < fill.x.size(); ++i) {
            const POINT p = At(fill.x[i], fill.y[i]);
            // Every bar spans its point's x from -6 to +7 units, one pixel, and runs from the
            // point to one pixel below the base line.
            for (PlotFigure& f : c.bar({p.x - 6, p.y, p.x + 7, 9360 + 13}, colours[i])) expected.push_back(f);
        }
        const std::vector<PlotFigure> drawn = Figures();
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i] != expected[i]) {
                ADD_FAILURE() << "figure " << i << " is " << drawn[i] << ", not " << expected[i];
                break;
            }
        }
    }
}

TEST(BarBrushes, HatchesAreWhiteOverDarkAndBlackOverLightColours) {
    HDC dc = CreateCompatibleDC(nullptr);
    const struct {
        int hatch;
        COLORREF color;
        UINT style;
        COLORREF drawn;
    } cases[] = {
        {-1, RGB(10, 20, 30), BS_SOLID, RGB(10, 20, 30)},
        {6, RGB(10, 20, 30), BS_SOLID, RGB(10, 20, 30)},  // no such hatch: solid
        {0, RGB(130, 130, 130), BS_HATCHED, RGB(255, 255, 255)},
        {5, RGB(131, 0, 0), BS_HATCHED, RGB(0, 0, 0)},
        {3, RGB(0, 0, 131), BS_HATCHED, RGB(0, 0, 0)},
        {-1, 1, BS_SOLID, WGGetRGBColor(1)},  // a palette index
    };
    // These cases pin the colour choice: grey 130 gets white hatches, while red 131 and blue 131
    // get black ones.
    for (const auto& c : cases) {
        // The mode is reset to opaque for each case, so the transparent mode checked below must
        // come from CreateBarBrush.
        SetBkMode(dc, OPAQUE);
        HBRUSH brush = CreateBarBrush(dc, c.hatch, c.color);
        ASSERT_NE(brush, nullptr);
        LOGBRUSH drawn{};
        GetObjectW(brush, sizeof drawn, &drawn);
        EXPECT_EQ(drawn.lbStyle, c.style) << c.hatch;
        EXPECT_EQ(drawn.lbColor, c.drawn) << c.hatch;
        if (c.style == BS_HATCHED) {
            // A hatched brush keeps the requested hatch number as its GDI hatch style.
            EXPECT_EQ(drawn.lbHatch, static_cast<ULONG_PTR>(c.hatch));
            EXPECT_EQ(GetBkMode(dc), TRANSPARENT) << "the bar shows between the hatch lines";
        }
        DeleteObject(brush);
    }
    DeleteDC(dc);
}

TEST_F(LinePlots, CurveAttributesGoThroughTheOneLookup) {
    const int h = WGLinePlot(graph, nullptr, DataSet({1, 2}, {1, 2}), 0, 0);
    // Type 8, size 10 and fill 2 are read back in the order type, fill, size.
    EXPECT_TRUE(WGChangeMarkerType(graph, h, 8, 10, 2));
    int type = 0, fill = 0, size = 0;
    EXPECT_TRUE(WGGetMarkerType(graph, h, &type, &fill, &size));
    EXPECT_EQ(type, 8);
    EXPECT_EQ(fill, 2);
    EXPECT_EQ(size, 10);
    // nMarkLog, the size in logical units, is updated by the change itself.
    EXPECT_GT(Curve(h).nMarkLog, 0) << "a new size is converted at once";
    EXPECT_FALSE(WGChangeMarkerName(graph, h, L"x.bmp")) << "only picture markers have files";
    EXPECT_EQ(WGGetLastError(), 29);
    // Object 7 does not exist, so the call fails with error 56.
    EXPECT_FALSE(WGChangeMarkerColor(graph, 7, 3));
    EXPECT_EQ(WGGetLastError(), 56);
    EXPECT_FALSE(WGChangeObjFill(graph, 9, 1)) << "a missing object is not a success";
    // Plot type 10 is refused, while type 5 is accepted.
    EXPECT_FALSE(WGChangePlotType(graph, h, 10));
    EXPECT_TRUE(WGChangePlotType(graph, h, 5));
    EXPECT_EQ(WGGetPlotType(graph, h), 5);
    EXPECT_TRUE(WGChangeLineStep(graph, h, 2));
    EXPECT_TRUE(WGToggleSpline(graph, h, 1));
    // Turning the spline on clears the step mode set just before.
    EXPECT_EQ(WGGetLineStep(graph, h), 0) << "a spline has no steps";
    EXPECT_TRUE(WGChangeHatchStyle(graph, h, 3, 0));
    EXPECT_EQ(WGGetHatchStyle(graph, h, 0), 3);
    EXPECT_TRUE(WGChangeAreaColor(graph, h, 4, 0));
    EXPECT_EQ(WGGetAreaColor(graph, h, 0), 4);
    // Marker type 12 with a file name is refused with error 30.
    EXPECT_EQ(WGScatterPlotEx(graph, nullptr, 1, 12, L"monkey.bmp", 6, 0), 0) << "picture markers are not there yet";
    EXPECT_EQ(WGGetLastError(), 30);
}

TEST_F(LinePlots, PlotsNeedAnOrdinaryDataSet) {
    double x[] = {1, 2}, y[] = {1, 2, 3, 4};
    const int group = WGDefineGroupDataSetPtr(nullptr, x, y, 2, 2);
    // A group data set is refused with error 27 and an unknown set number with error 55; neither
    // leaves an object on the graph.
    EXPECT_EQ(WGLinePlot(graph, nullptr, group, 0, 0), 0);
    EXPECT_EQ(WGGetLastError(), 27);
    EXPECT_EQ(WGLinePlot(graph, nullptr, 1500, 0, 0), 0);
    EXPECT_EQ(WGGetLastError(), 55);
    EXPECT_EQ(graph->nCurObj, 0) << "no object is left behind";
}

TEST_F(LinePlots, PlotsCountTheirUseOfADataSetAndReconnect) {
    const int first = DataSet({1, 2}, {1, 2});
    const int second = DataSet({3, 4}, {3, 4});
    const int h = WGLinePlot(graph, nullptr, first, 0, 0);
    // After reconnecting, the plot draws the second set's points.
    EXPECT_TRUE(WGReconnectDataSet(graph, h, second));
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline({At(3, 3), At(4, 4)}, kPen)}));
    // Set 1700 is unknown, so the call fails with error 55.
    EXPECT_FALSE(WGReconnectDataSet(graph, h, 1700));
    EXPECT_EQ(WGGetLastError(), 55);
}

TEST_F(LinePlots, NearestPointOverTheCurves) {
    WGLinePlot(graph, nullptr, DataSet({1, 2, 3}, {5, 5, 5}), 0, 0);
    const int second = DataSet({2.4, 8}, {1, 1});
    WGLinePlot(graph, nullptr, second, 0, 0);
    double x = 0, y = 0;
    int set = 0, index = -1;
    // From (2.3, 0), the second curve's point (2.4, 1) is nearer than any point of the first curve
    // at y = 5.
    ASSERT_EQ(WGGetNearestPoint(graph, 2.3, 0, 0, &x, &y, &set, &index), 1);
    EXPECT_EQ(set, second);
    EXPECT_EQ(index, 0);
    // From (2.3, 4), the first curve's point (2, 5) is the nearest.
    ASSERT_EQ(WGGetNearestPoint(graph, 2.3, 4, 2, &x, &y, &set, &index), 1);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 5);
}

}  // namespace
