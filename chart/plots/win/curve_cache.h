// A curve's cached plotting data: its points in logical units with their
// data indices, the spline through them, and what they were computed
// from, so that a change of the data set's size, of its arrays, of the
// plot area or of the scale makes them be computed again.
#pragma once
#include <vector>

#include "plots/point_cache.h"
#include "plots/spline.h"
#include "plots/win/curve_record.h"

namespace lmc32 {

// How a curve looks: everything but its points that decides the pixels
// it draws. New points may be drawn on to an old picture only while it is
// the same.
struct CurveLook {
    int plotType = 0;
    LONG penStyle = 0, penWidthX = 0, penWidthY = 0;
    COLORREF pen = 0;
    LONG markType = 0, markColor = 0, markLog = 0, markFill = 0, markStep = 0, markStart = 0;
    LONG step = 0, hatch = 0, area = 0;
    SHORT fill = 0, spline = 0, drop = 0;
    BOOL multiColor = FALSE, highlight = FALSE;
    const COLORREF* colors = nullptr;
    COLORREF plotBack = 0;
    bool operator==(const CurveLook&) const = default;
};
CurveLook LookOf(const GrDesc& graph, const CurveDesc& curve);

struct PointCache {
    std::vector<plots::CachedPoint> points;
    std::vector<plots::Vertex> spline;  // empty: draw the points
    // What the points were computed from.
    int32_t sourcePoints = 0;
    const double* sourceX = nullptr;
    const double* sourceY = nullptr;
    RECT plot{};
    AxisMapping xScale, yScale;
    // How the curve looked when it was last drawn.
    CurveLook drawnLook;
};

bool SameScale(const AxisMapping& a, const AxisMapping& b);

// A new plot keeps the graph's physical scale (dCoord of its head) and
// working scale, which PlotScale falls back on without axes.
void KeepCreationScale(const GrDesc& graph, ObjDesc& plot, double workingScale[4]);

// The scales a plot is drawn with: its axes when it is attached to them
// (or the graph's current axes), otherwise the scale it was made with
// (dCoord of its head and its working scale).
AxisMapping PlotScale(GrDesc* graph, const ObjDesc& plot, const double workingScale[4], bool vertical);

// The scales a curve is drawn with: its axes when it is attached to them
// (or the graph's current axes), otherwise the scale it was made with.
AxisMapping CurveScale(GrDesc* graph, const CurveDesc& curve, bool vertical);

// The cache, computed again when missing or stale; null when the data set
// is missing (error 55 reported) or memory runs out (error 53).
PointCache* CurrentPoints(GrDesc* graph, CurveDesc& curve);

// Computes the points (and the spline, base line and rectangle) now.
bool ComputeCurvePoints(GrDesc* graph, CurveDesc& curve);

// Frees the cached data (DestroyCalcData); the next drawing draws every
// point (bRecalc).
void DropCurveCache(CurveDesc& curve);

// True when what the curve last drew still stands as its points go now:
// nothing asked for a whole drawing since, the plot area and scales are
// those its cached points were computed for, and it looks as it did. Only
// then can new points be drawn on to it.
bool DrawnPointsStillInPlace(GrDesc* graph, const CurveDesc& curve);

// The data set the curve shows, or null.
data::DataSetDesc* CurveDataSet(const CurveDesc& curve);

}  // namespace lmc32
