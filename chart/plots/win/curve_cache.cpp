/*
 * Computes a curve's points in logical units and keeps them with what they came from: the data
 * set's point count and arrays, the plot rectangle and both scales. CurrentPoints recomputes them
 * only when one of these has changed. ComputeCurvePoints replaces the cache and then sets the base
 * line, the curve's rectangle and, when asked, the spline. The look last drawn carries over, so
 * that DrawnPointsStillInPlace compares against what is on the screen. DropCurveCache frees
 * everything and forces a whole drawing.
 */
#include "plots/win/curve_cache.h"

#include <new>

#include "axes/win/scales.h"
#include "data/win/data_set_access.h"
#include "frame/win/memory.h"

namespace lmc32 {
namespace {

bool SameGeometry(GrDesc* graph, const CurveDesc& curve, const PointCache& cache) {
    return EqualRect(&cache.plot, &graph->rcPlot) && SameScale(cache.xScale, CurveScale(graph, curve, false)) &&
           SameScale(cache.yScale, CurveScale(graph, curve, true));
}

// Only the count and the array addresses are compared, not the values in them. Growing the set or
// moving its arrays makes the cache stale.
bool Stale(GrDesc* graph, const CurveDesc& curve, const PointCache& cache, const data::DataSetDesc& set) {
    return cache.sourcePoints != set.nPoints || cache.sourceX != set.pX || cache.sourceY != set.pY ||
           !SameGeometry(graph, curve, cache);
}

// hSpline points into the cache's spline vector, so it is cleared together with the cache it
// belongs to.
void FreeCache(CurveDesc& curve) {
    DeleteCounted(curve.hCalc);
    curve.hCalc = nullptr;
    curve.hSpline = nullptr;
    curve.nSplinePts = 0;
}

// The logical y of the fill and drop base line.
LONG BaseLine(GrDesc* graph, const CurveDesc& curve, const AxisMapping& yScale) {
    const RECT& plot = graph->rcPlot;
    // A handle of zero means the curve is not attached to its own x axis, so the graph's current x
    // axis decides where the base line crosses y.
    const int xAxisHandle = curve.Obj.hXAxisObj ? curve.Obj.hXAxisObj : graph->hXAxis;
    const AxisDesc* xAxis = AxisOf(graph, xAxisHandle);
    if (yScale.log) {
        // On a log scale the crossing is never placed. The base is the bottom edge, except the top
        // edge when there is no axis or its crossing is at or below logMin and logMax is not above
        // logMin.
        if (!xAxis || !(xAxis->dCrossY > yScale.logMin)) return yScale.logMax > yScale.logMin ? plot.bottom : plot.top;
        return plot.bottom;
    }
    int32_t y = plot.bottom;
    // y keeps plot.bottom as its start, and the bottom edge is also used when the crossing cannot
    // be placed on the scale.
    if (xAxis && plots::PlaceOnScale(xAxis->dCrossY, yScale, y)) return y;
    return plot.bottom;
}

}  // namespace

// Every field must match exactly, the doubles included, so any change of pixel span, range or log
// mode counts as a new scale.
bool SameScale(const AxisMapping& a, const AxisMapping& b) {
    return a.vertical == b.vertical && a.from == b.from && a.to == b.to && a.first == b.first && a.last == b.last &&
           a.log == b.log && a.logMin == b.logMin && a.logMax == b.logMax;
}

data::DataSetDesc* CurveDataSet(const CurveDesc& curve) { return FindDataSet(curve.hDataSet); }

// An axis handle of zero on the plot falls back to the graph's axis. Only when neither is found is
// the kept creation scale used.
AxisMapping PlotScale(GrDesc* graph, const ObjDesc& plot, const double workingScale[4], bool vertical) {
    const int own = vertical ? plot.hYAxisObj : plot.hXAxisObj;
    const AxisDesc* axis = AxisOf(graph, own ? own : (vertical ? graph->hYAxis : graph->hXAxis));
    if (axis) return AxisScale(*graph, *axis, vertical);
    // The scale the plot was made with.
    const RECT& area = graph->rcPlot;
    AxisMapping scale;
    scale.vertical = vertical;
    // Vertical scales run from the bottom edge up to the top. For example, first = dCoord[2] maps
    // to rcPlot.bottom and last = dCoord[3] maps to rcPlot.top.
    scale.from = vertical ? area.bottom : area.left;
    scale.to = vertical ? area.top : area.right;
    scale.first = plot.dCoord[vertical ? 2 : 0];
    scale.last = plot.dCoord[vertical ? 3 : 1];
    // The log flag comes from the graph's current scale setting, where 1 means log, while the
    // range comes from the values kept at creation.
    scale.log = (vertical ? graph->nScaleY : graph->nScaleX) == 1;
    scale.logMin = workingScale[vertical ? 2 : 0];
    scale.logMax = workingScale[vertical ? 3 : 1];
    return scale;
}

void KeepCreationScale(const GrDesc& graph, ObjDesc& plot, double workingScale[4]) {
    // Indices 0 to 3 hold x1, x2, y1, y2, the layout PlotScale reads back.
    plot.dCoord[0] = graph.dX1;
    plot.dCoord[1] = graph.dX2;
    plot.dCoord[2] = graph.dY1;
    plot.dCoord[3] = graph.dY2;
    workingScale[0] = graph.dWX1;
    workingScale[1] = graph.dWX2;
    workingScale[2] = graph.dWY1;
    workingScale[3] = graph.dWY2;
}

AxisMapping CurveScale(GrDesc* graph, const CurveDesc& curve, bool vertical) {
    return PlotScale(graph, curve.Obj, curve.dWScale, vertical);
}

void DropCurveCache(CurveDesc& curve) {
    FreeCache(curve);
    // What is on the screen came from the points dropped: only a whole
    // drawing replaces it.
    curve.bRecalc = TRUE;
}

CurveLook LookOf(const GrDesc& graph, const CurveDesc& c) {
    const LineDesc& line = c.Obj.Line;
    return CurveLook{.plotType = c.Obj.nSubType,
                     .penStyle = line.nStyle,
                     .penWidthX = line.nWidthX,
                     .penWidthY = line.nWidthY,
                     .pen = line.cr,
                     .markType = c.nMarkType,
                     .markColor = c.nMarkColor,
                     .markLog = c.nMarkLog,
                     .markFill = c.nMarkFill,
                     .markStep = c.nMarkStep,
                     .markStart = c.nMarkStart,
                     .step = c.nStep,
                     .hatch = c.nHatch,
                     .area = c.crArea,
                     .fill = c.bFill,
                     .spline = c.bSpline,
                     .drop = c.bDrop,
                     .multiColor = c.bMultiColor,
                     .highlight = c.Obj.bHighlight,
                     .colors = c.pColors,
                     .plotBack = graph.crPlotBack};
}

bool DrawnPointsStillInPlace(GrDesc* graph, const CurveDesc& curve) {
    return !curve.bRecalc && curve.hCalc && SameGeometry(graph, curve, *curve.hCalc) &&
           curve.hCalc->drawnLook == LookOf(*graph, curve);
}

bool ComputeCurvePoints(GrDesc* graph, CurveDesc& curve) {
    // The picture on the screen stays what it was.
    const CurveLook drawnLook = curve.hCalc ? curve.hCalc->drawnLook : CurveLook{};
    // Freed first, so every failure below leaves hCalc null and the curve without spline points.
    FreeCache(curve);
    const data::DataSetDesc* set = CurveDataSet(curve);
    if (!set) {
        ErrHdlr(Error::BadDataSetHandle, 0, nullptr);
        return false;
    }
    auto* cache = NewCounted<PointCache>();
    if (!cache) {
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return false;
    }
    cache->xScale = CurveScale(graph, curve, false);
    cache->yScale = CurveScale(graph, curve, true);
    cache->sourcePoints = set->nPoints;
    cache->sourceX = set->pX;
    cache->sourceY = set->pY;
    cache->plot = graph->rcPlot;
    try {
        // This may throw bad_alloc. The half-built cache is then deleted and never attached to the
        // curve.
        cache->points = plots::ComputeLogicalPoints(set->pX, set->pY, set->nPoints, set->nDim, cache->xScale,
                                                    cache->yScale);
    } catch (const std::bad_alloc&) {
        DeleteCounted(cache);
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return false;
    }
    cache->drawnLook = drawnLook;
    curve.hCalc = cache;
    // Computed from the new cache's y scale once hCalc is in place.
    curve.nBaseY = BaseLine(graph, curve, cache->yScale);
    const plots::PlotRect box = plots::BoundingBox(cache->points, graph->cxPixel, graph->cyPixel);
    curve.Obj.rcObj = {box.left, box.top, box.right, box.bottom};
    if (curve.bSpline) {
        const plots::PlotRect plot{graph->rcPlot.left, graph->rcPlot.top, graph->rcPlot.right, graph->rcPlot.bottom};
        // Drawn makes hSpline point into cache->spline, which stays valid while this cache lives.
        // PlainPoints leaves hSpline null, so the points are drawn. Impossible turns the spline
        // off for good.
        switch (plots::ComputeSplineCurve(cache->points, plot, graph->cxPixel, cache->spline)) {
            case plots::SplineResult::Drawn:
                curve.hSpline = cache->spline.data();
                curve.nSplinePts = static_cast<LONG>(cache->spline.size());
                break;
            case plots::SplineResult::PlainPoints: break;
            case plots::SplineResult::Impossible: curve.bSpline = 0; break;
        }
    }
    return true;
}

PointCache* CurrentPoints(GrDesc* graph, CurveDesc& curve) {
    const data::DataSetDesc* set = CurveDataSet(curve);
    if (!set) {
        ErrHdlr(Error::BadDataSetHandle, 0, nullptr);
        return nullptr;
    }
    // A fresh cache is returned as it is, and a missing or stale one is replaced, which may fail
    // and yield null.
    if (!curve.hCalc || Stale(graph, curve, *curve.hCalc, *set)) {
        if (!ComputeCurvePoints(graph, curve)) return nullptr;
    }
    return curve.hCalc;
}

}  // namespace lmc32
