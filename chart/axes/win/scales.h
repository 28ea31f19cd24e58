// The scales of a graph as the platform-free arithmetic sees them: one
// direction of an axis object, or of the graph's own scale, with the plot
// area's edges.
#pragma once
#include "axes/scaling.h"
#include "frame/win/page_store.h"
#include "lmc32.h"

namespace lmc32 {

// The axis record behind a handle, or null when the handle names no axis.
AxisDesc* AxisOf(GrDesc* graph, int handle);

// The x (vertical false) or y direction of an axis's scale on the plot area.
AxisMapping AxisScale(const GrDesc& graph, const AxisDesc& axis, bool vertical);

// The same direction of the graph's own scale (used by objects that are
// attached to no axis): linear over the physical scale, or over the working
// decade range when the graph's scale type for it is logarithmic.
AxisMapping GraphScale(const GrDesc& graph, bool vertical);


}  // namespace lmc32
