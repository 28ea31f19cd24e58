/*
 * Keeps each group's pixel points in a GroupCache hung on group.hCalc and builds it again only
 * when needed. CurrentGroupPoints compares the cache with the data set's size and buffers, the
 * plot rectangle, the direction and both scales. On any difference ComputeGroupPoints drops the
 * old points and may switch a logarithmic value axis to linear. It then computes the points and
 * writes the group's bounding box and zero position back into the group record. DropGroupCache
 * frees the cache on request.
 */
#include "plots/win/group_cache.h"

#include <new>
#include <string>

#include "axes/win/axes.h"
#include "axes/win/scales.h"
#include "data/win/data_set_access.h"
#include "frame/win/memory.h"
#include "plots/group_kinds.h"
#include "plots/group_lines.h"
#include "plots/win/curve_cache.h"
#include "plots/win/plot_types.h"

namespace lmc32 {
namespace {

// The X and Y buffers are compared by pointer, not by content, so values changed in place in the
// same buffers at the same size leave the cache as it is.
bool Stale(GrDesc* graph, const GroupDesc& group, const GroupCache& cache, const data::DataSetDesc& set) {
    const bool horizontal = RunsHorizontally(group);
    return cache.sourcePoints != set.nPoints || cache.sourceDim != set.nDim || cache.sourceX != set.pX ||
           cache.sourceY != set.pY || cache.points.horizontal != horizontal || !EqualRect(&cache.plot, &graph->rcPlot) ||
           !SameScale(cache.acrossScale, PlotScale(graph, group.Obj, group.dWScale, horizontal)) ||
           !SameScale(cache.alongScale, PlotScale(graph, group.Obj, group.dWScale, !horizontal));
}

// The value axis goes linear: the graph's own scale when the group has no
// axis of its own.
void MakeValueScaleLinear(GrDesc* graph, const GroupDesc& group, bool horizontal) {
    // The group's own axis handle when it is nonzero; otherwise the graph's axis for that
    // direction.
    const int own = horizontal ? group.Obj.hXAxisObj : group.Obj.hYAxisObj;
    const int handle = own ? own : (horizontal ? graph->hXAxis : graph->hYAxis);
    if (AxisOf(graph, handle)) WGChangeAxisScale(graph, handle, 0, FALSE);
    (horizontal ? graph->nScaleX : graph->nScaleY) = 0;
}

// A logarithmic value axis that cannot show the group's values is made
// linear, and the user is told why; true when the scale changed.
bool ValueScaleMadeLinear(GrDesc* graph, const GroupDesc& group, const data::DataSetDesc& set, bool horizontal) {
    // Only the value (along) scale is checked; a logarithmic across scale is left alone.
    if (!PlotScale(graph, group.Obj, group.dWScale, !horizontal).log) return false;
    const plots::GroupKind* kind = plots::GroupKindOf(group.nGroupType);
    // Kinds marked linearValuesOnly refuse any logarithmic value axis, even when every value is
    // positive.
    if (kind && kind->linearValuesOnly) {
        ErrHdlr(Error::LogScaleStacked, 0, nullptr);
    } else {
        // For other kinds only a value at or below zero forces the switch, and the index of the
        // first such point goes into the message; with none, the log scale stays.
        const int32_t point = plots::FirstNonPositivePoint(set.pY, set.nPoints, set.nDim);
        if (point < 0) return false;
        ErrHdlr(Error::LogScaleNonPositive, 2, std::to_wstring(point).c_str());
    }
    MakeValueScaleLinear(graph, group, horizontal);
    // The whole window is marked for repainting, because the axis scale changed as well as the
    // plot.
    InvalidateRect(graph->hWnd, nullptr, TRUE);
    return true;
}

bool ComputeGroupPoints(GrDesc* graph, GroupDesc& group, const data::DataSetDesc& set) {
    ForgetGroupPoints(graph, group);
    const bool horizontal = RunsHorizontally(group);
    // Both scales are read after this call, so a switch to linear is already in the scales the
    // cache keeps.
    ValueScaleMadeLinear(graph, group, set, horizontal);
    auto* cache = NewCounted<GroupCache>();
    if (!cache) {
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return false;
    }
    cache->acrossScale = PlotScale(graph, group.Obj, group.dWScale, horizontal);
    cache->alongScale = PlotScale(graph, group.Obj, group.dWScale, !horizontal);
    cache->sourcePoints = set.nPoints;
    cache->sourceDim = set.nDim;
    cache->sourceX = set.pX;
    cache->sourceY = set.pY;
    cache->plot = graph->rcPlot;
    // If computing the points runs out of memory, the new cache is freed and hCalc is not set, so
    // the next call tries again.
    try {
        cache->points = plots::ComputeGroupPoints(set.pX, set.pY, set.nPoints, set.nDim, cache->acrossScale,
                                                  cache->alongScale, horizontal);
    } catch (const std::bad_alloc&) {
        DeleteCounted(cache);
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return false;
    }
    group.hCalc = cache;
    plots::PlotRect box = plots::GroupBox(cache->points, graph->cxPixel, graph->cyPixel);
    // A waterfall's members behind the first lie beyond its points.
    if (group.nGroupType == GroupType::Waterfall)
        box = plots::WaterfallBox(box, cache->points.members,
                                  plots::WaterfallStep(cache->acrossScale, cache->alongScale, group.dWaterDX,
                                                       group.dWaterDY));
    group.Obj.rcObj = {box.left, box.top, box.right, box.bottom};
    // Where the value 0 lies, for bases and stacks; the plot's edge when 0
    // has no place.
    const AxisMapping& along = cache->alongScale;
    // Example: on a log value axis in a vertical group, zero stays at rcPlot.bottom; in a
    // horizontal group it stays at rcPlot.left.
    int32_t zero = horizontal ? graph->rcPlot.left : graph->rcPlot.bottom;
    if (!along.log) plots::PlaceOnScale(0.0, along, zero);
    group.nZeroY = zero;
    return true;
}

}  // namespace

bool RunsHorizontally(const GroupDesc& group) {
    return group.Obj.nSubType == PlotType::HorzBars || group.Obj.nSubType == PlotType::HorzBars3D;
}

data::DataSetDesc* GroupDataSet(const GroupDesc& group) { return FindDataSet(group.hDataSet); }

const GroupCache* CurrentGroupPoints(GrDesc* graph, GroupDesc& group) {
    const data::DataSetDesc* set = GroupDataSet(group);
    if (!set) {
        ErrHdlr(Error::BadDataSetHandle, 0, nullptr);
        return nullptr;
    }
    // Computed on first use and after any change that Stale detects; otherwise the cached points
    // are returned.
    if (!group.hCalc || Stale(graph, group, *group.hCalc, *set)) {
        if (!ComputeGroupPoints(graph, group, *set)) return nullptr;
    }
    return group.hCalc;
}

void DropGroupCache(GroupDesc& group) {
    DeleteCounted(group.hCalc);
    group.hCalc = nullptr;
}

}  // namespace lmc32
