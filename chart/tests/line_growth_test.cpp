// Lines that grow: appending points to a shown data set and redrawing the
// curve with WGRedrawObject draws on from the last drawn point. Checked on
// the pixels of the graph window: whatever the redraw touches shows up
// against a window painted over in a colour no plot uses.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tests/host_window.h"
#include "lmc32.h"
#include "tests/message_box_answerer.h"
#include "plots/win/curve_cache.h"

namespace {

constexpr COLORREF kPlotBack = RGB(255, 255, 255);
constexpr COLORREF kPen = RGB(0, 0, 160);
constexpr COLORREF kMarker = RGB(200, 0, 0);
constexpr COLORREF kUntouched = RGB(0, 255, 0);

// The graph window's client area as COLORREFs, row after row.
struct Picture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture Capture(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    Picture picture;
    picture.width = client.right;
    picture.height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, source, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* raw = static_cast<const DWORD*>(bits);
    for (int i = 0; i < picture.width * picture.height; ++i)
        picture.pixels.push_back(RGB(raw[i] >> 16 & 0xFF, raw[i] >> 8 & 0xFF, raw[i] & 0xFF));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return picture;
}

// Paints the window over without telling it: only drawing done after this
// changes these pixels.
void PaintOver(HWND window) {
    HDC dc = GetDC(window);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(kUntouched);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
    GdiFlush();
}

// A graph of 1000 x 800 pixels whose plot area runs from pixel 100 to 900
// across and 80 to 720 down, for x 0..100 and y 0..10: x lies at pixel
// 100 + 8x, y at 720 - 64y.
class LineGrowth : public ::testing::Test {
protected:
    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), host.window);
        page = WGCreatePage(L"growth", host.window, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 2, 0, 0, 1000, 800);
        ASSERT_NE(page, nullptr);
        NewGraph();
        ASSERT_TRUE(IsWindowVisible(graph->hWnd));
    }

    // A graph that is still building, in place of the one before.
    void NewGraph() {
        if (graph) WGDeleteGraph(graph);
        page->bBuilt = FALSE;
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, 15, -1, 0);
        ASSERT_NE(graph, nullptr);
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, static_cast<int>(kPlotBack));
        WGScalePlotArea(graph, 0, 0, 100, 10);
        WGSetLineStyle(graph, nullptr, PS_SOLID, 1, static_cast<int>(kPen));
    }
    void TearDown() override {
        WGClosePage(page);
        FreeAllDataSets(FALSE);
    }

    // The data set shows the first n points, from arrays of its own as a
    // host that reallocates them when they grow: the old ones are gone.
    void Show(int n) {
        x.assign(allX.begin(), allX.begin() + n);
        y.assign(allY.begin(), allY.begin() + n);
        x.shrink_to_fit();
        y.shrink_to_fit();
        if (set) WGFreeDataSet(set, FALSE);
        const int again = WGDefineDataSetPtr(nullptr, x.data(), y.data(), n);
        ASSERT_TRUE(set == 0 || again == set) << "the host gets its handle back";
        set = again;
    }

    void PaintWhole() {
        if (!page->bBuilt) WGUpdatePage(page);
        InvalidateRect(graph->hWnd, nullptr, TRUE);
        UpdateWindow(graph->hWnd);
        ASSERT_FALSE(GetUpdateRect(graph->hWnd, nullptr, FALSE));
    }

    lmc32::CurveDesc& Curve(int handle) {
        return *reinterpret_cast<lmc32::CurveDesc*>(GetObjDesc(graph, handle, nullptr));
    }

    static int Column(double value) { return static_cast<int>(100 + 8 * value); }
    static int Row(double value) { return static_cast<int>(720 - 64 * value); }

    // Inside the plot area, away from its edges.
    template <class Visit>
    static void ForPlotPixels(Visit&& visit) {
        for (int row = 82; row < 718; ++row)
            for (int column = 102; column < 898; ++column) visit(column, row);
    }

    lmc32_test::HostWindow host{L"Lmc32GrowthHost"};
    MessageBoxAnswerer answerer{IDYES};
    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
    std::vector<double> allX, allY, x, y;
    int set = 0;
};

TEST_F(LineGrowth, RedrawingAGrownLineDrawsOnlyTheNewSegments) {
    for (int i = 0; i < 60; ++i) {
        allX.push_back(i);
        allY.push_back(5 + 4 * std::sin(i * 0.3));
    }
    Show(30);
    const int h = WGLinePlot(graph, nullptr, set, 0, 0);
    ASSERT_NE(h, 0);
    PaintWhole();
    PaintOver(graph->hWnd);

    Show(60);
    // A metafile of the page in between leaves the screen as it was.
    MetaDesc* meta = WGConvertPageToMeta(page, 2);
    ASSERT_NE(meta, nullptr);
    WGDeleteMetafile(meta);
    EXPECT_EQ(Curve(h).nDrawn, 30);
    WGRedrawObject(graph, h, FALSE, FALSE);
    EXPECT_FALSE(GetUpdateRect(graph->hWnd, nullptr, FALSE)) << "drawn at once, nothing left for a paint";
    EXPECT_EQ(Curve(h).nDrawn, 60);
    const Picture grown = Capture(graph->hWnd);

    PaintWhole();
    const Picture whole = Capture(graph->hWnd);

    const int lastOld = Column(29);  // the new segments start at point 29
    int oldTouched = 0, oldInWhole = 0, newDrawn = 0, newOther = 0, newDiffering = 0;
    ForPlotPixels([&](int column, int row) {
        const COLORREF now = grown.At(column, row);
        if (column < lastOld) {
            oldTouched += now != kUntouched;
            oldInWhole += whole.At(column, row) == kPen;
        } else if (column > lastOld) {
            newDrawn += now == kPen;
            newOther += now != kPen && now != kUntouched;
            // Where the new segments are, the increment has the pixels the
            // whole line has.
            newDiffering += (now == kPen) != (whole.At(column, row) == kPen);
        }
    });
    EXPECT_EQ(oldTouched, 0) << "the old part of the line is not drawn again";
    EXPECT_GT(newDrawn, 8 * 30) << "the new segments are drawn";
    EXPECT_EQ(newOther, 0) << "in the pen's colour";
    EXPECT_EQ(newDiffering, 0);
    int atLastPoint = 0;
    for (int row = Row(allY[29]) - 1; row <= Row(allY[29]) + 1; ++row) atLastPoint += grown.At(lastOld, row) == kPen;
    EXPECT_GT(atLastPoint, 0) << "from the last drawn point on";
    EXPECT_GT(oldInWhole, 8 * 29) << "the next paint draws the whole line";
    for (COLORREF c : whole.pixels) ASSERT_NE(c, kUntouched);
}

TEST_F(LineGrowth, ALineGrownInManyStepsEndsAsTheWholeLine) {
    // A random walk of 30000 points shown from 500 on, in steps of one
    // point, a few and many: the cached points follow each step.
    WGScalePlotArea(graph, 0, -1, 30000, 1);
    std::mt19937 random(11);
    std::normal_distribution<double> step(0.0, 0.02);
    double v = 0;
    for (int i = 0; i < 30000; ++i) {
        v = std::clamp(v + step(random), -0.95, 0.95);
        allX.push_back(i);
        allY.push_back(v);
    }
    Show(500);
    const int h = WGLinePlot(graph, nullptr, set, 0, 0);
    PaintWhole();
    for (int n : {501, 502, 3000, 3001, 12000, 12003, 29999, 30000}) {
        Show(n);
        WGRedrawObject(graph, h, FALSE, FALSE);
        const lmc32::CurveDesc& curve = Curve(h);
        ASSERT_NE(curve.hCalc, nullptr);
        EXPECT_EQ(curve.hCalc->points.size(), static_cast<size_t>(n)) << "every point of the grown set";
        EXPECT_EQ(curve.hCalc->sourceX, x.data()) << "computed from the host's new arrays";
        EXPECT_EQ(curve.hCalc->points.back().y, static_cast<LONG>(9360 - (allY[n - 1] + 1) * 4160))
            << "the newest point in its place";
        EXPECT_EQ(curve.nDrawn, n);
        EXPECT_FALSE(GetUpdateRect(graph->hWnd, nullptr, FALSE));
    }
    const Picture grown = Capture(graph->hWnd);
    PaintWhole();
    const Picture whole = Capture(graph->hWnd);
    int differing = 0, lit = 0;
    ForPlotPixels([&](int column, int row) {
        differing += grown.At(column, row) != whole.At(column, row);
        lit += whole.At(column, row) == kPen;
    });
    EXPECT_GT(lit, 2000);
    EXPECT_EQ(differing, 0) << "the increments make up the whole line";
}

TEST_F(LineGrowth, MarkersAreDrawnFromTheLastDrawnPoint) {
    for (int i = 0; i < 15; ++i) {
        allX.push_back(5 * i);
        allY.push_back(i % 2 ? 3 : 6);
    }
    Show(10);
    const int h = WGLineMarkerPlot(graph, nullptr, set, 4, static_cast<int>(kMarker), 6, 0);
    PaintWhole();
    PaintOver(graph->hWnd);
    Show(15);
    WGRedrawObject(graph, h, FALSE, FALSE);
    const Picture grown = Capture(graph->hWnd);
    auto centre = [&](int i) { return grown.At(Column(allX[i]), Row(allY[i])); };
    EXPECT_EQ(centre(8), kUntouched) << "markers drawn before stay as they are";
    EXPECT_EQ(centre(9), kMarker) << "the last drawn point's marker goes over the new segment";
    for (int i = 10; i < 15; ++i) EXPECT_EQ(centre(i), kMarker) << "point " << i;
}

// What moves old points, takes points away or changes the line's look
// cannot be drawn on to the old picture: the plot area is repainted
// instead.
TEST_F(LineGrowth, ALineThatChangedOtherwiseIsRepaintedWhole) {
    for (int i = 0; i < 40; ++i) {
        allX.push_back(2 * i);
        allY.push_back(1 + (i % 7));
    }
    enum class Change { Shrink, Spline, Steps, Color, Width };
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"the data set lost points", Change::Shrink},
        {"a spline goes through the points", Change::Spline},
        {"the line takes steps", Change::Steps},
        {"the line has another colour", Change::Color},
        {"the line is thinner", Change::Width},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Show(30);
        if (!graph->bBuilding) NewGraph();
        WGSetLineStyle(graph, nullptr, PS_SOLID, 3, static_cast<int>(kPen));
        const int h = WGLinePlot(graph, nullptr, set, 0, 0);
        PaintWhole();
        PaintOver(graph->hWnd);
        switch (c.change) {
            case Change::Shrink: Show(20); break;
            case Change::Spline: WGToggleSpline(graph, h, 1); break;
            case Change::Steps: WGChangeLineStep(graph, h, 1); break;
            case Change::Color: WGChangeLineColor(graph, h, static_cast<int>(RGB(0, 0, 90)), 0); break;
            case Change::Width: WGChangeLineWidth(graph, h, 1, 0); break;
        }
        WGRedrawObject(graph, h, FALSE, FALSE);
        RECT pending{};
        ASSERT_TRUE(GetUpdateRect(graph->hWnd, &pending, FALSE));
        EXPECT_LE(pending.left, 100);
        EXPECT_GE(pending.right, 900);
        const Picture before = Capture(graph->hWnd);
        for (COLORREF p : before.pixels) ASSERT_EQ(p, kUntouched) << "nothing drawn over the old picture";
        UpdateWindow(graph->hWnd);
        const Picture after = Capture(graph->hWnd);
        int untouched = 0, drawn = 0;
        ForPlotPixels([&](int column, int row) {
            untouched += after.At(column, row) == kUntouched;
            drawn += after.At(column, row) != kPlotBack;
        });
        EXPECT_EQ(untouched, 0) << "the plot area is painted whole";
        EXPECT_GT(drawn, 0);
    }
}

}  // namespace
