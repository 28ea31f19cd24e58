// Making axes: WGAxes with both axes and their intercepts, the single-axis
// variants, and switching grids on while a graph is built.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "frame/object_types.h"
#include "frame/win/objects.h"
#include "axes/intercepts.h"
#include "axes/range_rounding.h"
#include "axes/win/axes.h"

// Page files store the 32-bit record; its fields must not move.
static_assert(sizeof(AxisDesc) <= 304, "an axis record is 304 bytes");
#if !defined(_WIN64)
static_assert(offsetof(AxisDesc, dCrossX) == 128);
static_assert(offsetof(AxisDesc, bLog) == 176);
static_assert(offsetof(AxisDesc, MajorGridLine) == 208);
static_assert(offsetof(AxisDesc, bNoGrid) == 272);
static_assert(sizeof(AxisDesc) == 280);
#endif

namespace lmc32 {
namespace {

constexpr int kLinearMinorTicks = 4;
constexpr int kLogMinorTicks = 1;
constexpr int kDefaultPlotColor = 8;

// Each new axis knows the last axis of the other direction as the one it
// crosses, and that axis knows it: a change of either reaches the other.
void LinkAcross(GrDesc* graph, int handle, bool horizontal) {
    AxisDesc* axis = AxisOf(graph, handle);
    AxisDesc* other = AxisOf(graph, horizontal ? graph->hYAxis : graph->hXAxis);
    if (!axis || !other) return;
    const int otherHandle = horizontal ? graph->hYAxis : graph->hXAxis;
    (horizontal ? axis->Obj.hYAxisObj : axis->Obj.hXAxisObj) = otherHandle;
    (horizontal ? other->Obj.hXAxisObj : other->Obj.hYAxisObj) = handle;
}

// A logarithmic scale type needs a decade range; without one (ends at or
// below 0) the direction is linear, as a scale change would make it.
bool UsableLogScale(const GrDesc& graph, bool horizontal) {
    return horizontal ? IsDecadeRange(graph.dWX1, graph.dWX2) : IsDecadeRange(graph.dWY1, graph.dWY2);
}

// Rounds the range of one direction as its scale type asks, keeping the
// order of its ends, and gives the tick step (0: the axis chooses).
double RoundForAxis(const GrDesc& graph, bool horizontal, int mode, double& first, double& last) {
    const RoundedRange r = RangeForScaleType(horizontal ? graph.nScaleX : graph.nScaleY, mode,
                                             PlotPixels(graph, horizontal), first, last, horizontal);
    if (!r.rounded) return 0;
    const bool ascending = first <= last;
    first = ascending ? r.low : r.high;
    last = ascending ? r.high : r.low;
    return r.step;
}

// Number labels for an axis WGAxes made: exponents on logarithmic axes and
// for tick steps far from 1.
int LabelAxisFor(GrDesc* graph, HDC dc, int handle, int placement) {
    const AxisDesc* axis = AxisOf(graph, handle);
    if (!axis) return 0;
    const bool exponent = axis->bLog || axis->dTickStep < 1e-4 || axis->dTickStep > 1e4;
    return WGLabelAxis(graph, dc, handle, placement, exponent ? 1 : 0, -1, 0, nullptr);
}

}  // namespace

int32_t PlotPixels(const GrDesc& graph, bool horizontal) {
    const RECT& plot = graph.rcPlot;
    const int32_t extent = horizontal ? OffsetLogical(plot.right, -int64_t{plot.left})
                                      : OffsetLogical(plot.bottom, -int64_t{plot.top});
    return horizontal ? PlotExtentInPixels(extent, graph.cxPix, graph.cxLog)
                      : PlotExtentInPixels(extent, graph.cyPix, graph.cyLog);
}

int CreateAxis(GrDesc* graph, HDC dc, bool horizontal, double tickStep, int minorTicks, int placement) {
    if (graph->rcPlot.left == graph->rcPlot.right) {
        ErrHdlr(Error::PlotAreaUndefined, 0, nullptr);
        return 0;
    }
    ObjDesc* object = AllocObjDesc(graph, ObjectType::Axis, 0);
    if (!object) return 0;
    AxisDesc& axis = *reinterpret_cast<AxisDesc*>(object);
    axis.bHoriz = horizontal;
    axis.bLog = (horizontal ? graph->nScaleX : graph->nScaleY) == 1 && UsableLogScale(*graph, horizontal);
    axis.bCrossLog = (horizontal ? graph->nScaleY : graph->nScaleX) == 1 && UsableLogScale(*graph, !horizontal);
    axis.dLogMin = horizontal ? graph->dWX1 : graph->dWY1;
    axis.dLogMax = horizontal ? graph->dWX2 : graph->dWY2;
    axis.bDrawn = TRUE;
    axis.Obj.dCoord[0] = graph->dX1, axis.Obj.dCoord[1] = graph->dX2;
    axis.Obj.dCoord[2] = graph->dY1, axis.Obj.dCoord[3] = graph->dY2;
    axis.dCrossX = graph->dInterceptX;
    axis.dCrossY = graph->dInterceptY;
    axis.nMinorTicks = minorTicks;
    axis.nTickPlace = placement;
    const double width = horizontal ? std::abs(graph->dX2 - graph->dX1) : std::abs(graph->dY2 - graph->dY1);
    axis.dTickStep = std::min(tickStep, width);
    axis.MajorGridLine.hWnd = graph->hWnd;
    axis.MinorGridLine.hWnd = graph->hWnd;
    const int handle = ++graph->nCurObj;
    LinkAcross(graph, handle, horizontal);
    (horizontal ? graph->hXAxis : graph->hYAxis) = handle;
    // While building, drawing only computes the geometry (rectangle, ticks).
    if (dc) {
        DrawAxis(graph, dc);
    } else {
        GraphContext context(*graph);
        if (context.dc()) DrawAxis(graph, context.dc());
    }
    return handle;
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

BOOL WINAPI WGAxes(GrDesc* graph, HDC dc, double xmin, double ymin, double xmax, double ymax, int xRounding,
                   int yRounding, int interceptMode, int* xAxis, int* yAxis, int* xLabels, int* yLabels) {
    if (!graph) return FALSE;
    if (graph->rcPlot.top == graph->rcPlot.bottom)
        WGSetPlotArea(graph, dc, 0.15, 0.2, 0.98, 0.98, kDefaultPlotColor);
    const PlotRange repaired = RepairedPlotRange({xmin, ymin, xmax, ymax});
    xmin = repaired.xmin, xmax = repaired.xmax, ymin = repaired.ymin, ymax = repaired.ymax;
    // Linear axes of scale type 0 get rounded ends and their tick step;
    // other types keep the range and let the axis choose its step.
    const double xStep = RoundForAxis(*graph, true, xRounding, xmin, xmax);
    const double yStep = RoundForAxis(*graph, false, yRounding, ymin, ymax);
    if (!WGScalePlotArea(graph, xmin, ymin, xmax, ymax)) return FALSE;

    int xMinor = kLinearMinorTicks, yMinor = kLinearMinorTicks;
    double xTickStep = xStep, yTickStep = yStep;
    if (graph->nScaleX == 1) {
        if (UsableLogScale(*graph, true)) {
            xmin = graph->dX1 = graph->dWX1;
            xmax = graph->dX2 = graph->dWX2;
            xTickStep = std::max(xmin, xmax) / 5;
            xMinor = kLogMinorTicks;
        } else {
            graph->nScaleX = 0;
        }
    }
    if (graph->nScaleY == 1) {
        if (UsableLogScale(*graph, false)) {
            ymin = graph->dY1 = graph->dWY1;
            ymax = graph->dY2 = graph->dWY2;
            yTickStep = std::max(ymin, ymax) / 5;
            yMinor = kLogMinorTicks;
        } else {
            graph->nScaleY = 0;
        }
    }

    const Intercepts at = InterceptsFor(interceptMode, xmin, ymin, xmax, ymax);
    WGSetXYIntercepts(graph, at.x, at.y);
    if (xLabels) *xLabels = 0;
    if (yLabels) *yLabels = 0;
    const int hX = CreateAxis(graph, dc, true, xTickStep, xMinor, at.xPlacement);
    if (!hX) return FALSE;
    if (xAxis) *xAxis = hX;
    const int hXLabels = LabelAxisFor(graph, dc, hX, at.xPlacement);
    if (xLabels) *xLabels = hXLabels;
    const int hY = CreateAxis(graph, dc, false, yTickStep, yMinor, at.yPlacement);
    if (!hY) return FALSE;
    if (yAxis) *yAxis = hY;
    const int hYLabels = LabelAxisFor(graph, dc, hY, at.yPlacement);
    if (yLabels) *yLabels = hYLabels;
    return hYLabels ? TRUE : FALSE;
}

int WINAPI WGDrawXAxis(GrDesc* graph, HDC dc, double tickStep, int minorTicks, int placement) {
    return graph ? CreateAxis(graph, dc, true, tickStep, minorTicks, placement) : 0;
}

int WINAPI WGDrawYAxis(GrDesc* graph, HDC dc, double tickStep, int minorTicks, int placement) {
    return graph ? CreateAxis(graph, dc, false, tickStep, minorTicks, placement) : 0;
}

void WINAPI WGDrawGrid(GrDesc* graph, int handle, int which) {
    if (!graph) return;
    AxisDesc* axis = handle >= 1 && handle <= graph->nObjSlots ? AxisOf(graph, handle) : nullptr;
    if (!axis) {
        ErrHdlr(Error::AxesNotDefined, 0, nullptr);
        return;
    }
    if (!graph->bBuilding || which < 0 || which > 2) return;
    if (which != 1) {
        axis->MajorGridLine = graph->CurLine;
        axis->MajorGridLine.hWnd = graph->hWnd;
        axis->bMajorGrid = TRUE;
    }
    if (which != 0) {
        axis->MinorGridLine = graph->CurLine;
        axis->MinorGridLine.hWnd = graph->hWnd;
        axis->bMinorGrid = TRUE;
    }
}

}  // extern "C"
