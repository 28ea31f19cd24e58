// Axis objects inside the library: creation, drawing, the links between
// axes and the objects attached to them.
#pragma once
#include "axes/win/scales.h"

namespace lmc32 {

// Makes an axis over the graph's current scale (its working range as the
// decade range), draws its geometry and returns its handle; 0 after an
// error (67 without a plot area).
int CreateAxis(GrDesc* graph, HDC dc, bool horizontal, double tickStep, int minorTicks, int placement);

// The plot area's width (horizontal) or height in device pixels, as the
// rounding of axis ranges takes it: plot extent × device pixels / logical
// extent in integers, 1 when the graph has no logical extent.
int32_t PlotPixels(const GrDesc& graph, bool horizontal);

// The draw function of every axis.
void WINAPI DrawAxis(GrDesc* graph, HDC dc);

// After an axis changed: perpendicular axes attached to it take over its
// scale as their crossing scale (UpdateAxisStyle), and the objects
// attached to it are marked for recomputation (ForceLinesUpdate). Never
// for the temporary object.
void UpdateAxisStyle(GrDesc* graph, const AxisDesc& axis, int handle);
void ForceLinesUpdate(GrDesc* graph, int handle);
void PropagateAxisChange(GrDesc* graph, int handle);

// Attaches a plot to the first horizontal and vertical axes whose scales
// equal the one the plot was made with (0 when both were found, else -1).
// Plots do so again when their graph's building ends.
int ConnectAxLine(GrDesc* graph, ObjDesc* object);

// Filled plots (bars, filled lines) cover what is drawn before them. Unless
// the host chose to keep the slot order (WGToggleGridsOrder(1)), creating
// one makes the axes compute only their geometry in their own slots, and
// the plot draws every visible axis over itself once it has drawn.
void AxesOnlyGeometry(GrDesc* graph);
void DrawAxesOverPlot(GrDesc* graph, HDC dc);

}  // namespace lmc32
