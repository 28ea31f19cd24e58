// Bar plots of curves and groups, checked on the figures an enhanced
// metafile of the page records: exact bar rectangles for every
// justification, subtype and group type, the faces of 3-D bars, hatches,
// outlines and colours.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "lmc32.h"
#include "tests/emf_plot_records.h"
#include "tests/host_window.h"
#include "tests/message_box_answerer.h"
#include "tests/page_metafile.h"

namespace {

// Background of the plot area. Figures drops every rectangle filled with it, so no bar in these
// tests may use this colour.
constexpr COLORREF kPlotBack = RGB(250, 250, 235);
// The lighter fill. The hatch test expects black hatch lines over it and white ones over kDark.
constexpr COLORREF kArea = RGB(40, 120, 200);
constexpr COLORREF kDark = RGB(20, 40, 100);

// One graph filling a page of 1000 x 800 pixels (13 logical units to the
// pixel); the plot area from (1300, 1040) to (11700, 9360) shows x 0..10
// (1040 units each) and y 0..10 (832 units each, upwards). In a metafile
// bars keep their exact logical sizes; a device pixel is 13 units.
constexpr LONG kPlotLeft = 1300, kPlotTop = 1040, kPlotRight = 11700, kPlotBottom = 9360;
// Several expectations place the bottom of a rising bar one kPixel below kPlotBottom.
constexpr LONG kPixel = 13;

// Each test gets a fresh page and an unbuilt graph scaled 0..10 on both axes. It compares the
// figures recorded in the page's metafile with rectangles computed by X and Y. After each read,
// NewGraph must run before the next plot, so that one case's figures never mix with the next.
class BarPlots : public ::testing::Test {
protected:
    void SetUp() override {
        // The library is initialised with the host window before any page exists.
        WGInit(GetModuleHandleW(nullptr), host.window);
        page = WGCreatePage(L"bars", host.window, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 2, 0, 0, 1000, 800);
        ASSERT_NE(page, nullptr);
        NewGraph();
    }

    // A graph that is still building, in place of the one before: reading
    // a page's metafile ends the building of its graphs.
    void NewGraph() {
        // Removing the earlier graph keeps its figures out of the next metafile.
        if (graph) WGDeleteGraph(graph);
        page->bBuilt = FALSE;
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, 15, -1, 0);
        ASSERT_NE(graph, nullptr);
        // A plot area from 0.1 to 0.9 of the page: 0.1 × 13000 = 1300 and 0.9 × 10400 = 9360 give
        // the kPlot constants.
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, static_cast<int>(kPlotBack));
        WGScalePlotArea(graph, 0, 0, 10, 10);
        WGSetLineStyle(graph, nullptr, PS_SOLID, 1, 0);
    }
    void TearDown() override {
        // The data sets are freed only after the page that plotted them is closed.
        WGClosePage(page);
        FreeAllDataSets(FALSE);
    }

    // Worked example: X(2) = 1300 + 2 × 1040 = 3380 and Y(5) = 9360 − 5 × 832 = 5200. The cast
    // truncates fractional positions.
    static LONG X(double x) { return static_cast<LONG>(kPlotLeft + x * 1040); }
    static LONG Y(double y) { return static_cast<LONG>(kPlotBottom - y * 832); }

    // The library receives pointers to the arrays, so the arrays live in xs and ys for the
    // fixture's lifetime. Growing the outer vector moves the inner vectors, which keeps their
    // buffers in place.
    int DataSet(std::vector<double> x, std::vector<double> y) {
        xs.push_back(std::move(x));
        ys.push_back(std::move(y));
        return WGDefineDataSetPtr(nullptr, xs.back().data(), ys.back().data(), static_cast<int>(xs.back().size()));
    }
    // The members' values are given point by point: {3, 5, 4, 1} with 2 members puts (3, 5) at the
    // first x and (4, 1) at the second, as GroupBarsStandSideBySideOnTheirPoint expects.
    int GroupDataSet(std::vector<double> x, std::vector<double> y, int members) {
        xs.push_back(std::move(x));
        ys.push_back(std::move(y));
        return WGDefineGroupDataSetPtr(nullptr, xs.back().data(), ys.back().data(),
                                       static_cast<int>(xs.back().size()), members);
    }

    // The rectangles and polygons the plots drew (the plot area's own
    // background left out).
    std::vector<PlotFigure> Figures() {
        std::vector<PlotFigure> figures = lmc32_test::ReadPageMetafile(page, ReadPlotFigures);
        // Only rectangles and polygons stay, in recorded order. The tests index them by drawing
        // order.
        std::erase_if(figures, [](const PlotFigure& f) {
            const bool background = f.kind == PlotFigure::Kind::Rectangle && f.brush == kPlotBack;
            const bool figure = f.kind == PlotFigure::Kind::Rectangle || f.kind == PlotFigure::Kind::Polygon;
            return background || !figure;
        });
        return figures;
    }
    std::vector<RECT> Bars(COLORREF brush) {
        std::vector<RECT> bars;
        // Only solid fills of the given colour count, which leaves out hatch overlays and shaded
        // faces. Points 0 and 1 are the top-left and bottom-right corners.
        for (const PlotFigure& f : Figures())
            if (f.kind == PlotFigure::Kind::Rectangle && f.brush == brush && f.brushStyle == BS_SOLID)
                bars.push_back({f.points[0].x, f.points[0].y, f.points[1].x, f.points[1].y});
        return bars;
    }

    lmc32_test::HostWindow host{L"Lmc32BarHost"};
    MessageBoxAnswerer answerer{IDYES};
    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
    std::vector<std::vector<double>> xs, ys;
};

// Writes the rectangles as text in order, so a mismatch prints every rectangle on both sides.
std::string Describe(const std::vector<RECT>& rects) {
    std::string out;
    for (const RECT& r : rects)
        out += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + ") ";
    return out;
}

// Compares through Describe, so the expected rectangles must be listed in drawing order.
#define EXPECT_RECTS(actual, ...) EXPECT_EQ(Describe(actual), Describe(std::vector<RECT>{__VA_ARGS__}))

// Justifications 0 and 1 end the bar at its point, 2 and 4 start it there, and 3 or any unknown
// value centres it. With justification 3 at x = 2 the bar spans 2860 to 3900.
TEST_F(BarPlots, VerticalBarsEndBeginOrCentreAtTheirPointByJustification) {
    // A width of 1 on a range of 10: a tenth of the plot, 1040 units.
    const int set = DataSet({2}, {5});
    const struct {
        SHORT justification;
        LONG left, right;
    } cases[] = {
        {1, X(2) - 1040, X(2)}, {0, X(2) - 1040, X(2)}, {2, X(2), X(2) + 1040},
        {4, X(2), X(2) + 1040}, {3, X(2) - 520, X(2) + 520}, {9, X(2) - 520, X(2) + 520},  // unknown: centred
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.justification);
        // Plot type 6 draws vertical bars here; the tests below use 7 for horizontal bars and 8
        // for 3-D bars.
        const int h = WGBargraph(graph, nullptr, set, 1.0, c.justification, 6, static_cast<int>(kArea), -1, -1);
        ASSERT_NE(h, 0);
        // A bar rising from the base line reaches one pixel below it.
        EXPECT_RECTS(Bars(kArea), {c.left, Y(5), c.right, kPlotBottom + kPixel});
        NewGraph();
    }
}

TEST_F(BarPlots, HorizontalBarsRunFromTheLeftEdgeAcrossTheirPoint) {
    const int set = DataSet({5}, {2});  // value 5 at the category y = 2
    const struct {
        SHORT justification;
        LONG top, bottom;
    } cases[] = {
        {0, Y(2) + kPixel, Y(2) + kPixel + 832},
        {4, Y(2) + 2 * kPixel - 832, Y(2) + 2 * kPixel},
        {3, Y(2) - 832 + 416 + kPixel, Y(2) + 416 + kPixel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.justification);
        const int h = WGBargraph(graph, nullptr, set, 1.0, c.justification, 7, static_cast<int>(kArea), -1, -1);
        ASSERT_NE(h, 0);
        // A horizontal bar starts at the plot's left edge and ends at its value, X(5) = 6500.
        EXPECT_RECTS(Bars(kArea), {kPlotLeft, c.top, X(5), c.bottom});
        NewGraph();
    }
}

TEST_F(BarPlots, NegativeValuesHangFromTheMiddleAndLogarithmicBarsStandOnTheBottom) {
    // The scale −5..5 keeps 832 units per unit and puts zero at the middle, 5200.
    WGScalePlotArea(graph, 0, -5, 10, 5);
    const LONG middle = (kPlotTop + kPlotBottom) / 2;
    WGBargraph(graph, nullptr, DataSet({2, 6}, {-3, 2}), 1.0, 3, 6, static_cast<int>(kArea), -1, -1);
    // The value −3 hangs from 5200 to 7696 with no extra pixel. The value 2 rises from the middle
    // and does get the extra pixel at its base.
    EXPECT_RECTS(Bars(kArea), {X(2) - 520, middle, X(2) + 520, middle + 3 * 832},
                 {X(6) - 520, middle - 2 * 832, X(6) + 520, middle + kPixel});
}

TEST_F(BarPlots, ThreeDBarsAddTheirTopAndSideInTheShadeColour) {
    WGBargraph(graph, nullptr, DataSet({2}, {5}), 1.0, 3, 8, static_cast<int>(kArea), 2, -1);
    const std::vector<PlotFigure> figures = Figures();
    ASSERT_EQ(figures.size(), 2u) << "front and faces; a 3-D bar has no hatch";
    // The depth d is a quarter of the bar's width: 1040 / 4 = 260. Here l = 2860, t = 5200, r =
    // 3900 and b = 9373.
    const LONG l = X(2) - 520, t = Y(5), r = X(2) + 520, b = kPlotBottom + kPixel, d = 1040 / 4;
    EXPECT_EQ(figures[0], Box({l, t, r, b}, 0, kArea));
    const LONG R = r - kPixel, B = b - kPixel;
    EXPECT_EQ(figures[1].kind, PlotFigure::Kind::Polygon);
    EXPECT_EQ(figures[1].brush, WGCreateShadeColor(kArea));
    // The face polygon climbs from the front's top-left by d, crosses to the right, runs down the
    // side, and returns to (R, B), one pixel inside the front's bottom-right corner.
    const std::vector<POINT> faces = {{l, t}, {l + d, t - d}, {R + d, t - d}, {R + d, B - d}, {R, B}, {R, t}};
    ASSERT_EQ(figures[1].points.size(), faces.size());
    for (size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(figures[1].points[i].x, faces[i].x) << i;
        EXPECT_EQ(figures[1].points[i].y, faces[i].y) << i;
    }
}

TEST_F(BarPlots, HatchesGoOverTheFillInLinesThatStayVisible) {
    const int set = DataSet({2}, {5});
    const struct {
        int hatch;
        COLORREF area;
        bool hatched;
        COLORREF lines;
    } cases[] = {
        {2, kArea, true, RGB(0, 0, 0)},     // light: black lines
        {4, kDark, true, RGB(255, 255, 255)},  // dark: white lines
        {7, kArea, false, 0},               // not a hatch style: solid
        {-1, kArea, false, 0},
    };
    // Style 7 is not accepted as a hatch, and like −1 it gives a single solid figure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hatch);
        const int h = WGBargraph(graph, nullptr, set, 1.0, 3, 6, static_cast<int>(c.area), c.hatch, -1);
        const std::vector<PlotFigure> figures = Figures();
        ASSERT_EQ(figures.size(), c.hatched ? 2u : 1u);
        EXPECT_EQ(figures[0].brush, c.area);
        if (c.hatched) {
            EXPECT_EQ(figures[1].brushStyle, static_cast<UINT>(BS_HATCHED));
            EXPECT_EQ(figures[1].hatch, c.hatch);
            EXPECT_EQ(figures[1].brush, c.lines);
            EXPECT_EQ(Box({figures[1].points[0].x, figures[1].points[0].y, figures[1].points[1].x,
                           figures[1].points[1].y}, 0, 0).points.size(), 2u);
            // The hatch overlay shares the fill's left edge and its bottom.
            EXPECT_EQ(figures[1].points[0].x, figures[0].points[0].x);
            EXPECT_EQ(figures[1].points[1].y, figures[0].points[1].y);
        }
        // When no hatch is drawn, the stored hatch style reads −1.
        EXPECT_EQ(WGGetHatchStyle(graph, h, 0), c.hatched ? c.hatch : -1);
        NewGraph();
    }
}

TEST_F(BarPlots, EachBarTakesItsPointsColourAndAHatchedOneShowsOnlyItsLines) {
    const int set = DataSet({2, 4, 6}, {3, 5, 7});
    const COLORREF colors[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};
    const int flat = WGBargraph(graph, nullptr, set, 1.0, 3, 6, static_cast<int>(kArea), -1, -1);
    // Bar i takes colors[i], in the order of the points.
    ASSERT_TRUE(WGSetMultiColors(graph, flat, TRUE, colors));
    std::vector<PlotFigure> figures = Figures();
    ASSERT_EQ(figures.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(figures[i].brush, colors[i]) << i;

    NewGraph();
    // A 3-D bar with hatch 1: each front is recorded only as a hatched overlay, followed by its
    // face polygon shaded from that bar's colour.
    const int shaded = WGBargraph(graph, nullptr, set, 1.0, 3, 8, static_cast<int>(kArea), 1, -1);
    ASSERT_TRUE(WGSetMultiColors(graph, shaded, TRUE, colors));
    figures = Figures();
    ASSERT_EQ(figures.size(), 6u) << "front and faces of each bar";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(figures[2 * i].brushStyle, static_cast<UINT>(BS_HATCHED)) << i;
        EXPECT_EQ(figures[2 * i + 1].brush, WGCreateShadeColor(colors[i])) << i;
    }
}

TEST_F(BarPlots, ThinBarsGetAnOutlineOfTheirColourWideOnesNoneUnlessBordered) {
    const int set = DataSet({2}, {5});
    // Width 1 is 1040 units; its quarter, 260, is at least a pixel, so the bar has no pen
    // (PS_NULL).
    ASSERT_NE(WGBargraph(graph, nullptr, set, 1.0, 3, 6, static_cast<int>(kArea), -1, -1), 0);
    std::vector<PlotFigure> figures = Figures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].penStyle, static_cast<UINT>(PS_NULL));
    NewGraph();

    // A width whose quarter is below a pixel.
    ASSERT_NE(WGBargraph(graph, nullptr, set, 0.02, 3, 6, static_cast<int>(kArea), -1, -1), 0);
    figures = Figures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].penStyle, static_cast<UINT>(PS_SOLID));
    EXPECT_EQ(figures[0].pen, kArea);
    NewGraph();

    // The last argument is a border colour; it outlines a bar of any width until the border is
    // switched off.
    const int bordered = WGBargraph(graph, nullptr, set, 1.0, 3, 6, static_cast<int>(kArea), -1, RGB(200, 0, 0));
    figures = Figures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].pen, RGB(200, 0, 0));
    EXPECT_TRUE(WGGetBarBorder(graph, bordered));
    EXPECT_TRUE(WGChangeBarBorder(graph, bordered, FALSE));
    EXPECT_FALSE(WGGetBarBorder(graph, bordered));
    EXPECT_EQ(Figures()[0].penStyle, static_cast<UINT>(PS_NULL));
}

TEST_F(BarPlots, GroupBarsStandSideBySideOnTheirPoint) {
    // Two members at x = 2 and x = 6: a width of 1 gives the pair a fifth
    // of the plot (2080 units), each member 1040.
    const LONG areas[] = {static_cast<LONG>(kArea), static_cast<LONG>(kDark)};
    const int set = GroupDataSet({2, 6}, {3, 5, 4, 1}, 2);
    const struct {
        SHORT justification;
        LONG firstOffset;  // of member 0's right edge from the point
    } cases[] = {{1, kPixel / 2 - 1040}, {2, kPixel / 2 + 1040}, {3, kPixel / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.justification);
        // Group type 0 sets members side by side; areas gives each member's colour. Group bars end
        // exactly at kPlotBottom, without the extra pixel of single bars.
        const int h = WGGroupBargraph(graph, nullptr, set, 1.0, c.justification, 6, 0, areas, nullptr, nullptr);
        ASSERT_NE(h, 0);
        const LONG o0 = c.firstOffset, o1 = c.firstOffset + 1040;
        EXPECT_RECTS(Bars(kArea), {X(2) + o0 - 1040, Y(3), X(2) + o0, kPlotBottom},
                     {X(6) + o0 - 1040, Y(4), X(6) + o0, kPlotBottom});
        EXPECT_RECTS(Bars(kDark), {X(2) + o1 - 1040, Y(5), X(2) + o1, kPlotBottom},
                     {X(6) + o1 - 1040, Y(1), X(6) + o1, kPlotBottom});
        NewGraph();
    }
}

TEST_F(BarPlots, StackedMembersStartWhereThePreviousEnded) {
    const LONG areas[] = {static_cast<LONG>(kArea), static_cast<LONG>(kDark)};
    // Group type 2 stacks the members; a centred stack spans from left = 3380 + 1040·... worked
    // out: X(4) = 5460, so left = 5460 + 6 − 520 = 4946 and right = 5986.
    WGGroupBargraph(graph, nullptr, GroupDataSet({4}, {2, 3}, 2), 1.0, 3, 6, 2, areas, nullptr, nullptr);
    const LONG left = X(4) + kPixel / 2 - 520, right = left + 1040;
    EXPECT_RECTS(Bars(kArea), {left, Y(2), right, kPlotBottom});
    // Members 2 and 3 reach the height of 5.
    EXPECT_RECTS(Bars(kDark), {left, Y(5), right, Y(2)});
}

TEST_F(BarPlots, DeepBarsPutMemberZeroInFrontAndTheOthersBehindIt) {
    const LONG areas[] = {static_cast<LONG>(kArea), static_cast<LONG>(kDark), static_cast<LONG>(RGB(0, 150, 0))};
    // Group type 1 with justification 1. Member k moves right and up by k × 260, so member 2's
    // front ends at X(4) + 520 and its bottom at 9360 − 520 = 8840.
    WGGroupBargraph(graph, nullptr, GroupDataSet({4}, {3, 4, 5}, 3), 1.0, 1, 6, 1, areas, nullptr, nullptr);
    const std::vector<PlotFigure> figures = Figures();
    ASSERT_EQ(figures.size(), 6u) << "front and faces of each member";
    // Drawn from the last member to the first.
    EXPECT_EQ(figures[0].brush, RGB(0, 150, 0));
    EXPECT_EQ(figures[4].brush, kArea);
    const LONG d = 1040 / 4;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Figures come in front-and-face pairs, last member first, so member k's front is at index
        // 2 × (2 − k).
        const PlotFigure& front = figures[2 * (2 - k)];
        EXPECT_EQ(front.points[0].x, X(4) + k * d - 1040);
        EXPECT_EQ(front.points[1].x, X(4) + k * d);
        EXPECT_EQ(front.points[0].y, Y(3 + k) - k * d);
        EXPECT_EQ(front.points[1].y, kPlotBottom - k * d);
        EXPECT_EQ(figures[2 * (2 - k) + 1].kind, PlotFigure::Kind::Polygon);
    }
}

TEST_F(BarPlots, MemberPensHatchesAndTheHighlightDarkenEachChannelOnItsOwn) {
    const LONG areas[] = {static_cast<LONG>(RGB(0x10, 0x80, 0x30)), static_cast<LONG>(kArea)};
    const LONG hatches[] = {3, -1};
    const LONG lines[] = {static_cast<LONG>(RGB(200, 0, 0)), -1};
    // Member 0 has a red pen and hatch 3; member 1 has neither. The figures are member 0's fill,
    // its hatch overlay, then member 1's fill.
    const int h = WGGroupBargraph(graph, nullptr, GroupDataSet({4}, {3, 5}, 2), 1.0, 3, 6, 0, areas, hatches, lines);
    std::vector<PlotFigure> figures = Figures();
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].pen, RGB(200, 0, 0));
    EXPECT_EQ(figures[1].brushStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(figures[1].hatch, 3);
    EXPECT_EQ(figures[2].pen, kArea) << "a member without a pen or hatch is outlined in its colour";

    // Files keep the interface's size of a group record; the library's
    // block holds at least that much, and all of its own fields.
    EXPECT_EQ(WGGetObjSize(graph, h), 3720);
    EXPECT_GE(GlobalSize(GetObjDesc(graph, h, nullptr)), 3720u);

    // The arguments after the handle are the style, then the member.
    EXPECT_TRUE(WGChangeHatchStyle(graph, h, 5, 1));
    EXPECT_EQ(WGGetHatchStyle(graph, h, 1), 5);
    EXPECT_FALSE(WGChangeHatchStyle(graph, h, 5, 32)) << "members 0 to 31 only";
    EXPECT_TRUE(WGChangeAreaColor(graph, h, static_cast<int>(kDark), 1));
    EXPECT_EQ(WGGetAreaColor(graph, h, 1), static_cast<int>(kDark));

    // The highlight is set directly on the descriptor. Each channel is lowered by 0x40 and floored
    // at zero: 0x10 becomes 0, 0x80 becomes 0x40, 0x30 becomes 0.
    GetObjDesc(graph, h, nullptr)->bHighlight = TRUE;
    figures = Figures();
    // 0x10 would borrow from green if 0x404040 were taken from the whole colour.
    EXPECT_EQ(figures[0].brush, RGB(0, 0x40, 0));
}

TEST_F(BarPlots, FloatingBarsRunFromMemberZeroToMemberOne) {
    const int h = WGFloatingBars(graph, nullptr, GroupDataSet({2, 6}, {1, 4, 7, 3}, 2), 1.0, 3, 6,
                                 static_cast<int>(kArea), -1, -1);
    ASSERT_NE(h, 0);
    // Member 0 is the base line: a bar rising from it reaches a pixel below.
    EXPECT_RECTS(Bars(kArea), {X(2) - 520, Y(4), X(2) + 520, Y(1) + kPixel}, {X(6) - 520, Y(7), X(6) + 520, Y(3)});
    NewGraph();
    // A group with one member cannot form a floating bar, so no handle (0) is returned.
    EXPECT_EQ(WGFloatingBars(graph, nullptr, GroupDataSet({2}, {1}, 1), 1.0, 3, 6, 0, -1, -1), 0)
        << "one value per point is no floating bar";
}

TEST_F(BarPlots, BarWidthsAreKeptRelativeToTheScaleAndLinesTakeAnyWidth) {
    const int set = DataSet({2, 4}, {5, 6});
    const int bars = WGBargraph(graph, nullptr, set, 1.0, 3, 6, static_cast<int>(kArea), -1, -1);
    EXPECT_DOUBLE_EQ(WGGetBarWidth(graph, bars), 1.0);
    // The width is in scale units: 2.0 makes each bar 2080 units wide, ±1040 around its point.
    EXPECT_TRUE(WGChangeBarWidth(graph, bars, 2.0));
    EXPECT_DOUBLE_EQ(WGGetBarWidth(graph, bars), 2.0);
    EXPECT_DOUBLE_EQ(BarRelWidth(GetObjDesc(graph, bars, nullptr)), 2.0);
    const int line = WGLinePlot(graph, nullptr, set, 0, 0);
    EXPECT_RECTS(Bars(kArea), {X(2) - 1040, Y(5), X(2) + 1040, kPlotBottom + kPixel},
                 {X(4) - 1040, Y(6), X(4) + 1040, kPlotBottom + kPixel});

    EXPECT_TRUE(WGChangeBarWidth(graph, line, 5.0)) << "a line accepts a bar width and keeps nothing";
    EXPECT_DOUBLE_EQ(BarRelWidth(GetObjDesc(graph, line, nullptr)), 1.0);
    EXPECT_EQ(WGGetDataSet(graph, line), set);
    // An unknown handle has no data set and reads as 0.
    EXPECT_EQ(WGGetDataSet(graph, 99), 0);

    EXPECT_TRUE(WGChangeBarJust(graph, bars, 2));
    EXPECT_EQ(WGGetBarJust(graph, bars), 2);
    // A curve turned into horizontal bars draws them.
    EXPECT_TRUE(WGChangePlotType(graph, line, 7));
    EXPECT_EQ(WGGetPlotType(graph, line), 7);
    // Plot type 10 is refused while 7 was accepted.
    EXPECT_FALSE(WGChangePlotType(graph, line, 10));
}

TEST_F(BarPlots, BarsThinnerThanAPixelFillEachColumnUpToItsHighestBar) {
    // 6000 bars on about 800 columns: each column holds several.
    std::vector<double> x, y;
    for (int i = 0; i < 6000; ++i) {
        x.push_back(i * 10.0 / 6000);
        y.push_back(5 + 4 * std::sin(i * 0.37));
    }
    // A width of 0.0001 is 0.104 units, far below one pixel. The check below reads the window's
    // pixels rather than the metafile.
    WGBargraph(graph, nullptr, DataSet(x, y), 0.0001, 3, 6, static_cast<int>(kArea), -1, -1);
    // Painting is forced through before GetPixel reads the window.
    WGUpdatePage(page);
    UpdateWindow(page->hWnd);
    UpdateWindow(graph->hWnd);
    // The highest bar of every device column: 13 logical units to the pixel.
    std::map<int, int> highest;
    for (size_t i = 0; i < x.size(); ++i) {
        // floor(v / 13 + 0.5) rounds to the nearest pixel; for example, X(0) = 1300 gives column
        // 100.
        const int px = static_cast<int>(std::floor(X(x[i]) / 13.0 + 0.5));
        const int py = static_cast<int>(std::floor(Y(y[i]) / 13.0 + 0.5));
        // The first bar sets a column's entry. Later bars keep the smallest py, which is the
        // highest top, since y grows downwards.
        auto [at, fresh] = highest.try_emplace(px, py);
        if (!fresh) at->second = std::min(at->second, py);
    }
    HDC dc = GetDC(graph->hWnd);
    int checked = 0;
    for (const auto& [column, top] : highest) {
        if (column < 120 || column > 880 || column % 7 != 0) continue;  // away from the plot's edges
        // The pixel just under the highest top must be filled, and the one two pixels above it
        // must show the background.
        EXPECT_EQ(GetPixel(dc, column, top + 1), kArea) << column;
        EXPECT_EQ(GetPixel(dc, column, top - 2), kPlotBack) << column;
        ++checked;
    }
    ReleaseDC(graph->hWnd, dc);
    // Enough sampled columns must actually have been checked for the test to count.
    EXPECT_GT(checked, 50);
}

}  // namespace
