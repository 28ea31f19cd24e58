/*
 * Builds AxisMapping values from the graph's plot rectangle and either an axis record or the
 * graph's own scale fields. AxisOf finds the axis record behind a handle, which callers can then
 * pass to AxisScale.
 */
#include "axes/win/scales.h"

#include "frame/object_types.h"
#include "frame/win/objects.h"
#include "frame/win/page_store.h"

namespace lmc32 {

AxisDesc* AxisOf(GrDesc* graph, int handle) {
    ObjDesc* object = ObjectOf(graph, handle);
    return object && object->nType == ObjectType::Axis ? reinterpret_cast<AxisDesc*>(object) : nullptr;
}

AxisMapping AxisScale(const GrDesc& graph, const AxisDesc& axis, bool vertical) {
    const RECT& plot = graph.rcPlot;
    AxisMapping scale;
    scale.vertical = vertical;
    // A vertical scale runs from the plot's bottom edge to its top edge, so larger values are
    // drawn higher up.
    scale.from = vertical ? plot.bottom : plot.left;
    scale.to = vertical ? plot.top : plot.right;
    // An axis keeps its x ends in dCoord[0] and [1] and its y ends in [2] and [3].
    scale.first = axis.Obj.dCoord[vertical ? 2 : 0];
    scale.last = axis.Obj.dCoord[vertical ? 3 : 1];
    scale.log = axis.bLog != FALSE;
    scale.logMin = axis.dLogMin;
    scale.logMax = axis.dLogMax;
    return scale;
}

AxisMapping GraphScale(const GrDesc& graph, bool vertical) {
    const RECT& plot = graph.rcPlot;
    AxisMapping scale;
    scale.vertical = vertical;
    scale.from = vertical ? plot.bottom : plot.left;
    scale.to = vertical ? plot.top : plot.right;
    scale.first = vertical ? graph.dY1 : graph.dX1;
    scale.last = vertical ? graph.dY2 : graph.dX2;
    scale.log = (vertical ? graph.nScaleY : graph.nScaleX) == 1;
    scale.logMin = vertical ? graph.dWY1 : graph.dWX1;
    scale.logMax = vertical ? graph.dWY2 : graph.dWX2;
    return scale;
}

}  // namespace lmc32
