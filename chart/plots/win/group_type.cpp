// The group plot's row: a plot over a group data set, attached to the axes
// of its scale and redrawn as a whole over the plot area.
#include "axes/win/axes.h"
#include "data/win/data_set_access.h"
#include "frame/page_layout.h"
#include "frame/win/memory.h"
#include "plots/group_codes.h"
#include "plots/win/group_cache.h"
#include "plots/win/group_draw.h"
#include "plots/win/plot_types.h"

namespace lmc32 {

bool SharedWithAnotherGroup(GrDesc* graph, const GroupDesc* group, const void* pointer) {
    auto shares = [&](ObjDesc* other) {
        const GroupDesc* g = AsGroup(other);
        return g && g != group && (g->hCalc == pointer || g->pColors == pointer || g->pBoxStats == pointer);
    };
    for (int handle = 1; handle <= graph->nObjSlots; ++handle)
        if (shares(ObjectOf(graph, handle))) return true;
    return shares(ObjectOf(graph, kTempObjectHandle));
}

void ForgetGroupPoints(GrDesc* graph, GroupDesc& group) {
    if (group.hCalc && !SharedWithAnotherGroup(graph, &group, group.hCalc)) DropGroupCache(group);
    group.hCalc = nullptr;
}

namespace {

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

// Box statistics are computed again with the points, from the data set as
// it is now.
void DropCache(GrDesc* graph, ObjDesc& object) {
    GroupDesc* group = AsGroup(&object);
    ForgetGroupPoints(graph, *group);
    if (group->pBoxStats && !SharedWithAnotherGroup(graph, group, group->pBoxStats)) BlockFree(group->pBoxStats);
    group->pBoxStats = nullptr;
}

void RedrawGroup(GrDesc* graph, ObjDesc& object, bool recompute, bool force) {
    RedrawPlot(graph, object, recompute, force, false, nullptr);
}

void ConnectGroupToAxes(GrDesc* graph, ObjDesc& object) { ConnectAxLine(graph, &object); }

int PlottedDataSet(const ObjDesc& object) { return AsGroup(&object)->hDataSet; }

// A symbol grows and shrinks from its size at creation; its logical size
// follows at the next drawing.
void RescaleSymbol(SymbolDesc& symbol, float factor) {
    symbol.nSize = ScaledMarkerSize(symbol.nSize0, factor);
    symbol.nLog = 0;
}

// Markers of high-low-close plots, error bar caps and the symbols of box
// plots are sized in points: they follow the graph as texts do. The box
// width and whisker caps keep their points and are measured again.
void RescaleMarkers(GrDesc* graph, HDC dc, ObjDesc& object, float factor, bool) {
    GroupDesc* group = AsGroup(&object);
    if (group->nGroupType == GroupType::BoxWhisker) {
        for (SymbolDesc* symbol : {&group->Midpoint, &group->Outlier, &group->Extreme}) RescaleSymbol(*symbol, factor);
        group->nWhiskerCapLog = group->nBoxHalfLog = 0;
        return;
    }
    if (group->nGroupType != GroupType::HighLowClose && group->nGroupType != GroupType::ErrorBars) return;
    group->nMarkSize = ScaledMarkerSize(group->nMarkSize0, factor);
    group->nMarkLog = dc ? PointsToLogSize(graph, dc, group->nMarkSize) : 0;
    group->Open.nSize = ScaledMarkerSize(group->Open.nSize0, factor);
    group->Open.nLog = dc ? PointsToLogSize(graph, dc, group->Open.nSize) : 0;
}

// Types that draw with one pen for everything (floating bars, high-low-
// close, error bars, stock bars, and box plots, whose pen draws whiskers
// and box outlines) have only the object's; the others a pen per member.
LineDesc* PenOfMember(ObjDesc& object, int n) {
    GroupDesc* group = AsGroup(&object);
    switch (group->nGroupType) {
        case GroupType::FloatingBars:
        case GroupType::HighLowClose:
        case GroupType::ErrorBars:
        case GroupType::BoxWhisker:
        case GroupType::StockOHLC: return &object.Line;
        default: return &group->MemberLine[plots::GroupListIndex(n)];
    }
}

// The waterfall and box settings belong to their group types alone.
bool GroupCarries(const ObjDesc& object, Attribute attribute) {
    const LONG type = AsGroup(&object)->nGroupType;
    switch (attribute) {
        case Attribute::Offsets:
        case Attribute::Baseline:
        case Attribute::Outline: return type == GroupType::Waterfall;
        case Attribute::BoxWhisker: return type == GroupType::BoxWhisker;
        default: return true;
    }
}

// A copy computes its own points and keeps its own colour list and
// statistics: the original may drop or replace them while the copy lives.
bool OwnCopyOfGroup(GrDesc*, ObjDesc& copy) {
    GroupDesc* group = AsGroup(&copy);
    group->hCalc = nullptr;
    bool ok = true;
    if (group->pColors) {
        group->pColors = static_cast<COLORREF*>(WGCopyMem(group->pColors));
        ok = group->pColors != nullptr;
    }
    if (group->pBoxStats) {
        group->pBoxStats = static_cast<decltype(group->pBoxStats)>(WGCopyMem(group->pBoxStats));
        ok = ok && group->pBoxStats != nullptr;
    }
    if (ok) return true;
    // What was copied goes with the copy.
    if (group->pColors) BlockFree(group->pColors);
    if (group->pBoxStats) BlockFree(group->pBoxStats);
    return false;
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
    .duplicated = &OwnCopyOfGroup,
    .plottedDataSet = &PlottedDataSet,
    .rescale = &RescaleMarkers,
    .pen = &PenOfMember,
    .attributes = AttributeBits(Attribute::MarkerType, Attribute::MarkerColor, Attribute::MarkerSkip,
                                Attribute::ObjFill, Attribute::HatchStyle, Attribute::AreaColor,
                                Attribute::SingleColor, Attribute::MultiColors, Attribute::BarJust,
                                Attribute::BarWidth, Attribute::PlotType, Attribute::Offsets, Attribute::Baseline,
                                Attribute::Outline, Attribute::BoxWhisker, Attribute::GroupCodes),
    .carries = &GroupCarries,
    .coversPlotArea = true,
    .neverFlashed = true,
};

}  // namespace lmc32
