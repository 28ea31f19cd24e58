#include "frame/page_layout.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>

namespace lmc32 {
namespace {

TEST(SelectorButtons, SixteenGraphsInAClientOfFiveButtonsFillFourColumnsFromTheTopRight) {
    // 7 pixels average width, 13 high, 2 leading: buttons of 21 x 20.
    const SelectorGeometry g = SelectorButtonGeometry(7, 13, 2, 100);
    EXPECT_EQ(g.width, 21);
    EXPECT_EQ(g.height, 20);
    EXPECT_EQ(g.perColumn, 5);

    std::set<int> columns;
    for (int slot = 0; slot < 16; ++slot) {
        const PixelPoint at = SelectorButtonPlace(g, 800, slot);
        EXPECT_EQ(at.x, 800 - (slot / 5 + 1) * 21) << slot;
        EXPECT_EQ(at.y, (slot % 5) * 20) << slot;
        columns.insert(at.x);
    }
    EXPECT_EQ(columns.size(), 4u);
    EXPECT_EQ(SelectorButtonPlace(g, 800, 0).x, 779);   // first column at the right edge
    EXPECT_EQ(SelectorButtonPlace(g, 800, 4).y, 80);    // last of the column
    EXPECT_EQ(SelectorButtonPlace(g, 800, 5).y, 0);     // next column starts at the top
    EXPECT_EQ(SelectorButtonPlace(g, 800, 15).x, 716);  // fourth column
}

TEST(SelectorButtons, AClientLowerThanOneButtonStillHasOneButtonPerColumn) {
    for (int height : {0, 5, -3}) {
        const SelectorGeometry g = SelectorButtonGeometry(7, 13, 2, height);
        EXPECT_EQ(g.perColumn, 1) << height;
        EXPECT_EQ(SelectorButtonPlace(g, 100, 3).x, 100 - 4 * 21);
    }
    // A font without metrics gives buttons of no size, not a division by zero.
    EXPECT_EQ(SelectorButtonGeometry(0, 0, 0, 300).perColumn, 1);
}

TEST(SelectorButtons, IdentifiersNameTheSixteenSlots) {
    EXPECT_FALSE(IsSelectorId(899));
    EXPECT_TRUE(IsSelectorId(900));
    EXPECT_TRUE(IsSelectorId(915));
    EXPECT_FALSE(IsSelectorId(916));
}

TEST(Rounding, HalfUpWithinTheIntRange) {
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {{0.5, 1},           {0.49, 0},         {-0.5, 0},          {-0.51, -1},
                          {1e30, INT_MAX},     {-1e30, INT_MIN},  {NAN, 0},           {INFINITY, INT_MAX},
                          {2147483646.6, INT_MAX}};
    for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
}

TEST(Resizing, AnAnisotropicGraphFollowsThePageByItsFractions) {
    // A graph at (100,160) 500 x 400 on a 1000 x 800 page, the page halved.
    const GraphFractions f{0.1f, 0.2f, 0.5f, 0.5f};
    const PixelRect at = ScaledGraphRect(500, 400, f);
    EXPECT_EQ(at.x, 50);
    EXPECT_EQ(at.y, 80);
    EXPECT_EQ(at.cx, 250);
    EXPECT_EQ(at.cy, 200);
    const PixelRect back = ScaledGraphRect(1000, 800, f);
    EXPECT_EQ(back.x, 100);
    EXPECT_EQ(back.cx, 500);
}

TEST(Resizing, ATinyPageKeepsEveryGraphAtLeastOnePixel) {
    const GraphFractions f{0.1f, 0.2f, 0.3f, 0.2f};
    const PixelRect at = ScaledGraphRect(2, 2, f);
    EXPECT_EQ(at.cx, 1);
    EXPECT_EQ(at.cy, 1);
    EXPECT_GE(ScaledGraphRect(0, 0, f).cx, 1);
    EXPECT_EQ(AtLeastOnePixel({3, 4, -2, 0}).cy, 1);
}

TEST(Resizing, ScalesOfAPageWithoutSizeAtCreationStayOne) {
    EXPECT_FLOAT_EQ(PageScale(500, 1000), 0.5f);
    EXPECT_FLOAT_EQ(PageScale(500, 0), 1.0f);
    EXPECT_EQ(ScaleWithClient(13000, 500, 1000), 6500);
    EXPECT_EQ(ScaleWithClient(13000, 500, 0), 13000);
    EXPECT_EQ(LogicalPerPixel(6500, 250), 26);
    EXPECT_EQ(LogicalPerPixel(6500, 0), 0);
}

TEST(Resizing, IsotropicGraphsKeepTheirLogicalRectangle) {
    // The page's logical width doubles with its client: the graph's fractions halve.
    const LogicalRect graph{1300, 1040, 6500, 5200};
    const GraphFractions f = FractionsOfLogical(graph, 26000, 20800, {0.1f, 0.1f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(f.x, 0.05f);
    EXPECT_FLOAT_EQ(f.w, 0.25f);
    const LogicalRect again = GraphLogicalRect(26000, 20800, f);
    EXPECT_EQ(again.x, graph.x);
    EXPECT_EQ(again.cx, graph.cx);
    EXPECT_EQ(again.cy, graph.cy);
    // A page of no logical size leaves the fractions alone.
    const GraphFractions kept = FractionsOfLogical(graph, 0, 0, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_FLOAT_EQ(kept.h, 0.4f);
}

TEST(TextScale, TheSmallerOfTheTwoStretchesRules) {
    struct Case {
        float scaleX, scaleY, fW, fW0, fH, fH0;
        float expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},  // the page halved
        {2.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f},  // wider only: the height rules
        {1.0f, 1.0f, 1.0f, 0.5f, 1.0f, 0.5f, 2.0f},  // blown up from a quarter
        {0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f},  // no width at creation
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f},  // no height at creation
        {1.0f, 1.0f, 0.5f, 0.0f, 0.5f, 0.0f, 1.0f},  // neither
        {1.0f, 1.0f, -0.5f, 0.5f, 0.5f, 0.5f, 1.0f},  // a graph of negative width
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TextScaleFactor(c.scaleX, c.scaleY, c.fW, c.fW0, c.fH, c.fH0), c.expected)
            << c.scaleX << " " << c.fW0 << " " << c.fH0;
}

TEST(TextScale, PointSizesStayAtLeastOneAndMarkersNeverNegative) {
    EXPECT_EQ(ScaledPointSize(10, 0.5f), 5);
    EXPECT_EQ(ScaledPointSize(9, 0.5f), 5);  // 4.5 rounds up
    EXPECT_EQ(ScaledPointSize(10, 0.01f), 1);
    EXPECT_EQ(ScaledPointSize(10, 3e9f), INT_MAX);
    EXPECT_EQ(ScaledMarkerSize(6, 0.5f), 3);
    EXPECT_EQ(ScaledMarkerSize(6, 0.01f), 0);
    EXPECT_EQ(ScaledMarkerSize(6, -1.0f), 0);
}

TEST(KeepAspect, TheHeightFollowsTheWidthUnlessTheScreenIsTooLow) {
    AspectRequest r{};
    r.cxClient = 400;
    r.cyClient = 300;
    r.nonClientWidth = 8;
    r.nonClientHeight = 30;
    r.screenHeight = 1024;
    r.window = {10, 20, 608, 330};
    r.newClientWidth = 600;
    WindowBox box = AspectKeepingWindow(r);
    EXPECT_EQ(box.height, 450 + 30);
    EXPECT_EQ(box.width, 608);
    EXPECT_EQ(box.x, 10);

    r.newClientWidth = 2000;  // 1500 high would not fit
    r.window = {-5, 40, 2008, 330};
    box = AspectKeepingWindow(r);
    EXPECT_EQ(box.height, 1024);
    EXPECT_EQ(box.width, 1325 + 8);  // 994 x 4 / 3 = 1325.33 rounds to 1325
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 40);

    r.window = {-5, -7, 2008, 330};  // off the screen both ways: left where it is
    box = AspectKeepingWindow(r);
    EXPECT_EQ(box.x, -5);
    EXPECT_EQ(box.y, -7);

    r.cxClient = 0;  // no ratio to keep
    box = AspectKeepingWindow(r);
    EXPECT_EQ(box.height, 330);
}

TEST(KeepAspect, OneCorrectiveResizePerUserResize) {
    // The user's resize is off by 10 pixels: correct once.
    AspectStep step = NextAspectStep(kAspectIdle, 480, 470);
    EXPECT_TRUE(step.correct);
    EXPECT_EQ(step.state, kAspectCorrecting);
    // The corrective resize's own size message continues, whatever its height.
    step = NextAspectStep(step.state, 480, 471);
    EXPECT_FALSE(step.correct);
    EXPECT_EQ(step.state, kAspectIdle);
    // Within 2 pixels nothing is corrected.
    for (int current : {478, 480, 482}) EXPECT_FALSE(NextAspectStep(kAspectIdle, 480, current).correct) << current;
    EXPECT_TRUE(NextAspectStep(kAspectIdle, 480, 483).correct);
}

TEST(GraphMove, BoxesScaleWithTheGraphAndEdgesAtZeroStay) {
    const LogicalBox box{100, 200, 300, 0};
    const LogicalBox out = ScaleBoxWithGraph(box, 1000, 1000, 500, 2000);
    EXPECT_EQ(out.left, 50);
    EXPECT_EQ(out.top, 400);
    EXPECT_EQ(out.right, 150);
    EXPECT_EQ(out.bottom, 0);
    const LogicalBox same = ScaleBoxWithGraph(box, 0, 0, 500, 500);
    EXPECT_EQ(same.left, 100);
    EXPECT_EQ(same.right, 300);
}

TEST(GraphMove, ThePlotBoxIsTruncatedFromItsFractions) {
    const LogicalBox plot = PlotBox(6500, 5200, 0.1f, 0.15f, 0.75f, 0.85f);
    EXPECT_EQ(plot.left, 650);
    EXPECT_EQ(plot.top, 780);
    EXPECT_EQ(plot.right, 4875);
    EXPECT_EQ(plot.bottom, 4420);
    EXPECT_EQ(PlotBox(6500, 5200, NAN, FLT_MAX, 0.0f, 0.0f).left, 0);
    EXPECT_EQ(PlotBox(6500, 5200, NAN, FLT_MAX, 0.0f, 0.0f).top, 0);
}

}  // namespace
}  // namespace lmc32
