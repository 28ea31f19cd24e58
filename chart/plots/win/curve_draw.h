// Drawing a curve: lines (plain, stepped, filled, spline, per-point
// colours), then markers.
#pragma once
#include "plots/win/curve_record.h"

namespace lmc32 {

// The curve plotter, every curve's draw function: the whole curve.
void WINAPI DrawCurve(GrDesc* graph, HDC dc);

// The pen of a line in another colour.
LOGPEN PenOf(const LineDesc& line, COLORREF color);

// WGRedrawObject's drawing of a curve from its last drawn point: drawn; not
// a curve that grows point by point (draw it whole); or its old picture no
// longer fits, so the plot area needs repainting.
PartialDrawing DrawCurveNewPoints(GrDesc* graph, ObjDesc* object, HDC dc);
// A curve of plot type 3 (a line), which WGRedrawObject draws at once.
bool IsLineCurve(const ObjDesc& object);

}  // namespace lmc32
