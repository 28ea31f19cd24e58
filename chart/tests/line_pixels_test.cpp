// Long lines on a raster: a line keeps only the points that decide each
// pixel column, and the picture must be the one the whole line gives; a
// long filled line becomes bars of one pixel that fill the same area.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "lmc32.h"
#include "tests/message_box_answerer.h"
#include "plots/win/curve_cache.h"

namespace {

// White, so that any scanned pixel whose low 24 bits differ from 0xFFFFFF counts as lit in the
// first test's check.
constexpr COLORREF kPlotBack = RGB(255, 255, 255);
// A 32-bit DIB keeps blue in the low byte, so this colour reads back as 0x0000A0, the value the
// second test looks for.
constexpr COLORREF kPen = RGB(0, 0, 160);

// A 32-bit top-down DIB section with its context.
struct Raster {
    // Sizes in pixels; a pixel sits at pixels[row * width + column].
    int width, height;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    DWORD* pixels = nullptr;
    Raster(int w, int h) : width(w), height(h) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        // A negative height makes the DIB top-down, so row 0 is the top row and pixel rows match
        // device y.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<DWORD*>(bits);
        // The previous bitmap is kept so the destructor can select it back before deleting this
        // one.
        old = SelectObject(dc, bitmap);
    }
    // The bitmap is deselected first because a bitmap still selected into a context cannot be
    // deleted.
    ~Raster() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

TEST(LinePixels, AReducedLineLightsTheSamePixelsAsTheWholeLine) {
    WGInit(GetModuleHandleW(nullptr), nullptr);
    MessageBoxAnswerer answerer(IDYES);
    PgDesc* page = WGCreatePage(L"pixels", nullptr, 0, L"pixels", nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 800, 600);
    ASSERT_NE(page, nullptr);
    GrDesc* graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, 15, -1, 0);
    WGSetPlotArea(graph, nullptr, 0.05, 0.05, 0.95, 0.95, static_cast<int>(kPlotBack));
    const int points = 200000;
    // x spans the indices 0..200000 and y spans -1..1, so the walk, clamped to ±0.9, stays inside
    // the plot.
    WGScalePlotArea(graph, 0, -1, points, 1);
    for (int width : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "pen width " << width);
        std::vector<double> x(points), y(points);
        // A fixed seed gives both pen widths the same walk.
        std::mt19937 random(7);
        std::normal_distribution<double> step(0.0, 0.01);
        double v = 0;
        for (int i = 0; i < points; ++i) {
            v = std::clamp(v + step(random), -0.9, 0.9);
            x[i] = i;
            y[i] = v;
        }
        // Once a pass has been drawn, the graph is no longer building. It is then replaced by a
        // fresh graph set up as above, with the page marked unbuilt, so each pen width plots on a
        // graph of its own.
        if (graph->bBuilding == FALSE) {
            WGDeleteGraph(graph);
            page->bBuilt = FALSE;
            graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, 15, -1, 0);
            WGSetPlotArea(graph, nullptr, 0.05, 0.05, 0.95, 0.95, static_cast<int>(kPlotBack));
            WGScalePlotArea(graph, 0, -1, points, 1);
        }
        WGSetLineStyle(graph, nullptr, PS_SOLID, width, static_cast<int>(kPen));
        // The set points into x and y, so both vectors must outlive it; the set is freed at the
        // end of the pass.
        const int set = WGDefineDataSetPtr(nullptr, x.data(), y.data(), points);
        const int h = WGLinePlot(graph, nullptr, set, 0, 0);
        ASSERT_NE(h, 0);
        WGUpdatePage(page);

        Raster drawn(graph->cxPix, graph->cyPix);
        ObjectInterpreter(graph, drawn.dc);

        // The whole line, every point, into a copy with the plot area
        // cleared.
        Raster whole(graph->cxPix, graph->cyPix);
        // Starting from the drawn picture keeps everything outside the plot area identical, so
        // only the line itself can differ.
        std::copy(drawn.pixels, drawn.pixels + drawn.width * drawn.height, whole.pixels);
        // The graph's own logical-to-device mapping, so rcPlot and the cached curve points, both
        // logical, land on the same pixels in both pictures.
        SetMapMode(whole.dc, graph->nMapMode);
        SetWindowExtEx(whole.dc, graph->cxLog, graph->cyLog, nullptr);
        SetViewportExtEx(whole.dc, graph->cxPix, graph->cyPix, nullptr);
        HBRUSH back = CreateSolidBrush(kPlotBack);
        FillRect(whole.dc, &graph->rcPlot, back);
        DeleteObject(back);
        auto& curve = *reinterpret_cast<lmc32::CurveDesc*>(GetObjDesc(graph, h, nullptr));
        ASSERT_NE(curve.hCalc, nullptr);
        const auto& cached = curve.hCalc->points;
        // The cache holds one point per data point, all 200000 of them, and the reference polyline
        // is drawn through every one.
        ASSERT_EQ(cached.size(), static_cast<size_t>(points));
        std::vector<POINT> vertices;
        for (const auto& p : cached) vertices.push_back({p.x, p.y});
        // The pen takes the curve's own width in logical units, so each pass compares lines of the
        // same width.
        HPEN pen = CreatePen(PS_SOLID, curve.Obj.Line.nWidthX, kPen);
        HGDIOBJ oldPen = SelectObject(whole.dc, pen);
        Polyline(whole.dc, vertices.data(), static_cast<int>(vertices.size()));
        SelectObject(whole.dc, oldPen);
        DeleteObject(pen);
        // GDI may batch calls; flushing makes the bits of both DIBs final before they are read.
        GdiFlush();

        // Inside the plot area, away from its edges.
        POINT corners[2] = {{graph->rcPlot.left, graph->rcPlot.top}, {graph->rcPlot.right, graph->rcPlot.bottom}};
        // The plot area's corners are converted to device pixels to bound the scan.
        LPtoDP(whole.dc, corners, 2);
        int differing = 0, lit = 0;
        // A 3-pixel margin keeps the plot area's frame out of the comparison.
        for (int row = corners[0].y + 3; row < corners[1].y - 3; ++row) {
            for (int column = corners[0].x + 3; column < corners[1].x - 3; ++column) {
                // Masking drops the unused top byte of each pixel.
                const DWORD a = drawn.pixels[row * drawn.width + column] & 0xFFFFFF;
                const DWORD b = whole.pixels[row * whole.width + column] & 0xFFFFFF;
                differing += a != b;
                lit += b != 0xFFFFFF;
            }
        }
        // This guards against both pictures being empty, which would also give no differences.
        EXPECT_GT(lit, 5000) << "the line is there";
        EXPECT_EQ(differing, 0);
        WGFreeDataSet(set, FALSE);
    }
    WGClosePage(page);
}

TEST(LinePixels, ALongFilledLineFillsItsAreaWithBarsOfOnePixel) {
    WGInit(GetModuleHandleW(nullptr), nullptr);
    MessageBoxAnswerer answerer(IDYES);
    PgDesc* page = WGCreatePage(L"bars", nullptr, 0, L"bars", nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 800, 600);
    ASSERT_NE(page, nullptr);
    GrDesc* graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, 15, -1, 0);
    WGSetPlotArea(graph, nullptr, 0.05, 0.05, 0.95, 0.95, static_cast<int>(kPlotBack));
    const int points = 20000;
    // y runs 0..10 over the 720 x 540 device pixels of the plot area; 20000 points put about 28
    // points in each pixel column.
    WGScalePlotArea(graph, 0, 0, points, 10);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, static_cast<int>(kPen));
    // A plateau at 6 with a notch down to 2 in the middle fifth.
    std::vector<double> x(points), y(points);
    for (int i = 0; i < points; ++i) {
        x[i] = i;
        // 2 * points / 5 = 8000 and 3 * points / 5 = 12000, so points 8000..11999 are at 2.
        y[i] = i >= 2 * points / 5 && i < 3 * points / 5 ? 2 : 6;
    }
    const int set = WGDefineDataSetPtr(nullptr, x.data(), y.data(), points);
    // The 1 asks for a filled line.
    const int h = WGLinePlot(graph, nullptr, set, 1, 0);
    WGUpdatePage(page);
    Raster drawn(graph->cxPix, graph->cyPix);
    ObjectInterpreter(graph, drawn.dc);
    GdiFlush();
    // Type 6 after drawing shows that the long filled line was drawn as bars.
    EXPECT_EQ(WGGetPlotType(graph, h), 6);

    // In device pixels the plot runs from 40 to 760 across and 30 (10) to
    // 570 (0) down: 6 lies at row 246, 2 at row 462.
    auto filled = [&](int column, int row) { return (drawn.pixels[row * drawn.width + column] & 0xFFFFFF) == 0x0000A0; };  // kPen as the DIB holds it
    int holes = 0, spills = 0;
    for (int column = 43; column < 757; ++column) {
        // x = 8000 and x = 12000 map to columns 40 + 720 × 0.4 = 328 and 40 + 720 × 0.6 = 472; the
        // notch is taken as strictly between 330 and 470.
        const bool notch = column > 330 && column < 470;
        // Columns within five pixels of either step are skipped, because the line's vertical jump
        // lies there.
        const bool edge = (column >= 325 && column <= 335) || (column >= 465 && column <= 475);
        if (edge) continue;
        const int top = notch ? 462 : 246;
        for (int row = 33; row < 567; ++row) {
            // Two rows on either side of the line are left unchecked for pen width and rounding.
            // Below that band, every pixel down to row 566 must be pen-coloured; above it, none
            // may be.
            if (row > top + 2) holes += !filled(column, row);
            if (row < top - 2) spills += filled(column, row);
        }
    }
    EXPECT_EQ(holes, 0) << "every column filled down to the base line";
    EXPECT_EQ(spills, 0) << "and nothing above the line";
    WGFreeDataSet(set, FALSE);
    WGClosePage(page);
}

}  // namespace
