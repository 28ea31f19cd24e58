// Bar plots of one data set: a curve of plot type 6 draws a vertical bar
// from the base line to each of its points.
#pragma once
#include "plots/win/curve_cache.h"

namespace lmc32 {

// True for the bar plot types this library draws (vertical bars).
bool DrawsBarPlotType(int plotType);

// Draws the curve's bars over its cached points; nothing for a plot type
// DrawsBarPlotType refuses. The caller has clipped to the plot area.
void DrawBarCurve(GrDesc* graph, HDC dc, CurveDesc& curve, const data::DataSetDesc& set, const PointCache& cache);

}  // namespace lmc32
