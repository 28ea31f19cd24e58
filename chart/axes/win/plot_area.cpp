// The graph mapping, the plot area with its background, the graph's scale
// and clipping to the plot.
#include <algorithm>
#include <cmath>

#include "frame/win/page_store.h"
#include "axes/win/scales.h"
#include "frame/win/gdi_objects.h"

namespace lmc32 {
namespace {

RECT PlotRect(const GrDesc& graph) {
    // Fractions of the graph, rounded half up to logical units.
    const auto at = [](float fraction, LONG extent) {
        // Adding 0.5 before truncating rounds up at the half; a fraction of 0.1 on an extent of
        // 1000 gives 100.5, so 100.
        return TruncateToLogical(static_cast<double>(fraction) * extent + 0.5);
    };
    return {at(graph.fPlotX1, graph.cxLog), at(graph.fPlotY1, graph.cyLog), at(graph.fPlotX2, graph.cxLog),
            at(graph.fPlotY2, graph.cyLog)};
}

void FillWith(HDC dc, HRGN region, COLORREF color) {
    OwnedGdi<HBRUSH> brush(CreateSolidBrush(color));
    if (!brush) {
        ErrHdlr(Error::CannotCreateBrush, 0, nullptr);
        return;
    }
    FillRgn(dc, region, brush.get());
}

void FillBand(HDC dc, LONG left, LONG top, LONG right, LONG bottom, COLORREF color) {
    OwnedGdi<HRGN> band(CreateRectRgn(left, top, right, bottom));
    FillWith(dc, band.get(), color);
}

// A frame standing out of the page: light top and left edges, shaded
// bottom and right edges, `depth` pixels wide.
void RaisedFrame(HDC dc, const GrDesc& graph, COLORREF color) {
    // Each raised pixel counts at least one logical unit, even when the graph's pixel size is
    // zero.
    const LONG dx = OffsetLogical(int64_t{graph.nRaised} * std::max<LONG>(graph.cxPixel, 1), 0);
    const LONG dy = OffsetLogical(int64_t{graph.nRaised} * std::max<LONG>(graph.cyPixel, 1), 0);
    const COLORREF light = CreateLighterColor(color), shade = WGCreateShadeColor(color);
    FillBand(dc, 0, 0, graph.cxLog, dy, light);
    FillBand(dc, 0, 0, dx, graph.cyLog, light);
    // The shaded bands are painted after the light ones, so at the top-right and bottom-left
    // corners the shade covers the light.
    FillBand(dc, 0, graph.cyLog - dy, graph.cxLog, graph.cyLog, shade);
    FillBand(dc, graph.cxLog - dx, 0, graph.cxLog, graph.cyLog, shade);
}

void PaintGraphBackground(HDC dc, GrDesc* graph) {
    const PrintOpts& options = _TopDesc->PrintOpts;
    // A printed graph is painted only when the print options ask for its background; a raised
    // frame then replaces the full fill.
    if (graph->bPrinting) {
        if (!options.bPrintGraphBack) return;
        if (graph->nRaised) {
            RaisedFrame(dc, *graph, graph->crGraphBack);
            return;
        }
        // The pen has the background colour, so the rectangle's outline does not show against its
        // fill.
        LOGPEN pen{PS_SOLID, {0, 0}, graph->crGraphBack};
        SelectPenIndirect(graph, dc, &pen);
        SelectSolidBrush(graph, dc, graph->crGraphBack);
        Rectangle(dc, 0, 0, graph->cxLog, graph->cyLog);
        return;
    }
    if (!graph->bEraseBack) return;
    // On the screen only the area outside the plot is filled, leaving the plot rectangle to
    // PaintPlotBackground.
    OwnedGdi<HRGN> outside(CreateRectRgn(0, 0, graph->cxLog, graph->cyLog));
    OwnedGdi<HRGN> plot(CreateRectRgnIndirect(&graph->rcPlot));
    CombineRgn(outside.get(), outside.get(), plot.get(), RGN_DIFF);
    FillWith(dc, outside.get(), graph->crGraphBack);
    if (graph->nRaised) RaisedFrame(dc, *graph, graph->crGraphBack);
}

void PaintPlotBackground(HDC dc, GrDesc* graph) {
    const PrintOpts& options = _TopDesc->PrintOpts;
    // When printing a graph background without a plot background, the plot is painted white;
    // otherwise it takes crPlotBack.
    if (graph->bPrinting && !options.bPrintGraphBack && !options.bPrintPlotBack) return;
    const COLORREF color =
        graph->bPrinting && options.bPrintGraphBack && !options.bPrintPlotBack ? RGB(255, 255, 255) : graph->crPlotBack;
    // With the null pen the rectangle is filled without an outline.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    HBRUSH brush = SelectSolidBrush(graph, dc, color);
    int right = graph->rcPlot.right, bottom = graph->rcPlot.bottom;
    if (!graph->hMetaDC) WGExactPixel(dc, &right, &bottom);
    // Rectangle leaves out the right and bottom edges, so one pixel is added to each to cover the
    // plot's last row and column.
    Rectangle(dc, graph->rcPlot.left, graph->rcPlot.top, OffsetLogical(right, graph->cxPixel),
              OffsetLogical(bottom, graph->cyPixel));
    SelectObject(dc, oldPen);
    // A metafile records the brush by handle: it is released once the
    // recording no longer selects it.
    if (graph->hMetaDC && brush) {
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(Uncounted(brush));
    }
}

void ResetClip(HDC dc, const RECT& area) {
    // The clip goes back to the top descriptor's region, or to none, before the area is
    // intersected with it.
    SelectClipRgn(dc, _TopDesc ? _TopDesc->hClipRgn : nullptr);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
}

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

void WINAPI MapGraph(GrDesc* graph, HDC dc) {
    // The print layout moves and scales a printed graph once printing is
    // there; until then a printed graph is mapped as on the screen.
    if (!graph || !graph->pPage || !dc) return;
    ApplyGraphMapping(dc, *graph);
}

BOOL WINAPI WGSetPlotArea(GrDesc* graph, HDC dc, double left, double top, double right, double bottom, int color) {
    if (!graph) return FALSE;
    // Colour, plot fractions and border style are stored only while building; a negative border
    // colour turns the border off.
    if (graph->bBuilding) {
        graph->crPlotBack = WGGetRGBColor(static_cast<COLORREF>(color));
        graph->fPlotX1 = static_cast<float>(left);
        graph->fPlotY1 = static_cast<float>(top);
        graph->fPlotX2 = static_cast<float>(right);
        graph->fPlotY2 = static_cast<float>(bottom);
        graph->Border.nStyle = PS_INSIDEFRAME;
        if (graph->Border.nColor < 0) {
            graph->Border.cr = 0;
            graph->bBorder = FALSE;
        } else {
            graph->Border.cr = WGGetRGBColor(static_cast<COLORREF>(graph->Border.nColor));
            graph->bBorder = TRUE;
        }
    }
    if (!graph->hMetaDC) {
        // The plot rectangle is recomputed from the stored fractions on every call, except when
        // the graph draws into a metafile.
        graph->rcPlot = PlotRect(*graph);
        if (dc) MapGraph(graph, dc);
        if (graph->bBuilding) {
            int pixelX = 0, pixelY = 0;
            GetAbsPix(graph, &pixelX, &pixelY);
            // The border's logical width comes from its width in pixels, the same across and down.
            graph->Border.nWidthX = OffsetLogical(int64_t{graph->Border.nPixWidth} * pixelX, 0);
            graph->Border.nWidthY = graph->Border.nWidthX;
        }
    }
    // While building, or without a context, only the geometry is updated and nothing is painted.
    if (graph->bBuilding || !dc) return TRUE;

    ResetClip(dc, {0, 0, graph->cxLog, graph->cyLog});
    PaintGraphBackground(dc, graph);
    // A plot of zero width gets no plot background.
    if (graph->rcPlot.left == graph->rcPlot.right) return TRUE;
    PaintPlotBackground(dc, graph);
    return TRUE;
}

BOOL WINAPI WGScalePlotArea(GrDesc* graph, double x1, double y1, double x2, double y2) {
    if (!graph) return FALSE;
    // Ends that are not numbers are no scale either.
    if (x1 == x2 || y1 == y2 || std::isnan(x1) || std::isnan(x2) || std::isnan(y1) || std::isnan(y2)) {
        ErrHdlr(Error::PlotAreaScaling, 0, nullptr);
        return FALSE;
    }
    graph->dX1 = x1, graph->dX2 = x2, graph->dY1 = y1, graph->dY2 = y2;
    // The ends as given go to dX and dY; the ends widened by ScaleLog go to dWX and dWY.
    const Range wx = lmc32::ScaleLog(x1, x2), wy = lmc32::ScaleLog(y1, y2);
    graph->dWX1 = wx.a, graph->dWX2 = wx.b, graph->dWY1 = wy.a, graph->dWY2 = wy.b;
    return TRUE;
}

void WINAPI WGSetAxesScale(GrDesc* graph, int scaleX, int scaleY) {
    if (!graph) return;
    graph->nScaleX = scaleX;
    graph->nScaleY = scaleY;
}

void WINAPI WGSetXYIntercepts(GrDesc* graph, double x, double y) {
    if (!graph) return;
    graph->dInterceptX = x;
    graph->dInterceptY = y;
}

void WINAPI ScaleLog(double* a, double* b) {
    if (!a || !b) return;
    const Range expanded = lmc32::ScaleLog(*a, *b);
    *a = expanded.a;
    *b = expanded.b;
}

void WINAPI ClipPlot(GrDesc* graph, HDC dc) {
    if (!graph || !dc) return;
    int pixelX = 0, pixelY = 0;
    GetAbsPix(graph, &pixelX, &pixelY);
    const RECT& plot = graph->rcPlot;
    // The clip reaches one pixel beyond the plot's right and bottom, so lines drawn on those edges
    // stay visible.
    ResetClip(dc, {plot.left, plot.top, OffsetLogical(plot.right, pixelX), OffsetLogical(plot.bottom, pixelY)});
}

void WINAPI UnclipPlot(GrDesc* graph, HDC dc) {
    if (!graph || !dc) return;
    ResetClip(dc, {0, 0, graph->cxLog, graph->cyLog});
}

}  // extern "C"
