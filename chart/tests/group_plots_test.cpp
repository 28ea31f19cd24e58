// Statistical and financial plots of group data sets, checked on the
// figures an enhanced metafile of the page records: exact lines, ticks,
// caps, bodies, boxes and markers with their colours; and the settings
// hosts change on them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lmc32.h"
#include "plots/win/group_record.h"
#include "tests/emf_plot_records.h"
#include "tests/host_window.h"
#include "tests/message_box_answerer.h"
#include "tests/page_metafile.h"

namespace {

// The plot area's brush; Figures drops the rectangle that has this brush and a left edge at 1300.
constexpr COLORREF kPlotBack = RGB(250, 250, 235);
// The pen set by NewGraph, drawn wherever a plot uses the graph's line style rather than member
// colours.
constexpr COLORREF kPen = RGB(200, 30, 40);
constexpr COLORREF kFirst = RGB(20, 90, 200), kSecond = RGB(30, 160, 60);
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
// Stands for a missing value: BoxPlots fills its second point with nine of them.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// One graph filling a page of 1000 x 800 pixels (13 logical units to the
// pixel); the plot area from (1300, 1040) to (11700, 9360) shows x 0..10
// (1040 units each) and, unless a test scales it otherwise, y 0..10 (832
// units each, upwards).
class GroupPlots : public ::testing::Test {
protected:
    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), host.window);
        // The last two numbers give the 1000 x 800 pixel page that X and Y work from.
        page = WGCreatePage(L"groups", host.window, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 2, 0, 0, 1000, 800);
        ASSERT_NE(page, nullptr);
        NewGraph(10);
    }
    void TearDown() override {
        // The page goes before the data sets are freed; xs and ys, whose buffers the sets were
        // given, are destroyed only after TearDown.
        WGClosePage(page);
        FreeAllDataSets(FALSE);
    }

    // A graph that is still building, in place of the one before, its y
    // scale from 0 to `top`.
    void NewGraph(double top) {
        // Deleting the old graph keeps one graph on the page, so Figures sees only the plots of
        // the current case.
        if (graph) WGDeleteGraph(graph);
        // Clearing bBuilt puts the page back into building before the graph is created.
        page->bBuilt = FALSE;
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, 15, -1, 0);
        ASSERT_NE(graph, nullptr);
        // Fractions 0.1 to 0.9 of 1000 x 800 pixels are pixels 100..900 and 80..720, that is units
        // 1300..11700 and 1040..9360 at 13 units to the pixel.
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, static_cast<int>(kPlotBack));
        WGScalePlotArea(graph, 0, 0, 10, top);
        WGSetLineStyle(graph, nullptr, PS_SOLID, 1, static_cast<int>(kPen));
        // The plot area is 9360 - 1040 = 8320 units high: 832 units per value for a top of 10, 80
        // for a top of 104.
        yUnit = 8320 / top;
    }

    // Both functions truncate, and y counts up from the bottom edge: X(2) = 3380, Y(0) = 9360 and,
    // with a top of 10, Y(10) = 1040.
    LONG X(double x) const { return static_cast<LONG>(1300 + x * 1040); }
    LONG Y(double y) const { return static_cast<LONG>(9360 - y * yUnit); }
    POINT At(double x, double y) const { return {X(x), Y(y)}; }

    // A group data set: x of each point, then its members' values point by
    // point.
    int Set(std::vector<double> x, std::vector<double> y) {
        // Values lie point by point: x {2, 5} with y {1, 2, 3, 1} gives two members, (1, 2) at x 2
        // and (3, 1) at x 5.
        const int members = static_cast<int>(y.size() / x.size());
        xs.push_back(std::move(x));
        // Growing xs moves the inner vectors without moving their buffers, so earlier sets keep
        // valid addresses.
        ys.push_back(std::move(y));
        return WGDefineGroupDataSetPtr(nullptr, xs.back().data(), ys.back().data(),
                                       static_cast<int>(xs.back().size()), members);
    }

    // The figures of the plots: the plot area's own background is left out.
    std::vector<PlotFigure> Figures() {
        // The figures come back in drawing order, and the tests compare the whole sequence.
        std::vector<PlotFigure> figures = lmc32_test::ReadPageMetafile(page, ReadPlotFigures);
        std::erase_if(figures, [](const PlotFigure& f) {
            // The background is recognised by its brush and by its left edge on the plot area's
            // edge at 1300.
            return f.kind == PlotFigure::Kind::Rectangle && f.brush == kPlotBack && f.points[0].x == 1300;
        });
        return figures;
    }

    lmc32::GroupDesc& Group(int handle) {
        // Valid only for group handles; the record is read as a GroupDesc to get sizes the library
        // computed, such as nMarkLog.
        return *reinterpret_cast<lmc32::GroupDesc*>(GetObjDesc(graph, handle, nullptr));
    }

    lmc32_test::HostWindow host{L"Lmc32GroupHost"};
    // Yes keeps each error box from stopping the handler, and the boxes stay on record for the
    // tests that read them.
    MessageBoxAnswerer answerer{IDYES};
    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
    double yUnit = 832;
    std::vector<std::vector<double>> xs, ys;
};

PlotFigure Line(POINT a, POINT b, COLORREF pen) { return Polyline({a, b}, pen); }

// A tick `width` wide at (x, y), its left part half of the width.
PlotFigure Tick(LONG x, LONG y, LONG width, COLORREF pen) {
    // Integer halving puts the odd unit on the right: a width of 7 at x 100 runs from 97 to 104.
    return Line({x - width / 2, y}, {x - width / 2 + width, y}, pen);
}

// Moves p by k whole steps, which is how the waterfall members behind the first are placed.
POINT Shifted(POINT p, int k, POINT step) { return {p.x + k * step.x, p.y + k * step.y}; }

const LONG kStyles[] = {PS_SOLID, PS_SOLID};
const LONG kWidths[] = {1, 1};
// Styles, widths and colours for the two members, in member order.
const LONG kColors[] = {static_cast<LONG>(kFirst), static_cast<LONG>(kSecond)};

TEST_F(GroupPlots, StackedAndGroupLinesRunThroughEachMembersHeights) {
    // Two points, two members: (1, 2) at x = 2 and (3, 1) at x = 5.
    const int set = Set({2, 5}, {1, 2, 3, 1});
    const POINT base2{X(2), Y(0)}, base5{X(5), Y(0)};
    const struct {
        const char* name;
        // Both plot functions take the same arguments, so one table drives them.
        int (WINAPI* make)(GrDesc*, HDC, int, BOOL, const LONG*, const LONG*, const LONG*);
        BOOL filled;
        std::vector<PlotFigure> figures;
    } cases[] = {
        {"stacked", WGStackedLines, FALSE,
         {Polyline({At(2, 1), At(5, 3)}, kFirst), Polyline({At(2, 3), At(5, 4)}, kSecond)}},
        {"stacked bands", WGStackedLines, TRUE,
         {Polygon({At(2, 1), At(5, 3), base5, base2}, kFirst, kFirst),
          Polygon({At(2, 3), At(5, 4), At(5, 3), At(2, 1)}, kSecond, kSecond)}},
        {"group lines", WGGroupLines, FALSE,
         {Polyline({At(2, 1), At(5, 3)}, kFirst), Polyline({At(2, 2), At(5, 1)}, kSecond)}},
        {"group areas", WGGroupLines, TRUE,
         {Polygon({At(2, 1), At(5, 3), base5, base2}, kFirst, kFirst),
          Polygon({At(2, 2), At(5, 1), base5, base2}, kSecond, kSecond)}},
    };
    // Stacked lines add each member to those before it: the second line runs through 1 + 2 = 3 and
    // 3 + 1 = 4, and its band's lower edge is the first line traced back. Group lines and areas
    // use each member's own values, with areas reaching down to y 0.
    for (const auto& c : cases) {
        NewGraph(10);
        const int h = c.make(graph, nullptr, set, c.filled, kStyles, kWidths, kColors);
        ASSERT_NE(h, 0) << c.name;
        // The fill flag reads back the filled argument.
        EXPECT_EQ(WGGetFillFlag(graph, h), c.filled ? 1 : 0) << c.name;
        EXPECT_EQ(Figures(), c.figures) << c.name;
    }
    // Filling is the subtype of line groups, changed as a curve's fill is.
    NewGraph(10);
    const int h = WGGroupLines(graph, nullptr, set, FALSE, kStyles, kWidths, kColors);
    // Filling an unfilled line group afterwards draws the same areas as creating it filled.
    ASSERT_TRUE(WGChangeObjFill(graph, h, 1));
    EXPECT_EQ(Figures(), cases[3].figures);
}

TEST_F(GroupPlots, HighLowCloseTicksBothEndsAndMarksCloseAndOpen) {
    // Members: high, low, close, open.
    const int set = Set({3, 7}, {8, 2, 5, 4, 9, 6, 7, 8});
    constexpr COLORREF kClose = RGB(0, 0, 150), kOpen = RGB(0, 150, 0);
    // In this test, marker type 4 shows as a filled box and type 9 as a single pixel; the open
    // marker's arguments come first, the close marker's after.
    const int h = WGOpenHighLowClose(graph, nullptr, set, 9, static_cast<int>(kOpen), 6, 0, 4,
                                     static_cast<int>(kClose), 6, 0);
    ASSERT_NE(h, 0);
    const lmc32::GroupDesc& g = Group(h);
    // The box is size units wide in all, split around the point after taking off the pen width: a
    // size of 10 with a width of 2 gives a = 4 and b = 6.
    const LONG size = g.nMarkLog, a = (size - g.Obj.Line.nWidthX) / 2, b = size - a;
    ASSERT_GT(size, 0);
    std::vector<PlotFigure> expected;
    // Each point gets its high-low line, then the high and low ticks in the graph's pen; the
    // markers follow after all the points.
    for (const auto& [x, high, low] : {std::tuple{3.0, 8.0, 2.0}, std::tuple{7.0, 9.0, 6.0}}) {
        expected.push_back(Line(At(x, low), At(x, high), kPen));
        expected.push_back(Tick(X(x), Y(high), size, kPen));
        expected.push_back(Tick(X(x), Y(low), size, kPen));
    }
    for (const POINT c : {At(3, 5), At(7, 7)}) expected.push_back(Box({c.x - a, c.y - a, c.x + b, c.y + b}, kClose, kClose));
    for (const POINT o : {At(3, 4), At(7, 8)}) expected.push_back(Pixel(o, kOpen));
    EXPECT_EQ(Figures(), expected);

    // Without an open marker the fourth member is not marked.
    NewGraph(10);
    ASSERT_NE(WGHighLowClose(graph, nullptr, set, 9, static_cast<int>(kClose), 6, 0), 0);
    const std::vector<PlotFigure> closeOnly = Figures();
    // Two points give six line figures and two close markers.
    ASSERT_EQ(closeOnly.size(), 8u);
    EXPECT_EQ(closeOnly.back(), Pixel(At(7, 7), kClose));

    // The close marker is the group's marker: the marker functions change it.
    NewGraph(10);
    const int later = WGHighLowClose(graph, nullptr, set, 9, static_cast<int>(kClose), 6, 0);
    // Type 4 turns the pixel markers into boxes, and the colour change reaches them too.
    EXPECT_TRUE(WGChangeMarkerType(graph, later, 4, 8, 0));
    EXPECT_TRUE(WGChangeMarkerColor(graph, later, static_cast<int>(kOpen)));
    int type = 0, fill = -1, points = 0;
    EXPECT_TRUE(WGGetMarkerType(graph, later, &type, &fill, &points));
    EXPECT_EQ(type, 4);
    EXPECT_EQ(points, 8);
    EXPECT_EQ(WGGetMarkerColor(graph, later), static_cast<int>(kOpen));
    const std::vector<PlotFigure> boxes = Figures();
    ASSERT_EQ(boxes.size(), 8u);
    EXPECT_EQ(boxes.back().kind, PlotFigure::Kind::Rectangle);
    EXPECT_EQ(boxes.back().brush, kOpen);
}

TEST_F(GroupPlots, ErrorBarsAreCappedAtBothValues) {
    // Each point's two members are the bar's ends, drawn in member order: 7 to 3 at x 4, and 2 to
    // 5 at x 6.
    const int h = WGErrorBars(graph, nullptr, Set({4, 6}, {7, 3, 2, 5}), 10);
    ASSERT_NE(h, 0);
    // Caps are as wide as the group's marker size.
    const LONG cap = Group(h).nMarkLog;
    ASSERT_GT(cap, 0);
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{
                             Line(At(4, 7), At(4, 3), kPen), Tick(X(4), Y(7), cap, kPen), Tick(X(4), Y(3), cap, kPen),
                             Line(At(6, 2), At(6, 5), kPen), Tick(X(6), Y(2), cap, kPen), Tick(X(6), Y(5), cap, kPen)}));
}

TEST_F(GroupPlots, CandleBodiesAreBlackWhenTheyFellAndInTheFillColourWhenTheyRose) {
    // Point 2 rose (close 7 over open 3), point 6 fell (close 3 under open
    // 6). Bodies 0.625 wide: 650 units, 325 either side; they reach one
    // pixel below the lower value.
    const int set = Set({2, 6}, {9, 1, 7, 3, 8, 2, 3, 6});
    constexpr COLORREF kFill = RGB(240, 200, 80), kBorder = RGB(90, 40, 10);
    // 650 units is 0.625 of the 1040 units one step of x takes, and the added 13 is the one pixel
    // below the lower value.
    const RECT rose{X(2) - 325, Y(7), X(2) + 325, Y(3) + 13}, fell{X(6) - 325, Y(6), X(6) + 325, Y(3) + 13};
    const std::vector<PlotFigure> wicks{Line(At(2, 1), At(2, 9), kPen), Line(At(6, 2), At(6, 8), kPen)};
    const struct {
        int outline;
        SHORT hatch;
        std::vector<PlotFigure> bodies;
    } cases[] = {
        {static_cast<int>(kBorder), -1, {Box(rose, kBorder, kFill), Box(fell, kBorder, kBlack)}},
        // No border: a null pen.
        {-1, -1, {Box(rose, 0, kFill), Box(fell, 0, kBlack)}},
        // Hatch lines over the body: black over the light fill, white over
        // black.
        {-1, 3, {Box(rose, 0, kFill), Box(rose, 0, kBlack), Box(fell, 0, kBlack), Box(fell, 0, kWhite)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "outline " << c.outline << " hatch " << c.hatch);
        NewGraph(10);
        const int h = WGCandlestick(graph, nullptr, set, 0.625, static_cast<int>(kFill), c.outline);
        ASSERT_NE(h, 0);
        // A hatch of -1 is accepted and leaves a plain body.
        ASSERT_TRUE(WGChangeHatchStyle(graph, h, c.hatch, 0));
        std::vector<PlotFigure> expected = wicks;
        expected.insert(expected.end(), c.bodies.begin(), c.bodies.end());
        EXPECT_EQ(Figures(), expected);
    }
    // Handle 1 is the candlestick, because each case starts on a new graph where it is the first
    // object.
    EXPECT_DOUBLE_EQ(WGGetBarWidth(graph, 1), 0.625);
}

TEST_F(GroupPlots, StockBarsTickOpenLeftAndCloseRightInEachPointsColour) {
    // Members are high, low, close and open, in the order bar's arguments list them.
    const int set = Set({3, 6}, {8, 2, 6, 4, 7, 5, 5, 6});
    const int h = WGStockOpenHighLowClose(graph, nullptr, set, 0.625);
    ASSERT_NE(h, 0);
    auto bar = [&](double x, double high, double low, double close, double open, COLORREF pen) {
        // Open ticks reach left and close ticks reach right, each 325 units from the bar.
        return std::vector<PlotFigure>{Line(At(x, low), At(x, high), pen), Line({X(x) - 325, Y(open)}, At(x, open), pen),
                                       Line(At(x, close), {X(x) + 325, Y(close)}, pen)};
    };
    std::vector<PlotFigure> expected = bar(3, 8, 2, 6, 4, kPen), second = bar(6, 7, 5, 5, 6, kPen);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(Figures(), expected);

    const COLORREF colours[] = {kFirst, kSecond};
    // With multiple colours on, each point takes its own colour from the array in point order, for
    // all three of its lines.
    ASSERT_TRUE(WGSetMultiColors(graph, h, TRUE, colours));
    expected = bar(3, 8, 2, 6, 4, kFirst);
    second = bar(6, 7, 5, 5, 6, kSecond);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(Figures(), expected);
}

TEST_F(GroupPlots, WaterfallMembersStandBehindEachOtherFromTheLastToTheFirst) {
    // Offsets 0.5 in x and 1 in y: 520 units right and 832 up per member.
    const int set = Set({1, 3}, {2, 4, 3, 1});
    const POINT step{520, -832};
    const POINT base1{X(1), Y(0)}, base3{X(3), Y(0)};
    const std::vector<POINT> first{At(1, 2), At(3, 3)}, second{Shifted(At(1, 4), 1, step), Shifted(At(3, 1), 1, step)};
    const PlotFigure depthAxis = Polyline({base1, Shifted(base1, 1, step)}, kPen);

    // The flags after the offsets are fill, depth axis and outline, so this call draws plain lines
    // with the depth axis.
    int h = WGWaterfallPlot(graph, nullptr, set, 0.5, 1, FALSE, TRUE, FALSE, kStyles, kWidths, kColors);
    ASSERT_NE(h, 0);
    // The second member is drawn first, behind and shifted one step; the first member comes next,
    // and the depth axis last.
    EXPECT_EQ(Figures(), (std::vector<PlotFigure>{Polyline(second, kSecond), Polyline(first, kFirst), depthAxis}));
    EXPECT_EQ(Group(h).Obj.rcObj.right, X(3) + 520) << "the box holds the members behind the first";

    NewGraph(10);
    // Filled and outlined without the axis: each area is drawn, then its outline in the graph's
    // pen.
    h = WGWaterfallPlot(graph, nullptr, set, 0.5, 1, TRUE, FALSE, TRUE, kStyles, kWidths, kColors);
    ASSERT_NE(h, 0);
    EXPECT_EQ(Figures(),
              (std::vector<PlotFigure>{
                  Polygon({second[0], second[1], Shifted(base3, 1, step), Shifted(base1, 1, step)}, kSecond, kSecond),
                  Polyline(second, kPen), Polygon({first[0], first[1], base3, base1}, kFirst, kFirst),
                  Polyline(first, kPen)}));

    // New offsets take effect at the next drawing, with the depth axis on.
    ASSERT_TRUE(WGChangeOffsets(graph, h, 0, 2));
    ASSERT_TRUE(WGToggleOutline(graph, h, FALSE));
    ASSERT_TRUE(WGToggleBaseline(graph, h, TRUE));
    const std::vector<PlotFigure> moved = Figures();
    ASSERT_EQ(moved.size(), 3u);
    // With dx 0 and dy 2 the axis rises straight up from base1 to Y(2) = 7696.
    EXPECT_EQ(moved.back(), Polyline({base1, {base1.x, Y(2)}}, kPen));
}

// The point of the box tests: nine values with median 26; with box type 3
// and a constant of 5 the box spans 21..31, the inner fences lie at 6 and
// 46, the outer ones at -9 and 61. Whisker type 6 reaches 40 and 8, 55 is
// an outlier and 100 an extreme.
const std::vector<double> kBoxValues{8, 18, 24, 25, 26, 27, 40, 55, 100};

struct BoxColours {
    // Each part of the box plot has its own colour, so every figure can be told apart.
    COLORREF lower = RGB(160, 200, 255), upper = RGB(255, 200, 160), outline = RGB(60, 60, 60);
    COLORREF whisker = RGB(120, 0, 120), midpoint = RGB(0, 100, 0), outlier = RGB(200, 100, 0),
             extreme = RGB(230, 0, 0);
};

class BoxPlots : public GroupPlots {
protected:
    void SetUp() override {
        GroupPlots::SetUp();
        // y 0..104: 80 units to the value.
        NewGraph(104);
        std::vector<double> y = kBoxValues;
        y.insert(y.end(), 9, kNan);  // a point without values shows nothing
        // Two points with nine members each; the second point is all NaN.
        set = Set({2, 6}, y);
    }

    // The symbols come from WGCreateScatterSymbol and go back to the host
    // at once: the plot keeps copies.
    int Make(int outline, BOOL filled) {
        SymbolDesc* mid = WGCreateScatterSymbol(nullptr, nullptr, static_cast<int>(c.midpoint), 14, 0, 6, 0, nullptr);
        SymbolDesc* out = WGCreateScatterSymbol(nullptr, nullptr, static_cast<int>(c.outlier), 9, 0, 6, 0, nullptr);
        SymbolDesc* ext = WGCreateScatterSymbol(nullptr, nullptr, static_cast<int>(c.extreme), 9, 0, 6, 0, nullptr);
        const int h = WGBoxWhisker(graph, nullptr, set, 1, mid, 3, 8, 1, 5, 0, 0, outline, filled,
                                   static_cast<int>(c.lower), static_cast<int>(c.upper), 6, 10, 1, 0, 0,
                                   static_cast<int>(c.whisker), PS_SOLID, 1, 1, out, 1, ext, 1.5);
        // GlobalFree returns null on success, so the blocks are global memory the host frees; the
        // drawings that follow rely on the plot's copies.
        for (SymbolDesc* s : {mid, out, ext}) EXPECT_EQ(GlobalFree(s), nullptr);
        return h;
    }

    // The figures of the box from bottom to top, midpoint and whisker ends
    // given.
    std::vector<PlotFigure> Whiskers(const lmc32::GroupDesc& g, double bottom, double top, double low,
                                     double high) const {
        // The upper cap and its line down to the box top come first, then the lower cap and its
        // line up to the box bottom.
        const LONG x = X(2), cap = g.nWhiskerCapLog;
        return {Tick(x, Y(high), cap, c.whisker), Line({x, Y(high)}, {x, Y(top)}, c.whisker),
                Tick(x, Y(low), cap, c.whisker), Line({x, Y(low)}, {x, Y(bottom)}, c.whisker)};
    }
    PlotFigure Midpoint(const lmc32::GroupDesc& g, double at) const {
        // The midpoint is a tick as wide as the whisker caps.
        return Tick(X(2), Y(at), g.nWhiskerCapLog, c.midpoint);
    }

    BoxColours c;
    int set = 0;
};

TEST_F(BoxPlots, BoxWhiskersOutliersExtremesAndMidpointLieOnTheStatistics) {
    const int h = Make(static_cast<int>(c.outline), TRUE);
    ASSERT_NE(h, 0);
    const lmc32::GroupDesc& g = Group(h);
    // Each box is 2 x half wide around the point's x.
    const LONG x = X(2), half = g.nBoxHalfLog;
    ASSERT_GT(half, 0);
    ASSERT_GT(g.nWhiskerCapLog, 0);
    // The fences of the comment above lie 1.5 and 3 box heights of 10 beyond the box: 21 - 15 = 6
    // and 31 + 30 = 61. The lower part runs from the median down to 21 in the lower colour, the
    // upper part from 31 down to the median, and the all-NaN point at x 6 adds nothing.
    std::vector<PlotFigure> expected{Box({x - half, Y(26), x + half, Y(21)}, c.outline, c.lower),
                                     Box({x - half, Y(31), x + half, Y(26)}, c.outline, c.upper)};
    for (const PlotFigure& f : Whiskers(g, 21, 31, 8, 40)) expected.push_back(f);
    // 55 lies between the inner and outer fences and 100 beyond the outer one; both show as
    // pixels, told apart by colour.
    expected.push_back(Pixel(At(2, 55), c.outlier));
    expected.push_back(Pixel(At(2, 100), c.extreme));
    expected.push_back(Midpoint(g, 26));
    EXPECT_EQ(Figures(), expected);
}

TEST_F(BoxPlots, ABoxWithoutOutlineOrFillShowsNoLineOfAnotherColour) {
    const struct {
        int outline;
        BOOL filled;
        std::vector<COLORREF> pens, brushes;
    } cases[] = {
        // An outline colour of -1 is no outline: each part is edged in its
        // own colour.
        {-1, TRUE, {c.lower, c.upper}, {c.lower, c.upper}},
        {static_cast<int>(c.outline), FALSE, {c.outline}, {kPlotBack}},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(testing::Message() << "outline " << cs.outline << " filled " << cs.filled);
        NewGraph(104);
        // With one point only, Figures holds this box alone.
        set = Set({2}, kBoxValues);
        ASSERT_NE(Make(cs.outline, cs.filled), 0);
        std::vector<PlotFigure> boxes = Figures();
        std::erase_if(boxes, [](const PlotFigure& f) { return f.kind != PlotFigure::Kind::Rectangle; });
        // Unfilled, the box is a single rectangle over the plot background rather than two parts.
        ASSERT_EQ(boxes.size(), cs.pens.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].pen, cs.pens[i]) << i;
            EXPECT_EQ(boxes[i].brush, cs.brushes[i]) << i;
        }
    }
    // Handle 1 is the last case's box, the first object of its new graph.
    EXPECT_EQ(Group(1).crMember[0], 0) << "an empty box keeps no box colours";
}

TEST_F(BoxPlots, ChangedSettingsRecomputeTheStatistics) {
    const int h = Make(static_cast<int>(c.outline), TRUE);
    ASSERT_NE(h, 0);
    // A constant of 2: the box spans 24..28, the fences 18 and 34 inside,
    // 12 and 40 outside. No value lies between box and inner fences, so the
    // whiskers end on the box; 8, 40, 55 and 100 are extremes.
    ASSERT_TRUE(WGChangeBoxConst(graph, h, 2));
    const std::vector<PlotFigure> byFunction = Figures();
    const lmc32::GroupDesc& g = Group(h);
    const LONG x = X(2), half = g.nBoxHalfLog;
    std::vector<PlotFigure> expected{Box({x - half, Y(26), x + half, Y(24)}, c.outline, c.lower),
                                     Box({x - half, Y(28), x + half, Y(26)}, c.outline, c.upper)};
    for (const PlotFigure& f : Whiskers(g, 24, 28, 24, 28)) expected.push_back(f);
    // No outliers remain, because 40 now lies on the outer fence and counts as extreme together
    // with 8, 55 and 100.
    for (double v : {8, 40, 55, 100}) expected.push_back(Pixel(At(2, v), c.extreme));
    expected.push_back(Midpoint(g, 26));
    EXPECT_EQ(byFunction, expected);

    // The same through the code of the setting.
    ASSERT_TRUE(WGChangeGroupReal(graph, h, 403, 0, 5));
    ASSERT_TRUE(WGChangeGroupReal(graph, h, 403, 0, 2));
    EXPECT_EQ(Figures(), byFunction);

    // Extremes hidden: they are not drawn as outliers either.
    ASSERT_TRUE(WGChangeExtreme(graph, h, 0, nullptr));
    int shown = -1;
    // Code 409 reads back the extreme flag that the call above cleared.
    ASSERT_TRUE(WGGetGroupInt(graph, h, 409, 0, &shown));
    EXPECT_EQ(shown, 0);
    std::vector<PlotFigure> without = Figures();
    EXPECT_EQ(std::count_if(without.begin(), without.end(),
                            [](const PlotFigure& f) { return f.kind == PlotFigure::Kind::Pixel; }),
              0);
}

TEST_F(GroupPlots, EachTypeRefusesDataSetsOfTheWrongDimensionAndLeavesNothing) {
    // One point each, with two and three members; the set made inside the table has one member.
    const int two = Set({1}, {1, 2}), three = Set({1}, {1, 2, 3});
    const struct {
        int handle;
        const wchar_t* name;
    } cases[] = {
        {WGCandlestick(graph, nullptr, three, 1, 0, -1), L"Candlestick"},
        {WGHighLowClose(graph, nullptr, two, 9, 0, 6, 0), L"HighLowClose"},
        {WGErrorBars(graph, nullptr, Set({1}, {1}), 6), L"ErrorBar"},
        {WGBoxWhisker(graph, nullptr, three, 1, nullptr, 3, 8, 1, 5, 0, 0, 0, FALSE, 0, 0, 6, 10, 1, 0, 0, 0, 0, 1, 0,
                      nullptr, 0, nullptr, 1.5),
         L"BoxWhisker"},
    };
    // Each refusal shows one box, in call order, and the answerer's Yes lets it pass.
    ASSERT_EQ(answerer.Boxes().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].handle, 0) << i;
        EXPECT_NE(answerer.Boxes()[i].text.find(std::wstring(L"Incorrect data set dimension for ") + cases[i].name),
                  std::wstring::npos)
            << i;
    }
    // Refused plots leave the graph with no object.
    EXPECT_EQ(graph->nCurObj, 0) << "no object is left behind";
}

TEST_F(GroupPlots, SettingsOfOneTypeRefuseOtherObjectsAndLeaveTheirRecordsAlone) {
    double x[] = {1, 2}, y[] = {1, 2};
    const int line = WGLinePlot(graph, nullptr, WGDefineDataSetPtr(nullptr, x, y, 2), 0, 0);
    // A line curve and a candlestick; the group settings below must refuse both.
    const int candle = WGCandlestick(graph, nullptr, Set({1}, {4, 1, 3, 2}), 1, 0, -1);
    ASSERT_TRUE(line && candle);
    SymbolDesc symbol{};
    for (const int h : {line, candle}) {
        const ObjDesc* object = GetObjDesc(graph, h, nullptr);
        const size_t size = h == line ? sizeof(lmc32::CurveDesc) : sizeof(lmc32::GroupDesc);
        // A copy of the record's bytes, sized by its own type, to compare after the calls.
        const std::vector<char> before(reinterpret_cast<const char*>(object), reinterpret_cast<const char*>(object) + size);
        const struct {
            const char* name;
            BOOL result;
        } calls[] = {
            {"WGChangeBoxCoef", WGChangeBoxCoef(graph, h, 2)},
            {"WGChangeOutlierCoef", WGChangeOutlierCoef(graph, h, 2)},
            {"WGChangeBoxMinMax", WGChangeBoxMinMax(graph, h, 0.1, 0.9)},
            {"WGChangeMidpointType", WGChangeMidpointType(graph, h, 0)},
            {"WGChangeWhiskerSize", WGChangeWhiskerSize(graph, h, 20)},
            {"WGChangeOutlier", WGChangeOutlier(graph, h, 1, &symbol)},
            {"WGChangeOffsets", WGChangeOffsets(graph, h, 1, 1)},
            {"WGToggleBaseline", WGToggleBaseline(graph, h, TRUE)},
            {"WGToggleOutline", WGToggleOutline(graph, h, TRUE)},
            {"box code", WGChangeGroupInt(graph, h, 401, 0, 0)},
            {"waterfall code", WGChangeGroupReal(graph, h, 450, 0, 3)},
            {"symbol code", WGChangeGroupSymbol(graph, h, 410, &symbol)},
        };
        for (const auto& call : calls) {
            EXPECT_FALSE(call.result) << call.name << " on " << h;
        }
        // Each refusal records code 29.
        EXPECT_EQ(WGGetLastError(), 29);
        EXPECT_EQ(std::memcmp(before.data(), object, size), 0) << "record of " << h << " changed";
    }
    double dx = 7;
    // A failed getter leaves its output alone.
    EXPECT_FALSE(WGGetOffsets(graph, candle, &dx, nullptr));
    EXPECT_EQ(dx, 7);
    EXPECT_EQ(answerer.Boxes().back().text.find(L"Illegal editing function for GROUP"), 0u);
    // The graph has no object 9, so code 56 is recorded instead.
    EXPECT_FALSE(WGChangeBoxCoef(graph, 9, 1));
    EXPECT_EQ(WGGetLastError(), 56);
    // A null graph is refused too.
    EXPECT_FALSE(WGChangeGroupInt(nullptr, candle, 442, 0, 6));
}

TEST_F(GroupPlots, CodesReachEverySettingAndHoldIndicesInsideTheLists) {
    const int lines = WGGroupLines(graph, nullptr, Set({1}, {1, 2}), FALSE, kStyles, kWidths, kColors);
    ASSERT_NE(lines, 0);
    // Member pens through the pen functions; index 40 names member 31.
    ASSERT_TRUE(WGChangeGroupInt(graph, lines, 431, 40, static_cast<int>(kPen)));
    EXPECT_EQ(WGGetLineColor(graph, lines, 31), static_cast<int>(kPen));
    int value = -1;
    // Index 99 reads back the colour set through index 40, so both land on the same member.
    ASSERT_TRUE(WGGetGroupInt(graph, lines, 457, 99, &value));
    EXPECT_EQ(value, static_cast<int>(kPen));
    ASSERT_TRUE(WGChangeGroupInt(graph, lines, 456, 1, 3));
    EXPECT_EQ(WGGetLineWidth(graph, lines, 1), 3);
    EXPECT_EQ(WGGetLineColor(graph, lines, 0), static_cast<int>(kFirst)) << "member 0 keeps its own pen";
    // The group type, among the types that can take each other's place.
    ASSERT_TRUE(WGChangeGroupInt(graph, lines, 442, 0, 5));
    ASSERT_TRUE(WGGetGroupInt(graph, lines, 442, 0, &value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(WGChangeGroupInt(graph, lines, 442, 0, 11));
    // Unknown and contour codes change nothing and succeed; getters leave
    // the value as it was.
    for (int code : {411, 434, 441, 458}) {
        // Each of these codes is accepted without a change, as the getter that follows shows.
        EXPECT_TRUE(WGChangeGroupInt(graph, lines, code, 0, 9)) << code;
        value = -7;
        EXPECT_TRUE(WGGetGroupInt(graph, lines, code, 0, &value)) << code;
        EXPECT_EQ(value, -7) << code;
    }
    double real = -7;
    // Real code 430 behaves the same way.
    EXPECT_TRUE(WGChangeGroupReal(graph, lines, 430, 40, 2.5));
    EXPECT_TRUE(WGGetGroupReal(graph, lines, 430, 40, &real));
    EXPECT_EQ(real, -7);

    // A waterfall's settings by code and by function are one.
    const int fall = WGWaterfallPlot(graph, nullptr, Set({1}, {1, 2}), 0.5, 1, FALSE, FALSE, FALSE, kStyles, kWidths,
                                     kColors);
    ASSERT_NE(fall, 0);
    // Code 451 sets only the y offset, and x keeps its 0.5.
    ASSERT_TRUE(WGChangeGroupReal(graph, fall, 451, 0, 3));
    double dx = 0, dy = 0;
    ASSERT_TRUE(WGGetOffsets(graph, fall, &dx, &dy));
    EXPECT_EQ(dx, 0.5);
    EXPECT_EQ(dy, 3);
    // Codes 453 and 454 are the baseline and outline flags that the toggle functions set.
    ASSERT_TRUE(WGChangeGroupInt(graph, fall, 453, 0, 1));
    EXPECT_TRUE(WGGetBaselineFlag(graph, fall));
    ASSERT_TRUE(WGToggleOutline(graph, fall, TRUE));
    ASSERT_TRUE(WGGetGroupInt(graph, fall, 454, 0, &value));
    EXPECT_EQ(value, 1);
    // Code 452 set to 1 makes the waterfall's subtype 11.
    ASSERT_TRUE(WGChangeGroupInt(graph, fall, 452, 0, 1));
    EXPECT_EQ(Group(fall).Obj.nSubType, 11) << "a 3-D waterfall";
}

TEST(ScatterSymbols, BlocksNameTheirPictureFileAndAreTheHostsToFree) {
    const struct {
        int type;
        const wchar_t* bitmap;
        const wchar_t* meta;
    } cases[] = {
        {12, L"face.bmp", L"star.wmf"},
        {13, L"monkey.bmp", L"face.bmp"},
        {4, L"monkey.bmp", L"star.wmf"},
    };
    for (const auto& c : cases) {
        // Each block is made with face.bmp as its picture. Type 12 keeps it as the bitmap, type 13
        // as the metafile and type 4 as neither, while the other name stays monkey.bmp or
        // star.wmf.
        SymbolDesc* s = WGCreateScatterSymbol(nullptr, nullptr, 5, c.type, 2, 7, 3, L"face.bmp");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->nType, c.type);
        EXPECT_EQ(s->nColor, 5);
        EXPECT_EQ(s->nFill, 2);
        EXPECT_EQ(s->nSize, 7);
        // nSize0 starts equal to nSize, and nLog starts at 0.
        EXPECT_EQ(s->nSize0, 7);
        EXPECT_EQ(s->nLog, 0);
        EXPECT_EQ(s->nValue, 3);
        EXPECT_STREQ(s->szBitmap, c.bitmap) << c.type;
        EXPECT_STREQ(s->szMeta, c.meta) << c.type;
        // The block is global memory, and GlobalFree returns null when it frees it.
        EXPECT_EQ(GlobalFree(s), nullptr) << "freed by the host";
    }
}

}  // namespace
