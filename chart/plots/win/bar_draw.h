// Bar plots of one data set: a curve of plot type 6 to 9 draws a bar from
// the base line to each of its points, vertical (6, 8) or horizontal (7,
// 9), flat or in 3-D (8, 9).
#pragma once
#include "plots/win/curve_cache.h"

namespace lmc32 {

// Draws the curve's bars over its cached points. The caller has clipped to
// the plot area.
void DrawBarCurve(GrDesc* graph, HDC dc, CurveDesc& curve, const data::DataSetDesc& set, const PointCache& cache);

}  // namespace lmc32
