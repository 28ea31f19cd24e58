// The group plot's row: a plot over a group data set, attached to the axes
// of its scale and redrawn as a whole over the plot area.
#include "axes/win/axes.h"
#include "data/win/data_set_access.h"
#include "frame/page_layout.h"
#include "frame/win/memory.h"
#include "plots/win/group_cache.h"
#include "plots/win/group_draw.h"
#include "plots/win/plot_types.h"

namespace lmc32 {
namespace {

// A temporary copy (WGDuplicateObject) shares its original's blocks.
bool SharedWithAnotherGroup(GrDesc* graph, const GroupDesc* group, const void* pointer) {
    auto shares = [&](ObjDesc* other) {
        const GroupDesc* g = AsGroup(other);
        return g && g != group && (g->hCalc == pointer || g->pColors == pointer || g->pBoxStats == pointer);
    };
    for (int handle = 1; handle <= graph->nObjSlots; ++handle)
        if (shares(ObjectOf(graph, handle))) return true;
    return shares(ObjectOf(graph, kTempObjectHandle));
}

void ReleaseGroup(GrDesc* graph, ObjDesc& object, bool temporary) {
    GroupDesc* group = AsGroup(&object);
    if (group->hCalc && !SharedWithAnotherGroup(graph, group, group->hCalc)) DropGroupCache(*group);
    if (group->pColors && !SharedWithAnotherGroup(graph, group, group->pColors)) BlockFree(group->pColors);
    if (group->pBoxStats && !SharedWithAnotherGroup(graph, group, group->pBoxStats)) BlockFree(group->pBoxStats);
    group->hCalc = nullptr;
    group->pColors = nullptr;
    group->pBoxStats = nullptr;
    if (!temporary) {
        data::DataSetDesc* set = GroupDataSet(*group);
        if (set && set->nUse > 0) --set->nUse;
    }
}

void DropCache(GrDesc*, ObjDesc& object) { DropGroupCache(*AsGroup(&object)); }

void RedrawGroup(GrDesc* graph, ObjDesc& object, bool recompute, bool force) {
    RedrawPlot(graph, object, recompute, force, false, nullptr);
}

void ConnectGroupToAxes(GrDesc* graph, ObjDesc& object) { ConnectAxLine(graph, &object); }

int PlottedDataSet(const ObjDesc& object) { return AsGroup(&object)->hDataSet; }

// Markers of high-low-close plots and error bar caps are sized in points:
// they follow the graph as texts do.
void RescaleMarkers(GrDesc* graph, HDC dc, ObjDesc& object, float factor, bool) {
    GroupDesc* group = AsGroup(&object);
    if (group->nGroupType != GroupType::HighLowClose && group->nGroupType != GroupType::ErrorBars) return;
    group->nMarkSize = ScaledMarkerSize(group->nMarkSize0, factor);
    group->nMarkLog = dc ? PointsToLogSize(graph, dc, group->nMarkSize) : 0;
    group->Open.nSize = ScaledMarkerSize(group->Open.nSize0, factor);
    group->Open.nLog = dc ? PointsToLogSize(graph, dc, group->Open.nSize) : 0;
}

}  // namespace

const ObjectTypeRow kGroupType = {
    .type = ObjectType::Group,
    // The interface's size of the record (3720 bytes) is what files keep;
    // the fields need more.
    .recordBytes = sizeof(GroupDesc),
    .draw = &DrawGroup,
    .release = &ReleaseGroup,
    .redraw = &RedrawGroup,
    .dropCache = &DropCache,
    .graphBuilt = &ConnectGroupToAxes,
    .plottedDataSet = &PlottedDataSet,
    .rescale = &RescaleMarkers,
    .attributes = AttributeBits(Attribute::MarkerType, Attribute::MarkerColor, Attribute::MarkerSkip,
                                Attribute::ObjFill, Attribute::HatchStyle, Attribute::AreaColor,
                                Attribute::SingleColor, Attribute::MultiColors, Attribute::BarJust,
                                Attribute::BarWidth, Attribute::PlotType, Attribute::Offsets, Attribute::Baseline,
                                Attribute::Outline),
    .coversPlotArea = true,
    .neverFlashed = true,
};

}  // namespace lmc32
