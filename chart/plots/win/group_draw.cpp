/*
 * Draws the graph's current object when it is a group. It looks up the type's drawing function in
 * the four per-file tables and checks again that the data set suits the type. It then takes
 * current points and paints inside the plot clip, inverting pen colours while the group is
 * highlighted. Afterwards it restores the raster mode and draws the axes over the plot for kinds
 * marked axesOver.
 */
#include "plots/win/group_draw.h"

#include "axes/win/axes.h"
#include "axes/win/scales.h"
#include "plots/group_kinds.h"
#include "plots/win/group_create.h"

namespace lmc32 {
namespace {

// Every group type this library draws, by the file that draws it.
GroupTypeDrawing DrawingOf(LONG type) {
    // The tables are searched in this order and the first entry for the type wins; a type in no
    // table is not drawn.
    for (const auto tables = {BarGroupDrawings(), LineGroupDrawings(), StockGroupDrawings(), BoxWhiskerDrawings()}; std::span<const GroupTypeDrawingEntry> table : tables)
        for (const GroupTypeDrawingEntry& entry : table)
            if (entry.type == type) return entry.draw;
    return nullptr;
}

}  // namespace

void WINAPI DrawGroup(GrDesc* graph, HDC dc) {
    GroupDesc* group = AsGroup(static_cast<ObjDesc*>(graph->pCurObj));
    if (!group || _TopDesc->bTerm) return;
    const data::DataSetDesc* set = GroupDataSet(*group);
    if (!set) {
        ErrHdlr(Error::BadDataSetHandle, 0, nullptr);
        return;
    }
    const plots::GroupKind* kind = plots::GroupKindOf(group->nGroupType);
    const GroupTypeDrawing draw = DrawingOf(group->nGroupType);
    if (!kind || !draw) return;
    // The data set may have changed since the group was made.
    if (!plots::ValuesFit(*kind, set->nDim)) {
        ReportUnsuitable(*kind);
        return;
    }
    const GroupCache* cache = CurrentGroupPoints(graph, *group);
    if (!cache) return;
    SetBkMode(dc, TRANSPARENT);
    // While highlighted, R2_NOTCOPYPEN paints the inverse of each pen colour; the old mode is put
    // back after drawing.
    const int oldRop = SetROP2(dc, group->Obj.bHighlight ? R2_NOTCOPYPEN : R2_COPYPEN);
    ClipPlot(graph, dc);
    draw(graph, dc, *group, cache->points, *set);
    UnclipPlot(graph, dc);
    SetROP2(dc, oldRop);
    if (kind->axesOver) DrawAxesOverPlot(graph, dc);
}

}  // namespace lmc32
