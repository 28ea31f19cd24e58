// A curve's cached plotting data: its points in logical units with their
// data indices, the spline through them, and what they were computed
// from, so that a change of the data set's size, of its arrays, of the
// plot area or of the scale makes them be computed again.
#pragma once
#include <vector>

#include "../point_cache.h"
#include "../spline.h"
#include "curve_record.h"

namespace lmc32 {

struct PointCache {
    std::vector<plots::CachedPoint> points;
    std::vector<plots::Vertex> spline;  // empty: draw the points
    // What the points were computed from.
    int32_t sourcePoints = 0;
    const double* sourceX = nullptr;
    const double* sourceY = nullptr;
    RECT plot{};
    AxisMapping xScale, yScale;
};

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

// True when what the curve last drew still stands where its points go:
// nothing asked for a whole drawing since, and the plot area and scales
// are those its cached points were computed for. Only then can new points
// be drawn on to it.
bool DrawnPointsStillInPlace(GrDesc* graph, const CurveDesc& curve);

// The data set the curve shows, or null.
data::DataSetDesc* CurveDataSet(const CurveDesc& curve);

}  // namespace lmc32
