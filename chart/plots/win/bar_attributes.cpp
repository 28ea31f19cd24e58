// The attributes of bars, which curves of plot types 6 to 9 and groups
// both carry: width, justification, border; and the data set of a plot.
#include "frame/win/object_type_table.h"
#include "plots/win/plot_attribute_access.h"

using namespace lmc32;

namespace {

bool RunsAcrossX(LONG subType) { return subType == PlotType::VertBars || subType == PlotType::VertBars3D; }

// The extent of the plot's scale across its bars: its x range for vertical
// bars, its y range for horizontal ones.
double RangeAcrossBars(const ObjDesc& plot) {
    return RunsAcrossX(plot.nSubType) ? plot.dCoord[1] - plot.dCoord[0] : plot.dCoord[3] - plot.dCoord[2];
}

// A bar width in scale units is kept relative to that range, so that the
// bars keep their share of the plot when the scale changes; nothing is
// kept when the range is 0.
BOOL StoreBarWidth(const ObjDesc& plot, double& relative, double& given, double width) {
    if (!IsBarPlotType(plot.nSubType)) return TRUE;
    const double range = RangeAcrossBars(plot);
    if (range == 0) return TRUE;
    relative = width / range;
    given = width;
    return TRUE;
}

}  // namespace

extern "C" {

int WINAPI WGGetDataSet(GrDesc* graph, int handle) {
    const ObjDesc* object = ObjectOf(graph, handle);
    const ObjectTypeRow* row = object ? RowOf(*object) : nullptr;
    return row && row->plottedDataSet ? row->plottedDataSet(*object) : 0;
}

BOOL WINAPI WGChangeBarBorder(GrDesc* graph, int handle, BOOL on) {
    return OnCurve(graph, handle, Attribute::BarBorder, FALSE, [&](CurveDesc& c) {
        c.nMarkFill = on ? kBarBorderFill : 0;
        return TRUE;
    });
}

BOOL WINAPI WGGetBarBorder(GrDesc* graph, int handle) {
    return OnCurve(graph, handle, Attribute::BarBorder, FALSE,
                   [&](CurveDesc& c) { return c.nMarkFill == kBarBorderFill ? TRUE : FALSE; });
}

BOOL WINAPI WGChangeBarJust(GrDesc* graph, int handle, int justification) {
    return OnPlot(
        graph, handle, Attribute::BarJust, FALSE,
        [&](CurveDesc& c) {
            c.nBarJust = justification;
            return TRUE;
        },
        [&](GroupDesc& g) {
            g.nBarJust = justification;
            return TRUE;
        });
}

int WINAPI WGGetBarJust(GrDesc* graph, int handle) {
    return OnPlot(
        graph, handle, Attribute::BarJust, -1, [&](CurveDesc& c) { return c.nBarJust; },
        [&](GroupDesc& g) { return g.nBarJust; });
}

BOOL WINAPI WGChangeBarWidth(GrDesc* graph, int handle, double width) {
    return OnPlot(
        graph, handle, Attribute::BarWidth, FALSE,
        [&](CurveDesc& c) { return StoreBarWidth(c.Obj, c.dBarRel, c.dBarWidth, width); },
        [&](GroupDesc& g) { return StoreBarWidth(g.Obj, g.dBarRel, g.dBarWidth, width); });
}

double WINAPI WGGetBarWidth(GrDesc* graph, int handle) {
    return OnPlot(
        graph, handle, Attribute::BarWidth, 0.0, [&](CurveDesc& c) { return BarRelWidth(&c.Obj); },
        [&](GroupDesc& g) { return BarRelWidth(&g.Obj); });
}

double WINAPI BarRelWidth(const ObjDesc* object) {
    if (!object || !IsBarPlotType(object->nSubType)) return 1.0;
    double relative = 0;
    if (const CurveDesc* curve = AsCurve(const_cast<ObjDesc*>(object))) relative = curve->dBarRel;
    else if (const GroupDesc* group = AsGroup(object)) relative = group->dBarRel;
    else return 1.0;
    return relative * RangeAcrossBars(*object);
}

}  // extern "C"
