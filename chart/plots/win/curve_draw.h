// Drawing a curve: lines (plain, stepped, filled, spline, per-point
// colours), then markers.
#pragma once
#include "curve_record.h"

namespace lmc32 {

// The curve plotter, every curve's draw function: the whole curve.
void WINAPI DrawCurve(GrDesc* graph, HDC dc);

// The pen of a line in another colour.
LOGPEN PenOf(const LineDesc& line, COLORREF color);

}  // namespace lmc32
