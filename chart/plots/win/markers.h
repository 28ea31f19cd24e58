// Markers of line-with-marker and scatter plots.
#pragma once
#include <span>

#include "plots/win/curve_cache.h"

namespace lmc32 {

// Draws the markers of the given points of the curve (with drop lines
// when set).
void DrawCurveMarkers(GrDesc* graph, HDC dc, CurveDesc& curve, std::span<const plots::CachedPoint> points);

}  // namespace lmc32
