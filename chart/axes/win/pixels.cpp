// Lengths in whole device pixels, and point sizes in logical units.
#include <cstdlib>

#include "frame/win/page_store.h"
#include "axes/win/scales.h"

namespace lmc32 {
namespace {

// Integer a × b / c without overflow in between; 0 for c = 0.
LONG MulDivTruncated(LONG a, LONG b, LONG c) {
    if (c == 0) return 0;
    // The product is formed in 64 bits, then divided with truncation and clamped to the logical
    // range; for 96 × 10 / 72 that gives 13, not 13.33.
    const long long product = static_cast<long long>(a) * b / c;
    return product > kLogicalMax ? kLogicalMax : product < kLogicalMin ? kLogicalMin : static_cast<LONG>(product);
}

// The logical length of n device pixels, vertically.
int DeviceToLogicalHeight(HDC dc, LONG n) {
    // Measuring between two mapped points cancels the mapping's origin, so only the scale counts;
    // only the y difference is used.
    POINT ends[2] = {{0, 0}, {n, n}};
    DPtoLP(dc, ends, 2);
    return ends[1].y - ends[0].y;
}

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

void WINAPI GetAbsPix(GrDesc* graph, int* x, int* y) {
    if (!graph) return;
    const DevDesc& device = *GetDevDesc();
    // When printing, the logical size of one printer pixel is the logical extent over the printer
    // resolution, rounded; a resolution of zero or less gives 0.
    if (graph->bPrinting) {
        const auto perPixel = [](LONG extent, LONG resolution) {
            return resolution > 0 ? RoundToLogical(static_cast<double>(extent) / resolution) : 0;
        };
        if (x) *x = perPixel(graph->cxLog, device.nPrinterResX);
        if (y) *y = perPixel(graph->cyLog, device.nPrinterResY);
        return;
    }
    if (x) *x = graph->cxPixel;
    if (y) *y = graph->cyPixel;
}

void WINAPI WGExactPixel(HDC dc, int* x, int* y) {
    if (!dc) return;
    // The round trip through device pixels snaps each length to a whole number of pixels; a null
    // output is taken as length 0.
    POINT ends[2] = {{0, 0}, {x ? *x : 0, y ? *y : 0}};
    LPtoDP(dc, ends, 2);
    DPtoLP(dc, ends, 2);
    if (x) *x = ends[1].x - ends[0].x;
    if (y) *y = ends[1].y - ends[0].y;
}

int WINAPI OddPixel(HDC dc, int* size, int* half, int direction) {
    if (!dc || !size) return 0;
    const bool horizontal = direction == 1;
    POINT ends[2] = {{0, 0}, {*size, *size}};
    LPtoDP(dc, ends, 2);
    // Vertical lengths take the absolute value because the mapping may turn the y direction over;
    // horizontal ones are used as they come.
    LONG count = horizontal ? ends[1].x - ends[0].x : std::labs(ends[1].y - ends[0].y);
    // An even count is made odd so the size has a centre pixel; 4 pixels become 5, with a half of
    // (5 − 1) / 2 = 2 pixels.
    if (count % 2 == 0) count += 1;
    const auto logical = [&](LONG pixels) {
        POINT back[2] = {{0, 0}, {pixels, pixels}};
        DPtoLP(dc, back, 2);
        return horizontal ? back[1].x - back[0].x : std::labs(back[1].y - back[0].y);
    };
    *size = logical(count);
    if (half) *half = logical((count - 1) / 2);
    return count;
}

int WINAPI PointsToLogSize(GrDesc* graph, HDC dc, int points) {
    if (!dc) return 0;
    const DevDesc& device = *GetDevDesc();
    // Points become screen pixels at 72 points per inch; 10 points at 96 pixels per inch give 13.
    LONG n = MulDivTruncated(device.nScreenPpiY, points, 72);
    if (graph && graph->bPrinting && _TopDesc && _TopDesc->PrintOpts.nPrintStyle == 0) {
        SIZE viewport{};
        GetViewportExtEx(dc, &viewport);
        // With print style 0, the size is rescaled by the screen extent less 10 over the graph's
        // pixel width, or over its height when the viewport width is not the printer's horizontal
        // resolution.
        if (viewport.cx == device.nPrinterResX)
            n = MulDivTruncated(device.nScreenWidth - 10, n, graph->cxPix);
        else
            n = MulDivTruncated(device.nScreenHeight - 10, n, graph->cyPix);
    }
    return DeviceToLogicalHeight(dc, n);
}

int WINAPI PointsToLogSize2(GrDesc* graph, HDC dc, int points) {
    if (!dc) return 0;
    // A graph drawn into memory or a metafile measures with the context
    // it was built with.
    if (graph && (graph->hMetaDC || graph->hMemDC) && graph->hBuildDC && graph->hBuildDC != dc)
        return PointsToLogSize(graph, graph->hBuildDC, points);
    LONG n = MulDivTruncated(GetDeviceCaps(dc, LOGPIXELSY), points, 72);
    // Sizes that round to nothing are kept at one pixel.
    if (n < 1) n = 1;
    return DeviceToLogicalHeight(dc, n);
}

}  // extern "C"
