// Markers of line-with-marker and scatter plots.
#pragma once
#include "curve_cache.h"

namespace lmc32 {

// Draws the markers of the curve's points (with drop lines when set).
void DrawCurveMarkers(GrDesc* graph, HDC dc, CurveDesc& curve, const PointCache& cache);

}  // namespace lmc32
