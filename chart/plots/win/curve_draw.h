// Drawing a curve: lines (plain, stepped, filled, spline, per-point
// colours), then markers.
#pragma once
#include "curve_record.h"

namespace lmc32 {

// The curve plotter, every curve's draw function.
void WINAPI DrawCurve(GrDesc* graph, HDC dc);

}  // namespace lmc32
